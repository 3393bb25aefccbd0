// The drop-down list of a filter cell, filled from a query or with fixed entries.
#include "platform/controls/grid/grid_filter_list.h"

#include "platform/dao/recordset.h"

namespace controls {

void GridFilterList::AddItem(const QString& text, const dao::Value& value) {
  fixed_.push_back({text, value});
}

void GridFilterList::setRecordset(dao::Recordset& recordset) {
  // The earlier rows are replaced entirely. Each new row holds one value per field, in field
  // order.
  columns_ = recordset.fieldCount();
  std::vector<dao::Field> fields;
  for (int i = 0; i < columns_; ++i) fields.push_back(recordset.field(i));
  rows_.clear();
  // An empty recordset skips moveFirst, and the loop ends at once because EOF is set.
  if (!(recordset.bof() && recordset.eof())) recordset.moveFirst();
  for (; !recordset.eof(); recordset.moveNext()) {
    std::vector<dao::Value> row;
    row.reserve(columns_);
    for (const dao::Field& field : fields) row.push_back(field.value());
    rows_.push_back(std::move(row));
  }
}

void GridFilterList::setColumnWidth(int column, double twips) {
  if (column < 1) return;
  // The widths grow on demand, and unset slots hold -1. Example: setColumnWidth(3, 900) on an
  // empty list gives -1, -1, 900. Column numbers below 1 are ignored.
  if (static_cast<int>(widths_.size()) < column) widths_.resize(column, -1);
  widths_[column - 1] = twips;
}

double GridFilterList::columnWidth(int column) const {
  return column >= 1 && column <= static_cast<int>(widths_.size()) ? widths_[column - 1] : -1;
}

std::vector<GridFilterList::Entry> GridFilterList::entries(int kind) const {
  // kFixed returns the entries added with AddItem, and kQuery builds entries from the recordset
  // rows. Any other kind yields an empty list.
  if (kind == kFixed) return fixed_;
  std::vector<Entry> entries;
  if (kind != kQuery) return entries;
  const auto cell = [](const std::vector<dao::Value>& row, int column) {
    // A shown or value column outside a row's cells gives Null rather than failing.
    return column >= 1 && column <= static_cast<int>(row.size()) ? row[column - 1] : dao::Value();
  };
  for (const auto& row : rows_) entries.push_back({cell(row, ShownColumn).toString(), cell(row, ValueColumn)});
  return entries;
}

}  // namespace controls
