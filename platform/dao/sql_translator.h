#pragma once
// Translates statements and criteria of the host's SQL into SQLite's: names are resolved
// against the file's tables (a name that is neither a field nor a table is refused, as the
// host's engine asks for a parameter there), every identifier is quoted, literals are written
// anew, and text comparisons get the host's collation. Only constructs the translator knows
// pass; nothing of the input text reaches SQLite unchecked.
//
// What each form of the host's SQL becomes:
//   names           every table, field and alias in double quotes, resolved without regard to
//                   case; a field of a table recordset's own name ("Index") is only a name.
//   numbers         as written; a negation is "(- x)", never two minus signs side by side.
//   texts           a new literal in single quotes, every apostrophe doubled.
//   #m/d/yyyy#      the day number (day 0 is 1899-12-30), with the time as its fraction.
//   True, False     -1 and 0.
//   ?               the next parameter, ?1, ?2, ... in order.
//   a = b, <, ...   the same operator; where a text is compared and neither side is a bare
//                   column (which brings its own), the side gets the host's collation.
//   a & b           dao_concat(a, b): Null as the empty text.
//   a + b           of two texts: a || b; else the sum.
//   a / b           CAST(a AS REAL) / b.
//   a \ b, a MOD b  dao_intdiv(a, b), dao_mod(a, b): Overflow (6) outside 64 bits.
//   a ^ b           dao_pow(a, b).
//   a XOR b         (((a) <> 0) <> ((b) <> 0)).
//   a LIKE p        dao_like(a, p) with the host's * ? # [..] [!..]; on an indexed text column
//                   with a fixed prefix also a range of the collation, so the index is used.
//   IN, BETWEEN,    the same, with the collation where texts are compared.
//   IS NULL
//   functions       IIf as CASE, Nz as ifnull, string, conversion and date functions as
//                   SQLite's or ours (dao_*), Date(), Now() and Time() from the system's
//                   clock; aggregates as SQLite's.
//   TOP n           LIMIT n.   DISTINCTROW and ALL: nothing.   a!b: a.b.

#include "platform/dao/field_type.h"
#include "platform/dao/schema.h"

#include <QString>
#include <memory>
#include <vector>

namespace dao {

struct OutputColumn {
  QString name;
  FieldType type = FieldType::Memo;
  int size = 0;
  bool allowZeroLength = true;
  QString sourceTable, sourceField;  // empty for a computed column
  int tableField = -1;  // the field's position in the base table, where the row can be written
  bool typed = true;    // read in `type`; otherwise in the type SQLite returns
};

struct Translation {
  enum class Kind { Select, Insert, Update, Delete } kind = Kind::Select;
  QString sql;
  int parameterCount = 0;
  // Select: the result columns; with hasRowid the result's first column is the base table's
  // rowid and `columns` describe the ones after it.
  std::vector<OutputColumn> columns;
  bool hasRowid = false;
  std::shared_ptr<const TableMeta> baseTable;  // Select over one table; the written table
  QString refetchSql;  // Select over one table: the same columns of the row with rowid ?1
};

std::shared_ptr<const Translation> translateStatement(const QString& sql, const Schema& schema);

struct CriteriaTranslation {
  QString sql;                 // "SELECT CASE WHEN ... THEN 1 ELSE 0 END"
  std::vector<int> boundColumns;  // parameter i+1 takes the row's value of this column
};

CriteriaTranslation translateCriteria(const QString& criteria, const std::vector<OutputColumn>& columns);

}  // namespace dao
