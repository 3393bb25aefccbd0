/*
 * Tells UTF-8 from CP1252 and converts between either one and QString without any system code-page
 * support. CP1252 is treated as Latin-1 except for bytes 0x80..0x9F, which go through the table in
 * both directions: decode indexes it and cp1252Byte searches it. detectEncoding rests wholly on
 * isValidUtf8, so bytes that are valid UTF-8 are never decoded as CP1252.
 */
#include "platform/system/codepage.h"

#include <array>

namespace os {
namespace {

// CP1252 bytes 0x80..0x9F. The five bytes the code page leaves undefined map to the C1
// control of the same value, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

std::optional<char> cp1252Byte(char16_t c) {
  // Characters below 0x80 and from 0xA0 to 0xFF keep the same number as bytes; every other
  // character is found only through the table search.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  for (size_t i = 0; i < kCp1252High.size(); ++i)
    if (kCp1252High[i] == c) return static_cast<char>(0x80 + i);
  return std::nullopt;
}

bool isValidUtf8(QByteArrayView bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    unsigned char c = *p;
    int extra;
    char32_t code;
    if (c < 0x80) { ++p; continue; }
    if ((c & 0xE0) == 0xC0) { extra = 1; code = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; code = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; code = c & 0x07; }
    else return false;
    // A lead byte needs `extra` bytes after it. For example, E2 82 at the end of the input has end
    // - p = 2 with extra = 2, and fails here.
    if (end - p <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8.
    static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // For example, C0 80 decodes to 0, which is below the 0x80 a two-byte form needs. ED A0 80
    // gives 0xD800, a surrogate. Both are rejected.
    if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    p += extra + 1;
  }
  return true;
}

TextEncoding detectEncoding(QByteArrayView bytes) {
  return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Cp1252;
}

QString decode(QByteArrayView bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return QString::fromUtf8(bytes);
  QString text(bytes.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    // Each byte gives exactly one UTF-16 unit, so the string sized to the byte count is filled
    // completely.
    text[i] = QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
  }
  return text;
}

QString decodeText(QByteArrayView bytes) { return decode(bytes, detectEncoding(bytes)); }

std::optional<QByteArray> encode(const QString& text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return text.toUtf8();
  QByteArray bytes;
  bytes.reserve(text.size());
  for (QChar c : text) {
    auto b = cp1252Byte(c.unicode());
    // One character outside CP1252 empties the whole result rather than giving a partial string. A
    // surrogate pair always fails here, since each half is looked up alone.
    if (!b) return std::nullopt;
    bytes.append(*b);
  }
  return bytes;
}

}  // namespace os
