#pragma once
// The row object of the RowPaint event: the handler reads the row's cells and sets what each
// cell shows (text, icon, tooltip, background colour, flag) without changing its value. A
// cell of a key the grid does not have reads empty and ignores what is set, so a handler
// written for several grids can name columns that only some of them have.

#include "platform/dao/value.h"

#include <QString>
#include <optional>
#include <vector>

namespace controls {

class Grid;

// What the row display set for one cell; an unset part shows the grid's own.
struct GridCellLook {
  std::optional<QString> text;
  std::optional<int> icon;
  std::optional<QString> toolTip;
  std::optional<int> backColor;  // colour value: red + 256 green + 65536 blue
  std::optional<bool> flag;
};

class GridPaintCell {
 public:
  GridPaintCell(const Grid* grid, int row, int column, GridCellLook* look)
      : grid_(grid), row_(row), column_(column), look_(look) {}

  bool exists() const { return look_ != nullptr; }
  dao::Value Value() const;
  QString Text() const;  // what the cell shows: the text set, else its value as text
  void setText(const QString& text);
  int Icon() const;
  void setIcon(int icon);
  QString ToolTip() const;
  void setToolTip(const QString& text);
  int BackColor() const;
  void setBackColor(int colour);
  bool Flag() const;
  void setFlag(bool on);

 private:
  const Grid* grid_;
  int row_;
  int column_;  // from 1
  GridCellLook* look_;
};

class GridPaintRow {
 public:
  GridPaintRow(const Grid& grid, int row, std::vector<GridCellLook>& looks)
      : grid_(&grid), row_(row), looks_(&looks) {}

  int Row() const { return row_; }
  GridPaintCell Cell(int column);
  GridPaintCell Cell(const QString& key);

 private:
  const Grid* grid_;
  int row_;
  std::vector<GridCellLook>* looks_;
};

}  // namespace controls
