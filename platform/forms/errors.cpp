#include "platform/forms/errors.h"

using namespace Qt::StringLiterals;

namespace forms {

void raiseError(int number, const QString& detail) {
  QString text = errorText(number);
  if (!detail.isEmpty()) text += u": "_s + detail;
  throw os::Error(number, text);
}

}  // namespace forms
