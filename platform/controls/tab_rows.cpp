/*
 * Lays tabs out left to right, wrapping to a new row only when several rows are allowed, then
 * widens every row of a wrapped layout to the available width; rowCount reads the number of rows
 * back from the places.
 */
#include "platform/controls/tab_rows.h"

#include <algorithm>

namespace controls {

std::vector<TabPlace> placeTabs(const std::vector<int>& naturalWidths, int leastWidth, int available,
                                bool severalRows) {
  std::vector<TabPlace> places;
  places.reserve(naturalWidths.size());
  int row = 0, left = 0;
  for (int natural : naturalWidths) {
    const int width = std::max(natural, leastWidth);
    // The left > 0 test keeps a tab wider than the strip on a row of its own instead of first
    // starting an empty row.
    if (severalRows && left > 0 && left + width > available) {
      ++row;
      left = 0;
    }
    places.push_back({row, left, width});
    left += width;
  }
  if (row == 0) return places;

  // Stretch every row to the full width, handing out the spare pixels from the left.
  for (int r = 0; r <= row; ++r) {
    int used = 0, count = 0;
    for (const TabPlace& p : places)
      if (p.row == r) used += p.width, ++count;
    const int spare = std::max(0, available - used);
    int x = 0, handed = 0, k = 0;
    for (TabPlace& p : places) {
      if (p.row != r) continue;
      // With spare 10 over 3 tabs the extras are 3, 3 and 4 (10/3, then 20/3 - 3, then 10 - 6), so
      // no pixel is lost to rounding.
      const int extra = spare * (k + 1) / count - handed;
      handed += extra;
      p.left = x;
      p.width += extra;
      x += p.width;
      ++k;
    }
  }
  return places;
}

int rowCount(const std::vector<TabPlace>& places) {
  int rows = 0;
  for (const TabPlace& p : places) rows = std::max(rows, p.row + 1);
  return rows;
}

}  // namespace controls
