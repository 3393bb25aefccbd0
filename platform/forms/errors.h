#pragma once
// The run-time errors that forms and controls raise, under the platform's own numbers, so
// that code written against the platform recognises them (a cancelled file dialog is 32755,
// an unknown key of an image list 35601). The errors themselves live in platform/system;
// form code names them in its own namespace.

#include "platform/system/error.h"

namespace forms {

using enum os::ErrorNumber;
using os::errorText;
using os::raiseError;

}  // namespace forms
