// The grid's rows: added from text and cleared, and the current row, whose change raises RowChange.
#include "platform/controls/grid/grid.h"
#include "platform/controls/grid/grid_view.h"
#include "platform/forms/errors.h"

#include <QItemSelectionModel>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace controls {
namespace {

[[noreturn]] void raiseInvalidRow(int row) {
  forms::raiseError(forms::kInvalidPropertyValue, u"Row = "_s + QString::number(row));
}

}  // namespace

void Grid::AddItem(const QString& text) {
  // Cells are separated by tabs. Cells beyond Cols() are dropped and missing ones stay Null.
  // Example: "a\tb\tc" on a two-column grid keeps a and b.
  const QStringList cells = text.split(u'\t');
  const int row = Rows();
  model_->beginAppend(row);
  dao::Value* values = rows_.appendNullRow();
  // The new row may break the sort order.
  rowsInSortOrder_ = false;
  const int count = std::min<int>(Cols(), static_cast<int>(cells.size()));
  for (int i = 0; i < count; ++i) values[i] = dao::Value(cells[i]);
  model_->endAppend();
}

void Grid::ClearRows() {
  const int previousRow = row_;
  rows_.reset(Cols());
  painted_.clear();
  resetView();
  afterRowsReplaced(previousRow, false);
}

void Grid::afterRowsReplaced(int previousRow, bool bound) {
  // An empty grid gets row 0. RowChange(0) is raised only when a rebind removes a current row.
  // Otherwise a rebind keeps the previous row, clamped, so row 7 with 5 rows becomes 5, while a
  // clear sets 0.
  if (Rows() == 0) {
    setCurrentRowQuietly(0);
    if (bound && previousRow > 0) RowChange(0);
    return;
  }
  setCurrentRowQuietly(bound ? std::clamp(previousRow, 1, Rows()) : 0);
}

void Grid::setCurrentRowQuietly(int row) {
  row_ = row;
  // While this is set, userSelectedRow ignores the selection changes made here, so setting the row
  // quietly raises no RowChange.
  settingRow_ = true;
  QItemSelectionModel* selection = view_->selectionModel();
  if (row > 0) {
    int column = 0;
    while (column < Cols() && view_->isColumnHidden(column)) ++column;
    const QModelIndex index = model_->index(row - 1, std::min(column, Cols() - 1));
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view_->scrollTo(index);
  } else {
    selection->clear();
  }
  settingRow_ = false;
}

void Grid::setRow(int row) {
  if (row < 0 || row > Rows()) raiseInvalidRow(row);
  setCurrentRowQuietly(row);
  RowChange(row);
}

void Grid::userSelectedRow(int row) {
  // Ignores selection changes the grid makes itself and reselection of the current row.
  if (settingRow_ || row == row_) return;
  row_ = row;
  RowChange(row);
}

}  // namespace controls
