// The row object of the RowPaint event.
#include "platform/controls/grid/grid_paint_row.h"

#include "platform/controls/grid/grid.h"

namespace controls {
namespace {

// The BackColor reported for a cell whose colour was not set in this event.
constexpr int kWindowColour = 0xFFFFFF;  // white, the cells' own background

}  // namespace

GridPaintCell GridPaintRow::Cell(int column) {
  // A column out of range yields a cell with no look. Its getters give defaults and its setters do
  // nothing.
  if (column < 1 || column > static_cast<int>(looks_->size())) return {grid_, row_, 0, nullptr};
  return {grid_, row_, column, &(*looks_)[column - 1]};
}

// An unknown key gets column 0 from GetCol, and so that empty cell.
GridPaintCell GridPaintRow::Cell(const QString& key) { return Cell(grid_->GetCol(key)); }

dao::Value GridPaintCell::Value() const {
  // The value always comes from the grid; only text, icon, tip, colour and flag can be set here.
  return exists() ? grid_->Value(row_, column_) : dao::Value();
}

QString GridPaintCell::Text() const {
  if (!exists()) return {};
  // A text set in this event replaces the grid's own text; otherwise the grid's text is shown.
  return look_->text ? *look_->text : grid_->Text(row_, column_);
}

void GridPaintCell::setText(const QString& text) {
  if (exists()) look_->text = text;
}

int GridPaintCell::Icon() const { return exists() && look_->icon ? *look_->icon : 0; }

void GridPaintCell::setIcon(int icon) {
  if (exists()) look_->icon = icon;
}

QString GridPaintCell::ToolTip() const {
  return exists() && look_->toolTip ? *look_->toolTip : QString();
}

void GridPaintCell::setToolTip(const QString& text) {
  if (exists()) look_->toolTip = text;
}

int GridPaintCell::BackColor() const {
  return exists() && look_->backColor ? *look_->backColor : kWindowColour;
}

void GridPaintCell::setBackColor(int colour) {
  if (exists()) look_->backColor = colour;
}

bool GridPaintCell::Flag() const {
  if (!exists()) return false;
  // As with Text, an unset flag falls back to the grid's flag for the cell.
  return look_->flag ? *look_->flag : grid_->CellFlag(row_, column_);
}

void GridPaintCell::setFlag(bool on) {
  if (exists()) look_->flag = on;
}

}  // namespace controls
