#pragma once
// The pieces of RTF that the reader and the writer share: control words, hex digits, and a
// group taken whole (to its matching brace, over \bin data) for the pieces kept as read.

#include "platform/richtext/document.h"

#include <QByteArray>
#include <QByteArrayView>

namespace richtext::tokens {

inline bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
int hexValue(char c);  // -1 for no hex digit

// A control word starting at p ('\\' followed by a letter): its name, its number (clamped to
// 32 bits) and where the text after it (and after its delimiting blank) begins.
struct Word {
  QByteArrayView name;
  std::optional<qint32> parameter;
  const char* next = nullptr;
};
Word parseWord(const char* p, const char* end);

// The group that opens at p, up to its matching brace. Closing braces missing at the end are
// added, a \bin count beyond the end is cut to the bytes there, and a lone backslash at the
// end is left out, so that the piece reads as one group wherever it is written.
struct Group {
  QByteArray rtf;
  const char* next = nullptr;
};
Group takeGroup(const char* p, const char* end);

// The number of the first word of this name in a piece, if any.
std::optional<qint32> findParameter(QByteArrayView rtf, QByteArrayView name);

void appendWord(QByteArray& out, const ControlWord& word);

}  // namespace richtext::tokens
