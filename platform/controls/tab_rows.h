#pragma once
// Placement of the tabs of a tab strip in one or several rows.

#include <vector>

namespace controls {

struct TabPlace {
  int row = 0;    // rows in the order the tabs fill them
  int left = 0;   // pixels from the strip's left edge
  int width = 0;  // pixels
};

// Each tab is as wide as its natural width, but at least `leastWidth`. With `severalRows` a
// tab that would pass `available` starts a new row, and once there is more than one row every
// row is stretched to the full width, as a multi-row strip looks; otherwise all tabs share one
// row and those past the edge are cut off.
std::vector<TabPlace> placeTabs(const std::vector<int>& naturalWidths, int leastWidth, int available,
                                bool severalRows);

int rowCount(const std::vector<TabPlace>& places);

}  // namespace controls
