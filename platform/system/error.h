#pragma once
// A run-time error as the platform reports it: a number and a text. Every layer raises its
// errors as this type or one derived from it, so that whoever handles an error can read its
// number, and the program's last resort can show both.

#include <QString>
#include <stdexcept>

namespace os {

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
