/*
 * Scans the low-level pieces of RTF: parseWord reads one control word and its number, takeGroup
 * copies a group to its matching brace and mends its end, findParameter looks for a word's number
 * inside a piece, and appendWord writes a word back. Each works on raw pointers bounded by end.
 */
#include "platform/richtext/rtf_tokens.h"

#include <algorithm>
#include <limits>

namespace richtext::tokens {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

Word parseWord(const char* p, const char* end) {
  const char* q = p + 1;
  while (q < end && isLetter(*q)) ++q;
  Word word{QByteArrayView(p + 1, q - (p + 1)), std::nullopt, q};
  const char* digits = q;
  // A minus counts only when a digit follows: "\li-x" has no number, and the '-' is left for the
  // text after the word.
  bool negative = digits < end && *digits == '-' && digits + 1 < end && isDigit(digits[1]);
  if (negative) ++digits;
  if (digits < end && isDigit(*digits)) {
    qint64 value = 0;
    constexpr qint64 kBeyond = qint64(std::numeric_limits<qint32>::max()) + 1;
    for (; digits < end && isDigit(*digits); ++digits)
      value = std::min(value * 10 + (*digits - '0'), kBeyond);
    if (negative) value = -value;
    word.parameter = static_cast<qint32>(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                                            std::numeric_limits<qint32>::max()));
    q = digits;
  }
  // One blank after the word is its delimiter and belongs to it.
  if (q < end && *q == ' ') ++q;
  word.next = q;
  return word;
}

Group takeGroup(const char* p, const char* end) {
  const char* start = p;
  int depth = 0;
  while (p < end) {
    char c = *p;
    if (c == '\\') {
      // A lone backslash at the end is left out of the piece.
      if (p + 1 == end) break;
      // Control symbols take two bytes, so "\{" and "\}" do not change the depth.
      if (!isLetter(p[1])) {
        p += 2;
        continue;
      }
      Word word = parseWord(p, end);
      // \bin data is passed over unread, so braces inside it do not count.
      qint64 data = word.name == "bin" ? std::max<qint32>(word.parameter.value_or(0), 0) : 0;
      // A count beyond the end is rewritten to the bytes there and missing braces are added:
      // "{\bin100 abc" gives "{\bin3 abc}".
      if (data > end - word.next) {
        QByteArray rtf(start, p - start);
        rtf += "\\bin" + QByteArray::number(qint64(end - word.next)) + ' ';
        rtf.append(word.next, end - word.next);
        return {rtf + QByteArray(depth, '}'), end};
      }
      p = word.next + data;
      continue;
    }
    if (c == '{') {
      ++depth;
    } else if (c == '}' && --depth == 0) {
      ++p;
      return {QByteArray(start, p - start), p};
    }
    ++p;
  }
  // Reaching the end, one closing brace is added for each group still open.
  return {QByteArray(start, p - start) + QByteArray(depth, '}'), end};
}

std::optional<qint32> findParameter(QByteArrayView rtf, QByteArrayView name) {
  const char* end = rtf.data() + rtf.size();
  for (const char* p = rtf.data(); p + 1 < end; ++p) {
    if (*p != '\\') continue;
    if (!isLetter(p[1])) {
      ++p;
      continue;
    }
    Word word = parseWord(p, end);
    if (word.name == name) return word.parameter;
    // The loop's increment brings p to the word's end; the number returned is empty for a match
    // that carries none.
    p = word.next - 1;
  }
  return std::nullopt;
}

void appendWord(QByteArray& out, const ControlWord& word) {
  out += '\\';
  out += word.name;
  // No blank is written after the word, so a letter or digit written next would join it.
  if (word.parameter) out += QByteArray::number(*word.parameter);
}

}  // namespace richtext::tokens
