// Binding the grid to a recordset: the rows and the field descriptions copied from it.
#include "platform/controls/grid/grid.h"
#include "platform/controls/grid/grid_write_back.h"
#include "platform/dao/recordset.h"

#include <numeric>

namespace controls {
namespace {

// Tells whether the current columns already match the new fields one for one and in the same
// order, comparing keys without regard to case. Only then are the user's column settings kept.
// Example: columns "ID", "Name" match fields "id", "name", but fields "Name", "ID" do not.
bool sameKeys(const std::vector<GridColumnSettings>& columns, const std::vector<GridField>& fields) {
  if (columns.size() != fields.size()) return false;
  for (size_t i = 0; i < fields.size(); ++i)
    if (columns[i].key.compare(fields[i].Name, Qt::CaseInsensitive) != 0) return false;
  return true;
}

}  // namespace

void Grid::setRecordset(dao::Recordset& recordset) {
  // Everything is read before the grid changes, so a failing read leaves the grid as it was.
  std::vector<GridField> fields;
  // Each field handle is kept so that every row's values are read through the same handles while
  // the cursor moves.
  std::vector<dao::Field> handles;
  const int count = recordset.fieldCount();
  for (int i = 0; i < count; ++i) {
    dao::Field field = recordset.field(i);
    fields.push_back({field.name(), field.sourceTable(), field.sourceField(), field.type()});
    handles.push_back(std::move(field));
  }
  GridRows rows;
  rows.reset(count);
  // A recordset with both BOF and EOF set holds no records, so moveFirst is not called and the
  // rows stay empty.
  if (!(recordset.bof() && recordset.eof())) {
    recordset.moveFirst();
    for (; !recordset.eof(); recordset.moveNext()) {
      dao::Value* cells = rows.appendNullRow();
      // Each row has count cells, which matches rows.reset(count) above.
      for (int i = 0; i < count; ++i) cells[i] = handles[i].value();
    }
  }
  // The write-back is also built before any member changes.
  auto writeBack = GridWriteBack::forFields(recordset.database(), fields);

  // The old row number lets afterRowsReplaced keep the current row, clamped into the new row
  // count.
  const int previousRow = row_;
  // When the keys differ, every column setting goes back to its default. The display order becomes
  // the identity, so 3 fields give 0, 1, 2. Sort terms whose key names no new column are dropped,
  // because GetCol returns 0 for them.
  if (!sameKeys(columns_, fields)) {
    columns_.clear();
    for (const GridField& field : fields) {
      GridColumnSettings settings;
      settings.key = field.Name;
      settings.dataType = gridDataTypeOf(field.Type);
      columns_.push_back(std::move(settings));
    }
    columnOrder_.resize(columns_.size());
    std::iota(columnOrder_.begin(), columnOrder_.end(), 0);
    std::erase_if(sortOrder_, [this](const GridSortOrderTerm& t) { return GetCol(t.key) == 0; });
  }
  fields_ = std::move(fields);
  rows_ = std::move(rows);
  database_ = recordset.database();
  writeBack_ = std::move(writeBack);
  // The painted cache is emptied because the rows it was filled for have just been replaced.
  painted_.clear();
  reorderRows(false);
  resetView();
  afterRowsReplaced(previousRow, true);
}

}  // namespace controls
