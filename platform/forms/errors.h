#pragma once
// The run-time errors that forms and controls raise, under the platform's own numbers, so
// that code written against the platform recognises them (a cancelled file dialog is 32755,
// an unknown key of an image list 35601).

#include "platform/system/error.h"

#include <QString>

namespace forms {

using enum os::ErrorNumber;
using os::errorText;

// Raises the error with its text; a detail (a name, a path) follows the text.
[[noreturn]] void raiseError(int number, const QString& detail = {});

}  // namespace forms
