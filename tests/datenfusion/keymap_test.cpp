// The merge buttons of pages 2 and 3: pressed, the current source record is merged into the
// similar target record beside it; released, the choice is taken back.
#include "database/datenbankmodul_50.h"
#include "datenfusion/allgemein.h"
#include "hostkit/target_sample.h"
#include "runtime/sprachemodul.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"

#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// Fixture whose helpers start the wizard with the target sample chosen, put small known queries
// into the grids and press a merge button the way a user does, so each test can read back the map,
// the ticks and the button's look.
class Verschmelzen : public wizard_test::Wizard {
 protected:
  // Selects every Datei entry whose text equals the target sample's name and then expects a target
  // database to be open. If nothing matches, only the expectation fails, and the form is still
  // returned.
  Auswahl& mit_Ziel() {
    Auswahl& form = starten();
    for (int i = 0; i < form.Datei->ListCount(); ++i)
      if (form.Datei->List(i) == hostkit::kTargetSampleName) form.Datei->setListIndex(i);
    EXPECT_TRUE(form.Zieldatenbank.isValid());
    return form;
  }
  // Small queries of their own, without the search for similar records that a row change of
  // the real lists runs.
  static void binden(controls::Grid& grid, const dao::Database& datenbank, const QString& abfrage, int zeile) {
    // An empty handler replaces the one the form set, so the setRow at the end changes the current
    // row without running anything.
    grid.RowChange = forms::Event<int>::Handler();
    dao::Recordset satz = datenbank.openRecordset(abfrage);
    grid.setRecordset(satz);
    satz.close();
    // The row set here is the pair the button works on. The source grid uses row 3 and the similar
    // grid row 2 in the first test.
    grid.setRow(zeile);
  }
  // The button as the user clicks it.
  static void klicken(controls::Command& knopf) {
    // The button is either a QToolButton itself or holds one as a child. Both are tried, and the
    // test stops if neither is found.
    auto* widget = knopf.widget()->findChild<QToolButton*>();
    if (!widget) widget = qobject_cast<QToolButton*>(knopf.widget());
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
  }
  // Compares the images themselves, so the button's look is checked apart from its caption.
  static bool gleiches_Bild(const controls::Command& knopf, const QString& schluessel) {
    return knopf.Picture().image() ==
           forms::form<Allgemein>().Icons16.image(schluessel).Picture().image();
  }
  // The table name and counter are put straight into the SQL. A missing row counts as not ticked.
  static bool gedruckt(const QString& tabelle, qint64 counter) {
    dao::Recordset satz = db::aktuelleDatenbank.openRecordset(
        u"SELECT Druck FROM %1 WHERE Counter = %2"_s.arg(tabelle).arg(counter));
    return !satz.eof() && satz.value(0).toBool();
  }
};

TEST_F(Verschmelzen, PressedMergesTheCurrentPairAndReleasedTakesItBack) {
  // knopf indexes verschmelzencmd, quellgrid and aehnlich index Datengrid, and fach is the map
  // column passed to Zuordnung.Eintrag.
  struct Fall {
    const char* name;
    int knopf;
    int reiter;       // the selected tab of page 3
    int quellgrid;
    int aehnlich;
    int fach;
    QString tabelle;  // the source table
  };
  // Persons use button 0 with grids 0 and 1. Both page-3 kinds share button 1 and similar grid 2
  // but have their own source grid and map column.
  const Fall faelle[] = {
      {"persons on page 2", 0, 1, 0, 1, 1, u"Daten"_s},
      {"name words on page 3", 1, 2, 4, 2, 4, u"Namen"_s},
      {"keywords on page 3", 1, 8, 10, 2, 10, u"Stichwort"_s},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Auswahl& form = mit_Ziel();
    form.sevTab->setSelectedTab(fall.reiter);
    controls::Grid& quelle = form.Datengrid[fall.quellgrid];
    controls::Grid& aehnliche = form.Datengrid[fall.aehnlich];
    binden(quelle, db::aktuelleDatenbank, u"SELECT Counter, Druck FROM %1 ORDER BY Counter"_s.arg(fall.tabelle), 3);
    // The similar list always reads Ort of the target; only the Counter in its row 2 is used.
    binden(aehnliche, form.Zieldatenbank, u"SELECT Counter, Name FROM Ort ORDER BY Counter"_s, 2);
    const qint64 quellcounter = quelle.Value(3, u"Counter"_s).toDouble();
    const qint64 zielcounter = aehnliche.Value(2, u"Counter"_s).toDouble();
    controls::Command& knopf = form.verschmelzencmd[fall.knopf];

    // The row must start unticked, so the tick seen after the press can only come from the merge.
    ASSERT_FALSE(quelle.Value(3, u"Druck"_s).toBool());
    klicken(knopf);
    EXPECT_TRUE(knopf.Value());
    // Pressed, the map holds the target counter negated: a target counter of 5 is stored as -5.
    EXPECT_EQ(form.Zuordnung.Eintrag(fall.fach, quellcounter), -zielcounter);
    EXPECT_TRUE(gedruckt(fall.tabelle, quellcounter));
    EXPECT_TRUE(quelle.Value(3, u"Druck"_s).toBool()) << "the grid shows the tick at once";
    EXPECT_EQ(aehnliche.Tag(), u"2"_s);
    EXPECT_EQ(knopf.Caption(), Sprachemodul::Text_holen(1210));
    EXPECT_TRUE(gleiches_Bild(knopf, u"verschmolzen"_s));

    klicken(knopf);
    EXPECT_FALSE(knopf.Value());
    EXPECT_EQ(form.Zuordnung.Eintrag(fall.fach, quellcounter), 0);
    // Releasing only clears the map entry to 0. The tick the press set stays in both the table and
    // the grid.
    EXPECT_TRUE(gedruckt(fall.tabelle, quellcounter));  // the tick stays
    EXPECT_TRUE(quelle.Value(3, u"Druck"_s).toBool());
    EXPECT_EQ(aehnliche.Tag(), QString());
    EXPECT_EQ(knopf.Caption(), Sprachemodul::Text_holen(1208));
    EXPECT_TRUE(gleiches_Bild(knopf, u"verschmelzen"_s));
    beenden();
  }
}

TEST_F(Verschmelzen, TakingBackBeyondTheBoundDoesNotGrowTheMap) {
  Auswahl& form = mit_Ziel();
  controls::Grid& quelle = form.Datengrid[0];
  binden(quelle, db::aktuelleDatenbank, u"SELECT Counter, Druck FROM Daten ORDER BY Counter"_s, 1);
  binden(form.Datengrid[1], form.Zieldatenbank, u"SELECT Counter FROM Daten"_s, 1);
  klicken(form.verschmelzencmd[0]);
  // One merge of source counter 1 leaves the bound at 1.
  EXPECT_EQ(form.Zuordnung.Grenze(), 1);
  // Row 12's counter lies beyond the bound of 1, so the second click takes back a key the map
  // never held.
  quelle.setRow(12);  // the button still shows pressed
  klicken(form.verschmelzencmd[0]);
  EXPECT_EQ(form.Zuordnung.Grenze(), 1);
  EXPECT_EQ(form.Zuordnung.Eintrag(1, 1), -1);
}

TEST_F(Verschmelzen, WithoutASimilarRecordNothingIsMerged) {
  Auswahl& form = mit_Ziel();
  binden(form.Datengrid[0], db::aktuelleDatenbank, u"SELECT Counter, Druck FROM Daten"_s, 1);
  // Counter < 0 leaves the similar list empty. With no partner row, the click must leave the
  // button up, the map empty and person 1 unticked.
  binden(form.Datengrid[1], form.Zieldatenbank, u"SELECT Counter FROM Daten WHERE Counter < 0"_s, 0);
  klicken(form.verschmelzencmd[0]);
  EXPECT_FALSE(form.verschmelzencmd[0].Value());
  EXPECT_EQ(form.Zuordnung.Grenze(), 0);
  EXPECT_FALSE(gedruckt(u"Daten"_s, 1));
}

}  // namespace
