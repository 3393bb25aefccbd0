/*
 * Converts texts between Unicode and code pages. The two core functions choose a path by page:
 * kANSI and 1252 go through the platform's CP1252 table, and any other page goes through its code
 * page converter, whose failure yields an empty result. The UTF-8 and OEM helpers chain these
 * functions through texts that hold one byte per character of the ANSI page.
 */
#include "runtime/zeichenkonvertierung.h"

#include "platform/system/code_page_converter.h"
#include "platform/system/codepage.h"

#include <QList>

namespace Zeichenkonvertierung {
namespace {

constexpr int kWestlich = 1252;
constexpr int kOEM = 850;

bool westlich(int codepage) { return codepage == kANSI || codepage == kWestlich; }

// One byte per code point: a character outside CP1252, including any beyond U+FFFF, becomes '?'.
QByteArray westlicheBytes(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (char32_t zeichen : text.toUcs4()) {
    const std::optional<char> byte =
        zeichen <= 0xFFFF ? os::cp1252Byte(char16_t(zeichen)) : std::nullopt;
    bytes += byte ? *byte : '?';
  }
  return bytes;
}

QString alsZeichen(const QByteArray& bytes) { return os::decode(bytes, os::TextEncoding::Cp1252); }

}  // namespace

QString Codepage_nach_Unicode(const QByteArray& bytes, int codepage, int flags) {
  const qsizetype null = bytes.indexOf('\0');
  const QByteArrayView teil = QByteArrayView(bytes).first(null < 0 ? bytes.size() : null);
  if (westlich(codepage)) return os::decode(teil, os::TextEncoding::Cp1252);
  return os::decodeCodePage(teil, codepage, (flags & kUngueltigeZeichenMelden) != 0)
      .value_or(QString());
}

QByteArray Unicode_nach_Codepage(const QString& text, int codepage, int /*flags*/) {
  if (westlich(codepage)) return westlicheBytes(text);
  return os::encodeCodePage(text, codepage).value_or(QByteArray());
}

// Takes the text's characters as ANSI bytes and decodes them as UTF-8, so "Ã¤" (bytes C3 A4)
// becomes "ä".
QString UTF8_dekodieren(const QString& text) {
  return Codepage_nach_Unicode(Unicode_nach_Codepage(text, kANSI, 0), kUTF8, 0);
}

QString UTF8_kodieren(const QString& text) {
  return alsZeichen(Unicode_nach_Codepage(text, kUTF8, 0));
}

QString ANSI_nach_OEM(const QString& text) {
  const QString unicode = alsZeichen(westlicheBytes(text));
  return alsZeichen(Unicode_nach_Codepage(unicode, kOEM, 0));
}

QString OEM_nach_ANSI(const QString& text) {
  // A zero byte is a character like any other here: the result keeps the text's length.
  const QString unicode = os::decodeCodePage(westlicheBytes(text), kOEM, false).value_or(QString());
  return alsZeichen(westlicheBytes(unicode));
}

}  // namespace Zeichenkonvertierung
