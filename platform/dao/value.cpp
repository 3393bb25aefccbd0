/*
 * Converts Value, a tagged number, date, currency or text, to and from Qt types, host-style text
 * and day numbers. A date is a day number counted from kDayZero, with the time of day as a
 * fraction, held in d_ like a Double; Boolean, the integer kinds and currency units share i_; text
 * sits in s_. Text is written in the current QLocale, and parsing tries the local form before the
 * C-locale one. dayNumberFromDateTime and splitDayNumber convert in opposite directions, and every
 * Date shown as text or a QDateTime passes through splitDayNumber.
 */
#include "platform/dao/value.h"

#include "platform/dao/error_text.h"

#include <QLocale>
#include <QTime>
#include <cmath>
#include <limits>
#include <ostream>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

const QDate kDayZero(1899, 12, 30);
constexpr double kMsecsPerDay = 86400000.0;

// Whole numbers are rounded half to even, as the host rounds.
std::int64_t roundHalfEven(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

// The host's dates run from 1 January 100 to 31 December 9999.
constexpr double kFirstDay = -657434, kDayAfterLast = 2958466;

// C++ division truncates toward zero, so rest takes the sign of units and at most one of the two
// adjustments fires. Exactly half a unit goes to the even neighbour: 2.5 gives 2, 3.5 gives 4,
// -2.5 gives -2 and -3.5 gives -4.
std::int64_t unitsHalfEvenToWhole(std::int64_t units) {
  std::int64_t whole = units / Value::kCurrencyScale;
  std::int64_t rest = units % Value::kCurrencyScale;
  const std::int64_t half = Value::kCurrencyScale / 2;
  if (rest > half || (rest == half && (whole % 2 != 0))) ++whole;
  if (rest < -half || (rest == -half && (whole % 2 != 0))) --whole;
  return whole;
}

QChar decimalSign() { return QLocale().decimalPoint().at(0); }

// Formats in the C locale with 15 significant digits, then swaps in the local decimal sign and
// capitalises the exponent. 0.1 + 0.2 prints as "0.3", 1e20 as "1E+20", and 1.5 as "1,5" where the
// decimal sign is a comma.
QString numberText(double v) {
  QString s = QLocale::c().toString(v, 'g', 15);
  s.replace(u'.', decimalSign());
  return s.replace(u"e+"_s, u"E+"_s).replace(u"e-"_s, u"E-"_s);
}

QString currencyText(std::int64_t units) {
  const bool negative = units < 0;
  // The negation is done on the unsigned type, so the lowest int64 still gets its magnitude.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(units) : units;
  QString s = QString::number(magnitude / Value::kCurrencyScale);
  if (const auto frac = magnitude % Value::kCurrencyScale; frac != 0) {
    // frac is never 0 here, so digits keeps at least one digit. A frac of 500 pads to "0500" and
    // trims to "05".
    QString digits = QString::number(frac).rightJustified(4, u'0');
    while (digits.endsWith(u'0')) digits.chop(1);
    s += decimalSign() + digits;
  }
  return negative ? u'-' + s : s;
}

// A number in a text: the regional form first ("1,5" in German), then the plain one ("1.5").
bool parseNumber(const QString& text, double* out) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return false;
  bool ok = false;
  double v = QLocale().toDouble(t, &ok);
  if (!ok) v = QLocale::c().toDouble(t, &ok);
  if (ok) *out = v;
  return ok;
}

QString dateFormat() {
  QString f = QLocale().dateFormat(QLocale::ShortFormat);
  // A two-digit year is widened, so "dd.MM.yy" becomes "dd.MM.yyyy". A format that already has
  // "yyyy" is left as it is.
  if (!f.contains(u"yyyy"_s)) f.replace(u"yy"_s, u"yyyy"_s);
  return f;
}

QDateTime parseDateTime(const QString& text) {
  // simplified() collapses runs of whitespace, so a date and a time separated by two spaces still
  // match the single space in " H:mm".
  const QString t = text.simplified();
  if (t.isEmpty()) return {};
  static const QStringList dateForms = {u"d.M.yyyy"_s, u"yyyy-MM-dd"_s, u"d.M.yy"_s};
  static const QStringList timeForms = {u""_s, u" H:mm:ss"_s, u" H:mm"_s};
  // The first valid match wins. Each date form is tried with no time, then with seconds, then with
  // minutes only.
  for (const QString& d : dateForms) {
    for (const QString& tm : timeForms) {
      QDateTime dt = QDateTime::fromString(t, d + tm);
      if (dt.isValid()) return dt;
    }
  }
  const QLocale locale;
  // The locale's own forms yield a date only, so the result is always at midnight.
  for (auto form : {QLocale::LongFormat, QLocale::ShortFormat}) {
    QDate d = locale.toDate(t, form);
    if (d.isValid()) return QDateTime(d, QTime(0, 0));
  }
  return {};
}

}  // namespace

double dayNumberFromDate(QDate date) { return static_cast<double>(kDayZero.daysTo(date)); }

double dayNumberFromDateTime(const QDateTime& dateTime) {
  const double days = static_cast<double>(kDayZero.daysTo(dateTime.date()));
  const double fraction = dateTime.time().msecsSinceStartOfDay() / kMsecsPerDay;
  // For days before kDayZero the fraction is subtracted, so the time counts away from zero. Day -1
  // at 06:00 gives -1.25, which splitDayNumber reads back as day -1 at 06:00.
  return days >= 0 ? days + fraction : days - fraction;
}

DateAndTime splitDayNumber(double dayNumber) {
  double whole = std::trunc(dayNumber);
  // The time is the rounded millisecond count of the fraction's absolute value. A fraction within
  // half a millisecond of a whole day carries: 1.9999999999 becomes day 2 at 00:00.
  std::int64_t msecs = std::llround(std::fabs(dayNumber - whole) * kMsecsPerDay);
  if (msecs >= static_cast<std::int64_t>(kMsecsPerDay)) {
    msecs = 0;
    whole += dayNumber < 0 ? -1 : 1;
  }
  return {kDayZero.addDays(static_cast<qint64>(whole)), QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs))};
}

QDateTime dateTimeFromDayNumber(double dayNumber) {
  const DateAndTime at = splitDayNumber(dayNumber);
  return QDateTime(at.date, at.time);
}

// An invalid QDate gives Null with d_ at 0. The QDateTime constructor below does the same.
Value::Value(QDate date) : type_(date.isValid() ? Type::Date : Type::Null), d_(date.isValid() ? dayNumberFromDate(date) : 0) {}

Value::Value(const QDateTime& dateTime)
    : type_(dateTime.isValid() ? Type::Date : Type::Null),
      d_(dateTime.isValid() ? dayNumberFromDateTime(dateTime) : 0) {}

Value Value::withInteger(Type type, std::int64_t v) {
  Value r;
  r.type_ = type;
  r.i_ = v;
  return r;
}

Value Value::fromByte(int v) { return withInteger(Type::Byte, v); }
Value Value::fromInteger(int v) { return withInteger(Type::Integer, v); }
Value Value::fromLong(std::int32_t v) { return Value(static_cast<int>(v)); }
Value Value::fromCurrency(double v) {
  std::int64_t units = 0;
  // NaN, or a scaled value outside the int64 range, raises Overflow instead of wrapping.
  if (!roundToInt64(v * kCurrencyScale, &units)) raise(err::Overflow);
  return fromCurrencyUnits(units);
}
Value Value::fromCurrencyUnits(std::int64_t tenThousandths) { return withInteger(Type::Currency, tenThousandths); }

bool roundToInt64(double d, std::int64_t* whole) {
  const double r = std::nearbyint(d);
  // 2^63 is exact as a double; NaN fails both comparisons.
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) return false;
  *whole = static_cast<std::int64_t>(r);
  return true;
}

// Only the whole part is checked against the lower bound, so a time on the first day, such as
// kFirstDay - 0.5, passes. The upper bound is strict, which admits every time on the last day.
bool isDayNumberInRange(double dayNumber) { return std::trunc(dayNumber) >= kFirstDay && dayNumber < kDayAfterLast; }

Value Value::fromDayNumber(double dayNumber) {
  if (!isDayNumberInRange(dayNumber)) raise(err::Overflow);
  Value r;
  r.type_ = Type::Date;
  r.d_ = dayNumber;
  return r;
}

Value Value::fromVariant(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  switch (v.typeId()) {
    case QMetaType::Bool: return Value(v.toBool());
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return Value(v.toInt());
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
      const qint64 i = v.toLongLong();
      // Whole numbers that fit in 32 bits go through the int constructor. Wider ones become
      // Double.
      if (i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max())
        return Value(static_cast<int>(i));
      return Value(static_cast<double>(i));
    }
    case QMetaType::Float:
    case QMetaType::Double: return Value(v.toDouble());
    case QMetaType::QDate: return Value(v.toDate());
    case QMetaType::QDateTime: return Value(v.toDateTime());
    // Byte arrays are decoded as UTF-8 text. Any type not listed goes through QVariant::toString.
    case QMetaType::QByteArray: return Value(QString::fromUtf8(v.toByteArray()));
    default: return Value(v.toString());
  }
}

// Boolean, Currency and Date count as numeric. Only Null and Text do not.
bool Value::isNumeric() const { return type_ != Type::Null && type_ != Type::Text; }

QString Value::toString() const {
  switch (type_) {
    case Type::Null: return {};
    case Type::Boolean: return i_ != 0 ? u"True"_s : u"False"_s;
    case Type::Byte:
    case Type::Integer:
    case Type::Long: return QString::number(i_);
    case Type::Currency: return currencyText(i_);
    case Type::Double: return numberText(d_);
    case Type::Date: {
      const DateAndTime at = splitDayNumber(d_);
      const bool hasTime = at.time.msecsSinceStartOfDay() != 0;
      // A day number whose whole part is 0 and that has a time, such as 0.5, shows the time alone
      // ("12:00:00"). Day 0 at midnight still shows its date.
      if (std::trunc(d_) == 0 && hasTime) return at.time.toString(u"HH:mm:ss"_s);
      QString s = QLocale().toString(at.date, dateFormat());
      if (hasTime) s += at.time.toString(u" HH:mm:ss"_s);
      return s;
    }
    case Type::Text: return s_;
  }
  return {};
}

double Value::toDouble(bool* ok) const {
  if (ok) *ok = true;
  switch (type_) {
    case Type::Null: break;
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long: return static_cast<double>(i_);
    case Type::Currency: return static_cast<double>(i_) / kCurrencyScale;
    case Type::Double:
    case Type::Date: return d_;
    case Type::Text: {
      double v = 0;
      if (parseNumber(s_, &v)) return v;
      break;
    }
  }
  if (ok) *ok = false;
  return 0;
}

std::int64_t Value::toLongLong(bool* ok) const {
  if (ok) *ok = true;
  switch (type_) {
    case Type::Boolean:
    case Type::Byte:
    case Type::Integer:
    case Type::Long: return i_;
    case Type::Currency: return unitsHalfEvenToWhole(i_);
    default: {
      bool good = false;
      const double d = toDouble(&good);
      // 9.2e18 lies just below the int64 limit, so rounding cannot overflow. Null, unparsable text
      // and larger magnitudes give 0 with ok false. The text "2.5" gives 2.
      if (ok) *ok = good && std::fabs(d) < 9.2e18;
      return good && std::fabs(d) < 9.2e18 ? roundHalfEven(d) : 0;
    }
  }
}

int Value::toInt(bool* ok) const {
  bool good = false;
  const std::int64_t v = toLongLong(&good);
  // A value outside int range gives 0 with ok false, never a truncated number.
  const bool fits = good && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
  if (ok) *ok = fits;
  return fits ? static_cast<int>(v) : 0;
}

bool Value::toBool() const {
  if (type_ == Type::Text) {
    const QString t = s_.trimmed();
    // Apart from these words, in any case, text is read as a number. Unparsable text and Null read
    // as 0 and so give false.
    if (t.compare(u"true"_s, Qt::CaseInsensitive) == 0 || t.compare(u"wahr"_s, Qt::CaseInsensitive) == 0) return true;
    if (t.compare(u"false"_s, Qt::CaseInsensitive) == 0 || t.compare(u"falsch"_s, Qt::CaseInsensitive) == 0) return false;
  }
  return toDouble() != 0;
}

double Value::toDayNumber(bool* ok) const {
  // Text is tried as a date first. Text that is not a date falls back to a number, so "45000"
  // gives day 45000.
  if (type_ == Type::Text) {
    const QDateTime dt = parseDateTime(s_);
    if (dt.isValid()) {
      if (ok) *ok = true;
      return dayNumberFromDateTime(dt);
    }
  }
  return toDouble(ok);
}

QDateTime Value::toDateTime() const {
  bool ok = false;
  const double d = toDayNumber(&ok);
  return ok ? dateTimeFromDayNumber(d) : QDateTime();
}

QDate Value::toDate() const {
  bool ok = false;
  const double d = toDayNumber(&ok);
  return ok ? splitDayNumber(d).date : QDate();
}

std::int64_t Value::currencyUnits(bool* ok) const {
  if (type_ == Type::Currency) {
    if (ok) *ok = true;
    return i_;
  }
  if (type_ == Type::Boolean || type_ == Type::Byte || type_ == Type::Integer || type_ == Type::Long) {
    if (ok) *ok = true;
    // The integer kinds scale exactly without passing through a double.
    return i_ * kCurrencyScale;
  }
  bool good = false;
  const double d = toDouble(&good);
  // Any other value at or above 9.2e14 in magnitude fails, giving 0 with ok false.
  const bool fits = good && std::fabs(d) < 9.2e14;
  if (ok) *ok = fits;
  return fits ? roundHalfEven(d * kCurrencyScale) : 0;
}

QVariant Value::toVariant() const {
  switch (type_) {
    case Type::Null: return {};
    case Type::Boolean: return QVariant(i_ != 0);
    case Type::Byte:
    case Type::Integer:
    case Type::Long: return QVariant(static_cast<int>(i_));
    // Currency leaves as a double, and a Date as a QDateTime.
    case Type::Currency: return QVariant(static_cast<double>(i_) / kCurrencyScale);
    case Type::Double: return QVariant(d_);
    case Type::Date: return QVariant(dateTimeFromDayNumber(d_));
    case Type::Text: return QVariant(s_);
  }
  return {};
}

bool operator==(const Value& a, const Value& b) {
  // Different types never compare equal, so Integer 1 differs from Long 1. Doubles and day numbers
  // compare exactly, and text compares with case.
  if (a.type_ != b.type_) return false;
  switch (a.type_) {
    case Value::Type::Null: return true;
    case Value::Type::Double:
    case Value::Type::Date: return a.d_ == b.d_;
    case Value::Type::Text: return a.s_ == b.s_;
    default: return a.i_ == b.i_;
  }
}

QString Value::debugText() const {
  switch (type_) {
    case Type::Null: return u"Null"_s;
    case Type::Boolean: return u"Boolean(%1)"_s.arg(i_);
    case Type::Byte: return u"Byte(%1)"_s.arg(i_);
    case Type::Integer: return u"Integer(%1)"_s.arg(i_);
    case Type::Long: return u"Long(%1)"_s.arg(i_);
    case Type::Currency: return u"Currency(%1)"_s.arg(QLocale::c().toString(static_cast<double>(i_) / kCurrencyScale, 'f', 4));
    // Seventeen significant digits tell any two distinct doubles apart.
    case Type::Double: return u"Double(%1)"_s.arg(QLocale::c().toString(d_, 'g', 17));
    case Type::Date:
      return u"Date(%1 = %2)"_s.arg(dateTimeFromDayNumber(d_).toString(u"yyyy-MM-dd HH:mm:ss"_s),
                                     QLocale::c().toString(d_, 'g', 17));
    case Type::Text: return u"Text('%1')"_s.arg(s_);
  }
  return {};
}

// GoogleTest finds this overload to print a Value in failure messages.
void PrintTo(const Value& value, std::ostream* os) { *os << value.debugText().toStdString(); }

}  // namespace dao
