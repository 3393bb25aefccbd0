#pragma once
// What the reader knows of words it does not interpret, as tables: which destinations hold no
// text, which of them belong to the header, which words format a paragraph or a table row,
// the special characters, and the code page of each character set.

#include <QByteArrayView>
#include <optional>

namespace richtext::words {

// A destination whose group holds no text of the document (kept as one piece).
bool isOpaqueDestination(QByteArrayView name);
// A destination that belongs to the document's header wherever it stands.
bool isHeaderDestination(QByteArrayView name);
// A word of the paragraph's format, reset by \pard.
bool isParagraphWord(QByteArrayView name);
// A word of a table row's definition, reset by \trowd.
bool isRowWord(QByteArrayView name);
// The character a special-character word stands for (\emdash, \bullet, \~, ...).
std::optional<char16_t> specialCharacter(QByteArrayView name);
// The Windows code page of a font's character set; empty for 1, the document's own.
std::optional<int> codePageOfCharset(int charset);

}  // namespace richtext::words
