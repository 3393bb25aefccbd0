// The filter row's user actions: the right click that switches a filter, Escape that drops
// them all, and a new filter text with the key of a chosen list entry. The last test wires
// a grid as the forms do and chooses a place from the drop-down list.
#include "database/datenbankmodul_50.h"
#include "platform/controls/grid/grid.h"
#include "platform/controls/grid/grid_header.h"
#include "platform/dao/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "presentation/allgemeinemodule_filter.h"
#include "presentation/filterzeile.h"
#include "presentation/spaltenanzeige_filter.h"
#include "tests/presentation/host_fixture.h"
#include "tests/support/qt_printers.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

using presentation_test::GridForm;

// The grid is 1-based: column 1 SURN starts with "Mü*", column 2 GIVN with "Anna", and columns 3
// GOrt and 4 Vorkommen with no filter.
class Filterzeilentest : public presentation_test::HostFixture {
 protected:
  Filterzeilentest() {
    grid.setFilterBar(true);
    for (const QString& key : {u"SURN"_s, u"GIVN"_s, u"GOrt"_s, u"Vorkommen"_s}) grid.AddColumn(key, key, 2000);
    grid.Columns(u"SURN"_s).setFilter(u"Mü*"_s);
    grid.Columns(u"GIVN"_s).setFilter(u"Anna"_s);
  }

  GridForm form;
  // grid is bound to form.Datengrid, so form must be declared, and therefore constructed, first.
  controls::Grid& grid = form.Datengrid;
};

// Button 2 toggles a column that has filter text, and the text survives being switched off and on.
// A column without text, button 1, or a cell being edited gives false and changes nothing.
TEST_F(Filterzeilentest, ARightClickSwitchesAFilterWithTextOnAndOff) {
  EXPECT_TRUE(Filterzeile::Filter_umschalten(grid, 1, 2));
  EXPECT_TRUE(grid.Columns(1).FilterShowDisabled());
  EXPECT_FALSE(grid.Columns(1).FilterActive());
  EXPECT_TRUE(Filterzeile::Filter_umschalten(grid, 1, 2));
  EXPECT_FALSE(grid.Columns(1).FilterShowDisabled());
  EXPECT_TRUE(grid.Columns(1).FilterActive());
  EXPECT_EQ(grid.Columns(1).Filter(), u"Mü*"_s);

  EXPECT_FALSE(Filterzeile::Filter_umschalten(grid, 3, 2));  // no text
  EXPECT_FALSE(grid.Columns(3).FilterShowDisabled());
  EXPECT_FALSE(Filterzeile::Filter_umschalten(grid, 1, 1));  // not the right button
  EXPECT_FALSE(grid.Columns(1).FilterShowDisabled());

  // The form is shown so that a real filter editor can open on column 2 and make Editing true
  // during the next click.
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  grid.header().openFilterEditor(2);
  ASSERT_TRUE(grid.Editing());
  EXPECT_FALSE(Filterzeile::Filter_umschalten(grid, 1, 2));  // not while a cell is edited
  EXPECT_FALSE(grid.Columns(1).FilterShowDisabled());
}

// The key is passed by reference. Any key other than 27 passes unchanged and no question is asked.
// For 27 a Yes/No question is asked with 2 as default button. No sets the key to 0 and keeps every
// filter. Yes leaves 27, then clears and switches off every column.
TEST_F(Filterzeilentest, EscapeAsksAndNoKeepsEveryFilter) {
  int taste = 'A';
  Filterzeile::Escape_pruefen(grid, taste);  // other keys ask nothing
  EXPECT_EQ(taste, 'A');

  // The answer is queued before the call, because Escape_pruefen asks its question inside the
  // call.
  dialogs.answerMessageBox(forms::kNo);
  taste = 27;
  Filterzeile::Escape_pruefen(grid, taste);
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  const forms::MessageBoxRequest& frage = dialogs.messageBoxes.front();
  EXPECT_EQ(frage.prompt, u"Filterbearbeitung wirklich abbrechen?"_s);
  EXPECT_EQ(frage.buttons, forms::MsgButtons::YesNo);
  EXPECT_EQ(frage.icon, forms::MsgIcon::Question);
  EXPECT_EQ(frage.defaultButton, 2);
  EXPECT_EQ(taste, 0);
  EXPECT_EQ(grid.Columns(1).Filter(), u"Mü*"_s);
  EXPECT_FALSE(grid.Columns(1).FilterShowDisabled());

  dialogs.answerMessageBox(forms::kYes);
  taste = 27;
  Filterzeile::Escape_pruefen(grid, taste);
  EXPECT_EQ(taste, 27);
  // Columns are numbered from 1 up to Cols().
  for (int i = 1; i <= grid.Cols(); ++i) {
    EXPECT_EQ(grid.Columns(i).Filter(), QString());
    EXPECT_TRUE(grid.Columns(i).FilterShowDisabled());
  }
}

// Text switches its column on and an empty text switches it off. On look-up column 3, a chosen key
// goes into the Tag as text, "7". Typed text sets the Tag to "-1", which matches no key. Column 4
// keeps an empty Tag even when a value is passed.
TEST_F(Filterzeilentest, ANewTextSwitchesItsColumnAndLookUpColumnsKeepTheChosenKey) {
  grid.Columns(u"GIVN"_s).setFilterShowDisabled(true);
  Filterzeile::Filtertext_geaendert(grid, 2, u"Anna"_s, {});
  EXPECT_FALSE(grid.Columns(2).FilterShowDisabled());
  EXPECT_TRUE(grid.Columns(2).FilterActive());
  EXPECT_EQ(grid.Columns(2).Tag(), QString());
  Filterzeile::Filtertext_geaendert(grid, 2, QString(), {});
  EXPECT_TRUE(grid.Columns(2).FilterShowDisabled());
  EXPECT_FALSE(grid.Columns(2).FilterActive());

  Filterzeile::Filtertext_geaendert(grid, 3, u"Ulm"_s, dao::Value::fromCurrency(7));
  EXPECT_EQ(grid.Columns(3).Tag(), u"7"_s);
  Filterzeile::Filtertext_geaendert(grid, 3, u"Ul"_s, {});  // typed, not chosen
  EXPECT_EQ(grid.Columns(3).Tag(), u"-1"_s);
  Filterzeile::Filtertext_geaendert(grid, 4, u"G"_s, u"G"_s);  // no query list: no key
  EXPECT_EQ(grid.Columns(4).Tag(), QString());
}

// Places 7 Ulm and 3 Aalen, with persons 1 and 3 born in Ulm. Choosing Ulm should leave those two
// rows, and typing "Ul" should leave none.
TEST_F(Filterzeilentest, AChosenPlaceFiltersByItsKeyAndATypedOneFindsNothing) {
  dao::Database db = Datenbank(u"Orte.KV5"_s, {u"Daten", u"Ort"});
  const auto ort = [](int nummer, const QString& name) {
    return presentation_test::Zeile{{u"Counter"_s, dao::Value::fromCurrency(nummer)}, {u"Name"_s, name}};
  };
  Zeilen(db, u"Ort"_s, {ort(7, u"Ulm"_s), ort(3, u"Aalen"_s)});
  const auto person = [](int nummer, const QString& name, int gort) {
    return presentation_test::Zeile{{u"Counter"_s, dao::Value::fromCurrency(nummer)},
                                    {u"SURN"_s, name},
                                    {u"GOrt"_s, dao::Value::fromCurrency(gort)}};
  };
  Zeilen(db, u"Daten"_s, {person(1, u"Berg"_s, 7), person(2, u"Hahn"_s, 3), person(3, u"Kern"_s, 7)});
  // The fixture's destructor resets aktuelleDatenbank, so setting it here does not reach later
  // tests.
  Datenbankmodul_50::aktuelleDatenbank = db;

  // A grid of its own, wired as the forms wire theirs.
  GridForm personen;
  controls::Grid& liste = personen.Datengrid;
  const QString grundabfrage = u"SELECT Counter, SURN, GOrt FROM Daten"_s;
  dao::Recordset zeilen = db.openRecordset(grundabfrage);
  liste.setRecordset(zeilen);
  zeilen.close();
  liste.setFilterBar(true);
  // The handlers are wired in this chain: the drop-down fills the place list, a text change stores
  // the text and its key, and a filter change rebuilds the query from grundabfrage through
  // SetFilter.
  liste.FilterDropDown = [&](int spalte, int& art, controls::GridFilterList& l, bool& behandelt) {
    Spaltenanzeige::Filterliste_fuellen(liste, spalte, art, l, behandelt);
  };
  liste.FilterTextChange = [&](int spalte, const QString& text, const dao::Value& wert) {
    Filterzeile::Filtertext_geaendert(liste, spalte, text, wert);
  };
  liste.FilterChange = [&](int) { AllgemeineModule::SetFilter(liste, grundabfrage, db, false, false, false); };
  personen.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&personen));

  liste.header().openFilterList(3);
  QTreeWidget* popup = liste.header().filterPopup();
  ASSERT_NE(popup, nullptr);
  // Two places are expected, with Ulm's name in the second entry, text column 1.
  ASSERT_EQ(popup->topLevelItemCount(), 2);
  QTreeWidgetItem* ulm = popup->topLevelItem(1);
  ASSERT_EQ(ulm->text(1), u"Ulm"_s);
  // Clicking Ulm is expected to run the whole chain, so the filter text, the two rows and GOrt 7
  // all show the chosen key.
  QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualItemRect(ulm).center());
  EXPECT_EQ(liste.Columns(3).Filter(), u"Ulm"_s);
  EXPECT_EQ(liste.Rows(), 2);
  EXPECT_EQ(liste.Text(1, u"GOrt"_s), u"7"_s);

  liste.header().openFilterEditor(3);
  QLineEdit* editor = liste.header().filterEditor();
  ASSERT_NE(editor, nullptr);
  editor->setText(u"Ul"_s);
  // Return commits the typed text. With no chosen entry, the Tag becomes -1.
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(liste.Rows(), 0);  // and no message: the scripted dialogs would fail on one

}

}  // namespace
