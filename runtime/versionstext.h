#pragma once
// The text of the "Version" button that each program's bar shows: text 1001 in the user's
// language followed by the program's version.

#include <QString>

namespace Add_in_50 {

QString Versionstext();

}  // namespace Add_in_50
