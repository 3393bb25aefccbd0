/*
 * Keeps a grid's cells in one flat row-major vector of columns_ cells per stored row, beside an
 * order list that receives each new row's stored index. A per-cell byte flag array is allocated
 * only when a flag is first turned on. reset fixes the column count before rows are appended.
 * appendColumn rebuilds the cells and any flags at the wider row width.
 */
#include "platform/controls/grid_rows.h"

#include <algorithm>

namespace controls {

void GridRows::reset(int columnCount) {
  columns_ = columnCount;
  cells_.clear();
  order_.clear();
  flags_.clear();
  stored_ = 0;
}

void GridRows::reserve(int rowCount) {
  cells_.reserve(static_cast<size_t>(rowCount) * columns_);
  order_.reserve(rowCount);
}

dao::Value* GridRows::appendNullRow() {
  const size_t start = cells_.size();
  cells_.resize(start + columns_);
  // Once flags exist they must stay the same length as cells_, so the same offset indexes both.
  if (!flags_.empty()) flags_.resize(cells_.size(), 0);
  order_.push_back(stored_++);
  return cells_.data() + start;
}

void GridRows::append(std::span<const dao::Value> cells) {
  dao::Value* row = appendNullRow();
  // Cells beyond the column count are dropped, and missing ones keep the default values
  // appendNullRow made.
  const size_t n = std::min(cells.size(), static_cast<size_t>(columns_));
  std::copy_n(cells.begin(), n, row);
}

bool GridRows::flag(int row, int column) const {
  return !flags_.empty() && flags_[offset(row, column)] != 0;
}

void GridRows::setFlag(int row, int column, bool on) {
  if (flags_.empty()) {
    if (!on) return;
    flags_.assign(cells_.size(), 0);
  }
  flags_[offset(row, column)] = on ? 1 : 0;
}

void GridRows::appendColumn() {
  const int oldColumns = columns_;
  const size_t stored = stored_;
  // Row r moves from r*old to r*(old+1); for example, row 2 of a 3-column grid moves from cells
  // 6..8 to 8..10, and cell 11 is left default.
  std::vector<dao::Value> cells(stored * (oldColumns + 1));
  std::vector<std::uint8_t> flags(flags_.empty() ? 0 : cells.size(), 0);
  for (size_t r = 0; r < stored; ++r) {
    for (int c = 0; c < oldColumns; ++c) {
      cells[r * (oldColumns + 1) + c] = std::move(cells_[r * oldColumns + c]);
      if (!flags.empty()) flags[r * (oldColumns + 1) + c] = flags_[r * oldColumns + c];
    }
  }
  cells_ = std::move(cells);
  flags_ = std::move(flags);
  columns_ = oldColumns + 1;
}

}  // namespace controls
