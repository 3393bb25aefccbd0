// The scan of the linked data as the window runs it on entering page 3: its progress and
// captions, the one time events go through, the lists afterwards, and when it runs again.
#include "database/datenbankmodul_50.h"
#include "platform/dao/write_hooks.h"
#include "platform/forms/app.h"
#include "runtime/sprachemodul.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// Holds one change of bar 0 together with both captions read at that moment. The defaulted ==
// compares all three fields.
struct Meldung {
  int wert;
  QString schritt, prozent;
  friend bool operator==(const Meldung&, const Meldung&) = default;
};

class Datenermittlung_im_Fenster : public wizard_test::Wizard {
 protected:
  // The handler calls the form's own Fortschritt_Change first, so the captions are already updated
  // when they are read. Only bar index 0 is recorded.
  Datenermittlung_im_Fenster() : form(starten()) {
    // What the bar shows, with the step caption and the percentage at that moment.
    form.Fortschritt.on(&controls::ThemedProgressBar::Change, [this](int index, int wert) {
      form.Fortschritt_Change(index, wert);
      if (index == 0) meldungen.push_back({wert, form.Fortschritttext[0].Caption(), form.Fortschritttext[1].Caption()});
    });
  }

  void ziel_waehlen() {
    wizard_test::zweite_Familie_waehlen(form);
    ASSERT_TRUE(form.Zieldatenbank.isValid());
  }
  // This sets Druck on every person by the SQL condition. It also raises Daten_geaendert, which
  // makes the next entry to page 3 scan again.
  void personen_waehlen(const QString& bedingung) {
    db::aktuelleDatenbank.execute(u"UPDATE Daten SET Druck = IIf("_s + bedingung + u", True, False)"_s);
    form.Daten_geaendert = true;
  }
  bool druck(const QString& tabelle, int counter) const {
    dao::Recordset satz = db::aktuelleDatenbank.openRecordset(
        u"SELECT Druck FROM "_s + tabelle + u" WHERE Counter = "_s + QString::number(counter));
    return satz.value(0).toBool();
  }
  // This counts the writes to the source. The tests read it to tell whether a scan ran.
  quint64 schreibvorgaenge() const { return dao::write_hooks::writeCount(db::aktuelleDatenbank); }

  Auswahl& form;
  std::vector<Meldung> meldungen;
};

TEST_F(Datenermittlung_im_Fenster, ShowsEachStageOnTheBarLetsEventsThroughOnceAndEndsOnTheFirstRow) {
  ziel_waehlen();
  EXPECT_TRUE(form.Coolbar_Datengrid[1].button(u"Markierung"_s).Value());
  personen_waehlen(u"Counter = 1"_s);  // Johann Friedrich Brenner
  form.sevWizard->setCurrentPage(2);
  // The list is cleared after page 2, so only the messages of the page-3 scan are compared.
  meldungen.clear();
  const quint64 vorher = forms::DoEventsCalls();
  form.sevWizard->setCurrentPage(3);
  EXPECT_EQ(forms::DoEventsCalls() - vorher, 1u);

  const QString bereinigt = Sprachemodul::Text_holen(1214), verknuepfungen = Sprachemodul::Text_holen(8064);
  std::vector<Meldung> erwartet;
  // Value 10 carries caption text 1214, and every later value carries text 8064. The percentage
  // caption is the value followed by "%".
  for (int wert : {10, 20, 30, 40, 50, 60, 70, 75, 80, 85, 90, 95, 100})
    erwartet.push_back({wert, wert == 10 ? bereinigt : verknuepfungen, QString::number(wert) + u'%'});
  EXPECT_EQ(meldungen.size(), erwartet.size());
  // The loop runs to the shorter length, so a count mismatch is reported at the size check instead
  // of indexing past the end.
  for (size_t i = 0; i < std::min(meldungen.size(), erwartet.size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(meldungen[i].wert, erwartet[i].wert);
    EXPECT_EQ(meldungen[i].schritt, erwartet[i].schritt);
    EXPECT_EQ(meldungen[i].prozent, erwartet[i].prozent);
  }

  // After the scan the change flag is cleared, the progress frame is hidden, the event grid is
  // shown and tab 1 is selected.
  EXPECT_FALSE(form.Daten_geaendert);
  EXPECT_FALSE(form.Fortschrittframe[0].Visible());
  EXPECT_TRUE(form.Datengrid[3].Visible());
  EXPECT_EQ(form.sevTab->SelectedTab(), 1);
  // His marriage, death and burial, and the host-marked events of the sample.
  controls::Grid& ereignisse = form.Datengrid[3];
  ASSERT_GT(ereignisse.Rows(), 0);
  EXPECT_EQ(ereignisse.Row(), 1);
  EXPECT_GT(form.Datengrid[2].Cols(), 0);  // the similar target events of row 1
  for (int ereignis : {1, 9, 10}) EXPECT_TRUE(druck(u"Ereignis"_s, ereignis)) << ereignis;
  EXPECT_FALSE(druck(u"Ereignis"_s, 5));
  // Place 1 is marked through place 3's parent chain, not through a direct link.
  EXPECT_TRUE(druck(u"Ort"_s, 3));  // Ulm
  EXPECT_TRUE(druck(u"Ort"_s, 1));  // Deutschland, above it
}

TEST_F(Datenermittlung_im_Fenster, NoChosenPersonAndNoMarksLeaveEveryListEmptyWithoutHarm) {
  ziel_waehlen();
  personen_waehlen(u"False"_s);
  form.Coolbar_Datengrid[1].button(u"Markierung"_s).setValue(false);
  form.sevWizard->setCurrentPage(2);
  form.sevWizard->setCurrentPage(3);
  // Every grid from 3 to 10 must be empty, and the window must still reach its finished state.
  for (int grid = 3; grid <= 10; ++grid) EXPECT_EQ(form.Datengrid[grid].Rows(), 0) << grid;
  EXPECT_TRUE(form.Datengrid[3].Visible());
  EXPECT_FALSE(form.Fortschrittframe[0].Visible());
}

TEST_F(Datenermittlung_im_Fenster, AnUnchangedChoiceKeepsUntickedRowsAChangedOneScansWithTheTypedFilter) {
  ziel_waehlen();
  personen_waehlen(u"Counter = 1"_s);
  form.sevWizard->setCurrentPage(2);
  form.sevWizard->setCurrentPage(3);
  ASSERT_TRUE(druck(u"Ereignis"_s, 9));
  // Unticked on page 3, then back to page 2 and forward again with the same persons.
  db::aktuelleDatenbank.execute(u"UPDATE Ereignis SET Druck = False WHERE Counter = 9"_s);
  controls::Grid& ereignisse = form.Datengrid[3];
  ereignisse.Columns(u"Counter"_s).setFilter(u"10"_s);
  const int zeilen = ereignisse.Rows();
  form.sevWizard->setCurrentPage(2);
  const quint64 vorher = schreibvorgaenge();
  form.sevWizard->setCurrentPage(3);
  // Going from page 2 to page 3 with an unchanged choice writes nothing. So the hand-unticked
  // event 9 stays unticked and the grid keeps its rows despite the new filter.
  EXPECT_EQ(schreibvorgaenge(), vorher);
  EXPECT_FALSE(druck(u"Ereignis"_s, 9));
  EXPECT_EQ(ereignisse.Rows(), zeilen);  // the filter waits for the next scan

  // From page 4 back to page 3 nothing is scanned either, whatever changed.
  form.sevWizard->setCurrentPage(4);
  // Coming back from page 4 never scans, so the raised flag stays set.
  form.Daten_geaendert = true;
  form.sevWizard->setCurrentPage(3);
  EXPECT_EQ(schreibvorgaenge(), vorher);
  EXPECT_TRUE(form.Daten_geaendert);

  form.sevWizard->setCurrentPage(2);
  // A new choice makes the next entry to page 3 scan. The scan marks event 9 again, adds event 5
  // and applies the waiting filter "10", which leaves one row.
  personen_waehlen(u"Counter IN (1, 5)"_s);
  form.sevWizard->setCurrentPage(3);
  EXPECT_GT(schreibvorgaenge(), vorher);
  EXPECT_TRUE(druck(u"Ereignis"_s, 9));
  EXPECT_TRUE(druck(u"Ereignis"_s, 5));  // Karl Johann's birth
  ASSERT_EQ(ereignisse.Rows(), 1);
  EXPECT_EQ(ereignisse.Value(1, u"Counter"_s).toInt(), 10);
}

// The Markierung button is pressed on one pass and released on the other. When pressed,
// host-marked event 12 is listed without its Druck being set, while its place 9 gets Druck.
// Daten_geaendert is raised on each pass to force a rescan.
TEST_F(Datenermittlung_im_Fenster, TheReleasedOptionLeavesHostMarkedRecordsUnlisted) {
  ziel_waehlen();
  personen_waehlen(u"False"_s);
  db::aktuelleDatenbank.execute(u"UPDATE Ereignis SET Markierung = IIf(Counter = 12, True, False)"_s);
  for (bool gedrueckt : {true, false}) {
    SCOPED_TRACE(gedrueckt);
    form.Coolbar_Datengrid[1].button(u"Markierung"_s).setValue(gedrueckt);
    form.Daten_geaendert = true;
    form.sevWizard->setCurrentPage(2);
    form.sevWizard->setCurrentPage(3);
    controls::Grid& ereignisse = form.Datengrid[3];
    ASSERT_EQ(ereignisse.Rows(), gedrueckt ? 1 : 0);
    if (gedrueckt) {
      EXPECT_EQ(ereignisse.Value(1, u"Counter"_s).toInt(), 12);
      EXPECT_FALSE(druck(u"Ereignis"_s, 12));
      EXPECT_TRUE(druck(u"Ort"_s, 9));  // Milwaukee, its place
    }
  }
}

}  // namespace
