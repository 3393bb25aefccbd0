#pragma once
// Saved column layouts of grids in an INI file. A layout lives in the section
// "<application>/<group>": the grid's key holds the number of saved columns, and the keys
// "<key>.1", "<key>.2", ... hold, in display order, "<column key>,<width in twips>,<1 shown | 0 hidden>".
// One entry per column keeps every value well below the INI length limit.

#include <QString>
#include <optional>
#include <vector>

namespace controls {

struct GridLayoutColumn {
  QString key;
  int width = 0;  // twips
  bool visible = true;
};

// The saved layout in display order; nothing when the entry is missing or any part of it is
// damaged (a count or width that is no number, a malformed or repeated column).
std::optional<std::vector<GridLayoutColumn>> readGridLayout(const QString& file, const QString& key,
                                                            const QString& group,
                                                            const QString& application);

}  // namespace controls
