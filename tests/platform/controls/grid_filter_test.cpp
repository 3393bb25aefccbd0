// The filter row: typed filters, keys, drop-down lists, right clicks and balloons. The grid
// raises the events and keeps the texts; it queries nothing itself.
#include "grid_test_support.h"
#include "tests/support/qt_printers.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

using namespace Qt::StringLiterals;
using grid_testing::GridForm;

namespace {

// Fixture: a shown grid with a filter row over three columns and three rows. FilterTextChange logs
// the column, the text and the value (or "none"), and FilterChange logs the column, so log shows
// both events in order.
class GridFilterTest : public ::testing::Test {
 protected:
  GridFilterTest() {
    grid.setFilterBar(true);
    grid.AddColumn(u"Counter"_s);
    grid.AddColumn(u"SURN"_s, u"Nachname"_s, 2000);
    grid.AddColumn(u"lebt"_s, {}, 1500);
    grid.AddItem(u"1\tMüller\tja"_s);
    grid.AddItem(u"2\tBerg\tnein"_s);
    grid.AddItem(u"3\tmüller\tja"_s);
    grid.FilterTextChange = [this](int column, const QString& text, const dao::Value& value) {
      log << u"text %1 %2 %3"_s.arg(column).arg(text, value.isNull() ? u"none"_s : value.toString());
    };
    grid.FilterChange = [this](int column) { log << u"change %1"_s.arg(column); };
    grid_testing::showAndPaint(form);
  }

  // A point inside the text part of a column's filter cell.
  QPoint filterText(int column) const {
    // filterRect is in header viewport coordinates. Going 8 pixels in from the left lands on the
    // text and stays clear of the drop-down arrow at the cell's right end.
    const QRect cell = grid.header().filterRect(column);
    return QPoint(cell.left() + 8, cell.center().y());
  }

  // A left click on the text of a filter cell opens its line editor; filterEditor gives that
  // editor, or null if none is open.
  QLineEdit* openEditor(int column) {
    QTest::mouseClick(grid.header().viewport(), Qt::LeftButton, {}, filterText(column));
    return grid.header().filterEditor();
  }

  GridForm form;
  controls::Grid& grid = form.Datengrid;
  QStringList log;
};

TEST_F(GridFilterTest, AFilterTypedInACellRaisesTheEventsWithItsColumn) {
  // Column 2 is SURN. The grid counts as editing while the filter editor is open.
  QLineEdit* editor = openEditor(2);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(grid.Editing());
  QTest::keyClicks(editor, u"Ber*"_s);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_FALSE(grid.Editing());
  EXPECT_EQ(grid.Columns(u"SURN"_s).Filter(), u"Ber*"_s);
  // A typed text has no value of its own, so the value arrives null and is logged as "none".
  EXPECT_EQ(log, (QStringList{u"text 2 Ber* none"_s, u"change 2"_s}));
  EXPECT_EQ(grid.Rows(), 3);  // the rows are the form's business

  editor = openEditor(2);  // the same text again changes nothing
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  // Committing the unchanged text raises neither event, so the log keeps its two lines.
  EXPECT_EQ(log.size(), 2);
}

TEST_F(GridFilterTest, FilterKeyDownSwallowsKeysAndEscapeDiscardsTheTyping) {
  QList<int> codes;
  // FilterKeyDown sees each key code by reference before the editor does, and setting the code to
  // 0 swallows the key. The codes are the upper-case letters even though the typing is lower case.
  grid.FilterKeyDown = [&](int column, int& code) {
    EXPECT_EQ(column, 2);
    codes << code;
    if (code == 'X') code = 0;
    if (code == 27)  // as the forms do when the user confirms: every filter emptied and off
      for (int c = 1; c <= grid.Cols(); ++c) {
        grid.Columns(c).setFilter(QString());
        grid.Columns(c).setFilterShowDisabled(true);
      }
  };
  // A filter set from code raises no events, as the empty log at the end shows.
  grid.Columns(3).setFilter(u"ja"_s);
  QLineEdit* editor = openEditor(2);
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, u"aXb"_s);
  EXPECT_EQ(editor->text(), u"ab"_s);
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_FALSE(grid.Editing());
  // Escape reaches FilterKeyDown as 27 after the letters. The editor closes and its typing is not
  // committed.
  EXPECT_EQ(codes, (QList<int>{'A', 'X', 'B', 27}));
  EXPECT_EQ(grid.Columns(2).Filter(), QString());
  EXPECT_EQ(grid.Columns(3).Filter(), QString());
  EXPECT_TRUE(grid.Columns(3).FilterShowDisabled());
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(GridFilterTest, AChosenListEntryGivesItsTextAndValue) {
  // FilterDropDown lets the form fill the list for a column: a kind, entries of text and value,
  // and a width. Column 3 gets three entries, the last one made only of blanks.
  grid.FilterDropDown = [](int column, int& kind, controls::GridFilterList& list, bool&) {
    if (column != 3) return;
    kind = controls::GridFilterList::kFixed;
    list.AddItem(u"Person lebt"_s, u"ja"_s);
    list.AddItem(u"verstorben"_s, u"nein"_s);
    list.AddItem(u"        "_s);
    list.ListWidth = 1000;
  };
  // Opens the column's list and clicks the given entry, counting from 0, in the popup.
  auto choose = [&](int column, int entry) {
    grid.header().openFilterList(column);
    QTreeWidget* popup = grid.header().filterPopup();
    ASSERT_NE(popup, nullptr);
    QTreeWidgetItem* item = popup->topLevelItem(entry);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualItemRect(item).center());
  };
  // Entry 1 is "verstorben", whose value "nein" is passed along in FilterTextChange.
  choose(3, 1);
  EXPECT_EQ(grid.Columns(3).Filter(), u"verstorben"_s);
  // A column without a list of the form's gets the grid's own: a blank, then each text once.
  grid.header().openFilterList(2);
  QTreeWidget* own = grid.header().filterPopup();
  ASSERT_NE(own, nullptr);
  QStringList texts;
  for (int i = 0; i < own->topLevelItemCount(); ++i) texts << own->topLevelItem(i)->text(0);
  // "Müller" and "müller" both appear, so the grid's own list keeps texts apart by letter case.
  EXPECT_EQ(texts, (QStringList{QString(), u"Berg"_s, u"Müller"_s, u"müller"_s}));
  // The popup is closed here so that choose opens a fresh one.
  own->close();
  choose(2, 1);
  // An entry of the grid's own list passes its text as the value too.
  EXPECT_EQ(log, (QStringList{u"text 3 verstorben nein"_s, u"change 3"_s, u"text 2 Berg Berg"_s,
                              u"change 2"_s}));
}

TEST_F(GridFilterTest, AnOpenListClosesOnEscapeAndOnAnyPressOutsideLeavingTheFilter) {
  // Each case opens column 2's list and closes it in its own way. Afterwards the popup must be
  // deleted, no popup may be active and a click on the button must get through; the filter "Berg"
  // stays untouched and no events are raised.
  grid.Columns(2).setFilter(u"Berg"_s);
  QPushButton beenden(u"Beenden"_s, &form);
  beenden.setGeometry(10, form.height() - 30, 90, 24);
  beenden.show();
  int beendet = 0;
  QObject::connect(&beenden, &QPushButton::clicked, [&] { ++beendet; });
  controls::GridHeader& header = grid.header();
  const QRect cell = header.filterRect(2);
  // The arrow's centre lies half a cell height in from the right edge. It is mapped to form
  // coordinates because pressAt sends its events through the window.
  const QPoint arrow = header.viewport()->mapTo(&form, QPoint(cell.right() - cell.height() / 2, cell.center().y()));
  // Clicks go through the window, as the window system delivers them, so that an open list
  // sees them first; what the press sets going (the list closing) runs before the release.
  const auto pressAt = [&](const QPoint& pos) {
    QTest::mousePress(form.windowHandle(), Qt::LeftButton, {}, pos);
    QCoreApplication::processEvents();
    QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, pos);
  };
  const struct {
    const char* how;
    std::function<void(QTreeWidget&)> close;
  } cases[] = {
      {"Escape", [](QTreeWidget& popup) { QTest::keyClick(&popup, Qt::Key_Escape); }},
      // Whether the closing press goes on to the button is the window system's business.
      {"a press on another button", [&](QTreeWidget&) { pressAt(beenden.geometry().center()); }},
      {"a press on the arrow that opened it", [&](QTreeWidget&) { pressAt(arrow); }},
      {"a press on a row of the grid beside the list", [&](QTreeWidget&) {
         pressAt(grid.view().viewport()->mapTo(&form, grid_testing::cellCentre(grid, 3, 1)));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    header.openFilterList(2);
    // The QPointer turns null once the popup is deleted, which the check after the deferred
    // deletes relies on.
    QPointer<QTreeWidget> popup = header.filterPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    c.close(*popup);
    QCoreApplication::processEvents();
    // An object scheduled for deletion goes only when DeferredDelete events are sent, so they are
    // sent before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull());
    EXPECT_EQ(header.filterPopup(), nullptr);  // the arrow did not open it again
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    const int before = beendet;
    pressAt(beenden.geometry().center());  // the window is not held afterwards
    EXPECT_EQ(beendet, before + 1);
  }
  EXPECT_EQ(grid.Columns(2).Filter(), u"Berg"_s);
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(GridFilterTest, RightClicksAndBalloonsOfCaptionsAndFilterCells) {
  std::vector<std::pair<int, int>> clicks;
  // HeaderRightClick receives the column and the mouse button, and both a caption and a filter
  // cell report 2 for the right button.
  grid.HeaderRightClick = [&](int column, int button) { clicks.emplace_back(column, button); };
  controls::GridHeader& header = grid.header();
  // Header section 1 is grid column 2, as the {2, 2} entry shows. y = 4 falls in the caption,
  // above the filter row.
  const int x = header.sectionViewportPosition(1) + 10;
  QTest::mouseClick(header.viewport(), Qt::RightButton, {}, QPoint(x, 4));
  QTest::mouseClick(header.viewport(), Qt::RightButton, {}, filterText(3));
  EXPECT_EQ(clicks, (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}}));

  QStringList asked;
  // HeaderToolTip receives the caption as text, plus show, title and icon by reference, and may
  // replace them. show comes in as 1 for a caption, while FilterToolTip for column 2 gets 0.
  grid.HeaderToolTip = [&](int column, QString& text, bool& show, QString& title, int& icon) {
    asked << u"header %1 %2 %3"_s.arg(column).arg(text).arg(show);
    title = u"Nachnamen"_s;
    text = u"der Personen"_s;
    icon = 1;
  };
  grid.FilterToolTip = [&](int column, QString&, bool& show, QString&, int&) {
    asked << u"filter %1 %2"_s.arg(column).arg(show);
  };
  auto hover = [&](const QPoint& pos) {
    // A ToolTip help event sent to the viewport stands in for hovering and carries both the local
    // and the global position.
    QHelpEvent help(QEvent::ToolTip, pos, header.viewport()->mapToGlobal(pos));
    QApplication::sendEvent(header.viewport(), &help);
  };
  hover(QPoint(x, 4));
  hover(filterText(2));
  EXPECT_EQ(asked, (QStringList{u"header 2 Nachname 1"_s, u"filter 2 0"_s}));
}

}  // namespace
