// The filter rows of the wizard's grids on the kit's sample family: the persons follow their
// filters at once, a right click switches one off and on, Escape asks before it drops them
// all, a place chosen from its list filters by its key, and the linked data's routine keeps
// the rows with `Marker` set.
#include "database/datenbankmodul_50.h"
#include "platform/controls/grid/grid_header.h"
#include "platform/dao/recordset.h"
#include "platform/forms/dialogs.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Bound to grid 0 and also stored as its Grundabfrage, with the same columns that the person list
// binds.
const QString kPersonen =
    u"SELECT Counter, Druck, Geschlecht, lebt, NPFX, GIVN, SPFX, SURN, NFSX, TITL, Bild, ca1, Gdatum, Gsort, "
    "Gjahr, Gort, ca2, Sdatum, Sjahr, Ssort, SOrt, status, ORT, Religion, Notiz FROM Daten"_s;
// Gives the event grid the listentext and art columns that the filter tests use.
const QString kEreignisse =
    u"SELECT Counter, Druck, art, ca, vsort, vdatum, bsort, bdatum, listentext, Bild, Ort, status FROM Ereignis"_s;

class Filter : public wizard_test::Wizard {
 protected:
  // The wizard on page 2 with every source person in grid 0, bound as the person list binds.
  Auswahl& starten_mit_Personen() {
    Auswahl& form = starten();
    // The first layout is waited for before the page changes and the grid is bound.
    ersteAnordnungAbwarten(form);
    form.sevWizard->setCurrentPage(2);
    form.Grundabfrage[0] = kPersonen;
    binden(form.Datengrid[0], kPersonen);
    return form;
  }
  static void binden(controls::Grid& grid, const QString& abfrage) {
    dao::Recordset zeilen = Datenbankmodul_50::aktuelleDatenbank.openRecordset(abfrage);
    // The grid is handed the recordset, and this recordset is closed right after.
    grid.setRecordset(zeilen);
    zeilen.close();
  }
  // The column is 1-based and header sections are 0-based, hence the -1. The click lands
  // mid-section, 5 pixels down into the header.
  static void rechtsklick(controls::Grid& grid, int spalte) {
    controls::GridHeader& kopf = grid.header();
    const QPoint punkt(kopf.sectionViewportPosition(spalte - 1) + kopf.sectionSize(spalte - 1) / 2, 5);
    QTest::mousePress(kopf.viewport(), Qt::RightButton, {}, punkt);
    QTest::mouseRelease(kopf.viewport(), Qt::RightButton, {}, punkt);
  }
  // Opens the filter cell of the column named by the key and types into it. The result is null
  // when no editor opened, which is why callers assert on it first.
  static QLineEdit* tippen(controls::Grid& grid, const QString& schluessel, const QString& text) {
    grid.header().openFilterEditor(grid.GetCol(schluessel));
    QLineEdit* editor = grid.header().filterEditor();
    if (editor != nullptr) editor->setText(text);
    return editor;
  }
};

TEST_F(Filter, PersonsFollowTheirFiltersAndARightClickSwitchesOneOffAndOn) {
  Auswahl& form = starten_mit_Personen();
  controls::Grid& personen = form.Datengrid[0];
  ASSERT_EQ(personen.Rows(), 12);
  QLineEdit* editor = tippen(personen, u"SURN"_s, u"Br*"_s);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(personen.Rows(), 7);
  EXPECT_EQ(personen.Row(), 1);

  // Switching SURN's filter off brings back all 12 rows; switching it on again gives the 7
  // matches.
  const int surn = personen.GetCol(u"SURN"_s);
  rechtsklick(personen, surn);
  EXPECT_TRUE(personen.Columns(surn).FilterShowDisabled());
  EXPECT_EQ(personen.Rows(), 12);
  rechtsklick(personen, surn);
  EXPECT_FALSE(personen.Columns(surn).FilterShowDisabled());
  EXPECT_EQ(personen.Rows(), 7);

  // A column without filter text, and any column while a filter cell is edited, stay.
  rechtsklick(personen, personen.GetCol(u"GIVN"_s));
  EXPECT_FALSE(personen.Columns(u"GIVN"_s).FilterShowDisabled());
  ASSERT_NE(tippen(personen, u"GIVN"_s, u"Karl*"_s), nullptr);
  ASSERT_TRUE(personen.Editing());
  // The handler is called directly while GIVN's filter cell is edited, and SURN's filter must stay
  // on.
  form.Datengrid_HeaderRightClick(0, surn, 2);
  EXPECT_FALSE(personen.Columns(surn).FilterShowDisabled());
}

TEST_F(Filter, OtherGridsOnlySwitchTheirFilter) {
  Auswahl& form = starten_mit_Personen();
  controls::Grid& ereignisse = form.Datengrid[3];
  binden(ereignisse, kEreignisse);
  const int zeilen = ereignisse.Rows();
  ASSERT_GT(zeilen, 1);
  ereignisse.Columns(u"listentext"_s).setFilter(u"nichts*"_s);
  // Outside grid 0 the right click only marks the filter as off; the row count stays.
  form.Datengrid_HeaderRightClick(3, ereignisse.GetCol(u"listentext"_s), 2);
  EXPECT_TRUE(ereignisse.Columns(u"listentext"_s).FilterShowDisabled());
  EXPECT_EQ(ereignisse.Rows(), zeilen);
  // A filter change on grid 3 refilters nothing either.
  form.Datengrid_FilterChange(3, 1);
  EXPECT_EQ(ereignisse.Rows(), zeilen);
}

TEST_F(Filter, EscapeAsksFirstAndYesDropsEveryFilterWhileTheRowsStay) {
  Auswahl& form = starten_mit_Personen();
  controls::Grid& personen = form.Datengrid[0];
  personen.Columns(u"GIVN"_s).setFilter(u"Karl*"_s);
  QLineEdit* editor = tippen(personen, u"SURN"_s, u"Br*"_s);
  ASSERT_NE(editor, nullptr);
  // GIVN "Karl*" and SURN "Br*" together leave a single row.
  QTest::keyClick(editor, Qt::Key_Return);
  ASSERT_EQ(personen.Rows(), 1);

  editor = tippen(personen, u"SURN"_s, u"Br*"_s);
  ASSERT_NE(editor, nullptr);
  // The first Escape is answered No. It must ask once, with Yes/No and default button 2, and leave
  // both the editor and GIVN's filter untouched.
  dialogs.answerMessageBox(forms::kNo);
  QTest::keyClick(editor, Qt::Key_Escape);
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  EXPECT_EQ(dialogs.messageBoxes[0].prompt, u"Filterbearbeitung wirklich abbrechen?"_s);
  EXPECT_EQ(dialogs.messageBoxes[0].buttons, forms::MsgButtons::YesNo);
  EXPECT_EQ(dialogs.messageBoxes[0].defaultButton, 2);
  EXPECT_EQ(personen.header().filterEditor(), editor);  // the key had no effect
  EXPECT_EQ(personen.Columns(u"GIVN"_s).Filter(), u"Karl*"_s);

  dialogs.answerMessageBox(forms::kYes);
  QTest::keyClick(editor, Qt::Key_Escape);
  EXPECT_EQ(personen.header().filterEditor(), nullptr);
  // After Yes, every column has an empty filter text and is marked off.
  for (int i = 1; i <= personen.Cols(); ++i) {
    EXPECT_EQ(personen.Columns(i).Filter(), QString());
    EXPECT_TRUE(personen.Columns(i).FilterShowDisabled());
  }
  EXPECT_EQ(personen.Rows(), 1);  // until the next filter change
}

TEST_F(Filter, APlaceChosenFromItsListFiltersByItsKey) {
  Auswahl& form = starten_mit_Personen();
  controls::Grid& personen = form.Datengrid[0];
  const int gort = personen.GetCol(u"GOrt"_s);
  personen.header().openFilterList(gort);
  QTreeWidget* liste = personen.header().filterPopup();
  ASSERT_NE(liste, nullptr);
  // The search looks in column 1 of the popup list, where the place names are.
  const auto ulm = liste->findItems(u"Ulm"_s, Qt::MatchExactly, 1);
  ASSERT_EQ(ulm.size(), 1);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(ulm[0]).center());
  EXPECT_EQ(personen.Columns(gort).Filter(), u"Ulm"_s);
  // Choosing from the list puts the name into the filter text and the place's key "3" into Tag;
  // five persons match.
  EXPECT_EQ(personen.Columns(gort).Tag(), u"3"_s);
  EXPECT_EQ(personen.Rows(), 5);

  QLineEdit* editor = tippen(personen, u"GOrt"_s, u"Ul"_s);
  ASSERT_NE(editor, nullptr);
  QTest::keyClick(editor, Qt::Key_Return);  // a typed place finds nobody, without a message
  EXPECT_EQ(personen.Rows(), 0);

  QString text, titel;
  bool zeigen = false;
  int symbol = 0;
  // Even with no persons found, the header's tooltip for the column is still produced under the
  // "Auto-Filter" title.
  personen.FilterToolTip(gort, text, zeigen, titel, symbol);
  EXPECT_EQ(titel, u"Auto-Filter"_s);
  EXPECT_TRUE(zeigen);
}

TEST_F(Filter, TheLinkedDataKeepsTheMarkedRowsAndItsCurrentRow) {
  Auswahl& form = starten_mit_Personen();
  const dao::Database& quelle = Datenbankmodul_50::aktuelleDatenbank;
  quelle.execute(u"UPDATE Ereignis SET Marker = 0"_s);
  // Only events 1 to 3 have Marker set (-1); every other event is 0.
  quelle.execute(u"UPDATE Ereignis SET Marker = -1 WHERE Counter IN (1, 2, 3)"_s);
  controls::Grid& ereignisse = form.Datengrid[3];
  binden(ereignisse, kEreignisse);
  form.Grundabfrage[3] = kEreignisse;
  ereignisse.setRow(2);
  QList<int> zeilenwechsel;
  ereignisse.RowChange = [&](int zeile) { zeilenwechsel << zeile; };

  // SetFilter2 keeps just the three marked rows, leaves row 2 current and raises no RowChange.
  form.SetFilter2(ereignisse, kEreignisse, quelle, false, false);
  EXPECT_EQ(ereignisse.Rows(), 3);
  EXPECT_EQ(ereignisse.Row(), 2);  // not moved to the first row
  EXPECT_TRUE(zeilenwechsel.isEmpty());

  const QString art = ereignisse.Text(1, u"art"_s);
  ereignisse.Columns(u"art"_s).setFilter(u"irgendein Text"_s);
  // With a type in Tag, every remaining row has that art whatever the filter text says, and the
  // column shows image 1.
  ereignisse.Columns(u"art"_s).setTag(art);  // the type chosen from the list
  form.SetFilter2(ereignisse, kEreignisse, quelle, false, false);
  ASSERT_GE(ereignisse.Rows(), 1);
  for (int zeile = 1; zeile <= ereignisse.Rows(); ++zeile) EXPECT_EQ(ereignisse.Text(zeile, u"art"_s), art);
  EXPECT_EQ(ereignisse.Columns(u"art"_s).Image(), 1);
}

}  // namespace
