#pragma once
// Text files written on the host are UTF-8 or the Western Windows code page (CP1252).
// These helpers tell the two apart and convert between them and QString.

#include <QByteArray>
#include <QString>
#include <optional>

namespace os {

enum class TextEncoding { Utf8, Cp1252 };

bool isValidUtf8(QByteArrayView bytes);

// UTF-8 when the bytes are valid UTF-8, CP1252 otherwise.
TextEncoding detectEncoding(QByteArrayView bytes);

QString decode(QByteArrayView bytes, TextEncoding encoding);
QString decodeText(QByteArrayView bytes);  // with the encoding detected

// The CP1252 byte of one character; empty when the code page has none for it.
std::optional<char> cp1252Byte(char16_t c);

// Empty when the text holds a character that the encoding cannot represent.
std::optional<QByteArray> encode(const QString& text, TextEncoding encoding);

}  // namespace os
