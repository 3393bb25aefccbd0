#pragma once
// The run-time errors that forms and controls raise, under the platform's own numbers, so
// that code written against the platform recognises them (a cancelled file dialog is 32755,
// an unknown key of an image list 35601).

#include "platform/system/error.h"

#include <QString>

namespace forms {

enum ErrorNumber : int {
  kInvalidProcedureCall = 5,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kTypeMismatch = 13,
  kInternalError = 51,
  kFileNotFound = 53,
  kPathNotFound = 76,
  kControlArrayElementMissing = 340,
  kAlreadyLoaded = 360,
  kInvalidPropertyValue = 380,
  kPropertyReadOnly = 383,
  kNoSuchProperty = 438,
  kInvalidPicture = 481,
  kCancelled = 32755,
  kIndexOutOfBounds = 35600,
  kElementNotFound = 35601,
  kKeyNotUnique = 35602,
};

// The platform's text of an error number, in the user's language (German or English).
QString errorText(int number);

// Raises the error with its text; a detail (a name, a path) follows the text.
[[noreturn]] void raiseError(int number, const QString& detail = {});

}  // namespace forms
