#pragma once
// The rows a grid holds: one value per cell, in blocks of rows in the order the rows arrived
// (so that a large bind never moves the cells it has stored), and a display order on top of
// them, so that sorting moves row numbers, not cells. Rows and columns are counted from 0
// here; the grid's own members count from 1.

#include "platform/dao/value.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace controls {

class GridRows {
 public:
  // Drops every row and sets the number of cells per row.
  void reset(int columnCount);

  int rowCount() const { return static_cast<int>(order_.size()); }
  int columnCount() const { return columns_; }

  // Appends a row; missing cells are Null, extra cells are dropped.
  void append(std::span<const dao::Value> cells);
  // Appends a row of Null cells and returns its first cell, so that binding fills the cells
  // in place.
  dao::Value* appendNullRow();

  const dao::Value& value(int row, int column) const { return storedValue(order_[row], column); }
  void setValue(int row, int column, dao::Value value) { cell(order_[row], column) = std::move(value); }

  // A flag per cell that code sets on any cell; it moves with its row when rows are sorted.
  bool flag(int row, int column) const;
  void setFlag(int row, int column, bool on);

  // Adds a column of Null cells at the end of every row.
  void appendColumn();

  // The storage index of a display row: stable while the row lives, whatever the sort.
  int storageIndex(int row) const { return order_[row]; }
  const std::vector<int>& displayOrder() const { return order_; }
  // Takes a new display order: a permutation of the current one.
  void setDisplayOrder(std::vector<int> order) { order_ = std::move(order); }

  int storedCount() const { return stored_; }
  const dao::Value& storedValue(int storage, int column) const {
    return blocks_[storage / kBlockRows][(storage % kBlockRows) * columns_ + column];
  }

 private:
  static constexpr int kBlockRows = 1024;

  dao::Value& cell(int storage, int column) {
    return blocks_[storage / kBlockRows][(storage % kBlockRows) * columns_ + column];
  }
  size_t flagOffset(int row, int column) const { return static_cast<size_t>(order_[row]) * columns_ + column; }

  int columns_ = 0;
  int stored_ = 0;  // rows stored, counted even when a row has no cells
  std::vector<std::unique_ptr<dao::Value[]>> blocks_;
  std::vector<int> order_;
  std::vector<std::uint8_t> flags_;  // by storage index; empty until the first flag is set
};

}  // namespace controls
