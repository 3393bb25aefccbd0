#include "platform/values/text_rules.h"

namespace values {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QStringView trimBlanks(QStringView text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.sliced(begin, end - begin);
}

QStringView leadingDigits(QStringView text) {
  qsizetype begin = 0;
  while (begin < text.size() && text[begin] == u' ') ++begin;
  qsizetype end = begin;
  while (end < text.size() && isDigit(text[end])) ++end;
  return text.sliced(begin, end - begin);
}

std::optional<qint64> wholeNumber(QStringView text) {
  QStringView number = trimBlanks(text);
  QStringView digits = number;
  if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) digits = digits.sliced(1);
  if (digits.isEmpty()) return std::nullopt;
  for (QChar c : digits)
    if (!isDigit(c)) return std::nullopt;
  bool ok = false;
  qint64 value = number.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return value;
}

}  // namespace values
