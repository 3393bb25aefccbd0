// The grid's sort members: the sort terms, DoSort and the user's sort by a header click; the
// order itself is the row collation's.
#include "platform/controls/grid/grid.h"
#include "platform/controls/grid/grid_header.h"
#include "platform/controls/grid/grid_view.h"
#include "platform/dao/collation.h"
#include "platform/forms/errors.h"

#include <algorithm>

namespace controls {

std::vector<GridSortTerm> Grid::sortTerms() const {
  std::vector<GridSortTerm> terms;
  for (const GridSortOrderTerm& t : sortOrder_) {
    const int column = GetCol(t.key);
    // GetCol counts from 1, while the column settings and GridRows count from 0.
    const int type = columns_[column - 1].dataType;
    // Text and memo columns compare by collation key and date columns by day number; every other
    // type compares as a number.
    const GridSortKind kind = type == kGridText || type == kGridMemo ? GridSortKind::Text
                              : type == kGridDate                    ? GridSortKind::Date
                                                                     : GridSortKind::Number;
    terms.push_back({column - 1, t.descending, kind});
  }
  return terms;
}

void Grid::reorderRows(bool keepCurrentRecord) {
  // Each column's sortDesc is reset first, so only the columns named in the sort order keep a
  // direction.
  for (GridColumnSettings& c : columns_) c.sortDesc = kGridUnsorted;
  for (const GridSortOrderTerm& t : sortOrder_)
    columns_[GetCol(t.key) - 1].sortDesc = t.descending ? kGridDescending : kGridAscending;
  // This is set even when nothing is reordered, so applySort can skip asking for the same order
  // again.
  rowsInSortOrder_ = true;
  if (sortOrder_.empty() || Rows() < 2) return;
  // The current row's storage index is kept because it stays the same through a sort, while its
  // display position does not.
  const int current = keepCurrentRecord && row_ > 0 ? rows_.storageIndex(row_ - 1) : -1;
  rows_.setDisplayOrder(sortedDisplayOrder(rows_, sortTerms(), dao::textCollator()));
  if (current >= 0) {
    const auto& order = rows_.displayOrder();
    // The current row moves to wherever its record now stands, as a display row counted from 1.
    row_ = static_cast<int>(std::find(order.begin(), order.end(), current) - order.begin()) + 1;
  }
}

void Grid::applySort(std::vector<GridSortOrderTerm> order) {
  // Sorting again by the order the rows stand in (a bind keeps it) costs nothing.
  if (rowsInSortOrder_ && order == sortOrder_) return;
  sortOrder_ = std::move(order);
  reorderRows(true);
  // Clears painted_ and reports every cell changed, so each visible row is asked for again in its
  // new order.
  painted_.clear();
  model_->cellsChanged();
  header_->viewport()->update();
  // Makes the view's current row the one reorderRows found, without the grid acting on it as a
  // user's choice.
  setCurrentRowQuietly(row_);
}

void Grid::DoSort(const QString& order) {
  // A blank order sorts again by the current terms. applySort then does nothing unless the rows
  // have left that order.
  if (order.trimmed().isEmpty()) {
    if (!sortOrder_.empty()) applySort(sortOrder_);
    return;
  }
  auto terms = parseSortOrder(order);
  // Text that does not parse raises an invalid procedure call, and the error carries the text.
  if (!terms) forms::raiseError(forms::kInvalidProcedureCall, order);
  // Each term takes the key of the column that columnNumber finds, so the stored terms hold the
  // columns' own keys.
  for (GridSortOrderTerm& t : *terms) t.key = columns_[columnNumber(t.key) - 1].key;
  applySort(std::move(*terms));
}

QString Grid::SortOrder() const { return formatSortOrder(sortOrder_); }

void Grid::userSorted(int column) {
  if (!autoSort_) return;
  const QString& key = columns_[column - 1].key;
  // Clicking the column that is the only term, sorted ascending, sorts it descending; any other
  // state sorts ascending. For example, [Name] ASC becomes [Name] DESC, and a further click gives
  // [Name] ASC again.
  const bool descending = sortOrder_.size() == 1 && sortOrder_[0].key == key && !sortOrder_[0].descending;
  std::vector<GridSortOrderTerm> order{{key, descending}};
  bool cancel = false;
  // BeforeSort sees the new order as text and can cancel it by setting cancel.
  BeforeSort(formatSortOrder(order), cancel);
  if (!cancel) applySort(std::move(order));
}

}  // namespace controls
