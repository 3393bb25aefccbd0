/*
 * Registers on an SQLite connection the dao_* scalar functions that translated statements call
 * where the host's rules differ from SQLite's own. Most bodies return Null as soon as any argument
 * is Null; dao_store, dao_concat and dao_now do not. The host's errors are reported as SQLite
 * function errors, whose text functionErrorMessage builds from the error number and description.
 * Two bodies serve several names: the user-data pointer registered with each name selects upper or
 * lower case, or the arithmetic operator. registerSqlFunctions must run on a connection before any
 * statement that names these functions is prepared there.
 */
#include "platform/dao/sql_functions.h"

#include "platform/dao/error.h"
#include "platform/dao/error_text.h"
#include "platform/dao/field_rules.h"
#include "platform/dao/like_pattern.h"
#include "platform/dao/sqlite_util.h"
#include "platform/values/clock.h"
#include "platform/values/text_rules.h"

#include <QDateTime>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

// Calls sqlite3_value_text before sqlite3_value_bytes, so the byte count is that of the UTF-8 form
// just produced.
QString text(sqlite3_value* v) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
  return QString::fromUtf8(p, sqlite3_value_bytes(v));
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is destroyed when
// this returns.
void resultText(sqlite3_context* ctx, const QString& s) {
  const QByteArray utf8 = s.toUtf8();
  sqlite3_result_text(ctx, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

bool anyNull(int argc, sqlite3_value** argv) {
  for (int i = 0; i < argc; ++i)
    if (sqlite3_value_type(argv[i]) == SQLITE_NULL) return true;
  return false;
}

// dao_store(value, type, size, allowZeroLength, required, 'Table.Field'): the value as the
// field stores it, or the field's error.
void storeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // The field is rebuilt from the arguments on each call; argv[1] carries the FieldType code as an
  // integer.
  FieldMeta field;
  field.type = static_cast<FieldType>(sqlite3_value_int(argv[1]));
  field.size = sqlite3_value_int(argv[2]);
  field.allowZeroLength = sqlite3_value_int(argv[3]) != 0;
  field.required = sqlite3_value_int(argv[4]) != 0;
  // The outer handler catches failures of coerceToField and of the repeated, named check alike.
  try {
    const Value v = coerceToField(field, readUntyped(argv[0]));
    try {
      checkWrite(field, QString(), v);
    } catch (const Error&) {
      // Only the message needs the names; a value stored in every row of a statement
      // should not cost them.
      const QString name = text(argv[5]);
      // Splits at the first dot, so 'Orders.Qty' gives the table "Orders" and the field "Qty".
      const qsizetype dot = name.indexOf(u'.');
      field.name = name.mid(dot + 1);
      checkWrite(field, name.left(dot), v);
    }
    // Reached only when both the coercion and the check passed; the stored form, not the raw
    // argument, is returned.
    resultValue(ctx, v);
  } catch (const Error& e) {
    const QByteArray message = functionErrorMessage(e.number(), e.description());
    sqlite3_result_error(ctx, message.constData(), static_cast<int>(message.size()));
  }
}

// "&": Null counts as the empty text unless both sides are Null; numbers are written as the
// host writes them.
void concatFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // Both sides are Null only when one is Null and both types are equal. With one Null the types
  // differ, so Null & "x" gives "x".
  if (anyNull(2, argv) && sqlite3_value_type(argv[0]) == sqlite3_value_type(argv[1])) {
    sqlite3_result_null(ctx);
    return;
  }
  QString s;
  for (int i = 0; i < 2; ++i)
    if (sqlite3_value_type(argv[i]) != SQLITE_NULL) s += readUntyped(argv[i]).toString();
  resultText(ctx, s);
}

void rightFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (anyNull(2, argv)) return sqlite3_result_null(ctx);
  const QString s = readUntyped(argv[0]).toString();
  // A negative length is clamped to 0, so Right("abc", -1) gives "". A length past the end gives
  // the whole text.
  resultText(ctx, s.right(std::max<sqlite3_int64>(0, sqlite3_value_int64(argv[1]))));
}

// InStr([start,] text, sought): 1-based position, 0 when not found; ignores case.
void instrFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (anyNull(argc, argv)) return sqlite3_result_null(ctx);
  // With three arguments the first is the start. argc - 2 and argc - 1 then pick the text and the
  // sought text in both forms.
  const int start = argc == 3 ? sqlite3_value_int(argv[0]) : 1;
  const QString s = readUntyped(argv[argc - 2]).toString();
  const QString sought = readUntyped(argv[argc - 1]).toString();
  // A start below 1 gives Null rather than an error. A miss gives indexOf's -1 plus 1, that is 0.
  // Example: InStr(2, "abcabc", "A") searches from index 1, finds index 3 and returns 4.
  if (start < 1) return sqlite3_result_null(ctx);
  sqlite3_result_int64(ctx, s.indexOf(sought, start - 1, Qt::CaseInsensitive) + 1);
}

// Val: the number at the start of a text, by the host's rule.
void valFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (anyNull(1, argv)) return sqlite3_result_null(ctx);
  sqlite3_result_double(ctx, values::numberAtStart(readUntyped(argv[0]).toString()));
}

void caseFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (anyNull(1, argv)) return sqlite3_result_null(ctx);
  // The user data points at kUpper or kLower, as registered below.
  const bool upper = *static_cast<const bool*>(sqlite3_user_data(ctx));
  QString s = readUntyped(argv[0]).toString();
  // Letter by letter, so "ß" stays one letter.
  for (QChar& c : s) c = upper ? c.toUpper() : c.toLower();
  resultText(ctx, s);
}

// Builds the message from the number's standard description, for errors raised here rather than
// caught as Error.
void resultError(sqlite3_context* ctx, int number) {
  const QByteArray message = functionErrorMessage(number, errorDescription(number));
  sqlite3_result_error(ctx, message.constData(), static_cast<int>(message.size()));
}

void datePartFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (anyNull(2, argv)) return sqlite3_result_null(ctx);
  // The part is chosen by its first character only, for example 'y' year or 'n' minute. The
  // argument is known not to be Null here.
  const char part = static_cast<char>(sqlite3_value_text(argv[0])[0]);
  bool ok = false;
  const double day = readUntyped(argv[1]).toDayNumber(&ok);
  // A value that is not a date gives Null, while a date outside the day-number range gives
  // Overflow.
  if (!ok) return sqlite3_result_null(ctx);
  if (!isDayNumberInRange(day)) return resultError(ctx, err::Overflow);
  const DateAndTime at = splitDayNumber(day);
  int r = 0;
  switch (part) {
    case 'y': r = at.date.year(); break;
    case 'm': r = at.date.month(); break;
    case 'd': r = at.date.day(); break;
    case 'h': r = at.time.hour(); break;
    case 'n': r = at.time.minute(); break;
    case 's': r = at.time.second(); break;
    // Qt numbers Monday 1 to Sunday 7, so % 7 + 1 gives Sunday 1, Monday 2 and Saturday 7.
    case 'w': r = at.date.dayOfWeek() % 7 + 1; break;  // Sunday is 1
    // An unknown part code yields 0.
    default: break;
  }
  sqlite3_result_int(ctx, r);
}

void nowFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  const QDateTime now = values::now();
  const int kind = sqlite3_value_int(argv[0]);  // 0 date, 1 date and time, 2 time
  double d = dayNumberFromDateTime(now);
  if (kind == 0) d = dayNumberFromDate(now.date());
  // The time alone is a fraction of a day: 18:00 is 64800000 ms / 86400000 = 0.75.
  if (kind == 2) d = now.time().msecsSinceStartOfDay() / 86400000.0;
  sqlite3_result_double(ctx, d);
}

// Integer values are taken exactly. Others go through roundToInt64, and false means no int64 holds
// the rounded value.
bool wholeNumber(sqlite3_value* v, std::int64_t* whole) {
  if (sqlite3_value_numeric_type(v) == SQLITE_INTEGER) {
    *whole = sqlite3_value_int64(v);
    return true;
  }
  return roundToInt64(sqlite3_value_double(v), whole);
}

void arithmeticFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (anyNull(2, argv)) return sqlite3_result_null(ctx);
  const char op = *static_cast<const char*>(sqlite3_user_data(ctx));
  // Power works on doubles without rounding.
  if (op == '^') return sqlite3_result_double(ctx, std::pow(sqlite3_value_double(argv[0]), sqlite3_value_double(argv[1])));
  // "\" and Mod round both sides to whole numbers first.
  std::int64_t x = 0, y = 0;
  if (!wholeNumber(argv[0], &x) || !wholeNumber(argv[1], &y)) return resultError(ctx, err::Overflow);
  if (y == 0) return resultError(ctx, err::DivisionByZero);
  if (y == -1) {  // the one quotient that leaves the range, and a remainder C++ leaves undefined
    if (op == '%') return sqlite3_result_int64(ctx, 0);
    if (x == std::numeric_limits<std::int64_t>::min()) return resultError(ctx, err::Overflow);
  }
  sqlite3_result_int64(ctx, op == '\\' ? x / y : x % y);
}

// CLng and CInt: rounded half to even.
void wholeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (anyNull(1, argv)) return sqlite3_result_null(ctx);
  bool ok = false;
  const double d = readUntyped(argv[0]).toDouble(&ok);
  // Text that does not read as a number gives a conversion error instead of 0.
  if (!ok) return resultError(ctx, err::ConversionError);
  std::int64_t whole = 0;
  if (!roundToInt64(d, &whole)) return resultError(ctx, err::Overflow);
  sqlite3_result_int64(ctx, whole);
}

// Objects with static storage, so the user-data pointers registered below stay valid for as long
// as any connection uses them.
constexpr bool kUpper = true, kLower = false;
constexpr char kPower = '^', kIntegerDivision = '\\', kModulo = '%';

}  // namespace

void registerSqlFunctions(sqlite3* db) {
  // SQLITE_DETERMINISTIC lets SQLite reuse a result for equal arguments within a statement.
  // SQLITE_INNOCUOUS marks the function as usable inside schema objects.
  constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  struct Function {
    const char* name;
    int args;
    void (*body)(sqlite3_context*, int, sqlite3_value**);
    const void* data;
    bool deterministic;
  };
  // dao_instr appears twice, for two and three arguments; one body tells the forms apart by argc.
  const Function functions[] = {
      {"dao_store", 6, storeFunction, nullptr, true},
      {"dao_concat", 2, concatFunction, nullptr, true},
      {"dao_right", 2, rightFunction, nullptr, true},
      {"dao_instr", 2, instrFunction, nullptr, true},
      {"dao_instr", 3, instrFunction, nullptr, true},
      {"dao_val", 1, valFunction, nullptr, true},
      {"dao_ucase", 1, caseFunction, &kUpper, true},
      {"dao_lcase", 1, caseFunction, &kLower, true},
      {"dao_datepart", 2, datePartFunction, nullptr, true},
      {"dao_now", 1, nowFunction, nullptr, false},
      {"dao_pow", 2, arithmeticFunction, &kPower, true},
      {"dao_intdiv", 2, arithmeticFunction, &kIntegerDivision, true},
      {"dao_mod", 2, arithmeticFunction, &kModulo, true},
      {"dao_whole", 1, wholeFunction, nullptr, true},
  };
  // dao_now is registered without SQLITE_DETERMINISTIC, so it is evaluated on each call. No
  // destructor is passed because all user data is static.
  for (const Function& f : functions)
    sqlite3_create_function_v2(db, f.name, f.args, f.deterministic ? pure : (SQLITE_UTF8 | SQLITE_INNOCUOUS),
                               const_cast<void*>(f.data), f.body, nullptr, nullptr, nullptr);
  // LIKE is replaced as well, after the table above.
  registerLike(db);
}

}  // namespace dao
