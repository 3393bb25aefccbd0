/*
 * Runs the language editor through Add_in_50::Main and reads back what it shows and what it writes
 * to the user's language2.mdb. The constructor replaces the program's end handler with one that
 * records each status in `beendet`, and the destructor puts the previous handler back.
 * Zielsprachen, Ansicht and Ansicht_neu write the files the editor reads at start, so they must
 * run before `starten`. Each `starten` is paired with a `beenden`, which deletes the form and
 * resets the database and runtime so the next case starts from nothing. `ankreuzen` and `weiter`
 * drive the form with real clicks on a painted window.
 */
#include "tests/translate/translate_fixture.h"

#include "hostkit/language_tables.h"
#include "platform/dao/engine.h"
#include "platform/dao/table_def.h"
#include "platform/system/folders.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "tests/database/host_database_tree.h"
#include "tests/platform/controls/grid_test_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace translate_test {

Sprachen::Sprachen() {
  vorher_ = forms::setEndHandler([this](int status) { beendet.push_back(status); });
}

Sprachen::~Sprachen() {
  // Tears down here too, so a test that stops early, for example at a failed ASSERT, leaves no
  // form or state behind.
  beenden();
  forms::setEndHandler(vorher_);
}

void Sprachen::beenden() {
  // When no form is loaded, this deletes a null pointer and does nothing.
  delete forms::loadedForm<Auswahl>();
  // Objects queued with deleteLater are destroyed now, before the database and runtime are reset
  // beneath them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  database_test::reset_database();
  runtime_test::reset_runtime();
  os::setProgramFolder(kit.exchange);
}

Auswahl* Sprachen::starten() {
  // Starts the program as Translate. The form may already be gone by the time Main returns, hence
  // the null check in callers.
  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Translate);
  return forms::loadedForm<Auswahl>();
}

void Sprachen::Zielsprachen(const QStringList& sprachen) const { hostkit::writeUserLanguageTable(datei(), sprachen); }

void Sprachen::Ansicht(const QString& schluessel, const QString& wert) const {
  const QString ini = kit.daten + u"/programm.ini"_s;
  // This ASSERT only returns from this helper. The calling test keeps running, but it is marked as
  // failed.
  ASSERT_TRUE(os::iniWrite(ini, u"Ansicht"_s, schluessel, wert));
}

void Sprachen::Ansicht_neu(const std::optional<QString>& sprache2) const {
  // Removing the file first drops any Sprache2 left by an earlier case. If the file does not
  // exist, the remove simply fails.
  QFile::remove(kit.daten + u"/programm.ini"_s);
  Ansicht(u"Sprache"_s, u"Deutsch"_s);
  if (sprache2) Ansicht(u"Sprache2"_s, *sprache2);
}

void Sprachen::Quelltabelle(const std::vector<hostkit::CatalogueEntry>& eintraege) const {
  hostkit::writeLanguageTable(kit.programm + u"/language.mdb"_s, eintraege);
}

void Sprachen::Zieltabelle(const QStringList& sprachen, const std::vector<hostkit::UserTranslation>& zeilen) const {
  hostkit::writeUserLanguageTable(datei(), sprachen, zeilen);
}

std::optional<QStringList> Sprachen::Zeile(int nummer) const {
  dao::Database tabelle = dao::engine().defaultWorkspace().openDatabase(datei(), false, true);
  // Counter selects the row. When no row matches, the set is at eof and the result stays nullopt,
  // which is distinct from a row of all-Null texts.
  dao::Recordset zeile =
      tabelle.openRecordset(u"SELECT * FROM Languages WHERE Counter = "_s + QString::number(nummer));
  std::optional<QStringList> texte;
  if (!zeile.eof()) {
    texte.emplace();
    // Starts at field 1 to skip Counter, which is listed first in the tests' field lists.
    for (int feld = 1; feld < zeile.fieldCount(); ++feld) {
      const dao::Value wert = zeile.value(feld);
      *texte << (wert.isNull() ? u"(Null)"_s : wert.toString());
    }
  }
  zeile.close();
  tabelle.close();
  return texte;
}

QStringList Namen(controls::Grid& grid) {
  QStringList namen;
  for (int zeile = 1; zeile <= grid.Rows(); ++zeile) namen << grid.Text(zeile, u"Sprache"_s);
  return namen;
}

QStringList Angekreuzt(controls::Grid& grid) {
  QStringList namen;
  for (int zeile = 1; zeile <= grid.Rows(); ++zeile)
    if (grid.Value(zeile, u"Select"_s).toBool()) namen << grid.Text(zeile, u"Sprache"_s);
  return namen;
}

QStringList Felder(const QString& datei) {
  dao::Database tabelle = dao::engine().defaultWorkspace().openDatabase(datei, false, true);
  QStringList felder;
  // The names come out in table order, Counter first.
  for (const dao::FieldDef& feld : tabelle.tableDef(u"Languages"_s).fields()) felder << feld.name;
  tabelle.close();
  return felder;
}

void ankreuzen(Auswahl& form, int grid, int zeile) {
  // Both grids are on page 1, so the wizard switches there only when it is on another page.
  if (form.sevWizard->CurrentPage() != 1) form.sevWizard->setCurrentPage(1);
  // The form is shown and painted so the cell has a position on screen to click.
  grid_testing::showAndPaint(form);
  controls::Grid& raster = form.Sprachegrid[grid];
  grid_testing::clickCell(raster, zeile, raster.GetCol(u"Select"_s));
}

}  // namespace translate_test

namespace translate_test {

void weiter(Auswahl& form) {
  grid_testing::showAndPaint(form);
  // A real left click on the wizard's Next button.
  QTest::mouseClick(form.sevWizard->buttonWidget(controls::Wizard::Button::Next), Qt::LeftButton);
}

}  // namespace translate_test
