#pragma once
// A run-time error as the platform reports it: a number and a text. Every layer raises its
// errors as this type or one derived from it, so that whoever handles an error can read its
// number, and the program's last resort can show both.

#include <QString>
#include <stdexcept>

namespace os {

// The platform's own numbers, so that code written against the platform recognises them (a
// cancelled file dialog is 32755, an unknown key of an image list 35601).
enum ErrorNumber : int {
  kInvalidProcedureCall = 5,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kTypeMismatch = 13,
  kInternalError = 51,
  kInputPastEndOfFile = 62,
  kObjectVariableNotSet = 91,
  kInvalidUseOfNull = 94,
  kFileNotFound = 53,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
  kControlArrayElementMissing = 340,
  kAlreadyLoaded = 360,
  kInvalidPropertyValue = 380,
  kPropertyReadOnly = 383,
  kCannotCreateObject = 429,
  kNoSuchProperty = 438,
  kInvalidPicture = 481,
  kPrinterError = 482,
  kCancelled = 32755,
  kIndexOutOfBounds = 35600,
  kElementNotFound = 35601,
  kKeyNotUnique = 35602,
};

// The platform's text of an error number, in the user's language (German or English).
QString errorText(int number);

class Error : public std::runtime_error {
 public:
  Error(int number, const QString& text)
      : std::runtime_error(text.toStdString()), number_(number), text_(text) {}

  int number() const noexcept { return number_; }
  const QString& text() const noexcept { return text_; }

 private:
  int number_;
  QString text_;
};

}  // namespace os
