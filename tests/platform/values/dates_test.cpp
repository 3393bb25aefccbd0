/*
 * Tests building dates from parts, formatting them by pattern, reading regional date text and the
 * settable clock. dateFromParts carries out-of-range months and days into neighbouring months and
 * years, reads years 0 to 29 as 2000s and 30 to 99 as 1900s, and throws os::Error number 5 outside
 * years 100 to 9999. Formatting tests force the user language through InUserLanguage so month and
 * day names are fixed.
 */
#include "platform/values/clock.h"
#include "platform/values/dates.h"

#include "platform/system/error.h"
#include "tests/support/qt_printers.h"
#include "tests/support/user_language.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Returns the number of the os::Error that dateFromParts throws, also checking it carries text, or
// 0 when nothing is thrown.
int errorNumberOf(int year, int month, int day) {
  try {
    values::dateFromParts(year, month, day);
  } catch (const os::Error& e) {
    EXPECT_FALSE(e.text().isEmpty());
    return e.number();
  }
  return 0;
}

TEST(DateFromParts, CarriesOverAndReadsTwoDigitYears) {
  const struct {
    int year, month, day;
    QDate date;
  } cases[] = {
      {1850, 1, 32, QDate(1850, 2, 1)},   {1849, 13, 1, QDate(1850, 1, 1)},
      {1850, 0, 5, QDate(1849, 12, 5)},   {1850, 3, 0, QDate(1850, 2, 28)},
      {1850, -11, 1, QDate(1849, 1, 1)},  {1850, 1, -30, QDate(1849, 12, 1)},
      {50, 1, 1, QDate(1950, 1, 1)},      {29, 1, 1, QDate(2029, 1, 1)},
      {30, 6, 15, QDate(1930, 6, 15)},    {0, 1, 1, QDate(2000, 1, 1)},
      {100, 1, 1, QDate(100, 1, 1)},      {9999, 12, 31, QDate(9999, 12, 31)},
  };
  // Month 0 is December of the year before and day 0 the last day of the month before, so 1850-3-0
  // gives 1850-02-28; month -11 steps twelve months back from January to January 1849.
  for (const auto& c : cases)
    EXPECT_EQ(values::dateFromParts(c.year, c.month, c.day), c.date) << c.year << "-" << c.month << "-" << c.day;
}

TEST(DateFromParts, DatesOutsideTheYears100To9999RaiseError5) {
  // The range is checked after carry-over: 9999-12-32 spills into year 10000 and 100-1-0 back into
  // year 99, so both fail; a negative year is not read as two-digit.
  for (auto [year, month, day] : {std::tuple{10000, 1, 1}, {-1, 1, 1}, {9999, 12, 32}, {100, 1, 0}, {9999, 13, 1}})
    EXPECT_EQ(errorNumberOf(year, month, day), 5) << year << "-" << month << "-" << day;
}

TEST(DateFormat, EveryTokenUnderGerman) {
  testing_support::InUserLanguage german(QLocale::German);
  const QDateTime at(QDate(1850, 5, 2), QTime(4, 3, 9));  // a Thursday
  const struct {
    const char16_t* pattern;
    const char16_t* text;
  } cases[] = {
      {u"d", u"2"},          {u"dd", u"02"},       {u"ddd", u"Do"},       {u"dddd", u"Donnerstag"},
      {u"m", u"5"},          {u"mm", u"05"},       {u"mmm", u"Mai"},      {u"mmmm", u"Mai"},
      {u"yy", u"50"},        {u"yyyy", u"1850"},   {u"h", u"4"},          {u"hh", u"04"},
      {u"n", u"3"},          {u"nn", u"03"},       {u"s", u"9"},          {u"ss", u"09"},
      {u"h:m", u"4:3"},      {u"hh mm", u"04 03"}, {u"hh:nn:ss", u"04:03:09"},
      {u"H.M", u"4.3"},      {u"mm hh mm", u"05 04 03"},
      {u"hh dd mm", u"04 02 05"},  // a token between ends the minutes
      {u"DD MMM YYYY", u"02 Mai 1850"},
      {u"dd ´mmmm yyyy hh:mm", u"02 ´Mai 1850 04:03"},
      {u"dd/mm/yyyy", u"02.05.1850"},
      {u"\"dd\" dd", u"dd 02"},   {u"\\d\\m d", u"dm 2"},   {u"\"offen", u"offen"},
      {u"q-x y", u"q-x y"},  // unknown letters and a lone y are kept
      {u"ddddd", u"Donnerstag2"},
  };
  // m means minutes right after an h token, otherwise month: "mm hh mm" gives 05 04 03, while in
  // "hh dd mm" the dd between makes mm a month again. Tokens ignore case, a slash prints as the
  // German date separator, quotes and backslashes give literal text, an unclosed quote runs to the
  // end, and "ddddd" reads as dddd then d.
  for (const auto& c : cases)
    EXPECT_EQ(values::formatDate(at, c.pattern), QString::fromUtf16(c.text)) << QString::fromUtf16(c.pattern).toStdString();
  EXPECT_EQ(values::formatDate(QDateTime(QDate(1950, 5, 12), QTime(14, 3)), u"dd.mm.yy hh:mm"), u"12.05.50 14:03"_s);
  // A QDate alone formats with a time of midnight.
  EXPECT_EQ(values::formatDate(QDate(1850, 3, 1), u"dd.mm.yyyy hh:nn"), u"01.03.1850 00:00"_s);
}

TEST(DateFormat, GermanShortNamesAreThePlatformsThreeLetterOnes) {
  testing_support::InUserLanguage german(QLocale::German);
  // German short month names come from a fixed three-letter list, so March is Mrz, while mmmm
  // still gives März.
  const char16_t* months[] = {u"Jan", u"Feb", u"Mrz", u"Apr", u"Mai", u"Jun",
                              u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(values::formatDate(QDate(1850, month, 1), u"mmm yyyy"), QString::fromUtf16(months[month - 1]) + u" 1850"_s);
  EXPECT_EQ(values::formatDate(QDate(1850, 3, 1), u"mmmm"), u"März"_s);
  // 5 May 1850 was a Sunday.
  EXPECT_EQ(values::formatDate(QDate(1850, 5, 5), u"ddd dddd"), u"So Sonntag"_s);
}

TEST(DateFormat, OtherLanguagesTakeQtsNames) {
  testing_support::InUserLanguage english(QLocale::English);
  EXPECT_EQ(values::formatDate(QDate(1850, 3, 4), u"ddd mmm mmmm"), u"Mon Mar March"_s);
}

TEST(RegionalDate, DayMonthYearAndTheLongForms) {
  const struct {
    const char16_t* text;
    QDate date;
  } cases[] = {
      {u"12.3.1850", QDate(1850, 3, 12)},     {u"01.03.1850", QDate(1850, 3, 1)},
      {u"  1.3.1850 ", QDate(1850, 3, 1)},    {u"12. März 1850", QDate(1850, 3, 12)},
      {u"12.März 1850", QDate(1850, 3, 12)},  {u"März 1850", QDate(1850, 3, 1)},
      {u"mrz 1850", QDate(1850, 3, 1)},       {u"MÄRZ 1850", QDate(1850, 3, 1)},
      {u"Jan. 1850", QDate(1850, 1, 1)},      {u"3. Dez 1850", QDate(1850, 12, 3)},
  };
  // Accepted: day.month.year with a four-digit year, surrounding blanks, a month name or
  // abbreviation in any case with or without a point, and month plus year alone, which gives the
  // first of the month.
  for (const auto& c : cases) {
    const auto date = values::readRegionalDate(c.text);
    ASSERT_TRUE(date) << QString::fromUtf16(c.text).toStdString();
    EXPECT_EQ(*date, c.date) << QString::fromUtf16(c.text).toStdString();
  }
  // Rejected: two- or five-digit years, impossible days such as 29 February 1850, a year alone,
  // trailing text, slashes, an unknown month name and year 99.
  for (const char16_t* text : {u"12.3.50", u"32.1.1850", u"29.2.1850", u"1850", u"12.3.18500", u"Merz 1850",
                               u"12.3.1850x", u"", u"abc", u"12/3/1850", u"1.1.0099"})
    EXPECT_FALSE(values::readRegionalDate(text)) << QString::fromUtf16(text).toStdString();
}

TEST(Clock, SetForAScopeThenTheRealOneAgain) {
  const QDateTime at(QDate(1990, 7, 1), QTime(12, 30));
  {
    // SetClock fixes now() and today() for its lifetime; an inner one overrides the outer, the
    // outer time returns when it ends, and afterwards the real clock is back, checked within five
    // seconds.
    values::SetClock clock(at);
    EXPECT_EQ(values::now(), at);
    EXPECT_EQ(values::today(), QDate(1990, 7, 1));
    {
      values::SetClock inner(at.addDays(1));
      EXPECT_EQ(values::today(), QDate(1990, 7, 2));
    }
    EXPECT_EQ(values::today(), QDate(1990, 7, 1));
  }
  EXPECT_LE(std::abs(values::now().secsTo(QDateTime::currentDateTime())), 5);
}

}  // namespace
