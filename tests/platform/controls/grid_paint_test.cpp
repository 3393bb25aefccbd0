// The row display (RowPaint) and the icon collection.
#include "grid_test_support.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"

#include <QScrollBar>
#include <set>

using namespace Qt::StringLiterals;
using grid_testing::GridForm;
using testing_support::errorNumberOf;

namespace {

// Icons are numbered from 1 in the order added. IndexOf gives 0 for an unknown key, and keys match
// regardless of case, so "filter" clashes with "Filter".
TEST(GridIcons, NumberedInTheOrderAddedAndKeyedWithoutRegardToCase) {
  controls::GridIcons icons;
  EXPECT_EQ(icons.Add(grid_testing::dot(Qt::blue), u"Filter"_s), 1);
  EXPECT_EQ(icons.Add(grid_testing::dot(Qt::red), u"Mann"_s), 2);
  EXPECT_EQ(icons.IndexOf(u"MANN"_s), 2);
  EXPECT_EQ(icons.IndexOf(u"Frau"_s), 0);
  EXPECT_EQ(icons.Item(u"mann"_s).image().pixelColor(8, 8), QColor(Qt::red));
  // A duplicate key, an unknown key and an index past the end each raise an error with its own
  // number.
  EXPECT_EQ(errorNumberOf([&] { icons.Add(grid_testing::dot(Qt::red), u"filter"_s); }), 35602);
  EXPECT_EQ(errorNumberOf([&] { icons.Item(u"Frau"_s); }), 35601);
  EXPECT_EQ(errorNumberOf([&] { icons.Item(3); }), 9);
  // pixmap, unlike Item, gives a null pixmap for an index past the end instead of an error.
  EXPECT_TRUE(icons.pixmap(3).isNull());
}

// Fixture: icon 1 (blue, "Filter") and icon 2 (green, "Mann"), and three columns, the middle one
// drawn as pictures.
class RowPaintTest : public ::testing::Test {
 protected:
  RowPaintTest() {
    grid.Icons().Add(grid_testing::dot(Qt::blue), u"Filter"_s);
    grid.Icons().Add(grid_testing::dot(QColor(0, 160, 0)), u"Mann"_s);
    grid.AddColumn(u"Counter"_s, {}, 900);
    grid.AddColumn(u"Geschlecht"_s, {}, 450).setStyle(controls::kGridPictureStyle);
    grid.AddColumn(u"SURN"_s, u"Nachname"_s, 2000);
  }

  // Row i holds i, then "M" for odd i and "W" for even i, then "Name i".
  void addRows(int count) {
    for (int i = 1; i <= count; ++i)
      grid.AddItem(u"%1\t%2\tName %1"_s.arg(i).arg(i % 2 ? u"M"_s : u"W"_s));
  }

  GridForm form;
  controls::Grid& grid = form.Datengrid;
};

TEST_F(RowPaintTest, IconColourTextAndFlagSetByTheRowDisplayAreWhatTheCellShows) {
  addRows(3);
  // RowPaint gets the row number and a GridPaintRow for it. Cells are found by key regardless of
  // case, and whatever the handler sets changes only how the cell looks.
  grid.RowPaint = [&](int row, controls::GridPaintRow& r) {
    EXPECT_EQ(r.Row(), row);
    if (r.Cell(u"geschlecht"_s).Value().toString() == u"M"_s) r.Cell(u"Geschlecht"_s).setIcon(2);
    r.Cell(u"SURN"_s).setBackColor(255);  // red
    r.Cell(u"SURN"_s).setToolTip(u"Bild zur Person vorhanden"_s);
    // Text gives the value's text ("Name 1"), while setText changes only the shown text. So
    // Counter shows "Name 1!" but grid.Text keeps "1".
    r.Cell(u"Counter"_s).setText(r.Cell(u"SURN"_s).Text() + u"!"_s);
    r.Cell(u"Lebt"_s).setIcon(1);  // a column this grid lacks: nothing happens
    EXPECT_FALSE(r.Cell(u"Lebt"_s).exists());
    EXPECT_EQ(r.Cell(u"Lebt"_s).Text(), QString());
  };
  grid_testing::showAndPaint(form);

  // Row 1 holds "M" and gets icon 2; row 2 holds "W" and keeps 0.
  EXPECT_EQ(grid.look(1, 2).icon, 2);
  EXPECT_EQ(grid.look(2, 2).icon, 0);
  EXPECT_EQ(grid.look(1, 3).backColor, 255);
  EXPECT_EQ(grid.look(1, 3).toolTip, u"Bild zur Person vorhanden"_s);
  EXPECT_EQ(grid.look(1, 1).text, u"Name 1!"_s);
  EXPECT_EQ(grid.Text(1, 1), u"1"_s);  // the value itself is unchanged

  // The grab checks the screen itself. Model indexes count from 0, so index(0, 2) is row 1's SURN
  // cell, which must be more than a third red, and the green icon may appear only in row 1's
  // picture cell.
  const QImage picture = grid.view().viewport()->grab().toImage();
  const QRect named = grid.view().visualRect(grid.view().model()->index(0, 2));
  const QRect sex = grid.view().visualRect(grid.view().model()->index(0, 1));
  const QRect otherSex = grid.view().visualRect(grid.view().model()->index(1, 1));
  auto count = [&](const QRect& rect, const QColor& colour) {
    int n = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      for (int x = rect.left(); x <= rect.right(); ++x)
        if (picture.pixelColor(x, y) == colour) ++n;
    return n;
  };
  EXPECT_GT(count(named, QColor(255, 0, 0)), named.width() * named.height() / 3);
  EXPECT_GT(count(sex, QColor(0, 160, 0)), 50);
  EXPECT_EQ(count(otherSex, QColor(0, 160, 0)), 0);
}

TEST_F(RowPaintTest, APictureColumnWithoutRowDisplayShowsTheIconItsValueNames) {
  // Without RowPaint a picture column takes its value as the icon number: "2" shows icon 2 with no
  // text, and "0" shows no icon.
  grid.AddItem(u"1\t2\tBerg"_s);
  grid.AddItem(u"2\t0\tTal"_s);
  EXPECT_EQ(grid.look(1, 2).icon, 2);
  EXPECT_EQ(grid.look(1, 2).text, QString());
  EXPECT_EQ(grid.look(2, 2).icon, 0);
}

// RowPaint runs only for rows being drawn, and at most once per row until Refresh.
TEST_F(RowPaintTest, RunsOnlyForTheRowsOnTheScreenAndOncePerRowUntilRefresh) {
  addRows(1000);
  std::vector<int> painted;
  grid.RowPaint = [&](int row, controls::GridPaintRow&) { painted.push_back(row); };
  grid_testing::showAndPaint(form);
  const auto [first, last] = grid.view().visibleRows();
  const int onScreen = last - first + 1;
  ASSERT_GT(onScreen, 5);
  // One row more than the visible count is allowed for a partly shown row at the edge.
  EXPECT_LE(static_cast<int>(painted.size()), onScreen + 1);

  // Jump to the end, then page back through the whole grid.
  QScrollBar* bar = grid.view().verticalScrollBar();
  bar->setValue(bar->maximum());
  QCoreApplication::processEvents();
  EXPECT_LE(static_cast<int>(painted.size()), 2 * (onScreen + 1));
  // Row 1000 is painted exactly once after the jump to the end.
  EXPECT_EQ(std::count(painted.begin(), painted.end(), 1000), 1);
  while (bar->value() > 0) {
    // Paging back by pageStep with a repaint each time shows every row: all 1000 get painted, and
    // none twice.
    bar->setValue(bar->value() - bar->pageStep());
    grid.view().viewport()->repaint();
  }
  std::set<int> distinct(painted.begin(), painted.end());
  EXPECT_EQ(distinct.size(), painted.size()) << "a row shown again was painted again";
  EXPECT_EQ(distinct.size(), 1000u);

  painted.clear();
  grid.Refresh();  // runs again for the rows on the screen, at once
  // Refresh starts again at the top row on the screen, which is row 1 after paging back.
  EXPECT_EQ(painted.front(), 1);
  EXPECT_LE(static_cast<int>(painted.size()), onScreen + 1);
}

TEST_F(RowPaintTest, LockUpdateHoldsTheRowDisplayBack) {
  addRows(50);
  int calls = 0;
  grid.RowPaint = [&](int, controls::GridPaintRow&) { ++calls; };
  grid_testing::showAndPaint(form);
  // While the update is locked, neither Refresh nor a repaint runs RowPaint; after unlocking,
  // Refresh runs it again.
  grid.LockUpdate(true);
  calls = 0;
  grid.Refresh();
  grid.view().viewport()->repaint();
  EXPECT_EQ(calls, 0);
  grid.LockUpdate(false);
  grid.Refresh();
  EXPECT_GT(calls, 0);
}

}  // namespace

namespace {

// Each style puts the sort sign where it likes; the grid keeps it off the caption's letters.
TEST(GridHeaderPaint, TheSortSignStandsBesideTheCaption) {
  GridForm form;
  controls::Grid& grid = form.Datengrid;
  grid.setFilterBar(true);
  grid.AddColumn(u"Counter"_s, {}, 900);
  grid.AddColumn(u"SURN"_s, u"Nachname"_s, 2000);
  grid.AddItem(u"1\tMüller"_s);
  grid.AddItem(u"2\tBerg"_s);
  grid_testing::showAndPaint(form);
  controls::GridHeader& header = grid.header();
  const int left = header.sectionViewportPosition(1);
  // textEnd is where the caption's letters end: a 6-pixel margin from the section's left edge plus
  // the width of the text.
  const int textEnd = left + 6 + header.fontMetrics().horizontalAdvance(u"Nachname"_s);
  const int right = left + header.sectionSize(1);
  // Only the caption strip above the filter row is compared.
  const int captionBottom = header.filterRect(2).top();
  const QImage unsorted = header.viewport()->grab().toImage();
  for (const QString& order : {u"[SURN] ASC"_s, u"[SURN] DESC"_s}) {
    SCOPED_TRACE(order.toStdString());
    grid.DoSort(order);
    const QImage sorted = header.viewport()->grab().toImage();
    ASSERT_EQ(sorted.size(), unsorted.size());
    int onCaption = 0, beside = 0;
    for (int y = 0; y < captionBottom; ++y)
      for (int x = left; x < right; ++x)
        if (sorted.pixel(x, y) != unsorted.pixel(x, y)) ++(x <= textEnd ? onCaption : beside);
    EXPECT_EQ(onCaption, 0);
    // More than 4 changed pixels beside the text show that the sign was drawn.
    EXPECT_GT(beside, 4);
  }
}

}  // namespace
