// Editing a cell: before the edit, taking the text typed, and the events around it.
#include "platform/controls/grid/grid.h"
#include "platform/controls/grid/grid_header.h"
#include "platform/controls/grid/grid_view.h"
#include "platform/controls/grid/grid_write_back.h"
#include "platform/forms/errors.h"

namespace controls {

bool Grid::beforeEdit(int row, int column) {
  if (!allowEdit_) return false;
  bool cancel = false;
  BeforeEdit(row, column, cancel);
  return !cancel;
}

void Grid::commitText(int row, int column, const QString& text) {
  // An emptied number or date cell is Null; text that is no number or date is refused.
  const bool empty = text.trimmed().isEmpty();
  dao::Value value(text);
  switch (columns_[column - 1].dataType) {
    case kGridNumber: {
      bool ok = empty;
      value = empty ? dao::Value() : dao::Value(value.toDouble(&ok));
      if (!ok) forms::raiseError(forms::kTypeMismatch, text);
      break;
    }
    case kGridDate: {
      const QDateTime date = value.toDateTime();
      if (!empty && !date.isValid()) forms::raiseError(forms::kTypeMismatch, text);
      value = empty ? dao::Value() : dao::Value(date);
      break;
    }
    default:
      break;
  }
  commitEdit(row, column, value);
}

void Grid::commitEdit(int row, int column, const dao::Value& value) {
  if (rows_.value(row - 1, column - 1) == value) return;
  // Written while the row still holds its stored key, so an edited key finds its own record.
  if (writeBack_ && writeBack_->writes(column - 1)) writeBack_->write(rows_, row - 1, column - 1, value);
  rows_.setValue(row - 1, column - 1, value);
  rowsInSortOrder_ = false;
  painted_.remove(rows_.storageIndex(row - 1));
  view_->viewport()->update();
  CellChange(row, column, formatValue(column, value));
  AfterUpdate(row, column);
}

bool Grid::Editing() const { return view_->editingCell() || header_->editingFilter(); }

bool Grid::EditCell(int row, int column) {
  checkCell(row, column);
  if (row != row_) setRow(row);
  return view_->startEditing(model_->index(row - 1, column - 1));
}

void Grid::CommitEdit() { view_->finishEditing(); }

}  // namespace controls
