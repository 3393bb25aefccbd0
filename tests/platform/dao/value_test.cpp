/*
 * Tests for dao::Value and its helpers: Null kept apart from empty text; Currency held as whole
 * ten-thousandths with half-to-even rounding; sameNumber comparing numbers whatever type stores
 * each side; day numbers converted to and from date-times, counted from 1899-12-30; and text
 * conversions under the German regional settings the test script pins.
 */
#include "platform/dao/value.h"
#include "platform/dao/same_number.h"

#include "tests/platform/dao/dao_test_support.h"

#include <QDateTime>

using namespace Qt::StringLiterals;
using dao::Value;

TEST(Value, NullIsNotTheEmptyText) {
  EXPECT_TRUE(Value().isNull());
  EXPECT_FALSE(Value(u""_s).isNull());
  EXPECT_NE(Value(), Value(u""_s));
  EXPECT_EQ(Value().toString(), u""_s);
  bool ok = true;
  Value().toDouble(&ok);
  EXPECT_FALSE(ok);
}

TEST(Value, CurrencyIsExactToFourDecimals) {
  EXPECT_EQ(Value::fromCurrency(0.1 + 0.2), Value::fromCurrencyUnits(3000));
  EXPECT_EQ(Value::fromCurrency(0.1 + 0.2).toDouble(), 0.3);
  // 1.23456 × 10000 = 12345.6, which rounds to 12346.
  EXPECT_EQ(Value::fromCurrency(1.23456).currencyUnits(), 12346);
  // 0.00005 is half a unit and rounds to the even 0; likewise 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(Value::fromCurrency(0.00005).currencyUnits(), 0);  // half to even
  EXPECT_EQ(Value::fromCurrency(2.5).toLongLong(), 2);
  EXPECT_EQ(Value::fromCurrency(3.5).toLongLong(), 4);
}

TEST(Value, SameNumberWhateverTypeEachSideIsStoredIn) {
  const struct {
    const char* fall;
    Value a, b;
    bool gleich;
  } kFaelle[] = {
      {"Long and Integer", Value::fromLong(7), Value::fromInteger(7), true},
      {"Integer and Currency", Value::fromInteger(7), Value::fromCurrency(7), true},
      {"Currency and Double", Value::fromCurrency(7), Value::fromDouble(7.0), true},
      {"Long and Double", Value::fromLong(70000), Value::fromDouble(70000.0), true},
      {"Byte and Long", Value::fromByte(200), Value::fromLong(200), true},
      {"the same type", Value::fromLong(7), Value::fromLong(7), true},
      {"another value", Value::fromLong(7), Value::fromCurrency(8), false},
      {"a fraction apart in Currency", Value::fromCurrency(7), Value::fromCurrencyUnits(70001), false},
      {"a fraction apart in Double", Value::fromLong(7), Value::fromDouble(7.00001), false},
      {"a Currency fraction and its Double", Value::fromCurrency(2.5), Value::fromDouble(2.5), true},
      {"Null and 0", Value(), Value::fromLong(0), false},
      {"Null and Null", Value(), Value(), false},
      {"a text that reads as the number", Value(u"7"_s), Value::fromLong(7), false},
  };
  // Each case is checked both ways round, so sameNumber must be symmetric; Null matches nothing,
  // not even Null, and text is never a number to it.
  for (const auto& fall : kFaelle) {
    SCOPED_TRACE(fall.fall);
    EXPECT_EQ(dao::sameNumber(fall.a, fall.b), fall.gleich);
    EXPECT_EQ(dao::sameNumber(fall.b, fall.a), fall.gleich);
  }
}

TEST(Value, DayNumbers) {
  struct Case {
    double day;
    QDateTime expected;
  };
  // The whole part counts days and the fraction gives the time of day: 1.5 is noon on Dec 31. For
  // -1.25, -1 is Dec 29 and 0.25 adds 6:00 forward from that midnight.
  const Case cases[] = {
      {0, QDateTime(QDate(1899, 12, 30), QTime(0, 0))},
      {767011, QDateTime(QDate(4000, 1, 1), QTime(0, 0))},
      {1.5, QDateTime(QDate(1899, 12, 31), QTime(12, 0))},
      {-1.25, QDateTime(QDate(1899, 12, 29), QTime(6, 0))},
      {-657434, QDateTime(QDate(100, 1, 1), QTime(0, 0))},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dao::dateTimeFromDayNumber(c.day), c.expected) << c.day;
    // Each case must round-trip exactly back to the same day number.
    EXPECT_EQ(dao::dayNumberFromDateTime(c.expected), c.day) << c.day;
    EXPECT_EQ(Value::fromDayNumber(c.day).toDateTime(), c.expected);
    EXPECT_EQ(Value::fromDayNumber(c.day).toDate(), c.expected.date()) << c.day;
  }
  // A time that rounds to the next midnight is that day.
  EXPECT_EQ(Value::fromDayNumber(1.9999999999).toDate(), QDate(1900, 1, 1));
  // -1.9999999999 rounds to -2, which is Dec 28.
  EXPECT_EQ(Value::fromDayNumber(-1.9999999999).toDate(), QDate(1899, 12, 28));
  EXPECT_EQ(Value(QDate(4000, 1, 1)).toDayNumber(), 767011);
}

TEST(Value, ConversionsFollowTheRegionalSettings) {
  // scripts/test pins German regional settings.
  struct Case {
    Value value;
    QString text;
  };
  const Case cases[] = {
      {Value(true), u"True"_s},
      {Value::fromCurrency(0.3), u"0,3"_s},
      {Value::fromCurrency(-12), u"-12"_s},
      {Value(1.5), u"1,5"_s},
      {Value::fromByte(7), u"7"_s},
      {Value(QDate(1850, 3, 15)), u"15.03.1850"_s},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value.toString(), c.text) << c.value.debugText().toStdString();

  // True converts to -1, not 1.
  EXPECT_EQ(Value(true).toInt(), -1);
  EXPECT_EQ(Value(u" 12 "_s).toInt(), 12);
  EXPECT_EQ(Value(u"1,5"_s).toDouble(), 1.5);
  // Both the comma of the regional settings and a decimal point are read.
  EXPECT_EQ(Value(u"1.5"_s).toDouble(), 1.5);
  bool ok = true;
  Value(u"abc"_s).toInt(&ok);
  EXPECT_FALSE(ok);
  // Single-digit day and month are accepted in the regional date form.
  EXPECT_EQ(Value(u"15.3.1850"_s).toDate(), QDate(1850, 3, 15));
  EXPECT_EQ(Value::fromVariant(QVariant(u"x"_s)), Value(u"x"_s));
  EXPECT_EQ(Value::fromVariant(QVariant()), Value());
}
