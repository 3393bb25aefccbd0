// The filter row: the user's change of a filter cell and the fixed entries of its list.
#include "platform/controls/grid/grid.h"
#include "platform/dao/collation.h"
#include "platform/controls/grid/grid_header.h"

#include <QSet>
#include <algorithm>

namespace controls {

void Grid::userChangedFilter(int column, const QString& text, const dao::Value& listValue) {
  GridColumnSettings& settings = columns_[column - 1];
  // Unchanged text with a Null list value does nothing. A pick from the list raises both events
  // even when the text is the same.
  if (text == settings.filter && listValue.isNull()) return;
  settings.filter = text;
  header_->viewport()->update();
  FilterTextChange(column, text, listValue);
  FilterChange(column);
}

std::vector<GridFilterList::Entry> Grid::ownFilterEntries(int column) const {
  QSet<QString> seen;
  QStringList texts;
  // Collects each distinct, non-empty formatted text once, in row order.
  for (int row = 1; row <= Rows(); ++row) {
    QString text = formatValue(column, rows_.value(row - 1, column - 1));
    if (text.isEmpty() || seen.contains(text)) continue;
    seen.insert(text);
    texts << std::move(text);
  }
  // A stable sort with dao::collate keeps texts that collate as equal in the order they were first
  // seen.
  std::stable_sort(texts.begin(), texts.end(),
                   [](const QString& a, const QString& b) { return dao::collate(a, b) < 0; });
  // The list always starts with an empty entry whose value is Null.
  std::vector<GridFilterList::Entry> entries{{QString(), dao::Value()}};
  for (const QString& text : texts) entries.push_back({text, dao::Value(text)});
  return entries;
}

}  // namespace controls
