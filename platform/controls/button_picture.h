#pragma once
// The picture of a button, beside its text.

#include "platform/forms/picture.h"

class QAbstractButton;

namespace controls {

// Shows the picture at its own size, but at most 32 pixels square; the empty picture shows none.
void showPicture(QAbstractButton& button, const forms::Picture& picture);

}  // namespace controls
