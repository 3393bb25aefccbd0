#pragma once
// Sorting a grid's rows as the database orders them: text by the collation keys of the
// database's text comparison (so letter case never decides), numbers, dates and Booleans by
// value, Null before every value; rows that compare equal keep their order.

#include "platform/controls/grid/grid_rows.h"

#include <QString>
#include <optional>
#include <span>
#include <unicode/ucol.h>
#include <vector>

namespace controls {

enum class GridSortKind { Text, Number, Date };

struct GridSortTerm {
  int column = 0;  // from 0
  bool descending = false;
  GridSortKind kind = GridSortKind::Text;
};

// The display order the rows take when sorted by the terms, first term first.
std::vector<int> sortedDisplayOrder(const GridRows& rows, std::span<const GridSortTerm> terms,
                                    const UCollator* collator);

// A sort order as the grid reports it: "[Key] ASC" or "[Key] DESC", terms joined by ", ".
struct GridSortOrderTerm {
  QString key;
  bool descending = false;
  friend bool operator==(const GridSortOrderTerm&, const GridSortOrderTerm&) = default;
};
QString formatSortOrder(std::span<const GridSortOrderTerm> terms);
// Reads a sort order text; a bare key (with or without brackets) sorts ascending. Nothing
// when the text does not read as a sort order.
std::optional<std::vector<GridSortOrderTerm>> parseSortOrder(QStringView text);

}  // namespace controls
