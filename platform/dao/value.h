#pragma once
// A value as the engine hands it out and takes it in: Null (distinct from the empty text),
// Boolean (true is -1), Byte, Integer (16-bit), Long (32-bit), Currency (exact to four decimals),
// Double, Date (a day number, day 0 = 30 December 1899, the fraction is the time of day) and
// Text. The conversions follow the host's rules: Null reads as 0, false or the empty text;
// numbers are written and read with the regional decimal sign.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <iosfwd>

namespace dao {

// Rounded half to even to a whole number; false where that lies outside 64 bits (or for NaN).
bool roundToInt64(double d, std::int64_t* whole);
// Whether a day number lies in the host's dates, 1 January 100 to 31 December 9999.
bool isDayNumberInRange(double dayNumber);

class Value {
 public:
  enum class Type { Null, Boolean, Byte, Integer, Long, Currency, Double, Date, Text };

  // Currency is held in units of 1/10000.
  static constexpr std::int64_t kCurrencyScale = 10000;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : type_(Type::Boolean), i_(b ? -1 : 0) {}
  Value(int v) : type_(Type::Long), i_(v) {}
  Value(double v) : type_(Type::Double), d_(v) {}
  Value(const QString& text) : type_(Type::Text), s_(text) {}
  Value(QString&& text) : type_(Type::Text), s_(std::move(text)) {}
  Value(const char16_t* text) : type_(Type::Text), s_(QString::fromUtf16(text)) {}
  // A narrow literal would silently become a Boolean; texts are written u"..."_s.
  Value(const char*) = delete;
  Value(QDate date);
  Value(const QDateTime& dateTime);

  static Value fromBool(bool b) { return Value(b); }
  static Value fromByte(int v);     // the caller keeps to 0..255
  static Value fromInteger(int v);  // the caller keeps to the 16-bit range
  static Value fromLong(std::int32_t v);
  static Value fromCurrency(double v);  // rounded half to even to four decimals; 6 out of range
  static Value fromCurrencyUnits(std::int64_t tenThousandths);
  static Value fromDouble(double v) { return Value(v); }
  static Value fromDayNumber(double dayNumber);  // 6 outside the host's dates
  static Value fromText(const QString& text) { return Value(text); }
  // QVariant of a bool, an integer, a double, a QString, a QDate or a QDateTime; an invalid or
  // null variant gives Null.
  static Value fromVariant(const QVariant& v);

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isText() const { return type_ == Type::Text; }
  bool isNumeric() const;  // Boolean, Byte, Integer, Long, Currency, Double, Date

  // Null gives the empty text; numbers use the regional decimal sign and no group separator;
  // a Boolean gives "True" or "False"; a date gives d.m.yyyy in the regional order, with the
  // time when it has one.
  QString toString() const;
  // The text of a Text value without a copy; empty for every other type.
  const QString& text() const { return s_; }
  // Numbers as their value; a text that reads as a number as that number (leading and
  // trailing blanks allowed); ok is false for Null and for a text that is not a number.
  double toDouble(bool* ok = nullptr) const;
  // Rounded half to even, as the host converts to whole numbers.
  std::int64_t toLongLong(bool* ok = nullptr) const;
  int toInt(bool* ok = nullptr) const;
  // Non-zero numbers are true; a text "True"/"False" (any case) or a number in a text.
  bool toBool() const;
  double toDayNumber(bool* ok = nullptr) const;
  QDate toDate() const;          // invalid for Null or a text that is no date
  QDateTime toDateTime() const;  // local time, no time zone conversion
  // Currency units (1/10000) of the value, exact for Currency, rounded half to even otherwise.
  std::int64_t currencyUnits(bool* ok = nullptr) const;
  QVariant toVariant() const;

  // Same type and same value (Null equals Null). Texts compare exactly.
  friend bool operator==(const Value& a, const Value& b);
  friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

  // For test failure messages and logs: "Text('abc')", "Currency(0.3)", "Null".
  QString debugText() const;

 private:
  static Value withInteger(Type type, std::int64_t v);
  Type type_ = Type::Null;
  union {
    std::int64_t i_ = 0;  // Boolean, Byte, Integer, Long, Currency units
    double d_;            // Double, Date
  };
  QString s_;
};

// Day numbers of the host's dates: day 0 is 30 December 1899; before it the whole part counts
// back while the fraction still counts the time forward (-1.25 is 29 December 1899, 06:00).
double dayNumberFromDateTime(const QDateTime& dateTime);
double dayNumberFromDate(QDate date);
// The clock time of a day number is local time; the split form reads the parts without
// asking the time zone, which a date alone does not need.
struct DateAndTime {
  QDate date;
  QTime time;
};
DateAndTime splitDayNumber(double dayNumber);
QDateTime dateTimeFromDayNumber(double dayNumber);

void PrintTo(const Value& value, std::ostream* os);  // GoogleTest printer

}  // namespace dao
