// Binding a list again keeps what the user typed into its filter row: over a target open and
// a backup copy, into the linked data's grids until the next scan, switched off or on; and
// a filter that shows no person searches no similar persons.
#include "database/datenbankmodul_50.h"
#include "presentation/filterzeile.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

class Neubindung : public wizard_test::Wizard {
 protected:
  Neubindung() : form(starten()) {}

  void ziel_waehlen() {
    wizard_test::zweite_Familie_waehlen(form);
    ASSERT_TRUE(form.Zieldatenbank.isValid());
  }
  // A filter typed into a column, taken as the grid takes a filter change.
  void filtern(int grid, const QString& key, const QString& text) {
    controls::Grid& liste = form.Datengrid[grid];
    liste.Columns(key).setFilter(text);
    liste.FilterChange(liste.GetCol(key));
  }

  Auswahl& form;
  testing_support::ScriptedDialogs dialoge;
};

TEST_F(Neubindung, ThePersonFilterStaysOverATargetOpenAndABackupCopy) {
  ziel_waehlen();
  filtern(0, u"SURN"_s, u"Kraus"_s);
  const int gefiltert = form.Datengrid[0].Rows();
  ASSERT_GT(gefiltert, 0);
  ASSERT_LT(gefiltert, 12);

  ziel_waehlen();
  EXPECT_EQ(form.Datengrid[0].Columns(u"SURN"_s).Filter(), u"Kraus"_s);
  EXPECT_EQ(form.Datengrid[0].Rows(), gefiltert);

  dialoge.answerMessageBox(forms::kOK);
  form.Coolbar_Datengrid[3].ButtonClick(u"Kopie"_s);
  EXPECT_EQ(form.Datengrid[0].Columns(u"SURN"_s).Filter(), u"Kraus"_s);
  EXPECT_EQ(form.Datengrid[0].Rows(), gefiltert);
  // Every other setting is made anew.
  EXPECT_FALSE(form.Datengrid[0].Columns(u"Counter"_s).Visible());
}

TEST_F(Neubindung, AFilterOfTheLinkedDataTakesEffectAtTheNextScanAndOneSwitchedOffStaysOff) {
  ziel_waehlen();
  db::aktuelleDatenbank.execute(u"UPDATE Ereignis SET Marker = True WHERE Counter IN (5, 9, 10)"_s);
  form.Seite3_Listen_aufbauen();
  controls::Grid& ereignisse = form.Datengrid[3];
  ASSERT_EQ(ereignisse.Rows(), 3);
  filtern(3, u"Counter"_s, u"9"_s);
  EXPECT_EQ(ereignisse.Rows(), 3);  // not before the scan

  form.Seite3_Listen_aufbauen();
  EXPECT_EQ(ereignisse.Columns(u"Counter"_s).Filter(), u"9"_s);
  ASSERT_EQ(ereignisse.Rows(), 1);
  EXPECT_EQ(ereignisse.Value(1, u"Counter"_s).toInt(), 9);

  ASSERT_TRUE(Filterzeile::Filter_umschalten(ereignisse, ereignisse.GetCol(u"Counter"_s), 2));
  form.Seite3_Listen_aufbauen();
  EXPECT_TRUE(ereignisse.Columns(u"Counter"_s).FilterShowDisabled());
  EXPECT_EQ(ereignisse.Rows(), 3);
}

TEST_F(Neubindung, AFilterShowingNoPersonLeavesTheSimilarPersonsEmptyAndTheButtonDisabled) {
  ziel_waehlen();
  controls::Grid& aehnliche = form.Datengrid[1];
  const int partner = aehnliche.Rows();
  ASSERT_GT(partner, 0);
  filtern(0, u"SURN"_s, u"Niemand"_s);
  EXPECT_EQ(form.Datengrid[0].Rows(), 0);
  EXPECT_EQ(aehnliche.Rows(), 0);
  EXPECT_FALSE(form.verschmelzencmd[0].Value());
  EXPECT_FALSE(form.verschmelzencmd[0].Enabled());

  filtern(0, u"SURN"_s, {});
  ASSERT_EQ(form.Datengrid[0].Row(), 1);
  EXPECT_EQ(aehnliche.Rows(), partner);
  EXPECT_TRUE(form.verschmelzencmd[0].Enabled());
}

}  // namespace
