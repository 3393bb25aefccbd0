// Saved column layouts of grids in an INI file, read and applied.
#include "platform/controls/grid/grid_layout.h"

#include "platform/controls/grid/grid.h"

#include "platform/system/ini.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace controls {
namespace {

// Bounds on the saved count and width, so a damaged entry cannot cause a huge loop or column.
constexpr int kMaxColumns = 1000;
constexpr int kMaxWidth = 1'000'000;

// An entry must split on commas into exactly three parts, so a key containing a comma never
// parses. Blanks around parts are dropped: " Name , 1440 ,1" gives key Name, width 1440, shown.
std::optional<GridLayoutColumn> parseColumn(const QString& entry) {
  const QStringList parts = entry.split(u',');
  if (parts.size() != 3) return std::nullopt;
  GridLayoutColumn column;
  column.key = parts[0].trimmed();
  bool ok = false;
  column.width = parts[1].trimmed().toInt(&ok);
  if (column.key.isEmpty() || !ok || column.width < 0 || column.width > kMaxWidth) return std::nullopt;
  const QString shown = parts[2].trimmed();
  if (shown != u"0"_s && shown != u"1"_s) return std::nullopt;
  column.visible = shown == u"1"_s;
  return column;
}

}  // namespace

std::optional<std::vector<GridLayoutColumn>> readGridLayout(const QString& file, const QString& key,
                                                            const QString& group,
                                                            const QString& application) {
  const QString section = application + u'/' + group;
  bool ok = false;
  // A missing count reads as the empty default, which fails toInt and gives no layout.
  const int count = os::iniRead(file, section, key, QString()).toInt(&ok);
  if (!ok || count < 1 || count > kMaxColumns) return std::nullopt;
  std::vector<GridLayoutColumn> columns;
  QSet<QString> seen;
  for (int i = 1; i <= count; ++i) {
    auto column = parseColumn(os::iniRead(file, section, key + u'.' + QString::number(i), QString()));
    if (!column) return std::nullopt;
    // Keys are compared case-folded, so "Name" and "NAME" count as a repeat and reject the whole
    // layout.
    const QString folded = column->key.toCaseFolded();
    if (seen.contains(folded)) return std::nullopt;
    seen.insert(folded);
    columns.push_back(std::move(*column));
  }
  return columns;
}

void Grid::LoadLayout(const QString& file, const QString& key, const QString& group,
                      const QString& application) {
  const auto layout = readGridLayout(file, key, group, application);
  // A missing or damaged layout leaves the grid unchanged.
  if (!layout) return;
  // The saved columns come first, in their saved order; the others follow in their own.
  std::vector<int> order;
  for (const GridLayoutColumn& saved : *layout) {
    const int column = GetCol(saved.key);
    if (column == 0) continue;  // a column this grid no longer has
    GridColumnSettings& settings = columns_[column - 1];
    // A saved width below the column's minimum is raised to that minimum.
    settings.width = std::max<double>(saved.width, settings.minWidth);
    settings.visible = saved.visible;
    order.push_back(column - 1);
  }
  // Saved columns C and A on a grid ordered A, B, C give the order C, A, B.
  for (int column : columnOrder_)
    if (std::find(order.begin(), order.end(), column) == order.end()) order.push_back(column);
  columnOrder_ = std::move(order);
  applyColumnLayout();
}

}  // namespace controls
