#include "platform/values/text_rules.h"

namespace values {
namespace {

// Only ASCII 0 to 9; QChar::isDigit would also take digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QStringView trimBlanks(QStringView text) {
  qsizetype begin = 0, end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.sliced(begin, end - begin);
}

QString upperLetterByLetter(QStringView text) {
  QString upper = text.toString();
  // Each UTF-16 unit is upper-cased on its own, so the length never changes.
  for (QChar& c : upper) c = c.toUpper();
  return upper;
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
  // The sign is dropped only for the digit check; toLongLong below reads it with the number.
  if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-')) digits = digits.sliced(1);
  if (digits.isEmpty()) return std::nullopt;
  for (QChar c : digits)
    if (!isDigit(c)) return std::nullopt;
  bool ok = false;
  // toLongLong fails past 64 bits, so such a text gives nothing.
  qint64 value = number.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return value;
}

double numberAtStart(QStringView text) {
  QString digits;
  bool point = false, exponent = false;
  for (QChar c : text) {
    if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') continue;
    if (isDigit(c)) digits += c;
    else if ((c == u'-' || c == u'+') && (digits.isEmpty() || digits.endsWith(u'E'))) digits += c;
    else if (c == u'.' && !point && !exponent) point = true, digits += c;
    else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && !exponent && !digits.isEmpty()) exponent = true, digits += u'E';
    else break;
  }
  while (!digits.isEmpty() && !isDigit(digits.back())) digits.chop(1);
  bool ok = false;
  const double d = digits.toDouble(&ok);
  return ok ? d : 0.0;
}

double versionNumber(QStringView text) {
  const qsizetype first = text.indexOf(u'.');
  // For "4.9.3" first is 1 and second is 3, so "4.9" is read.
  const qsizetype second = first < 0 ? -1 : text.indexOf(u'.', first + 1);
  return numberAtStart(second < 0 ? text : text.first(second));
}

}  // namespace values
