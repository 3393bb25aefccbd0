// Columns, rows, the current row and sorting of grids filled from text.
#include "grid_test_support.h"
#include "platform/dao/error.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QToolTip>

using namespace Qt::StringLiterals;
using grid_testing::GridForm;
using testing_support::errorNumberOf;

namespace {

// Fixture: a form whose grid has three columns and three rows filled from tab-separated text. SURN
// has a caption that differs from its key, and Gjahr is a number column. Each test gets a fresh
// form.
class GridRowsTest : public ::testing::Test {
 protected:
  GridRowsTest() {
    grid.AddColumn(u"Counter"_s);
    grid.AddColumn(u"SURN"_s, u"Nachname"_s);
    grid.AddColumn(u"Gjahr"_s).setDataType(controls::kGridNumber);
    // AddItem splits the line on tabs into cells from left to right. Rows count from 1 in the
    // order they are added.
    grid.AddItem(u"1\tMüller\t1890"_s);
    grid.AddItem(u"2\tadam\t1850"_s);
    grid.AddItem(u"3\tO'Brien\t1920"_s);
  }

  // form is declared before grid, so the reference binds to a member that is already constructed,
  // and it lives exactly as long as the form.
  GridForm form;
  controls::Grid& grid = form.Datengrid;
};

TEST_F(GridRowsTest, ColumnsAreFoundByKeyWhateverTheLetterCase) {
  EXPECT_EQ(grid.Cols(), 3);
  // Keys match without regard to letter case: "surn" finds SURN, the second column added, so the
  // result is 2.
  EXPECT_EQ(grid.GetCol(u"surn"_s), 2);
  EXPECT_EQ(grid.Columns(u"GJAHR"_s).Index(), 3);
  EXPECT_EQ(grid.Columns(u"surn"_s).Caption(), u"Nachname"_s);
  // An unknown key gives 0 here, while Columns(key) raises error 35601 for the same key.
  EXPECT_EQ(grid.GetCol(u"GSort"_s), 0);
  EXPECT_EQ(grid.Value(1, u"surn"_s).toString(), u"Müller"_s);

  // Each call below must raise an error, and its number is compared.
  EXPECT_EQ(errorNumberOf([&] { grid.Columns(u"GSort"_s); }), 35601);
  // Only three columns exist, so index 4 raises 9.
  EXPECT_EQ(errorNumberOf([&] { grid.Columns(4); }), 9);
  // The duplicate check also ignores case, so "surn" collides with the existing SURN.
  EXPECT_EQ(errorNumberOf([&] { grid.AddColumn(u"surn"_s); }), 35602);
  EXPECT_EQ(errorNumberOf([&] { grid.Value(4, 1); }), 9);
}

TEST_F(GridRowsTest, RowsFromTextAndClearing) {
  EXPECT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Text(3, 2), u"O'Brien"_s);
  // Gjahr is a number column, so its cell reads back as a value that converts with toInt.
  EXPECT_EQ(grid.Value(2, 3).toInt(), 1850);
  grid.AddItem(u"4"_s);  // missing cells are empty
  // Row 4 gave only its first cell, so column 2 holds a null value, not an empty string.
  EXPECT_TRUE(grid.Value(4, 2).isNull());
  // ClearRows keeps the columns; only ClearColumns removes them.
  grid.ClearRows();
  EXPECT_EQ(grid.Rows(), 0);
  EXPECT_EQ(grid.Cols(), 3);
  grid.ClearColumns();
  EXPECT_EQ(grid.Cols(), 0);
}

TEST_F(GridRowsTest, SettingRowRaisesRowChangeOnceInsideTheAssignment) {
  std::vector<int> seen;
  bool inside = false;
  // The handler runs synchronously inside setRow, after Row() already reports the new row; inside
  // is true only around the setRow calls, which proves the call is not deferred.
  grid.RowChange = [&](int row) {
    EXPECT_TRUE(inside);
    EXPECT_EQ(grid.Row(), row);
    seen.push_back(row);
  };
  inside = true;
  grid.setRow(2);
  EXPECT_EQ(seen, std::vector<int>{2});
  grid.setRow(2);  // the same row raises it again
  inside = false;
  EXPECT_EQ(seen, (std::vector<int>{2, 2}));

  // Rows run from 1 to 3, so 4 and -1 raise 380. Neither call raises RowChange or moves the
  // current row, which stays 2.
  EXPECT_EQ(errorNumberOf([&] { grid.setRow(4); }), 380);
  EXPECT_EQ(errorNumberOf([&] { grid.setRow(-1); }), 380);
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridRowsTest, AHandlerSettingAnotherGridsRowSeesThatGridsHandlerRunFirst) {
  // A second grid on the same form under the same name, with 1 as its third argument where the
  // fixture's grid has 0.
  controls::Grid similar(form, u"Datengrid"_s, 1);
  similar.AddColumn(u"Counter"_s);
  similar.AddItem(u"7"_s);
  QStringList log;
  similar.RowChange = [&](int row) { log << u"similar %1"_s.arg(row); };
  // This handler sets the other grid's row in mid-run. The log shows that the inner RowChange
  // finishes nested inside, before the outer handler continues.
  grid.RowChange = [&](int row) {
    log << u"outer %1 begins"_s.arg(row);
    similar.setRow(1);
    log << u"outer %1 ends"_s.arg(row);
  };
  grid.setRow(3);
  EXPECT_EQ(log, (QStringList{u"outer 3 begins"_s, u"similar 1"_s, u"outer 3 ends"_s}));
}

TEST_F(GridRowsTest, TheUsersClickRaisesRowChangeForANewRowOnly) {
  // Clicks need an exposed, laid-out view, so that cellCentre maps cells to real pixels.
  grid_testing::showAndPaint(form);
  std::vector<int> seen;
  grid.RowChange = [&](int row) { seen.push_back(row); };
  grid_testing::clickCell(grid, 3, 2);
  // A second click on the current row 3 does not raise RowChange, unlike setRow, which raises it
  // even for the same row.
  grid_testing::clickCell(grid, 3, 3);
  EXPECT_EQ(seen, std::vector<int>{3});
  EXPECT_EQ(grid.Row(), 3);

  // Also away from a row that code made current.
  grid.setRow(1);
  seen.clear();
  // After code moves to row 1, a click on row 2 still counts as a change; the click on row 2,
  // column 1 that follows does not.
  grid_testing::clickCell(grid, 2, 2);
  grid_testing::clickCell(grid, 2, 1);
  EXPECT_EQ(seen, std::vector<int>{2});
  EXPECT_EQ(grid.Row(), 2);
}

TEST_F(GridRowsTest, SortingKeepsTheCurrentRecordAndReportsItsOrder) {
  grid.setRow(1);  // Müller
  // A bare key sorts ascending, and SortOrder reports it bracketed, in the key's stored case.
  grid.DoSort(u"surn"_s);
  EXPECT_EQ(grid.SortOrder(), u"[SURN] ASC"_s);
  EXPECT_EQ(grid.Columns(u"SURN"_s).SortDesc(), controls::kGridAscending);
  // The comparison ignores case: the lowercase surname sorts before the capital-M one, although by
  // code point 'a' (0x61) would follow 'M' (0x4D).
  EXPECT_EQ(grid.Text(1, 2), u"adam"_s);
  EXPECT_EQ(grid.Text(2, 2), u"Müller"_s);
  // The current row follows its record, which moves from row 1 to row 2.
  EXPECT_EQ(grid.Row(), 2);

  // A full order replaces the previous one, so SURN's indicator falls back to unsorted. Gjahr
  // compares as numbers, so 1920 comes first.
  grid.DoSort(u"[Gjahr] DESC"_s);
  EXPECT_EQ(grid.Text(1, 2), u"O'Brien"_s);
  EXPECT_EQ(grid.Columns(u"SURN"_s).SortDesc(), controls::kGridUnsorted);
  EXPECT_EQ(grid.Columns(u"Gjahr"_s).SortDesc(), controls::kGridDescending);
  grid.AddItem(u"4\tBerg\t2000"_s);
  // An empty order reapplies the one in force, so the new 2000 row rises to the top under Gjahr
  // DESC.
  grid.DoSort(QString());  // again by the order in force
  EXPECT_EQ(grid.Text(1, 2), u"Berg"_s);

  // An unknown key in the order raises the same error as Columns(key).
  EXPECT_EQ(errorNumberOf([&] { grid.DoSort(u"Gort"_s); }), 35601);
}

TEST_F(GridRowsTest, ACaptionClickSortsUnlessBeforeSortCancels) {
  grid_testing::showAndPaint(form);
  QStringList asked;
  bool cancel = true;
  // BeforeSort receives the order that the caption click would apply, and may set its bool to
  // cancel. A cancelled click leaves the rows and SortOrder untouched.
  grid.BeforeSort = [&](const QString& order, bool& c) {
    asked << order;
    c = cancel;
  };
  auto clickCaption = [&](int column) {
    controls::GridHeader& header = grid.header();
    // Header sections count from 0 and grid columns from 1. The click lands in the middle of the
    // section, 5 pixels down.
    const int x = header.sectionViewportPosition(column - 1) + header.sectionSize(column - 1) / 2;
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(x, 5));
  };
  clickCaption(2);
  EXPECT_EQ(grid.SortOrder(), QString());
  EXPECT_EQ(grid.Text(1, 2), u"Müller"_s);
  cancel = false;
  // The cancelled click recorded no order, so the first accepted click asks for ASC again; the
  // next click on the same caption asks for DESC.
  clickCaption(2);
  clickCaption(2);
  EXPECT_EQ(asked, (QStringList{u"[SURN] ASC"_s, u"[SURN] ASC"_s, u"[SURN] DESC"_s}));
  EXPECT_EQ(grid.Text(1, 2), u"O'Brien"_s);
}

TEST_F(GridRowsTest, FindFirstMakesTheFirstMatchingRowCurrent) {
  std::vector<int> seen;
  grid.RowChange = [&](int row) { seen.push_back(row); };
  // The comparison ignores case. A match returns true, makes the row current and raises RowChange.
  EXPECT_TRUE(grid.FindFirst(u"SURN = 'MÜLLER'"_s));
  EXPECT_EQ(grid.Row(), 1);
  // A doubled quote inside a literal stands for one quote; bracketed keys and AND with a numeric
  // comparison are accepted.
  EXPECT_TRUE(grid.FindFirst(u"[SURN] = 'O''Brien' AND Gjahr > 1900"_s));
  EXPECT_EQ(grid.Row(), 3);
  // No match returns false and leaves both the current row and RowChange alone, so seen holds only
  // 1 and 3.
  EXPECT_FALSE(grid.FindFirst(u"SURN = 'Mueller'"_s));
  EXPECT_EQ(grid.Row(), 3);
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
  // LIKE and an unknown key both raise dao::Error instead of returning false.
  EXPECT_THROW(grid.FindFirst(u"SURN LIKE 'M*'"_s), dao::Error);
  EXPECT_THROW(grid.FindFirst(u"GIVN = 'x'"_s), dao::Error);
}

TEST_F(GridRowsTest, CellFlagsMoveWithTheirRows) {
  grid.setCellFlag(1, u"SURN"_s, true);  // Müller
  grid.DoSort(u"SURN"_s);
  // Flags belong to records: the ascending sort moves row 1's record to row 2, and its flag moves
  // with it. look shows that the view's cell carries the flag too.
  EXPECT_FALSE(grid.CellFlag(1, 2));
  EXPECT_TRUE(grid.CellFlag(2, 2));
  EXPECT_TRUE(grid.look(2, 2).flag);
}

TEST_F(GridRowsTest, ColumnSettingsReachTheView) {
  grid.Columns(u"Counter"_s).setVisible(false);
  // Widths are in twips. The 600 set next is raised to this minimum of 1500.
  grid.Columns(u"SURN"_s).setMinWidth(1500);
  grid.Columns(u"SURN"_s).setWidth(600);  // never below the least width
  grid.Columns(u"Gjahr"_s).setPosition(1);
  controls::GridHeader& header = grid.header();
  EXPECT_TRUE(header.isSectionHidden(0));
  EXPECT_DOUBLE_EQ(grid.Columns(u"SURN"_s).Width(), 1500);
  // SURN's 1500 twips show as a 100-pixel section, a ratio of 15 to 1.
  EXPECT_EQ(header.sectionSize(1), 100);
  // Positions count from 1 and visual indexes from 0. Moving Gjahr (section 2) to position 1
  // pushes Counter to position 2.
  EXPECT_EQ(header.visualIndex(2), 0);
  EXPECT_EQ(grid.Columns(u"Gjahr"_s).Position(), 1);
  EXPECT_EQ(grid.Columns(u"Counter"_s).Position(), 2);
}

TEST_F(GridRowsTest, TheUsersColumnMoveCanBeRefusedAndResizesAreReported) {
  grid_testing::showAndPaint(form);
  std::vector<std::tuple<int, int>> moves;
  // The handler gets the grid column and its new position, both from 1. Setting cancel undoes the
  // move; here only column 2 is refused.
  grid.ColumnMove = [&](int column, int position, bool& cancel) {
    moves.emplace_back(column, position);
    cancel = column == 2;
  };
  controls::GridHeader& header = grid.header();
  // Section 1 is SURN, and visual index 2 is position 3. The handler refuses column 2, so SURN
  // stays at position 2.
  header.moveSection(1, 2);  // as the user drags SURN to the end
  EXPECT_EQ(grid.Columns(u"SURN"_s).Position(), 2);
  header.moveSection(2, 0);  // Gjahr to the front
  EXPECT_EQ(grid.Columns(u"Gjahr"_s).Position(), 1);
  // Both moves are reported, the refused one included.
  EXPECT_EQ(moves, (std::vector<std::tuple<int, int>>{{2, 3}, {3, 1}}));

  std::vector<std::pair<int, double>> resized;
  grid.ColumnResize = [&](int column, double width) { resized.emplace_back(column, width); };
  header.resizeSection(1, 150);
  // The 150-pixel section is reported and stored as 150 × 15 = 2250 twips.
  EXPECT_EQ(resized, (std::vector<std::pair<int, double>>{{2, 2250}}));
  EXPECT_DOUBLE_EQ(grid.Columns(2).Width(), 2250);
}

TEST_F(GridRowsTest, TheTranslatedTextsAreProperties) {
  // Each of these names must be reachable through hasProperty and writeProperty.
  for (const QString& name : {u"Caption"_s, u"BalloonTip"_s, u"ToolTipIcon"_s, u"ToolTipText"_s,
                              u"ToolTipTitle"_s, u"FontCharset"_s})
    EXPECT_TRUE(grid.hasProperty(name)) << name.toStdString();
  grid.writeProperty(u"Caption"_s, u"gewählte Datensätze"_s);
  EXPECT_EQ(grid.Caption(), u"gewählte Datensätze"_s);
  EXPECT_EQ(grid.typeName(), u"sevGrid"_s);
}

}  // namespace

namespace {

class GridViewMembersTest : public ::testing::Test {
 protected:
  GridViewMembersTest() {
    // Widths are in twips. The form is shown before each test so that the view has real pixel
    // sizes.
    grid.AddColumn(u"Caption"_s, {}, 1000);
    grid.AddColumn(u"Info"_s, u"Info"_s, 600);
    grid.AddItem(u"Verfasser\tAnna Müller"_s);
    grid.AddItem(u"Anmerkung\tErstellt: 16 Dezember 2026 04:00"_s);
    grid_testing::showAndPaint(form);
  }

  // Turns a grid column (from 1) into its header section's width in pixels.
  int pixels(int column) { return grid.header().sectionSize(column - 1); }

  GridForm form;
  controls::Grid& grid = form.Datengrid;
};

TEST_F(GridViewMembersTest, AutoFitTakesTheContentsAndTheRoomToSpare) {
  const int room = grid.view().viewport()->width();
  grid.Columns(u"Info"_s).AutoFit();
  // With room to spare, AutoFit widens Info until both columns fill the viewport exactly.
  EXPECT_EQ(pixels(2), room - pixels(1));  // the columns fill the grid

  // A third 9000-twip column leaves no room to spare, so AutoFit sizes Info to its widest text,
  // plus at most 20 pixels.
  grid.AddColumn(u"Rest"_s, {}, 9000);  // no room to spare: the contents decide
  grid.Columns(u"Info"_s).AutoFit();
  const int text = grid.view().fontMetrics().horizontalAdvance(u"Erstellt: 16 Dezember 2026 04:00"_s);
  EXPECT_GE(pixels(2), text);
  EXPECT_LE(pixels(2), text + 20);
  grid.Columns(u"Info"_s).setMinWidth(9000);
  grid.Columns(u"Info"_s).AutoFit();
  // MinWidth bounds AutoFit from below, so Info keeps its 9000 twips.
  EXPECT_DOUBLE_EQ(grid.Columns(u"Info"_s).Width(), 9000);
}

TEST_F(GridViewMembersTest, HeadersFilterRowAndScrollPosition) {
  controls::GridHeader& header = grid.header();
  grid.setFilterBar(true);
  const int both = header.sizeHint().height();
  // Without column headers the header stays visible for the filter row, which moves to the top, so
  // the header becomes lower.
  grid.setColumnHeaders(false);
  EXPECT_TRUE(header.isVisible());
  EXPECT_EQ(header.filterRect(1).top(), 0);
  EXPECT_LT(header.sizeHint().height(), both);
  grid.setFilterBar(false);
  // With both bands off, the header hides.
  EXPECT_FALSE(header.isVisible());

  // Two 9000-twip columns overflow the view, so the horizontal scroll has range and 120 reads back
  // unchanged.
  grid.Columns(1).setWidth(9000);
  grid.Columns(2).setWidth(9000);
  grid.setHScrollPos(120);
  EXPECT_EQ(grid.HScrollPos(), 120);
}

TEST_F(GridViewMembersTest, DoubleClickAndTheScrollTipAskTheForm) {
  int doubleClicks = 0;
  grid.DblClick = [&] { ++doubleClicks; };
  grid_testing::doubleClickCell(grid, 2, 1);
  // A click followed by a double click gives exactly one DblClick.
  EXPECT_EQ(doubleClicks, 1);

  // 200 more rows give the vertical scroll bar range; each row number is padded to three digits.
  for (int i = 0; i < 200; ++i) grid.AddItem(u"Zeile %1\tText"_s.arg(i, 3, 10, QChar(u'0')));
  std::vector<std::pair<int, int>> asked;
  // ColumnInfo is asked once during the drag, starting from 0 and 0. The column it answers picks
  // the text of the scroll tip.
  grid.ColumnInfo = [&](int& column, int& width) {
    asked.emplace_back(column, width);
    column = 1;
    width = 200;
  };
  QScrollBar* bar = grid.view().verticalScrollBar();
  emit bar->sliderPressed();
  bar->setValue(100);
  emit bar->sliderMoved(100);
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 0}}));
  // rowAt counts from 0, so adding 1 gives the grid row at the top of the viewport.
  const int top = grid.view().rowAt(0) + 1;
  EXPECT_EQ(QToolTip::text(), grid.Text(top, 1));
}

}  // namespace

namespace {

// A number column's format is a number pattern; other values and empty formats show as read.
TEST_F(GridRowsTest, NumberColumnsShowByTheirPattern) {
  // Under "####", zero shows as empty text and 1850 shows as its digits.
  grid.Columns(3).setFormat(u"####"_s);
  grid.setValue(1, 3, 0);
  grid.setValue(2, 3, 1850);
  EXPECT_EQ(grid.Text(1, 3), u""_s);
  EXPECT_EQ(grid.Text(2, 3), u"1850"_s);
  // "000" pads to three digits after the sign, so -7 shows as -007.
  grid.Columns(3).setFormat(u"000"_s);
  grid.setValue(1, 3, -7);
  EXPECT_EQ(grid.Text(1, 3), u"-007"_s);
  // The percent pattern multiplies by 100 and rounds to two decimals: 0.45678 becomes 45.678,
  // shown as 45,68 with a decimal comma.
  grid.Columns(3).setFormat(u"#0.00 %"_s);
  grid.setValue(1, 3, 0.45678);
  EXPECT_EQ(grid.Text(1, 3), u"45,68 %"_s);
  // An empty format shows the value as dao::Value turns it into text.
  grid.Columns(3).setFormat({});
  EXPECT_EQ(grid.Text(1, 3), dao::Value(0.45678).toString());
  // A number pattern has no effect on the text column.
  grid.Columns(2).setFormat(u"000"_s);
  EXPECT_EQ(grid.Text(1, 2), u"Müller"_s);
}

}  // namespace
