// The menu "Markieren" of page 2 on ten source persons, three of them marked by the host and
// four shown by a filter: what each entry ticks in `Daten` and in the person grid, Next, the
// flag that asks for a new scan, and a failure halfway that leaves every tick as it was.
#include "database/datenbankmodul_50.h"
#include "platform/dao/error.h"
#include "platform/dao/write_hooks.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// anfangen ticks exactly these in Daten. The host marks are on 2, 4 and 6.
const std::set<int> kVorher{1, 8};          // ticked before the menu
// The constructor gives these four the surname 'Vierer', so the filter "Vierer" shows just them.
const std::set<int> kGefiltert{1, 2, 3, 7};  // the persons the filter shows

class Markieren : public wizard_test::Wizard {
 protected:
  // Keeps only persons 1 to 10 and sets the host marks and surnames that kVorher and kGefiltert
  // rely on.
  Markieren() : form(starten()) {
    const dao::Database& quelle = db::aktuelleDatenbank;
    quelle.execute(u"DELETE FROM Daten WHERE Counter > 10"_s);
    quelle.execute(u"UPDATE Daten SET Markierung = False"_s);
    quelle.execute(u"UPDATE Daten SET Markierung = True WHERE Counter IN (2, 4, 6)"_s);
    quelle.execute(u"UPDATE Daten SET SURN = 'Vierer' WHERE Counter IN (1, 2, 3, 7)"_s);
    wizard_test::zweite_Familie_waehlen(form);
  }

  // The ticks of kVorher in `Daten` and in the grid, with the grid's filter set again.
  void anfangen(const QString& filter) {
    // All ticks are cleared before 1 and 8 are set, so every case starts from the same ticks.
    db::aktuelleDatenbank.execute(u"UPDATE Daten SET Druck = False"_s);
    db::aktuelleDatenbank.execute(u"UPDATE Daten SET Druck = True WHERE Counter IN (1, 8)"_s);
    controls::Grid& personen = form.Datengrid[0];
    const int spalte = personen.GetCol(u"SURN"_s);
    personen.Columns(spalte).setFilter(filter);
    // The filter is set on the column and the form's handler is called as the grid would call it,
    // so the grid shows only the matching persons.
    form.Datengrid_FilterChange(0, spalte);
    // Cleared here, so each case shows whether the menu entry set it.
    form.Daten_geaendert = false;
  }

  static std::set<int> gewaehlt() {
    std::set<int> counter;
    // Reads the ticks from the table, apart from anything the grid shows.
    dao::Recordset zeilen = db::aktuelleDatenbank.openRecordset(u"SELECT Counter FROM Daten WHERE Druck = True"_s);
    for (; !zeilen.eof(); zeilen.moveNext()) counter.insert(zeilen.value(0).toInt());
    return counter;
  }
  // The ticks grid 0 shows, as the persons' counters.
  std::set<int> im_Grid() const {
    std::set<int> counter;
    const controls::Grid& personen = form.Datengrid[0];
    // Grid rows count from 1 up to Rows().
    for (int zeile = 1; zeile <= personen.Rows(); ++zeile)
      if (personen.Value(zeile, u"Druck"_s).toBool()) counter.insert(personen.Value(zeile, u"Counter"_s).toInt());
    return counter;
  }
  // The grid shows only filtered persons, so its ticks are the table's ticks that lie in
  // kGefiltert.
  static std::set<int> geschnitten(const std::set<int>& a, const std::set<int>& b) {
    std::set<int> c;
    for (int x : a)
      if (b.count(x)) c.insert(x);
    return c;
  }

  Auswahl& form;
};

// Markierung adds the host marks 2, 4 and 6 to the ticks 1 and 8. The filter entries change only
// 1, 2, 3 and 7, so 8 stays ticked.
TEST_F(Markieren, EachEntryTicksItsPersonsInTheTableAndInTheGrid) {
  const struct {
    const char16_t* key;
    std::set<int> gewaehlt;
  } faelle[] = {
      {u"Auswählen", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {u"Abwählen", {}},
      {u"Filter_auswählen", {1, 2, 3, 7, 8}},
      {u"Filter_abwählen", {8}},
      {u"Markierung", {1, 2, 4, 6, 8}},
  };
  controls::Grid& personen = form.Datengrid[0];
  for (const auto& fall : faelle) {
    const QString key = QString::fromUtf16(fall.key);
    SCOPED_TRACE(key.toStdString());
    anfangen(u"Vierer"_s);
    ASSERT_EQ(personen.Rows(), 4);
    // The current row and its counter are noted so the test can show that the menu keeps both, as
    // well as the filter.
    personen.setRow(3);
    const int aktuell = personen.Value(3, u"Counter"_s).toInt();
    // Next starts in the opposite state, so the check proves that the menu sets it: on when anyone
    // is ticked, off when nobody is.
    form.sevWizard->setNextEnabled(fall.gewaehlt.empty());

    form.Coolbar_Datengrid[1].MenuClick(key);
    EXPECT_EQ(gewaehlt(), fall.gewaehlt);
    // For Markierung, {1, 2, 4, 6, 8} meets {1, 2, 3, 7} in {1, 2}.
    EXPECT_EQ(im_Grid(), geschnitten(fall.gewaehlt, kGefiltert));
    EXPECT_EQ(personen.Rows(), 4);
    EXPECT_EQ(personen.Row(), 3);
    EXPECT_EQ(personen.Value(3, u"Counter"_s).toInt(), aktuell);
    EXPECT_EQ(personen.Columns(u"SURN"_s).Filter(), u"Vierer"_s);
    EXPECT_EQ(form.sevWizard->NextEnabled(), !fall.gewaehlt.empty());
    EXPECT_TRUE(form.Daten_geaendert);
  }
}

TEST_F(Markieren, AnotherBarOrAnUnknownEntryChangesNothing) {
  anfangen({});
  // Bar 0 is not the bar that holds the menu, and the key on bar 1 is not an entry, so the ticks
  // and the changed flag stay as they were.
  form.Coolbar_Datengrid[0].MenuClick(u"Auswählen"_s);
  form.Coolbar_Datengrid[1].MenuClick(u"Unbekannt"_s);
  EXPECT_EQ(gewaehlt(), kVorher);
  EXPECT_FALSE(form.Daten_geaendert);
}

TEST_F(Markieren, AFilterShowingNobodyTicksNobody) {
  anfangen(u"Niemand"_s);
  ASSERT_EQ(form.Datengrid[0].Rows(), 0);
  form.Coolbar_Datengrid[1].MenuClick(u"Filter_auswählen"_s);
  EXPECT_EQ(gewaehlt(), kVorher);
}

TEST_F(Markieren, AShownPersonDeletedMeanwhileIsNotShownTicked) {
  anfangen(u"Vierer"_s);
  // Person 2 is deleted after the grid was loaded. The table's ticks go only to the remaining
  // shown persons, and the grid shows person 2 unticked.
  db::aktuelleDatenbank.execute(u"DELETE FROM Daten WHERE Counter = 2"_s);
  form.Coolbar_Datengrid[1].MenuClick(u"Filter_auswählen"_s);
  EXPECT_EQ(gewaehlt(), (std::set<int>{1, 3, 7, 8}));
  EXPECT_EQ(im_Grid(), (std::set<int>{1, 3, 7}));
}

TEST_F(Markieren, AFailureHalfwayThroughTheFilteredPersonsLeavesEveryTickAsItWas) {
  anfangen(u"Vierer"_s);
  // With the filter, only person 1 of kVorher is shown.
  ASSERT_EQ(im_Grid(), std::set<int>{1});
  // The next writes fail with SQLITE_FULL, which reaches the caller as dao::Error DiskFull.
  // Afterwards, both the table and the grid still have exactly the ticks from before.
  dao::write_hooks::failWrite(db::aktuelleDatenbank, 3, SQLITE_FULL);
  try {
    form.Coolbar_Datengrid[1].MenuClick(u"Filter_auswählen"_s);
    // Reached only if the menu let the error pass without throwing.
    ADD_FAILURE() << "no error";
  } catch (const dao::Error& fehler) {
    EXPECT_EQ(fehler.number(), dao::err::DiskFull);
  }
  EXPECT_EQ(gewaehlt(), kVorher);
  EXPECT_EQ(im_Grid(), std::set<int>{1});
}

}  // namespace
