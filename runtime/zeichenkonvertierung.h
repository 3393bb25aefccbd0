#pragma once
// Texts between Unicode, the Western ANSI code page (1252), the DOS code page (850) and
// UTF-8. A byte text is a byte array; a one-character-per-byte text holds each byte as one
// character of the ANSI page.

#include <QByteArray>
#include <QString>

namespace Zeichenkonvertierung {

inline constexpr int kANSI = -1;
inline constexpr int kUTF8 = 65001;
// The flag that makes an invalid sequence fail the decoding (the result is empty); without
// it an invalid sequence becomes U+FFFD. No other flag changes anything.
inline constexpr int kUngueltigeZeichenMelden = 8;

QString UTF8_dekodieren(const QString& text);
QString ANSI_nach_OEM(const QString& text);
QString OEM_nach_ANSI(const QString& text);
QString UTF8_kodieren(const QString& text);

// The bytes up to the first zero byte, decoded; a page without a converter gives empty.
QString Codepage_nach_Unicode(const QByteArray& bytes, int codepage, int flags);
// Without a terminating zero; a character the page cannot hold becomes "?". A page without a
// converter gives empty.
QByteArray Unicode_nach_Codepage(const QString& text, int codepage, int flags);

}  // namespace Zeichenkonvertierung
