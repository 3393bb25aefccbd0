// The rows a grid holds and their display order.
#include "platform/controls/grid/grid_rows.h"

#include <algorithm>

namespace controls {

void GridRows::reset(int columnCount) {
  columns_ = columnCount;
  stored_ = 0;
  blocks_.clear();
  order_.clear();
  flags_.clear();
}

// Starts a new block whenever the stored count is a multiple of kBlockRows (0, 1024, 2048, ...),
// so earlier blocks and the cells in them never move. Flags, once they exist, grow by one row of
// zeros, and the new row is shown last.
dao::Value* GridRows::appendNullRow() {
  if (stored_ % kBlockRows == 0)
    blocks_.push_back(std::make_unique<dao::Value[]>(static_cast<size_t>(kBlockRows) * columns_));
  if (!flags_.empty()) flags_.resize(flags_.size() + columns_, 0);
  order_.push_back(stored_);
  // Returns the row's first cell and only then counts the row, so storage row 1024 becomes cell 0
  // of block 1.
  return &cell(stored_++, 0);
}

void GridRows::append(std::span<const dao::Value> cells) {
  dao::Value* row = appendNullRow();
  // Cells past the column count are dropped, and missing cells keep the Null that appendNullRow
  // left.
  const size_t n = std::min(cells.size(), static_cast<size_t>(columns_));
  std::copy_n(cells.begin(), n, row);
}

bool GridRows::flag(int row, int column) const {
  // With no flags stored, every cell reads false.
  return !flags_.empty() && flags_[flagOffset(row, column)] != 0;
}

void GridRows::setFlag(int row, int column, bool on) {
  if (flags_.empty()) {
    // Clearing a flag before any flag exists stores nothing.
    if (!on) return;
    // The first flag set allocates one zero byte per stored cell, indexed by storage row, so the
    // flag moves with its row when the display order changes.
    flags_.assign(static_cast<size_t>(stored_) * columns_, 0);
  }
  flags_[flagOffset(row, column)] = on ? 1 : 0;
}

void GridRows::appendColumn() {
  GridRows wider;
  wider.reset(columns_ + 1);
  for (int storage = 0; storage < stored_; ++storage) {
    dao::Value* to = wider.appendNullRow();
    for (int c = 0; c < columns_; ++c) to[c] = std::move(cell(storage, c));
  }
  if (!flags_.empty()) {
    // Flags are copied row by row because the stride grows. With 3 columns becoming 4, storage row
    // 2's flags move from bytes 6..8 to bytes 8..10, and the new fourth byte stays 0.
    wider.flags_.assign(static_cast<size_t>(stored_) * (columns_ + 1), 0);
    for (int storage = 0; storage < stored_; ++storage)
      std::copy_n(flags_.begin() + static_cast<size_t>(storage) * columns_, columns_,
                  wider.flags_.begin() + static_cast<size_t>(storage) * (columns_ + 1));
  }
  // Storage indices are unchanged, so the old display order still holds.
  wider.order_ = std::move(order_);
  *this = std::move(wider);
}

}  // namespace controls
