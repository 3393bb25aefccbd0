// Editing cells of a grid filled from text: BeforeEdit decides, CellChange and AfterUpdate
// follow, ticks toggle.
#include "grid_test_support.h"
#include "platform/forms/program.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using grid_testing::GridForm;

namespace {

// Fixture: a grid of three columns and two rows in which only the column named by allowed may be
// edited. BeforeEdit records each cell it is asked about in asked, and CellChange and AfterUpdate
// append lines to log in the order they are raised.
class GridEditTest : public ::testing::Test {
 protected:
  GridEditTest() {
    grid.AddColumn(u"Counter"_s);
    // The second column holds ticks, so its "True" and "False" texts become booleans that a click
    // toggles.
    grid.AddColumn(u"Druck"_s).setDataType(controls::kGridBoolean);
    grid.AddColumn(u"SURN"_s, {}, 2000);
    grid.AddItem(u"1\tFalse\tMüller"_s);
    grid.AddItem(u"2\tTrue\tBerg"_s);
    grid.setAllowEdit(true);
    grid.BeforeEdit = [this](int row, int column, bool& cancel) {
      asked.emplace_back(row, column);
      // cancel is set for every column except allowed, so with the default of 3 only the SURN
      // column opens an editor.
      cancel = column != allowed;
    };
    grid.CellChange = [this](int row, int column, const QString& text) {
      log << u"change %1 %2 %3"_s.arg(row).arg(column).arg(text);
    };
    grid.AfterUpdate = [this](int row, int column) { log << u"after %1 %2"_s.arg(row).arg(column); };
  }

  // The cell editor is found through the focus, so this gives null when no line editor has focus.
  QLineEdit* editor() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

  GridForm form;
  controls::Grid& grid = form.Datengrid;
  int allowed = 3;
  std::vector<std::pair<int, int>> asked;
  QStringList log;
};

TEST_F(GridEditTest, BeforeEditRefusesOrAllowsEachCell) {
  grid_testing::showAndPaint(form);
  // Column 1 is Counter, which BeforeEdit refuses, so no editor opens.
  grid_testing::doubleClickCell(grid, 1, 1);
  EXPECT_FALSE(grid.Editing());
  grid_testing::doubleClickCell(grid, 1, 3);
  ASSERT_TRUE(grid.Editing());
  ASSERT_NE(editor(), nullptr);
  editor()->selectAll();
  QTest::keyClicks(editor(), u"Meier"_s);
  QTest::keyClick(editor(), Qt::Key_Return);
  QCoreApplication::processEvents();  // the view commits the editor's text after the key
  EXPECT_FALSE(grid.Editing());
  EXPECT_EQ(grid.Text(1, 3), u"Meier"_s);
  // Both double-clicks consult BeforeEdit, the refused one included, and nothing else asks.
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 1}, {1, 3}}));
  // Only the committed edit raises events, and CellChange comes before AfterUpdate.
  EXPECT_EQ(log, (QStringList{u"change 1 3 Meier"_s, u"after 1 3"_s}));
}

TEST_F(GridEditTest, WithoutAllowEditNoCellIsEditedAndNothingIsAsked) {
  // With editing off, BeforeEdit is never consulted, and even a click on the tick column leaves
  // its value False.
  grid.setAllowEdit(false);
  grid_testing::showAndPaint(form);
  grid_testing::doubleClickCell(grid, 1, 3);
  grid_testing::clickCell(grid, 1, 2);
  EXPECT_FALSE(grid.Editing());
  EXPECT_TRUE(asked.empty());
  EXPECT_FALSE(grid.Value(1, 2).toBool());
}

TEST_F(GridEditTest, AClickTogglesATickWhereBeforeEditAllowsIt) {
  grid_testing::showAndPaint(form);
  // look gives what the cell shows: here a tick box, unticked because the text was "False".
  EXPECT_TRUE(grid.look(1, 2).check);
  EXPECT_FALSE(grid.look(1, 2).checked);
  grid_testing::clickCell(grid, 1, 2);  // refused
  EXPECT_FALSE(grid.Value(1, 2).toBool());
  // Opening the tick column makes the next clicks toggle row 1 from False to True and row 2 from
  // True to False.
  allowed = 2;
  grid_testing::clickCell(grid, 1, 2);
  grid_testing::clickCell(grid, 2, 2);
  EXPECT_TRUE(grid.Value(1, 2).toBool());
  EXPECT_FALSE(grid.Value(2, 2).toBool());
  // Each toggle raises CellChange with the new text and then AfterUpdate, just as a typed edit
  // does.
  EXPECT_EQ(log, (QStringList{u"change 1 2 True"_s, u"after 1 2"_s, u"change 2 2 False"_s,
                              u"after 2 2"_s}));
}

TEST_F(GridEditTest, EditCellStartsEditingAsTheUserWould) {
  grid_testing::showAndPaint(form);
  int pressed = 0;
  // KeyPress gets the key code by reference, and Return arrives as 13. The handler opens the SURN
  // cell of the current row through EditCell, which goes through BeforeEdit as a double-click
  // does.
  grid.KeyPress = [&](int& code) {
    pressed = code;
    // The Editing check keeps a Return pressed inside an open editor from starting another edit.
    if (code == 13 && !grid.Editing()) grid.EditCell(grid.Row(), 3);
  };
  grid.setRow(2);
  grid.view().setFocus();
  QTest::keyClick(grid.view().viewport(), Qt::Key_Return);
  EXPECT_EQ(pressed, 13);
  EXPECT_TRUE(grid.Editing());
  // Once allowed is 1, BeforeEdit refuses column 3, so EditCell returns false after Escape has
  // closed the editor.
  allowed = 1;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(grid.EditCell(1, 3));
}

TEST_F(GridEditTest, CommitEditTakesTheEditorsTextAsLeavingTheCellDoes) {
  grid_testing::showAndPaint(form);
  grid.CommitEdit();  // no edit: nothing
  EXPECT_TRUE(log.isEmpty());
  // EditCell returns true when the editor opens. Typing alone raises nothing until the edit is
  // committed.
  ASSERT_TRUE(grid.EditCell(2, 3));
  QTest::keyClicks(editor(), u"Bergmann"_s);
  EXPECT_TRUE(log.isEmpty());
  // CommitEdit writes the editor's text into the cell and raises the same events that Return or
  // leaving the cell would.
  grid.CommitEdit();
  EXPECT_FALSE(grid.Editing());
  EXPECT_EQ(grid.Text(2, 3), u"Bergmann"_s);
  EXPECT_EQ(log, (QStringList{u"change 2 3 Bergmann"_s, u"after 2 3"_s}));
}

TEST_F(GridEditTest, ANumberColumnRefusesTextThatIsNoNumber) {
  // A fourth, numeric column is opened for editing through allowed = 4. A non-number entered there
  // ends in a message box and an uncaught-error end status instead of a change.
  grid.AddColumn(u"Gjahr"_s).setDataType(controls::kGridNumber);
  allowed = 4;
  grid_testing::showAndPaint(form);
  int ended = -1;
  // setEndHandler returns the previous handler, which is put back after the edit.
  const auto before = forms::setEndHandler([&](int status) { ended = status; });
  testing_support::ScriptedDialogs dialogs;
  // The scripted dialogs answer the error's message box with OK, so the test does not wait for a
  // user.
  dialogs.answerMessageBox(forms::kOK);
  ASSERT_TRUE(grid.EditCell(1, 4));
  QTest::keyClicks(editor(), u"achtzehn"_s);
  QTest::keyClick(editor(), Qt::Key_Return);
  QCoreApplication::processEvents();  // the view commits the editor's text after the key
  forms::setEndHandler(before);
  EXPECT_EQ(ended, forms::kUncaughtErrorStatus);
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_TRUE(dialogs.messageBoxes[0].prompt.contains(u"achtzehn"_s));
  // The cell stays null, and neither CellChange nor AfterUpdate is logged.
  EXPECT_TRUE(grid.Value(1, 4).isNull());
  EXPECT_TRUE(log.isEmpty());
}

}  // namespace
