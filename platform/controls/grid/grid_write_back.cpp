// Writing a bound grid's edited cells back to the database it was bound from.
#include "platform/controls/grid/grid_write_back.h"

#include "platform/controls/grid/grid.h"
#include "platform/dao/error_text.h"

using namespace Qt::StringLiterals;

namespace controls {
namespace {

const QString kKeyField = u"Counter"_s;

}  // namespace

std::unique_ptr<GridWriteBack> GridWriteBack::forFields(const dao::Database& database,
                                                        const std::vector<GridField>& fields) {
  // The handle is copied in, so writes can still reach the database after the grid's recordset has
  // closed.
  auto writeBack = std::unique_ptr<GridWriteBack>(new GridWriteBack);
  writeBack->database_ = database;
  bool anyTable = false;
  for (const GridField& field : fields) {
    // Targets are pushed in field order, so a target's index is its grid column counted from 0.
    Target target{field.SourceTable, field.SourceField, -1};
    // The key is the first field from the same table (compared without regard to case) whose
    // source field is Counter. A computed field, whose table is empty, skips the search. For
    // example, fields Orders.Counter, Orders.Qty and a computed Total give key columns 0, 0 and
    // -1.
    for (size_t i = 0; i < fields.size() && !target.table.isEmpty(); ++i) {
      if (fields[i].SourceTable.compare(target.table, Qt::CaseInsensitive) == 0 &&
          fields[i].SourceField.compare(kKeyField, Qt::CaseInsensitive) == 0) {
        target.keyColumn = static_cast<int>(i);
        break;
      }
    }
    anyTable = anyTable || !target.table.isEmpty();
    writeBack->targets_.push_back(std::move(target));
  }
  // When no field comes from a table, there is nothing to write, and this returns null.
  if (!anyTable) return nullptr;
  return writeBack;
}

bool GridWriteBack::writes(int column) const {
  // Columns past the fields, and computed fields, are never written.
  return column < static_cast<int>(targets_.size()) && !targets_[column].table.isEmpty();
}

void GridWriteBack::write(const GridRows& rows, int row, int column, const dao::Value& value) const {
  const Target& target = targets_[column];
  // A field whose table has no Counter column in the grid raises FieldNotUpdatable, naming the
  // field.
  if (target.keyColumn < 0) dao::raise(dao::err::FieldNotUpdatable, {target.field});
  dao::Recordset table = database_.openRecordset(target.table, dao::RecordsetType::Table);
  // Closed on every path; on the error path a failing close must not hide the first error.
  struct Closer {
    dao::Recordset& rs;
    ~Closer() {
      try {
        // A close that throws here is swallowed, so it cannot replace the error that is already
        // unwinding.
        if (rs.isValid()) rs.close();
      } catch (const dao::Error&) {
      }
    }
  } closer{table};
  table.setIndex(kKeyField);
  // The record is found by the key value the row holds, so a row whose key cell was changed finds
  // a different record, or none.
  table.seek(u"="_s, {rows.value(row, target.keyColumn)});
  if (table.noMatch()) dao::raise(dao::err::NoCurrentRecord);
  table.edit();
  table.setValue(target.field, value);
  table.update();
  // Closed explicitly on success, so an error from close still reaches the caller.
  table.close();
}

}  // namespace controls
