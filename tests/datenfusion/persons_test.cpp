// The record lists of pages 2 and 3 on the kit's sample as source and a copy of it as
// target: binding, saved layouts, the similar records of the current row, and the merge
// choice restored from the key map.
#include "database/datenbankmodul_50.h"
#include "hostkit/host_databases.h"
#include "hostkit/target_sample.h"
#include "platform/dao/engine.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// Fixture for the record lists. It starts the wizard form and makes a copy of the program's sample
// as Ziel.KV5 in the data folder. It opens that copy as the target and adds a second person and an
// event under Counter 57, so the current source row can find two similar target records.
class Listen : public wizard_test::Wizard {
 protected:
  Listen() : form(starten()) {
    const QString ziel = kit.daten + u"/Ziel.KV5"_s;
    // The target is a copy, so the tests can add and delete target rows without touching the
    // program's own sample.
    dao::engine().copyDatabase(kit.programm + u"/Beispiel.KV5"_s, ziel);
    form.Zieldatenbank = dao::engine().defaultWorkspace().openDatabase(ziel);
    // A second Johann Friedrich Brenner born 1820, and a second burial of 5 Nov 1889.
    hostkit::hostTable(form.Zieldatenbank, u"Daten")
        .add({{u"Counter"_s, dao::Value::fromCurrency(57)}, {u"SURN"_s, u"Brenner"_s},
              {u"GIVN"_s, u"Johann Friedrich"_s}, {u"GJahr"_s, dao::Value::fromInteger(1820)},
              {u"SJahr"_s, dao::Value::fromInteger(1889)}});
    // The event has Art 5 and is dated 5 Nov 1889. The page-three test expects it next to the
    // matching event the copy already holds.
    hostkit::hostTable(form.Zieldatenbank, u"Ereignis")
        .add({{u"Counter"_s, dao::Value::fromCurrency(57)}, {u"Art"_s, dao::Value::fromInteger(5)},
              {u"vJahr"_s, dao::Value::fromInteger(1889)}, {u"vMonat"_s, dao::Value::fromByte(11)},
              {u"vTag"_s, dao::Value::fromByte(5)}});
  }

  // Makes the row of that source record current in the grid.
  int waehlen(int grid, int counter) {
    // FindFirst with a "Counter = n" condition moves the current row to that record. EXPECT rather
    // than ASSERT lets the test go on after a miss, and the counter goes into the failure message.
    controls::Grid& liste = form.Datengrid[grid];
    EXPECT_TRUE(liste.FindFirst(u"Counter = "_s + QString::number(counter))) << counter;
    return liste.Row();
  }
  // Grid rows count from 1, and Row() 0 means no current row. In that case 0 is returned instead
  // of reading a cell.
  int counter_der_Zeile(int grid) const {
    const controls::Grid& liste = form.Datengrid[grid];
    return liste.Row() > 0 ? liste.Value(liste.Row(), u"Counter"_s).toInt() : 0;
  }
  // __builtin_LINE() as a default argument takes the caller's line, so SCOPED_TRACE points each
  // failure at the checking line of the test, not at this helper.
  void erwarte_gedrueckt(int knopf, bool gedrueckt, int zeile = __builtin_LINE()) const {
    SCOPED_TRACE(zeile);
    const controls::Command& k = form.verschmelzencmd[knopf];
    EXPECT_EQ(k.Value(), gedrueckt);
    // The caption follows the pressed state: text 1210 when pressed, 1208 when not.
    EXPECT_EQ(k.Caption(), Sprachemodul::Text_holen(gedrueckt ? u"1210 wird verscholzen"_s : u"1208 verschmelzen ?"_s));
    EXPECT_FALSE(k.Picture().isEmpty());
  }
  // counter is pasted as is into the IN list, so it may hold several comma-separated counters. The
  // update runs on the source database, not the target.
  void markieren(const QString& tabelle, const QString& counter) const {
    db::aktuelleDatenbank.execute(u"UPDATE "_s + tabelle + u" SET Marker = True WHERE Counter IN ("_s + counter + u')');
  }

  Auswahl& form;
};

// The source grid is the person list. Its first row is current, and the similar grid holds target
// persons whose surname and given names start with that row's values.
TEST_F(Listen, ThePersonListShowsEverySourcePersonAfterTheMarkedOnesAndItsFirstRowFindsSimilarTargetPersons) {
  form.personenliste_refresh();

  EXPECT_TRUE(form.Grundabfrage[0].startsWith(u"SELECT Counter, Druck, Geschlecht, lebt, NPFX"_s));
  EXPECT_FALSE(form.Grundabfrage[0].contains(u"WHERE"_s));

  const controls::Grid& quelle = form.Datengrid[0];
  const controls::Grid& aehnliche = form.Datengrid[1];
  // The sample holds 12 persons and the base query has no WHERE, so every one of them is listed.
  EXPECT_EQ(quelle.Rows(), 12);
  ASSERT_EQ(quelle.Row(), 1);
  EXPECT_EQ(quelle.Text(1, u"SURN"_s), u"Brenner"_s);  // sorted by surname
  const QString surn = quelle.Text(1, u"SURN"_s), givn = quelle.Text(1, u"GIVN"_s);
  ASSERT_GT(aehnliche.Rows(), 0);
  for (int i = 1; i <= aehnliche.Rows(); ++i) {
    EXPECT_TRUE(aehnliche.Text(i, u"SURN"_s).startsWith(surn));
    EXPECT_TRUE(aehnliche.Text(i, u"GIVN"_s).startsWith(givn));
  }
  EXPECT_EQ(aehnliche.Row(), 1);
  // No key-map entry exists yet, so the button is enabled because similar persons exist but is not
  // pressed.
  EXPECT_TRUE(form.verschmelzencmd[0].Enabled());
  erwarte_gedrueckt(0, false);

  // The column tables.
  controls::Grid& q = form.Datengrid[0];
  controls::Grid& z = form.Datengrid[1];
  EXPECT_FALSE(q.Columns(u"Counter"_s).Visible());
  EXPECT_FALSE(q.Columns(u"Gjahr"_s).Visible());
  EXPECT_EQ(q.Columns(u"Druck"_s).Width(), 600);
  EXPECT_EQ(q.Columns(u"Geschlecht"_s).Style(), controls::kGridPictureStyle);
  EXPECT_EQ(q.Columns(u"SURN"_s).MinWidth(), 1200);
  EXPECT_EQ(q.Columns(u"GSort"_s).Alignment(), controls::kGridRight);
  EXPECT_EQ(q.Columns(u"Bild"_s).Format(), u"####"_s);
  EXPECT_EQ(q.Columns(u"Ort"_s).Caption(), Sprachemodul::Text_holen(1070));
  EXPECT_EQ(q.SortOrder(), z.SortOrder());
  // GetCol gives 0 for a column the grid does not have. Column numbers start at 1.
  EXPECT_EQ(z.GetCol(u"Druck"_s), 0);
  EXPECT_EQ(z.GetCol(u"Sjahr"_s), 0);
  EXPECT_EQ(z.Columns(u"erfasst"_s).Width(), 600);
  EXPECT_FALSE(z.ColumnHeaders());
  EXPECT_TRUE(q.ColumnHeaders());
}

TEST_F(Listen, TheMergePartnerOfTheKeyMapIsPreselectedWhereTheSimilarPersonsListIt) {
  form.personenliste_refresh();
  controls::Grid& aehnliche = form.Datengrid[1];
  // An entry holds the negated target Counter, so -57 merges source person 1 into target person 57
  // in slot 1.
  form.Zuordnung.setzen(1, 1, -57);
  form.Zuordnung.setzen(1, 5, -58);  // no target person 58 resembles person 5
  // A stale tag shows that the row change overwrites it instead of keeping it.
  aehnliche.setTag(u"1"_s);          // left over from an earlier row

  // Source person 1 finds itself in the copy plus the added Brenner 57. The key map then moves the
  // similar grid's current row onto 57.
  waehlen(0, 1);
  EXPECT_EQ(aehnliche.Rows(), 2);
  EXPECT_EQ(counter_der_Zeile(1), 57);
  erwarte_gedrueckt(0, true);  // the outer handler's state, not that of grid 1's own change
  EXPECT_EQ(aehnliche.Tag(), QString::number(aehnliche.Row()));
  EXPECT_TRUE(form.verschmelzencmd[0].Enabled());

  // Moving the similar row off the partner releases the button, and moving back presses it again.
  // This holds whichever of the two rows the partner is.
  const int partner = aehnliche.Row();
  aehnliche.setRow(partner == 1 ? 2 : 1);
  erwarte_gedrueckt(0, false);
  aehnliche.setRow(partner);
  erwarte_gedrueckt(0, true);

  // Person 5's entry names target 58, which the similar grid does not list. So nothing is pressed,
  // the tag is cleared, and the row stays on the copy's own person 5.
  waehlen(0, 5);
  erwarte_gedrueckt(0, false);
  EXPECT_EQ(aehnliche.Tag(), QString());
  EXPECT_EQ(counter_der_Zeile(1), 5);

  waehlen(0, 1);
  erwarte_gedrueckt(0, true);
  EXPECT_EQ(counter_der_Zeile(1), 57);
}

// With the Kraus rows gone from the target, source person 12 has no similar person, so the button
// cannot be pressed.
TEST_F(Listen, PersonsWithoutSimilarTargetPersonsLeaveTheButtonDisabled) {
  form.Zieldatenbank.execute(u"DELETE FROM Daten WHERE SURN = 'Kraus'"_s);
  form.personenliste_refresh();
  waehlen(0, 12);
  EXPECT_EQ(form.Datengrid[1].Rows(), 0);
  EXPECT_FALSE(form.verschmelzencmd[0].Enabled());
  erwarte_gedrueckt(0, false);
}

// Page three lists only marked source records. Three events and one place are marked here, and no
// names.
TEST_F(Listen, PageThreeListsTheMarkedRecordsAndRestoresTheMergeChoiceOfTheCurrentRecord) {
  markieren(u"Ereignis"_s, u"5, 9, 10"_s);
  markieren(u"Ort"_s, u"3"_s);
  form.Seite3_Listen_aufbauen();

  for (int n = 3; n <= 10; ++n) EXPECT_FALSE(form.Grundabfrage[n].contains(u"WHERE"_s)) << n;
  // Fortschritt[0] reaches 100 once all page-three lists are built.
  EXPECT_EQ(form.Fortschritt[0].Value(), 100);
  controls::Grid& ereignisse = form.Datengrid[3];
  EXPECT_EQ(ereignisse.Rows(), 3);
  EXPECT_EQ(form.Datengrid[5].Rows(), 1);
  EXPECT_EQ(form.Datengrid[4].Rows(), 0);
  EXPECT_EQ(ereignisse.Columns(u"Art"_s).Style(), controls::kGridPictureStyle);
  EXPECT_EQ(ereignisse.Columns(u"Druck"_s).Width(), 200);
  EXPECT_FALSE(ereignisse.Columns(u"vdatum"_s).Visible());
  EXPECT_EQ(form.Datengrid[10].Columns(u"Oberstichwort"_s).MinWidth(), 2000);

  // Slot 3 holds the event choices, and button 1 belongs to page three.
  form.Zuordnung.setzen(3, 9, -57);
  controls::Grid& aehnliche = form.Datengrid[2];
  waehlen(3, 9);
  EXPECT_EQ(aehnliche.Rows(), 2);  // the death of 5 Nov 1889 and the target's second one
  EXPECT_EQ(counter_der_Zeile(2), 57);
  erwarte_gedrueckt(1, true);
  EXPECT_EQ(aehnliche.Tag(), QString::number(aehnliche.Row()));
  EXPECT_TRUE(form.verschmelzencmd[1].Enabled());
  // Laid out like the events, the key column in the room of the tick.
  EXPECT_FALSE(aehnliche.Columns(u"Druck"_s).Visible());
  // Druck is hidden in the similar grid, so its width goes to Art. For example, if Art is 400 wide
  // and Druck 200 wide, Art here is 600.
  EXPECT_EQ(aehnliche.Columns(u"Art"_s).Width(), ereignisse.Columns(u"Art"_s).Width() + ereignisse.Columns(u"Druck"_s).Width());
  EXPECT_EQ(aehnliche.Columns(u"vsort"_s).Width(), ereignisse.Columns(u"vsort"_s).Width());
  EXPECT_FALSE(aehnliche.ColumnHeaders());

  const int partner = aehnliche.Row();
  aehnliche.setRow(partner == 1 ? 2 : 1);
  erwarte_gedrueckt(1, false);
  aehnliche.setRow(partner);
  erwarte_gedrueckt(1, true);

  waehlen(3, 10);
  erwarte_gedrueckt(1, false);
  EXPECT_EQ(aehnliche.Tag(), QString());
  waehlen(3, 9);
  erwarte_gedrueckt(1, true);
  EXPECT_EQ(counter_der_Zeile(2), 57);
}

// An empty list has no current record, so the similar grid is hidden and not filtered.
TEST_F(Listen, AnEmptyPageThreeListHidesTheSimilarRecords) {
  form.Seite3_Listen_aufbauen();
  controls::Grid& aehnliche = form.Datengrid[2];
  // Making the grid visible first shows that the row change itself hides it.
  aehnliche.setVisible(true);
  controls::Grid& namen = form.Datengrid[4];
  ASSERT_EQ(namen.Rows(), 0);
  namen.setRow(0);
  EXPECT_FALSE(aehnliche.Visible());
  dao::Recordset alle = form.Zieldatenbank.openRecordset(u"Namen"_s);
  // Without a current record the similar grid is bound to the whole target Namen table.
  EXPECT_EQ(aehnliche.Rows(), alle.recordCount());  // no condition
  EXPECT_FALSE(form.verschmelzencmd[1].Enabled());
}

// Without an open target, a row change binds nothing, so the similar grid has no columns and the
// button stays disabled.
TEST_F(Listen, BeforeATargetIsChosenARowChangeSearchesNothing) {
  form.Zieldatenbank.close();
  form.Zieldatenbank = {};
  form.Seite3_Listen_aufbauen();
  form.Datengrid[4].setRow(0);
  EXPECT_FALSE(form.verschmelzencmd[1].Enabled());
  EXPECT_EQ(form.Datengrid[2].Cols(), 0);
}

TEST_F(Listen, SavedLayoutsOfTheColumnsFileAreApplied) {
  const QString datei = Add_in_50::Datenpfad + u"/columns.ini"_s;
  // For each grid, Datengrid<n>_Cols gives the count of saved columns, and each numbered entry
  // gives the key, width and a flag. Judged by the checks below, a 0 flag hides the column.
  const struct {
    const char16_t *gruppe, *key, *wert;
  } eintraege[] = {
      {u"Kinvalo/Datenfusion", u"Datengrid0_Cols", u"2"},
      {u"Kinvalo/Datenfusion", u"Datengrid0_Cols.1", u"SURN,2500,1"},
      {u"Kinvalo/Datenfusion", u"Datengrid0_Cols.2", u"GIVN,900,0"},
      {u"Kinvalo/Stichwort", u"Datengrid0_Cols", u"1"},
      {u"Kinvalo/Stichwort", u"Datengrid0_Cols.1", u"Stichwort,3333,1"},
  };
  // ASSERT inside the loop stops the test at the first entry that cannot be written.
  for (const auto& e : eintraege)
    ASSERT_TRUE(os::iniWrite(datei, QString::fromUtf16(e.gruppe), QString::fromUtf16(e.key), QString::fromUtf16(e.wert)));

  form.personenliste_refresh();
  form.Seite3_Listen_aufbauen();

  controls::Grid& personen = form.Datengrid[0];
  EXPECT_EQ(personen.Columns(u"SURN"_s).Position(), 1);
  EXPECT_EQ(personen.Columns(u"SURN"_s).Width(), 2500);
  EXPECT_FALSE(personen.Columns(u"GIVN"_s).Visible());
  // Grid 1 has no saved entry, so its SURN keeps the default width, 1500.
  EXPECT_EQ(form.Datengrid[1].Columns(u"SURN"_s).Width(), 1500);  // a key of its own
  // The Stichwort group's entries reach grid 10, the keyword list.
  EXPECT_EQ(form.Datengrid[10].Columns(u"Stichwort"_s).Width(), 3333);
  EXPECT_EQ(form.Datengrid[10].Columns(u"Stichwort"_s).Position(), 1);
}

// The target chosen in the file list, as the user and the load handler choose it.
class Zielwechsel : public wizard_test::Wizard {
 protected:
  // Picks a file in the target list as a user would. The list is refreshed first so that newly
  // copied files appear, then the matching entry is selected, which runs the change handler.
  void waehlen(Auswahl& form, const QString& datei) {
    form.Datei->Refresh();
    for (int i = 0; i < form.Datei->ListCount(); ++i)
      if (form.Datei->List(i) == datei) form.Datei->setListIndex(i);
    ASSERT_EQ(form.Datei->FileName(), datei);
  }
};

// Every source person is saved with Druck set, and File0 in the ini file names the target sample.
// Starting the wizard must reopen that target and still show all twelve persons unticked.
TEST_F(Zielwechsel, TheLastTargetReopenedAtTheStartListsThePersonsWithoutTicksOfAnEarlierRun) {
  const QString quelle = kit.daten + u"/Beispiel.KV5"_s;
  dao::engine().copyDatabase(kit.programm + u"/Beispiel.KV5"_s, quelle);
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(quelle);
    datei.execute(u"UPDATE Daten SET Druck = True"_s);
    datei.close();
  }
  ASSERT_TRUE(os::iniWrite(inidatei(), u"Datei"_s, u"File0"_s, hostkit::kTargetSampleName.toString()));
  Auswahl& form = starten();
  const controls::Grid& personen = form.Datengrid[0];
  ASSERT_EQ(personen.Rows(), 12);
  for (int i = 1; i <= personen.Rows(); ++i) EXPECT_FALSE(personen.Value(i, u"Druck"_s).toBool()) << i;
  EXPECT_GT(form.Datengrid[1].Rows(), 0);  // Johann Friedrich Brenner is in both
}

// A merge choice is made for person 1 against the first target. Switching to a second copy of it
// must empty the key map, with entry 0 and bound 0.
TEST_F(Zielwechsel, AnotherTargetClearsEveryMergeChoice) {
  const QString ziel = hostkit::kTargetSampleName.toString();
  dao::engine().copyDatabase(kit.daten + u'/' + ziel, kit.daten + u"/Zweites.KV5"_s);
  Auswahl& form = starten();
  waehlen(form, ziel);
  controls::Grid& personen = form.Datengrid[0];
  ASSERT_TRUE(personen.FindFirst(u"Counter = 1"_s));
  ASSERT_EQ(form.Datengrid[1].Rows(), 1);
  // The value is set before the click handler runs, as a user's press sets it. The handler then
  // stores the negated target Counter, -1.
  form.verschmelzencmd[0].setValue(true);
  form.verschmelzencmd_Click(0);
  ASSERT_EQ(form.Zuordnung.Eintrag(1, 1), -1);

  waehlen(form, u"Zweites.KV5"_s);
  EXPECT_EQ(form.Zuordnung.Eintrag(1, 1), 0);
  EXPECT_EQ(form.Zuordnung.Grenze(), 0);
  ASSERT_TRUE(personen.FindFirst(u"Counter = 1"_s));
  EXPECT_EQ(form.Datengrid[1].Rows(), 1);
  EXPECT_FALSE(form.verschmelzencmd[0].Value());
  EXPECT_EQ(form.Datengrid[1].Tag(), QString());
}

}  // namespace
