// Grids bound to recordsets of a small database: copied rows and fields, rebinding, the
// current row, and cells written back through the database after the recordset was closed.
#include "grid_test_support.h"
#include "platform/forms/program.h"
#include "tests/platform/dao/dao_test_support.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QLineEdit>

using namespace Qt::StringLiterals;
using dao::FieldType;
using grid_testing::GridForm;

namespace {

// SetUp creates Beispiel.KV5 with a Daten table of three persons, and the grid is the one on a
// GridForm. The tests bind queries and then check the grid against the table.
class GridBindingTest : public dao_test::DaoTest {
 protected:
  void SetUp() override {
    db = create(u"Beispiel.KV5"_s);
    // SURN and GIVN hold at most 20 characters, which the failing write relies on. The index on
    // Counter is the one that refuses a duplicate key below.
    addTable(db, u"Daten"_s,
             {{u"Counter"_s, FieldType::Currency}, {u"Druck"_s, FieldType::Boolean},
              {u"SURN"_s, FieldType::Text, 20}, {u"GIVN"_s, FieldType::Text, 20}},
             {{u"Counter"_s, {u"Counter"_s}, true, true}});
    // The Counters are 10, 12 and 20. Only 20 has Druck true.
    db.execute(u"INSERT INTO Daten VALUES (10, False, 'Müller', 'Anna')"_s);
    db.execute(u"INSERT INTO Daten VALUES (12, False, 'Berg', 'Hans')"_s);
    db.execute(u"INSERT INTO Daten VALUES (20, True, 'Mahler', 'Eva')"_s);
  }

  // Binds the query and closes its recordset, as the forms do.
  void bind(const QString& sql) {
    dao::Recordset rs = db.openRecordset(sql);
    grid.setRecordset(rs);
    // From here on, every read and write goes through the grid's copy of the rows and through the
    // database, not the recordset.
    rs.close();
  }

  // How an error that no handler catches would end the program; its message is answered.
  struct UncaughtErrors {
    // Each message box the uncaught error shows is answered with OK, so the test never waits on a
    // dialog.
    UncaughtErrors() { dialogs.answerMessageBox(forms::kOK); }
    ~UncaughtErrors() { forms::setEndHandler(before); }
    int ended = -1;
    // Members are built in declaration order. The end handler is swapped before dialogs exists,
    // and ended stays -1 unless an uncaught error calls the handler with its status.
    forms::EndHandler before = forms::setEndHandler([this](int status) { ended = status; });
    testing_support::ScriptedDialogs dialogs;
  };

  void editShown() {
    grid.setAllowEdit(true);
    grid_testing::showAndPaint(form);
  }

  // Types a text into a cell and ends the edit with Enter.
  void type(int row, int column, const QString& text) {
    // EditCell opens an in-place editor that takes the focus, so the editor is found as the
    // focused QLineEdit.
    ASSERT_TRUE(grid.EditCell(row, column));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // The old text is selected first, so the typed text replaces it instead of being added to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // Enter ends the edit. processEvents lets the write and the events it raises finish before the
    // test checks the table.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
  }

  QString columnLook(const QString& key) {
    controls::GridColumn c = grid.Columns(key);
    // Joins caption, width, visibility, position and filter into one string, so a whole column
    // compares at once. A fresh Counter column gives " 1200 1 1 ": empty caption, width 1200,
    // visible, position 1, no filter.
    return u"%1 %2 %3 %4 %5"_s.arg(c.Caption()).arg(c.Width()).arg(c.Visible()).arg(c.Position()).arg(c.Filter());
  }

  dao::Database db;
  GridForm form;
  controls::Grid& grid = form.Datengrid;
};

const QString kPersons = u"SELECT Counter, Druck, SURN FROM Daten ORDER BY Counter"_s;

// Rows and grid columns are 1-based, Fields() is 0-based, and field names are matched without
// regard to case, as "surn" shows.
TEST_F(GridBindingTest, RowsAndFieldsAreCopiedAndOutliveTheRecordset) {
  bind(kPersons);
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cols(), 3);
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Value(1, u"surn"_s).toString(), u"Müller"_s);
  EXPECT_EQ(grid.Text(3, u"Counter"_s), u"20"_s);
  EXPECT_TRUE(grid.Value(3, u"Druck"_s).toBool());
  EXPECT_EQ(grid.Fields()[2].Name, u"SURN"_s);
  EXPECT_EQ(grid.Fields()[2].SourceTable, u"Daten"_s);
  EXPECT_EQ(grid.Columns(u"Counter"_s).DataType(), controls::kGridNumber);
  EXPECT_EQ(grid.Columns(u"Druck"_s).DataType(), controls::kGridBoolean);
  EXPECT_EQ(grid.Columns(u"SURN"_s).DataType(), controls::kGridText);
  // DoSort orders the copied rows by SURN, so "Berg" moves to row 1. Column 3 is SURN.
  grid.DoSort(u"SURN"_s);
  EXPECT_EQ(grid.Text(1, 3), u"Berg"_s);
}

TEST_F(GridBindingTest, RebindingTheSameFieldsKeepsColumnSettingsFilterTextsAndSortOrder) {
  bind(kPersons);
  grid.Columns(u"SURN"_s).setCaption(u"Nachname"_s);
  grid.Columns(u"SURN"_s).setWidth(2500);
  grid.Columns(u"SURN"_s).setFilter(u"M*"_s);
  grid.Columns(u"Counter"_s).setVisible(false);
  grid.Columns(u"Druck"_s).setPosition(3);
  grid.DoSort(u"[SURN] DESC"_s);
  const QString surn = columnLook(u"SURN"_s), counter = columnLook(u"Counter"_s);

  // The same fields, in another letter case and fewer rows.
  bind(u"SELECT counter, druck, surn FROM Daten WHERE SURN LIKE 'M*'"_s);
  EXPECT_EQ(grid.Rows(), 2);
  EXPECT_EQ(columnLook(u"SURN"_s), surn);
  EXPECT_EQ(columnLook(u"Counter"_s), counter);
  EXPECT_EQ(grid.Columns(u"Druck"_s).Position(), 3);
  EXPECT_EQ(grid.SortOrder(), u"[SURN] DESC"_s);
  // With the kept descending sort, "Müller" comes before "Mahler".
  EXPECT_EQ(grid.Text(1, u"SURN"_s), u"Müller"_s);

  // The filter routines restore the horizontal scroll position after the new rows are bound.
  grid_testing::showAndPaint(form);
  // The wide column makes the grid wider than the form, so there is room to scroll 200 across.
  grid.Columns(u"SURN"_s).setWidth(20000);
  grid.setHScrollPos(200);
  const int scrolled = grid.HScrollPos();
  bind(u"SELECT counter, druck, surn FROM Daten"_s);
  grid.setHScrollPos(scrolled);
  EXPECT_EQ(grid.HScrollPos(), 200);

  bind(u"SELECT Counter, GIVN FROM Daten"_s);  // other fields: columns made afresh
  EXPECT_EQ(grid.Cols(), 2);
  // The fresh column has lost its hidden state, and the sort order is cleared.
  EXPECT_EQ(columnLook(u"Counter"_s), u" 1200 1 1 "_s);
  EXPECT_EQ(grid.SortOrder(), QString());
}

// The first bind sets row 1 silently and setRow(3) raises 3. Shrinking to one row moves to row 1
// without an event. The first empty bind raises 0, and the second raises nothing, so the list is
// {3, 0}.
TEST_F(GridBindingTest, ABindLeavingNoRowsRaisesRowChangeZeroOnlyWhenARowWasCurrent) {
  std::vector<int> seen;
  grid.RowChange = [&](int row) { seen.push_back(row); };
  bind(kPersons);
  EXPECT_TRUE(seen.empty());
  grid.setRow(3);
  bind(u"SELECT Counter, Druck, SURN FROM Daten WHERE SURN = 'Berg'"_s);  // the row number shrinks
  EXPECT_EQ(grid.Row(), 1);
  bind(u"SELECT Counter, Druck, SURN FROM Daten WHERE Counter = 0"_s);
  EXPECT_EQ(grid.Row(), 0);
  bind(u"SELECT Counter, Druck, SURN FROM Daten WHERE Counter = 0"_s);
  EXPECT_EQ(seen, (std::vector<int>{3, 0}));
}

TEST_F(GridBindingTest, TheBoundDatabaseIsTheOneTheRowsCameFromUntilTheColumnsAreCleared) {
  EXPECT_FALSE(grid.BoundDatabase().isValid());
  bind(kPersons);
  EXPECT_TRUE(grid.BoundDatabase() == db);
  const QString path = db.name();
  db.close();
  db = dao::engine().defaultWorkspace().openDatabase(path);
  EXPECT_FALSE(grid.BoundDatabase().isValid());  // the file open again is another database
  bind(kPersons);
  EXPECT_TRUE(grid.BoundDatabase() == db);
  // ClearColumns also drops the bound database.
  grid.ClearColumns();
  EXPECT_FALSE(grid.BoundDatabase().isValid());
}

TEST_F(GridBindingTest, ATickEditedAfterTheRecordsetWasClosedIsInTheTable) {
  bind(kPersons);
  grid.setAllowEdit(true);
  // Every column but 2, the Druck tick, refuses editing.
  grid.BeforeEdit = [](int, int column, bool& cancel) { cancel = column != 2; };
  QStringList stored;
  // Reading the table inside AfterUpdate shows whether the write happened before the event was
  // raised.
  grid.AfterUpdate = [&](int, int) { stored = rows(db, u"SELECT Druck FROM Daten WHERE Counter = 12"_s); };
  grid_testing::showAndPaint(form);
  // Row 2 is Counter 12, "Berg", in Counter order. One click turns its tick from False to True.
  grid_testing::clickCell(grid, 2, 2);
  EXPECT_EQ(stored, QStringList{u"True"_s});  // written before AfterUpdate
  EXPECT_EQ(rows(db, u"SELECT Counter FROM Daten WHERE Druck = True ORDER BY Counter"_s),
            (QStringList{u"12"_s, u"20"_s}));
}

TEST_F(GridBindingTest, AFailingWriteRestoresTheCellAndRaisesTheError) {
  // Ruf is computed from GIVN, so it has no table column to write into.
  bind(u"SELECT Counter, SURN, GIVN & '!' AS Ruf FROM Daten ORDER BY Counter"_s);
  UncaughtErrors uncaught;
  editShown();
  type(1, 2, u"Schwarzenberg-Hohenlohe"_s);  // longer than the field's 20 characters
  // No handler catches the error, so the end handler gets kUncaughtErrorStatus and one message box
  // shows error number 3163.
  EXPECT_EQ(uncaught.ended, forms::kUncaughtErrorStatus);
  ASSERT_EQ(uncaught.dialogs.messageBoxes.size(), 1u);
  EXPECT_TRUE(uncaught.dialogs.messageBoxes[0].prompt.contains(u"3163"_s)) << uncaught.dialogs.messageBoxes[0].prompt.toStdString();
  // The cell goes back to the old text and the table keeps it.
  EXPECT_EQ(grid.Text(1, 2), u"Müller"_s);
  EXPECT_EQ(rows(db, u"SELECT SURN FROM Daten WHERE Counter = 10"_s), QStringList{u"Müller"_s});

  type(1, 3, u"Anni"_s);  // a computed field is the grid's own
  EXPECT_EQ(grid.Text(1, 3), u"Anni"_s);
}

TEST_F(GridBindingTest, AnEditedKeyLandsInItsOwnRowOrIsRefusedByTheUniqueIndex) {
  bind(u"SELECT Counter, SURN FROM Daten ORDER BY Counter"_s);
  UncaughtErrors uncaught;
  editShown();
  const QString table = u"SELECT Counter & ' ' & SURN FROM Daten ORDER BY Counter"_s;

  // Key 10 becomes 11 in the table, and the next write finds the row by the new key.
  type(1, 1, u"11"_s);
  EXPECT_EQ(rows(db, table), (QStringList{u"11 Müller"_s, u"12 Berg"_s, u"20 Mahler"_s}));
  type(1, 2, u"Moeller"_s);  // the row is found by its new key
  EXPECT_EQ(rows(db, u"SELECT SURN FROM Daten WHERE Counter = 11"_s), QStringList{u"Moeller"_s});
  EXPECT_EQ(uncaught.ended, -1);

  // 12 already exists, so the index refuses it with 3022. The cell returns to 11 and the table is
  // unchanged.
  type(1, 1, u"12"_s);
  EXPECT_EQ(uncaught.ended, forms::kUncaughtErrorStatus);
  ASSERT_EQ(uncaught.dialogs.messageBoxes.size(), 1u);
  EXPECT_TRUE(uncaught.dialogs.messageBoxes[0].prompt.contains(u"3022"_s)) << uncaught.dialogs.messageBoxes[0].prompt.toStdString();
  EXPECT_EQ(grid.Text(1, 1), u"11"_s);
  EXPECT_EQ(rows(db, table), (QStringList{u"11 Moeller"_s, u"12 Berg"_s, u"20 Mahler"_s}));
}

TEST_F(GridBindingTest, AQueryListCopiesItsRowsAndGivesTheChosenValue) {
  bind(kPersons);
  grid.setFilterBar(true);
  // The handler copies its own recordset into the list and closes it. ValueColumn 1 is Counter and
  // ShownColumn 2 is SURN, and width 0 hides Counter, which is popup column 0.
  grid.FilterDropDown = [&](int, int& kind, controls::GridFilterList& list, bool& handled) {
    dao::Recordset rs = db.openRecordset(u"SELECT Counter, SURN FROM Daten ORDER BY SURN"_s);
    list.setRecordset(rs);
    rs.close();
    kind = controls::GridFilterList::kQuery;
    list.ValueColumn = 1;
    list.ShownColumn = 2;
    list.setColumnWidth(1, 0);
    handled = true;
  };
  dao::Value chosen;
  grid.FilterTextChange = [&](int, const QString&, const dao::Value& value) { chosen = value; };
  grid_testing::showAndPaint(form);
  grid.header().openFilterList(3);
  QTreeWidget* popup = grid.header().filterPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isColumnHidden(0));
  ASSERT_EQ(popup->topLevelItemCount(), 3);
  // The list keeps the query's order by SURN: Berg, Mahler, Müller.
  EXPECT_EQ(popup->topLevelItem(0)->text(1), u"Berg"_s);
  // Clicking the third row puts the shown text "Müller" into the filter, and FilterTextChange
  // carries its value column, Counter 10.
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                    popup->visualItemRect(popup->topLevelItem(2)).center());
  EXPECT_EQ(grid.Columns(3).Filter(), u"Müller"_s);
  EXPECT_EQ(chosen.toInt(), 10);
}

}  // namespace
