// Texts between Unicode, the Western and the DOS code page and UTF-8.
#include "platform/system/codepage.h"
#include "runtime/zeichenkonvertierung.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Zeichenkonvertierung;

namespace {

// Reads each byte as its Windows-1252 character, so that bytes can be compared with the
// one-character-per-byte text UTF8_kodieren returns; for example, C3 BC becomes "Ã¼".
QString zeichen(QByteArrayView bytes) { return os::decode(bytes, os::TextEncoding::Cp1252); }

TEST(Zeichenkonvertierung, UTF8KodierenUndDekodieren) {
  const struct {
    QString text;
    QString kodiert;  // one character per UTF-8 byte
  } faelle[] = {
      {u"ü"_s, zeichen("\xC3\xBC")},
      {u"Müller €"_s, zeichen("M\xC3\xBCller \xE2\x82\xAC")},
      {u"Meier"_s, u"Meier"_s},
      {QString(), QString()},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.text.toStdString());
    const QString kodiert = UTF8_kodieren(fall.text);
    EXPECT_EQ(kodiert, fall.kodiert);
    // The encoded text carries no trailing NUL character.
    EXPECT_FALSE(kodiert.endsWith(QChar(0)));
    EXPECT_EQ(UTF8_dekodieren(kodiert), fall.text);
  }
  // ü takes two UTF-8 bytes, so it becomes two characters.
  EXPECT_EQ(UTF8_kodieren(u"ü"_s).size(), 2);
}

TEST(Zeichenkonvertierung, SeitenUndIhreErsatzzeichen) {
  const struct {
    QString text;
    int seite;
    QByteArray bytes;
  } faelle[] = {
      {u"€"_s, 1252, "\x80"},
      {u"€"_s, kANSI, "\x80"},
      {u"€"_s, 850, "?"},
      {u"ü"_s, 850, "\x81"},
      {u"Ω"_s, 1252, "?"},
      {u"日本"_s, 850, "??"},
      {u"ü"_s, kUTF8, "\xC3\xBC"},
      {u"Ж"_s, 1251, "\xC6"},
      {u"abc"_s, 99999, ""},
      {QString(), 850, ""},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE((fall.text + u" / "_s + QString::number(fall.seite)).toStdString());
    EXPECT_EQ(Unicode_nach_Codepage(fall.text, fall.seite, 0), fall.bytes);
  }
}

// Decoding stops at the first NUL byte; a broken UTF-8 sequence gives U+FFFD, or an empty result
// when kUngueltigeZeichenMelden is set.
TEST(Zeichenkonvertierung, DekodierenEndetAmNullbyteUndPrueftAufWunsch) {
  const struct {
    QByteArray bytes;
    int seite;
    int flags;
    QString text;
  } faelle[] = {
      {QByteArray("ab\0cd", 5), 1252, 0, u"ab"_s},
      {QByteArray("\x81\0\x82", 3), 850, 0, u"ü"_s},
      {"\xC3\xBC", kUTF8, 0, u"ü"_s},
      {"a\xC3(", kUTF8, 0, u"a\uFFFD("_s},
      {"a\xC3(", kUTF8, kUngueltigeZeichenMelden, QString()},
      {"\xC3\xBC", kUTF8, kUngueltigeZeichenMelden, u"ü"_s},
      {"abc", 99999, 0, QString()},
      {"", 850, 0, QString()},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.bytes.toHex().toStdString() + " / " + std::to_string(fall.seite));
    EXPECT_EQ(Codepage_nach_Unicode(fall.bytes, fall.seite, fall.flags), fall.text);
  }
}

TEST(Zeichenkonvertierung, DieFuenfFreienBytesDerWestlichenSeiteKommenZurueck) {
  const QByteArray frei("\x81\x8D\x8F\x90\x9D");
  // The five bytes that Windows-1252 leaves unassigned come back as the control characters of the
  // same number, and they encode back to the same bytes.
  const QString text = Codepage_nach_Unicode(frei, 1252, 0);
  EXPECT_EQ(text, u"\u0081\u008D\u008F\u0090\u009D"_s);
  EXPECT_EQ(Unicode_nach_Codepage(text, 1252, 0), frei);
}

TEST(Zeichenkonvertierung, ANSIUndOEMHinUndZurueck) {
  // Every character that both pages hold survives the way there and back, at its length.
  QString beide;
  // Collects every byte from 1 to 255, read as Windows-1252, whose character page 850 also holds;
  // more than 180 qualify.
  for (int byte = 1; byte < 256; ++byte) {
    const QString c = zeichen(QByteArray(1, char(byte)));
    if (Unicode_nach_Codepage(c, 850, 0) != "?") beide += c;
  }
  EXPECT_GT(beide.size(), 180);
  const QString oem = ANSI_nach_OEM(beide);
  EXPECT_EQ(oem.size(), beide.size());
  EXPECT_NE(oem, beide);
  EXPECT_EQ(OEM_nach_ANSI(oem), beide);
  // € is not on page 850, so it becomes "?".
  EXPECT_EQ(ANSI_nach_OEM(u"Ä€"_s), zeichen("\x8E?"));
  EXPECT_EQ(OEM_nach_ANSI(zeichen("\x8E")), u"Ä"_s);
  EXPECT_EQ(ANSI_nach_OEM(QString()), QString());
}

}  // namespace
