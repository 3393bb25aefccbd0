#pragma once
// Translates statements and criteria of the host's SQL into SQLite's: names are resolved
// against the file's tables (a name that is neither a field nor a table is refused, as the
// host's engine asks for a parameter there), every identifier is quoted, literals are written
// anew, and text comparisons get the host's collation. Only constructs the translator knows
// pass; nothing of the input text reaches SQLite unchecked.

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
