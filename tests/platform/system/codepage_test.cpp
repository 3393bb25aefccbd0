/*
 * Checks that UTF-8 validation accepts well-formed multibyte text but rejects a lone high byte and
 * overlong, surrogate and cut-short sequences, and that CP1252 decodes and re-encodes all 256 byte
 * values unchanged while refusing characters outside the code page.
 */
#include "platform/system/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, TellsUtf8FromCp1252) {
  EXPECT_TRUE(os::isValidUtf8("plain ascii"));
  EXPECT_TRUE(os::isValidUtf8("M\xc3\xbcller \xe2\x82\xac"));
  EXPECT_FALSE(os::isValidUtf8("M\xfcller"));
  EXPECT_FALSE(os::isValidUtf8("\xc0\xaf"));          // overlong
  EXPECT_FALSE(os::isValidUtf8("\xed\xa0\x80"));      // surrogate
  EXPECT_FALSE(os::isValidUtf8("\xe2\x82"));          // cut short
}

TEST(Codepage, Cp1252RoundTripsEveryByte) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(char(b));
  QString text = os::decode(all, os::TextEncoding::Cp1252);
  EXPECT_EQ(text[0x80], QChar(0x20AC));
  EXPECT_EQ(text[0xE4], QChar(u'ä'));
  EXPECT_EQ(os::encode(text, os::TextEncoding::Cp1252), all);
  EXPECT_FALSE(os::encode(QString::fromUtf8("Ł"), os::TextEncoding::Cp1252).has_value());
}

}  // namespace
