#pragma once
// Writing a bound grid's edited cells back to the database it was bound from: the cell's
// field is written to the row of its source table whose "Counter" the grid row holds,
// through the table's "Counter" index. The database handle outlives the recordset, so the
// grid writes back after its recordset was closed.

#include "platform/controls/grid/grid_rows.h"
#include "platform/dao/database.h"

#include <memory>
#include <vector>

namespace controls {

struct GridField;

class GridWriteBack {
 public:
  // Nothing when no field comes from a table.
  static std::unique_ptr<GridWriteBack> forFields(const dao::Database& database,
                                                  const std::vector<GridField>& fields);

  // Whether a column (from 0) has a field of a table to write to.
  bool writes(int column) const;
  // Writes the value into the field of the row's record, found by the key the row holds,
  // so it is called before the row takes the new value. Error 3164 when the grid holds no
  // "Counter" of the field's table; the engine's errors as they come.
  void write(const GridRows& rows, int row, int column, const dao::Value& value) const;

 private:
  struct Target {
    QString table;   // empty: a computed field, written nowhere
    QString field;
    int keyColumn = -1;  // the column holding the table's Counter
  };

  dao::Database database_;
  std::vector<Target> targets_;
};

}  // namespace controls
