/*
 * Tests small text readers: trimBlanks cuts only spaces, leadingDigits takes the digit run after
 * leading spaces, wholeNumber accepts only a signed or unsigned integer with nothing but spaces
 * around it, numberAtStart reads a number prefix, and versionNumber reads up to the second point.
 */
#include "platform/values/text_rules.h"

#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(TextRules, TrimBlanksKeepsTabsAndLineEnds) {
  EXPECT_EQ(values::trimBlanks(u"  XXX  ").toString(), u"XXX"_s);
  // Tabs and line ends are not blanks, so only the final space goes; text of spaces only gives an
  // empty result.
  EXPECT_EQ(values::trimBlanks(u"\tXXX\r\n ").toString(), u"\tXXX\r\n"_s);
  EXPECT_EQ(values::trimBlanks(u"    ").toString(), QString());
}

TEST(TextRules, LeadingDigitsSkipLeadingBlanksOnly) {
  const struct {
    const char16_t* text;
    const char16_t* digits;
  } cases[] = {
      {u"1196 Datenaustausch", u"1196"}, {u"   10 Fertig", u"10"}, {u"1abc", u"1"},
      {u"0 Fertig", u"0"},               {u"abc 12", u""},        {u"", u""},
      {u"   ", u""},                     {u"-5", u""},            {u"\t7", u""},
      {u"12345678901234567890123", u"12345678901234567890123"},
  };
  // Only spaces are skipped, so a tab or a minus sign before the digits gives none; the digits
  // come back as text, so a run longer than any integer type holds is kept whole.
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    EXPECT_EQ(values::leadingDigits(c.text).toString(), QString::fromUtf16(c.digits));
  }
}

TEST(TextRules, WholeNumberOnlyWhenAllOfTheTextIsOne) {
  const struct {
    const char16_t* text;
    std::optional<qint64> number;
  } cases[] = {
      {u"1", 1},      {u" 1 ", 1},         {u"0", 0},          {u"2", 2},
      {u"-3", -3},    {u"+4", 4},          {u"abc", {}},       {u"1abc", {}},
      {u"", {}},      {u"  ", {}},         {u"1.0", {}},       {u"1 2", {}},
      {u"\t1", {}},   {u"-", {}},          {u"99999999999999999999", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    // A value beyond the range of qint64 gives no number, as does a tab before the digits or any
    // second token.
    EXPECT_EQ(values::wholeNumber(c.text), c.number);
  }
}

TEST(TextRules, NumberAtStartReadsAsTheHostsVal) {
  const struct {
    const char16_t* text;
    double number;
  } cases[] = {
      {u"12", 12},          {u" 12 3abc", 123},  {u"-4.5e1x", -45},  {u"abc", 0},
      {u"", 0},             {u"1.5.7", 1.5},     {u"+7", 7},         {u"3-4", 3},
      {u"\t8\r\n", 8},     {u"2d2", 200},       {u"5e", 5},         {u"-", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    // Spaces inside the number are skipped (" 12 3abc" reads 123), reading stops at the first
    // other character, d serves as an exponent mark like e (2d2 is 200), and a mark with no digits
    // after it is ignored.
    EXPECT_DOUBLE_EQ(values::numberAtStart(c.text), c.number);
  }
}

TEST(TextRules, VersionNumberIsReadUpToTheSecondPoint) {
  const struct {
    const char16_t* text;
    double number;
  } cases[] = {
      {u"4.9", 4.9}, {u"4.9.3", 4.9}, {u"4", 4}, {u"", 0}, {u"Version 5", 0}, {u"5", 5},
      {u"5.0.12", 5}, {u"5.3.7", 5.3}, {u"10.1", 10.1}, {u" 4.12.1", 4.12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
    // Text from the second point on is dropped, so 4.12.1 reads 4.12 and 5.0.12 reads 5; leading
    // text other than blanks gives 0.
    EXPECT_DOUBLE_EQ(values::versionNumber(c.text), c.number);
  }
}

}  // namespace
