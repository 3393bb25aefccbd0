#pragma once
// Pictures the host names by file: a damaged or missing one is no reason to stop a program,
// the caller shows none or a fallback in its place.

#include "platform/forms/picture.h"

#include <QString>
#include <optional>

namespace Add_in_50 {

// The picture of the file, found without regard to case; none when it is missing or is no
// picture that can be read.
std::optional<forms::Picture> lesbaresBild(const QString& pfad);

}  // namespace Add_in_50
