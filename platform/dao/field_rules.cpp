/*
 * Converts values into a field's type, checks them before a row is written, and moves them between
 * Value and SQLite. coerceToField dispatches on the field type, using wholeNumber and wholeValue
 * for range checks and booleanValue for words; checkWrite adds the empty-text and required checks.
 * storesUnchanged lets a cell be copied straight through when doing so would match that conversion
 * and binding. bindValue and resultValue store whole numbers as integers through isWhole, while
 * storedCell and readCell turn a stored cell back into the field's type.
 */
#include "platform/dao/field_rules.h"

#include "platform/dao/error_text.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

struct WholeRange {
  FieldType type;
  double low, high;
};
// Bounds for the whole-number types, kept as doubles so that out-of-range and fractional inputs
// can be tested before any cast to int.
constexpr WholeRange kWholeRanges[] = {
    {FieldType::Byte, 0, 255},
    {FieldType::Integer, -32768, 32767},
    {FieldType::Long, -2147483648.0, 2147483647.0},
};

bool isWholeType(Value::Type t) {
  return t == Value::Type::Boolean || t == Value::Type::Byte || t == Value::Type::Integer || t == Value::Type::Long;
}

// A whole number as a Byte, Integer or Long; `overflow` is raised outside the type's range.
Value wholeValue(FieldType type, double whole, int overflow) {
  // Only the entry for the requested type is checked; with 256 as a Byte or -32769 as an Integer,
  // the range test fails and `overflow` is raised.
  for (const WholeRange& r : kWholeRanges) {
    if (r.type != type) continue;
    if (!(whole >= r.low && whole <= r.high)) raise(overflow);  // NaN too
  }
  // The cast is reached only after the range check has passed, so the value already fits in int.
  const int n = static_cast<int>(whole);
  if (type == FieldType::Byte) return Value::fromByte(n);
  if (type == FieldType::Integer) return Value::fromInteger(n);
  return Value::fromLong(n);
}

// Whole-number Values, Boolean included, keep their integer. Any other Value goes through
// toDayNumber, and a failure there raises ConversionError. Rounding uses nearbyint, which in the
// default mode rounds halves to even, so 2.5 becomes 2 and 3.5 becomes 4.
Value wholeNumber(FieldType type, const Value& value) {
  bool ok = isWholeType(value.type());
  const double d = ok ? static_cast<double>(value.toLongLong()) : value.toDayNumber(&ok);
  if (!ok) raise(err::ConversionError);
  return wholeValue(type, std::nearbyint(d), err::NumericOverflow);
}

// Text is trimmed and compared without regard to case against English and German words, so "  JA "
// gives true. Anything else must convert to a number: 0 gives false and any other number, -1
// included, gives true.
Value booleanValue(const Value& value) {
  if (value.isText()) {
    const QString t = value.toString().trimmed();
    for (const char16_t* word : {u"true", u"wahr", u"yes", u"ja"})
      if (t.compare(QStringView(word), Qt::CaseInsensitive) == 0) return Value(true);
    for (const char16_t* word : {u"false", u"falsch", u"no", u"nein"})
      if (t.compare(QStringView(word), Qt::CaseInsensitive) == 0) return Value(false);
  }
  bool ok = false;
  const double d = value.toDouble(&ok);
  if (!ok) raise(err::ConversionError);
  return Value(d != 0);
}

// Below 9e15 in magnitude a double holds whole numbers exactly and fits int64, so 3.0 counts as
// whole while 3.5 and 1e16 do not. NaN and the infinities fail the fabs test.
bool isWhole(double d) { return std::fabs(d) < 9.0e15 && d == std::trunc(d); }

}  // namespace

Value coerceToField(const FieldMeta& field, const Value& value) {
  if (value.isNull()) return field.type == FieldType::Boolean ? Value(false) : Value();
  switch (field.type) {
    case FieldType::Boolean: return booleanValue(value);
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: return wholeNumber(field.type, value);
    case FieldType::Currency: {
      bool ok = false;
      const std::int64_t units = value.currencyUnits(&ok);
      // A text that cannot be read as currency is a conversion error; a number that fails is taken
      // to be out of range.
      if (!ok) raise(value.isText() ? err::ConversionError : err::NumericOverflow);
      return Value::fromCurrencyUnits(units);
    }
    case FieldType::Double: {
      bool ok = false;
      const double d = value.toDouble(&ok);
      if (!ok) raise(err::ConversionError);
      return Value(d);
    }
    case FieldType::Date: {
      bool ok = false;
      const double d = value.toDayNumber(&ok);
      if (!ok) raise(err::ConversionError);
      return Value::fromDayNumber(d);
    }
    case FieldType::Text: {
      if (value.isText()) {
        // Length is counted in UTF-16 units, the same as QString::size.
        if (value.text().size() > field.size) raise(err::FieldTooSmall);
        return value;
      }
      QString s = value.toString();
      if (s.size() > field.size) raise(err::FieldTooSmall);
      return Value(std::move(s));
    }
    // A Memo has no length limit, so any value is accepted as its text.
    case FieldType::Memo: return value.isText() ? value : Value(value.toString());
  }
  // Reached only for a FieldType value that none of the cases names.
  raise(err::InvalidFieldType);
}

void checkWrite(const FieldMeta& field, const QString& table, const Value& value) {
  // Only the empty text is rejected here; Null passes this test and is left to the required check
  // below.
  if ((field.type == FieldType::Text || field.type == FieldType::Memo) && !field.allowZeroLength &&
      value.isText() && value.text().isEmpty())
    raise(err::ZeroLengthText, {table + u'.' + field.name});
  // A required field rejects Null even where the type's conversion would allow it.
  if (field.required && value.isNull()) raise(err::NullInIndex);
}

bool storesUnchanged(const FieldMeta& field, FieldType sourceType, sqlite3_value* cell) {
  // A cell from a column of another type always takes the full conversion path.
  if (sourceType != field.type) return false;
  switch (sqlite3_value_type(cell)) {
    // Null is kept unless coerceToField would turn it into false (Boolean) or checkWrite would
    // reject it (required).
    case SQLITE_NULL: return field.type != FieldType::Boolean && !field.required;
    case SQLITE_INTEGER: {
      const std::int64_t i = sqlite3_value_int64(cell);
      switch (field.type) {
        // Only 0 and -1 count as unchanged; any other integer is rewritten through the conversion.
        case FieldType::Boolean: return i == 0 || i == -1;
        // The ±9e15 bounds keep double(i) exact and make isWhole bind it back as the same integer.
        case FieldType::Date: return i > -9000000000000000 && i < 9000000000000000 && isDayNumberInRange(double(i));
        case FieldType::Byte: return i >= 0 && i <= 255;
        case FieldType::Integer: return i >= -32768 && i <= 32767;
        case FieldType::Long: return i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max();
        // Exact through the ten-thousandths a currency keeps.
        case FieldType::Currency: return i >= -900000000000 && i <= 900000000000;
        // A whole number of this size would be rebound by bindValue as this same integer.
        case FieldType::Double: return i > -9000000000000000 && i < 9000000000000000;
        default: return false;
      }
    }
    case SQLITE_FLOAT: {
      // A whole number is bound as an integer; a fraction stays as it is.
      const double d = sqlite3_value_double(cell);
      // A whole-valued real is excluded because bindValue would store it as an INTEGER, so 2.0
      // held as REAL would change its storage class. Non-finite reals always take the slow path.
      return (field.type == FieldType::Date || field.type == FieldType::Double) && !isWhole(d) &&
             (field.type == FieldType::Double || isDayNumberInRange(d)) && std::isfinite(d);
    }
    case SQLITE_TEXT: {
      if (field.type != FieldType::Text && field.type != FieldType::Memo) return false;
      const QByteArrayView text(reinterpret_cast<const char*>(sqlite3_value_text(cell)), sqlite3_value_bytes(cell));
      // Never longer in UTF-16 than in UTF-8; a longer one is measured on the slow path.
      if (field.type == FieldType::Text && text.size() > field.size) return false;
      // The empty text stays only where AllowZeroLength allows it, and bytes that are not valid
      // UTF-8 take the slow path.
      return (field.allowZeroLength || !text.isEmpty()) && text.isValidUtf8();
    }
    default: return false;
  }
}

// Binds a Value the way the fast path in storesUnchanged expects. Currency and Date/Double values
// that are whole go in as INTEGER, and only fractions go in as REAL.
void bindValue(sqlite3_stmt* s, int index, const Value& value) {
  switch (value.type()) {
    case Value::Type::Null: sqlite3_bind_null(s, index); return;
    case Value::Type::Boolean:
    case Value::Type::Byte:
    case Value::Type::Integer:
    case Value::Type::Long: sqlite3_bind_int64(s, index, value.toLongLong()); return;
    case Value::Type::Currency: {
      const std::int64_t units = value.currencyUnits();
      if (units % Value::kCurrencyScale == 0) sqlite3_bind_int64(s, index, units / Value::kCurrencyScale);
      else sqlite3_bind_double(s, index, static_cast<double>(units) / Value::kCurrencyScale);
      return;
    }
    case Value::Type::Double:
    case Value::Type::Date: {
      const double d = value.toDouble();
      if (isWhole(d)) sqlite3_bind_int64(s, index, static_cast<std::int64_t>(d));
      else sqlite3_bind_double(s, index, d);
      return;
    }
    case Value::Type::Text: {
      const QByteArray utf8 = value.text().toUtf8();
      // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed when this case
      // returns.
      sqlite3_bind_text(s, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
      return;
    }
  }
}

// Uses the same mapping as bindValue, so a function result is stored just as a bound parameter
// would be.
void resultValue(sqlite3_context* ctx, const Value& value) {
  switch (value.type()) {
    case Value::Type::Null: sqlite3_result_null(ctx); return;
    case Value::Type::Boolean:
    case Value::Type::Byte:
    case Value::Type::Integer:
    case Value::Type::Long: sqlite3_result_int64(ctx, value.toLongLong()); return;
    case Value::Type::Currency: {
      const std::int64_t units = value.currencyUnits();
      if (units % Value::kCurrencyScale == 0) sqlite3_result_int64(ctx, units / Value::kCurrencyScale);
      else sqlite3_result_double(ctx, static_cast<double>(units) / Value::kCurrencyScale);
      return;
    }
    case Value::Type::Double:
    case Value::Type::Date: {
      const double d = value.toDouble();
      if (isWhole(d)) sqlite3_result_int64(ctx, static_cast<std::int64_t>(d));
      else sqlite3_result_double(ctx, d);
      return;
    }
    case Value::Type::Text: {
      const QByteArray utf8 = value.toString().toUtf8();
      sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
      return;
    }
  }
}

// Copies a cell's storage class and content so that it can be read more than once. The text
// pointer refers to memory SQLite owns and is valid only while that value lives unchanged.
StoredCell storedCell(sqlite3_value* v) {
  StoredCell c;
  c.storage = sqlite3_value_type(v);
  switch (c.storage) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER: c.integer = sqlite3_value_int64(v); break;
    case SQLITE_FLOAT: c.real = sqlite3_value_double(v); break;
    default:
      // Any other storage class, such as a blob, is read as text.
      c.storage = SQLITE_TEXT;
      c.text = reinterpret_cast<const char*>(sqlite3_value_text(v));
      c.length = sqlite3_value_bytes(v);
  }
  return c;
}

Value readCell(const StoredCell& cell, FieldType type) {
  switch (cell.storage) {
    // This matches coerceToField, where a Null Boolean reads as false.
    case SQLITE_NULL: return type == FieldType::Boolean ? Value(false) : Value();
    case SQLITE_INTEGER: {
      const std::int64_t i = cell.integer;
      switch (type) {
        case FieldType::Boolean: return Value(i != 0);
        // Another program may have stored a number the field's type cannot hold.
        case FieldType::Byte:
        case FieldType::Integer:
        // Raises Overflow rather than the NumericOverflow that coerceToField uses for values being
        // written.
        case FieldType::Long: return wholeValue(type, static_cast<double>(i), err::Overflow);
        // A stored integer is a whole amount, the form bindValue uses when the currency has no
        // fraction.
        case FieldType::Currency: return Value::fromCurrency(static_cast<double>(i));
        case FieldType::Double: return Value(static_cast<double>(i));
        case FieldType::Date: return Value::fromDayNumber(static_cast<double>(i));
        case FieldType::Text:
        case FieldType::Memo: return Value(QString::number(i));
      }
      break;
    }
    case SQLITE_FLOAT: {
      const double d = cell.real;
      switch (type) {
        case FieldType::Boolean: return Value(d != 0);
        case FieldType::Byte:
        case FieldType::Integer:
        // A REAL in a whole-number field is rounded to the nearest integer before its range is
        // checked.
        case FieldType::Long: return wholeValue(type, std::nearbyint(d), err::Overflow);
        case FieldType::Currency: return Value::fromCurrency(d);
        case FieldType::Double: return Value(d);
        case FieldType::Date: return Value::fromDayNumber(d);
        case FieldType::Text:
        case FieldType::Memo: return Value(Value(d).toString());
      }
      break;
    }
    default: break;
  }
  // A text cell is read as Text whatever the field's type.
  return Value(QString::fromUtf8(cell.text, cell.length));
}

Value readUntypedCell(const StoredCell& cell) {
  switch (cell.storage) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER:
      // An integer that fits 32 bits becomes a Long; 3000000000 does not fit and comes back as the
      // Double 3e9.
      if (cell.integer >= std::numeric_limits<std::int32_t>::min() && cell.integer <= std::numeric_limits<std::int32_t>::max())
        return Value(static_cast<int>(cell.integer));
      return Value(static_cast<double>(cell.integer));
    case SQLITE_FLOAT: return Value(cell.real);
    default: return Value(QString::fromUtf8(cell.text, cell.length));
  }
}

}  // namespace dao
