// The edits of the wizard's grids on the kit's sample as source and the second family as
// target: which cells take an edit, what a removed tick of a person undoes, Next after a
// tick, ticks of the linked data written into their tables, and the person lists' mirrored
// columns.
#include "database/datenbankmodul_50.h"
#include "platform/controls/grid/grid_view.h"
#include "runtime/sprachemodul.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/platform/controls/grid_test_support.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

class Bearbeitung : public wizard_test::Wizard {
 protected:
  Bearbeitung() : form(starten()) {}

  void ziel_waehlen() {
    wizard_test::zweite_Familie_waehlen(form);
    ASSERT_TRUE(form.Zieldatenbank.isValid());
  }
  void seite(int nummer) {
    form.sevWizard->setCurrentPage(nummer);
    QCoreApplication::processEvents();
  }
  int counter(int grid, int zeile) const { return form.Datengrid[grid].Value(zeile, u"Counter"_s).toInt(); }
  bool druck(const QString& tabelle, int counter) const {
    dao::Recordset satz = db::aktuelleDatenbank.openRecordset(
        u"SELECT Druck FROM "_s + tabelle + u" WHERE Counter = "_s + QString::number(counter));
    return satz.value(0).toBool();
  }
  // The colour of a cell as the screen shows it now; -1 for none set by the row display.
  int farbe(int grid, int zeile, int spalte) {
    form.Datengrid[grid].view().viewport()->repaint();
    return form.Datengrid[grid].look(zeile, spalte).backColor.value_or(-1);
  }
  // The user's click on a tick cell, on the row as it shows.
  void klicken(int grid, int zeile) { grid_testing::clickCell(form.Datengrid[grid], zeile, 2); }
  void Seite3_mit(const QString& tabelle, int counter) {
    db::aktuelleDatenbank.execute(u"UPDATE %1 SET Marker = True WHERE Counter = %2"_s.arg(tabelle).arg(counter));
    form.Seite3_Listen_aufbauen();
    form.Daten_geaendert = false;  // page 3 lists these rows, no scan replaces them
  }

  Auswahl& form;
};

TEST_F(Bearbeitung, OnlyTheTickColumnOfTheSourceGridsTakesAnEdit) {
  ziel_waehlen();
  form.Seite3_Listen_aufbauen();
  for (int grid = 0; grid <= 10; ++grid) {
    const bool quelle = grid == 0 || grid >= 3;
    EXPECT_EQ(form.Datengrid[grid].AllowEdit(), quelle) << grid;
    for (int spalte = 1; spalte <= 3; ++spalte) {
      bool abbrechen = false;
      form.Datengrid[grid].BeforeEdit(1, spalte, abbrechen);
      EXPECT_EQ(!abbrechen, quelle && spalte == 2) << grid << " " << spalte;
    }
  }
}

TEST_F(Bearbeitung, UntickingAMergedPersonClearsTheChoiceAndReleasesTheButtonButNotBeyondTheBound) {
  ziel_waehlen();
  seite(2);
  controls::Grid& personen = form.Datengrid[0];
  personen.setRow(1);
  const int erster = counter(0, 1);
  form.Zuordnung.setzen(1, erster, -2);
  form.verschmelzencmd[0].setValue(true);
  form.verschmelzen_Aussehen(0, true);
  klicken(0, 1);
  ASSERT_TRUE(druck(u"Daten"_s, erster));
  EXPECT_EQ(form.Zuordnung.Eintrag(1, erster), -2);  // a tick set changes no choice
  EXPECT_EQ(farbe(0, 1, 2), 255);
  form.Daten_geaendert = false;
  klicken(0, 1);
  EXPECT_FALSE(druck(u"Daten"_s, erster));
  EXPECT_EQ(form.Zuordnung.Eintrag(1, erster), 0);
  EXPECT_EQ(farbe(0, 1, 2), -1);
  EXPECT_FALSE(form.verschmelzencmd[0].Value());
  EXPECT_EQ(form.verschmelzencmd[0].Caption(), Sprachemodul::Text_holen(u"1208 verschmelzen ?"_s));
  EXPECT_TRUE(form.Daten_geaendert);

  // A person beyond the map's bound has no choice to clear, and the map does not grow.
  form.Zuordnung.leeren();
  const int zweiter = counter(0, 2);
  form.Zuordnung.setzen(1, zweiter - 1, -2);
  klicken(0, 2);
  klicken(0, 2);
  EXPECT_EQ(form.Zuordnung.Grenze(), zweiter - 1);
  EXPECT_EQ(form.Zuordnung.Eintrag(1, zweiter - 1), -2);
}

TEST_F(Bearbeitung, NextFollowsWhetherAnyPersonIsTicked) {
  ziel_waehlen();
  seite(2);
  klicken(0, 1);
  EXPECT_TRUE(form.sevWizard->NextEnabled());
  klicken(0, 2);
  klicken(0, 1);
  EXPECT_TRUE(form.sevWizard->NextEnabled());
  klicken(0, 2);
  EXPECT_FALSE(form.sevWizard->NextEnabled());
}

TEST_F(Bearbeitung, TicksOfTheLinkedDataReachTheirTables) {
  const struct {
    const char16_t* tabelle;
    int reiter;
    int grid;
  } faelle[] = {{u"Ereignis", 1, 3}, {u"Bilder", 6, 8}};
  ziel_waehlen();
  for (const auto& fall : faelle) {
    const QString tabelle = QString::fromUtf16(fall.tabelle);
    SCOPED_TRACE(tabelle.toStdString());
    Seite3_mit(tabelle, 1);
    seite(3);
    form.sevTab->setSelectedTab(fall.reiter);
    QCoreApplication::processEvents();
    ASSERT_EQ(form.Datengrid[fall.grid].Rows(), 1);
    const bool vorher = druck(tabelle, 1);
    klicken(fall.grid, 1);
    EXPECT_EQ(druck(tabelle, 1), !vorher);
    seite(2);
  }
}

TEST_F(Bearbeitung, ATickAfterTheBackupCopyAndBackStillReachesTheSource) {
  testing_support::ScriptedDialogs dialoge;
  ziel_waehlen();
  Seite3_mit(u"Ereignis"_s, 5);
  seite(2);
  seite(3);
  seite(4);
  dialoge.answerMessageBox(forms::kOK);
  form.Coolbar_Datengrid[3].ButtonClick(u"Kopie"_s);
  seite(3);
  form.sevTab->setSelectedTab(1);
  QCoreApplication::processEvents();
  const bool vorher = druck(u"Ereignis"_s, 5);
  klicken(3, 1);
  EXPECT_EQ(druck(u"Ereignis"_s, 5), !vorher);
}

TEST_F(Bearbeitung, AGridWhoseDatabaseWasClosedIsBoundAgainBeforeItTakesAnEdit) {
  ziel_waehlen();
  Seite3_mit(u"Ereignis"_s, 5);
  db::Datenbanken_schliessen({});
  form.Quelle_oeffnen();
  controls::Grid& ereignisse = form.Datengrid[3];
  EXPECT_FALSE(ereignisse.BoundDatabase().isValid());
  bool abbrechen = false;
  ereignisse.BeforeEdit(1, 2, abbrechen);
  EXPECT_TRUE(abbrechen);  // the user ticks the rows as they are now
  EXPECT_TRUE(ereignisse.BoundDatabase() == db::aktuelleDatenbank);
  EXPECT_EQ(ereignisse.Rows(), 1);
  abbrechen = false;
  ereignisse.BeforeEdit(1, 2, abbrechen);
  EXPECT_FALSE(abbrechen);
}

TEST_F(Bearbeitung, TheSimilarPersonsFollowTheColumnWidthsAndMovesOfTheSourcePersonsButNotTheTickColumn) {
  ziel_waehlen();
  seite(2);
  controls::Grid& quelle = form.Datengrid[0];
  controls::Grid& aehnliche = form.Datengrid[1];
  controls::GridHeader& kopf = quelle.header();
  kopf.resizeSection(4, 150);  // column 5
  EXPECT_DOUBLE_EQ(aehnliche.Columns(5).Width(), quelle.Columns(5).Width());

  const int ziel = quelle.Columns(3).Position() + 2;
  kopf.moveSection(kopf.visualIndex(2), ziel - 1);  // column 3
  EXPECT_EQ(quelle.Columns(3).Position(), ziel);
  EXPECT_EQ(aehnliche.Columns(3).Position(), ziel);

  const int tick = quelle.Columns(2).Position(), tick1 = aehnliche.Columns(2).Position();
  kopf.moveSection(kopf.visualIndex(1), kopf.visualIndex(1) + 3);  // column 2, refused
  EXPECT_EQ(quelle.Columns(2).Position(), tick);
  EXPECT_EQ(aehnliche.Columns(2).Position(), tick1);
}

}  // namespace
