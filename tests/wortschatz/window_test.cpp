// The lexicon window as the program starts and ends it.
#include "platform/controls/grid/grid_view.h"
#include "platform/controls/grid/grid_paint_row.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/program.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "runtime/start.h"
#include "tests/wortschatz/lexikon_fixture.h"

#include "database/datenbankmodul_50.h"
#include "hostkit/lexicon.h"
#include "platform/dao/engine.h"
#include "tests/support/qt_printers.h"
#include "tests/support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using Fenster = lexikon_test::Lexikon;

// The grid bound to other columns, as a person grid has them.
void binden(controls::Grid& grid, const QString& abfrage) {
  // Opens the query on the current database, hands the recordset to the grid and closes it
  // afterwards. The tests use it to give the term grid the column keys a person grid has.
  dao::Recordset zeilen = Datenbankmodul_50::aktuelleDatenbank.openRecordset(abfrage);
  grid.setRecordset(zeilen);
  zeilen.close();
}

TEST_F(Fenster, StartsThroughTheCommonStartUpWithTheTermsSortedByName) {
  std::unique_ptr<QSignalSpy> spy;
  QStringList titel;
  QString Inidatei_beim_Oeffnen;
  // The factory is called while the Start form is still loaded, so the progress bar can be watched
  // before the Auswahl form exists.
  Add_in_50::Main(Add_in_50::Programm::Wortschatz, [&]() -> forms::Form* {
    Start* start = forms::loadedForm<Start>();
    // The progress bar is either a child of the Fortschritt widget or the widget itself, so both
    // are tried.
    auto* balken = start->Fortschritt.widget()->findChild<QProgressBar*>();
    if (!balken) balken = qobject_cast<QProgressBar*>(start->Fortschritt.widget());
    // The spy records every value the bar takes from here on; its existence also proves that the
    // factory was called.
    spy = std::make_unique<QSignalSpy>(balken, &QProgressBar::valueChanged);
    // At 40 the lexicon is opened: the titles and the settings file are set by then.
    QObject::connect(balken, &QProgressBar::valueChanged, balken, [&, start](int wert) {
      if (wert != 40) return;
      titel << start->Titel[0].Caption() << start->Titel[1].Caption();
      Inidatei_beim_Oeffnen = Add_in_50::Inidatei;
    });
    return new Auswahl();
  });
  ASSERT_TRUE(spy);
  std::vector<int> fortschritt;
  for (const QList<QVariant>& wert : *spy) fortschritt.push_back(wert.at(0).toInt());
  // The seven steps the start reports, in order; a missing or repeated step fails here.
  EXPECT_EQ(fortschritt, (std::vector<int>{10, 20, 30, 40, 50, 80, 100}));
  EXPECT_EQ(Inidatei_beim_Oeffnen, kit.ini + u"/Lexikon.ini"_s);
  EXPECT_EQ(titel, (QStringList{u"Wortschatz - Lexikon"_s, u"Wortschatz - Lexikon"_s}));
  // The Start form is unloaded once the start is over, and no dialog was shown along the way.
  EXPECT_EQ(forms::loadedForm<Start>(), nullptr);
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();

  Auswahl* form = forms::loadedForm<Auswahl>();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Caption(), u"Wortschatz - Lexikon"_s);
  EXPECT_FALSE(form->MaxButton());
  EXPECT_EQ(form->Hilfedatei, kit.exchange + u"/Wortschatz.chm"_s);
  EXPECT_EQ(form->Tabulator->tab(1).Caption(), u"Wortschatz - Lexikon"_s);
  EXPECT_EQ(form->Tabulator->tab(2).Caption(), u"Info"_s);
  EXPECT_EQ(form->nachsoundex->Caption(), u"nach Soundex"_s);
  EXPECT_FALSE(form->markiertesWort->Visible());
  EXPECT_TRUE(form->Textfeld->Locked());

  controls::Grid& grid = form->Datengrid[0];
  ASSERT_EQ(grid.Cols(), 3);
  EXPECT_FALSE(grid.Columns(u"Counter"_s).Visible());
  EXPECT_EQ(grid.Columns(u"Namen"_s).Caption(), u"Begriffe"_s);
  EXPECT_EQ(grid.Columns(u"Vorkommen"_s).Caption(), u"Vorkommen"_s);
  // The width is checked within 15 of 3500 rather than exactly.
  EXPECT_NEAR(grid.Columns(u"Vorkommen"_s).Width(), 3500, 15);
  EXPECT_TRUE(grid.FilterBar());
  EXPECT_EQ(grid.SortOrder(), u"[Namen] ASC"_s);
  const QStringList begriffe = lexikon_test::Begriffe(*form);
  // The kit's lexicon holds 20 terms; sorted by Namen, "a. St." comes first.
  EXPECT_EQ(begriffe.size(), 20);
  EXPECT_EQ(begriffe.first(), u"a. St."_s);
  // The list opens at its first term, not scrolled to the record stored first.
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.view().verticalScrollBar()->value(), 0);
  EXPECT_EQ(form->Coolbar->button(u"Satzzahl"_s).Text(), u"Datensätze: 20"_s);
  EXPECT_TRUE(form->Coolbar->button(u"Version"_s).Text().startsWith(u"Version "_s));
  // The kit's key gives eight entries; the keys of 7 and 9 characters tested below leave
  // Schluessel empty.
  EXPECT_EQ(form->Schluessel.size(), 8);
}

TEST_F(Fenster, AMissingLexiconEndsTheProgramBeforeTheWindowShows) {
  // Without the lexicon file, the start shows one message ending in text 1395 and ends with status
  // 1, before Lexikon.ini is ever written.
  ASSERT_TRUE(QFile::remove(kit.exchange + u"/Wortschatz.mdb"_s));
  // Supplies answer 1 to the message box the start shows.
  dialogs.answerMessageBox(1);
  EXPECT_EQ(starten(), nullptr);
  EXPECT_EQ(beendet, std::vector<int>{1});
  ASSERT_EQ(dialogs.shown.size(), 1);
  EXPECT_TRUE(dialogs.shown.first().endsWith(Sprachemodul::Text_holen(1395))) << dialogs.shown.first().toStdString();
  EXPECT_FALSE(QFile::exists(kit.ini + u"/Lexikon.ini"_s));
}

TEST_F(Fenster, ClosingWritesThePositionAndClosesEveryDatabase) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(forms::Unload(*form));
  // "-" is the default iniRead returns for an absent key, so anything else means Unload wrote the
  // position.
  EXPECT_NE(os::iniRead(kit.ini + u"/Lexikon.ini"_s, u"Fenster"_s, u"Links"_s, u"-"_s), u"-"_s);
  EXPECT_NE(os::iniRead(kit.ini + u"/Lexikon.ini"_s, u"Fenster"_s, u"Top"_s, u"-"_s), u"-"_s);
  // The term table is closed by unloading.
  EXPECT_FALSE(form->Begriffstabelle.isValid());
}

// Runs only as an unprivileged user, started by the test after it: the lexicon's folder, as a
// deployment installs it, is one the user cannot write.
UNPRIVILEGED_TEST_F(Fenster, ReadOnlyLexicon, StartsFiltersAndCloses) {
  const QDir ordner(kit.exchange);
  const QStringList vorher = ordner.entryList(QDir::Files);
  // Files become readable only, and the folder keeps read and enter rights but loses write, so the
  // engine cannot create anything beside the lexicon.
  for (const QString& datei : vorher) QFile::setPermissions(ordner.filePath(datei), QFile::ReadOwner | QFile::ReadOther);
  QFile::setPermissions(kit.exchange, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  // Writable again afterwards, so that the test's folder can be removed.
  const auto freigeben = qScopeGuard([&] {
    QFile::setPermissions(kit.exchange, QFile::permissions(kit.exchange) | QFile::WriteOwner);
  });
  // access returns nonzero when writing is refused; zero would mean the permission change has no
  // effect for this user.
  ASSERT_NE(::access(QFile::encodeName(kit.exchange).constData(), W_OK), 0) << "the folder is still writable";

  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
  EXPECT_EQ(form->Schluessel.size(), 8);
  EXPECT_EQ(form->Datengrid[0].Rows(), 20);
  EXPECT_TRUE(form->Textfeld->Text().contains(u"julianischen Kalender"_s));  // the explanation of row 1
  form->Datengrid[0].Columns(u"Namen"_s).setFilter(u"ei"_s);
  form->Datengrid_FilterChange(0, 2);
  // Of the 20 terms, only Allerlei and Meier match the filter "ei".
  EXPECT_EQ(lexikon_test::Begriffe(*form), (QStringList{u"Allerlei"_s, u"Meier"_s}));
  ASSERT_TRUE(forms::Unload(*form));
  // The position is still written, since Lexikon.ini lies in kit.ini and not in the read-only
  // folder.
  EXPECT_NE(os::iniRead(kit.ini + u"/Lexikon.ini"_s, u"Fenster"_s, u"Links"_s, u"-"_s), u"-"_s);
  // Nothing was left beside the lexicon, no journal or lock of the engine.
  EXPECT_EQ(ordner.entryList(QDir::Files), vorher);
}

TEST_F(Fenster, ReadsTheLexiconFromAFolderTheUserCannotWrite) {
  std::string skipped;
  // Runs the ReadOnlyLexicon case as an unprivileged user against the prepared host installation.
  // An empty status means it could not be run, and `skipped` then holds the reason.
  const auto status = testing_support::runTestUnprivileged("ReadOnlyLexicon", "StartsFiltersAndCloses",
                                                           runtime_test::preparedHostInstallation().root, &skipped);
  if (!status) GTEST_SKIP() << skipped;
  EXPECT_EQ(*status, 0) << "the unprivileged run failed; its output is above";
}

TEST_F(Fenster, AKeyMissingOrOfAnotherLengthIsToldOnceAndLeavesTheTermsWorking) {
  // An empty key and keys of 7 and 9 characters are each refused.
  for (const QString& schluessel : {QString(), u"1234567"_s, u"123456789"_s}) {
    SCOPED_TRACE(schluessel.toStdString());
    // Writes the key under Crypter/Schluessel in the lexicon's own Wortschatz.ini before each
    // start.
    ASSERT_TRUE(os::iniWrite(kit.exchange + u"/Wortschatz.ini"_s, u"Crypter"_s, u"Schluessel"_s, schluessel));
    dialogs.shown.clear();
    dialogs.answerMessageBox(1);
    Auswahl* form = starten();
    ASSERT_NE(form, nullptr);
    // Exactly one message names Wortschatz.ini, and it never quotes the key itself.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().contains(u"Wortschatz.ini"_s));
    if (!schluessel.isEmpty()) {
      EXPECT_FALSE(dialogs.shown.first().contains(schluessel));
    }
    EXPECT_TRUE(form->Schluessel.isEmpty());
    // Without a key, the explanation of the first term, a. St., carries text 1494 twice, while its
    // name and category still read.
    EXPECT_EQ(form->Textfeld->Text(), u"a. St.\r\n"_s + Sprachemodul::Text_holen(1494) + u"\r\n"_s +
                                          Sprachemodul::Text_holen(1494) + u"Vorkommen: Abkürzungen\r\n\r\n"_s);
    form->Datengrid[0].Columns(u"Namen"_s).setFilter(u"ei"_s);
    form->Datengrid_FilterChange(0, 2);
    EXPECT_EQ(form->Datengrid[0].Rows(), 2);  // Allerlei, Meier
    // Ends this start, so the next key starts with no form and a reset database.
    beenden();
  }
}

TEST_F(Fenster, CategoryNamesOfTheLetters) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  const struct {
    const char16_t* buchstaben;
    const char16_t* namen;
  } kFaelle[] = {
      {u"AU", u"Abkürzungen, Behörden und &Urkundensprache"},
      {u"a", u"Diverse"},
      {u"", u""},
      {u"X", u"Diverse"},
      {u"WW", u"diverse Wörter, diverse Wörter"},
      {u" K ", u"Diverse, Krankheiten, Diverse"},
  };
  // vorkommen names each letter and joins the names with ", ". Unknown letters, lower case and
  // spaces each give "Diverse", repeated letters repeat their name, and an empty string gives an
  // empty one.
  for (const auto& fall : kFaelle)
    EXPECT_EQ(form->vorkommen(QString::fromUtf16(fall.buchstaben)), QString::fromUtf16(fall.namen))
        << QString::fromUtf16(fall.buchstaben).toStdString();
}

TEST_F(Fenster, ADoubleClickShowsTheExplanationsTab) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  // The window opens on tab 1; a double click on the grid switches it to the explanation on tab 2.
  ASSERT_EQ(form->Tabulator->SelectedTab(), 1);
  form->Datengrid_DblClick(0);
  EXPECT_EQ(form->Tabulator->SelectedTab(), 2);
}

TEST_F(Fenster, TheCategoryCellShowsTheNamesOfItsTrimmedLettersAsStored) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  controls::Grid& grid = form->Datengrid[0];
  const struct {
    const char16_t* begriff;
    const char16_t* gezeigt;
  } kFaelle[] = {
      {u"Amtmann", u"Behörden und &Urkundensprache, alte Berufe"},
      {u"Mayer", u"Diverse"},     // a lower-case letter
      {u"Allerlei", u"Diverse"},  // a letter outside the table
      {u"Quart", u""},
      {u"Feldscher", u"alte Berufe, Krankheiten"},
  };
  for (const auto& fall : kFaelle) {
    SCOPED_TRACE(QString::fromUtf16(fall.begriff).toStdString());
    // Begriffe is 0-based and grid rows start at 1; a term that is not found gives -1 and so row
    // 0, which the next line rejects.
    const int zeile = static_cast<int>(lexikon_test::Begriffe(*form).indexOf(QString::fromUtf16(fall.begriff))) + 1;
    ASSERT_GT(zeile, 0);
    std::vector<controls::GridCellLook> zellen(static_cast<size_t>(grid.Cols()));
    // Datengrid_RowPaint writes into zellen, one look per column; a cell whose text it leaves
    // unset reads as "(keiner)".
    controls::GridPaintRow zeilenobjekt(grid, zeile, zellen);
    form->Datengrid_RowPaint(0, zeile, zeilenobjekt);
    // Grid columns are 1-based, so the column of Vorkommen minus one indexes zellen.
    EXPECT_EQ(zellen[static_cast<size_t>(grid.GetCol(u"Vorkommen"_s) - 1)].text.value_or(u"(keiner)"_s), QString::fromUtf16(fall.gezeigt));
  }
}

TEST_F(Fenster, AMissingTableEndsTheProgramWithTheRunTimeError) {
  for (const QString& tabelle : {u"Begriff"_s, u"Quellen"_s, u"Quellen_DS"_s}) {
    SCOPED_TRACE(tabelle.toStdString());
    {
      // Deletes one table in its own scope, so this database object is closed before the start
      // opens the file.
      dao::Database lexikon = dao::engine().defaultWorkspace().openDatabase(kit.exchange + u"/Wortschatz.mdb"_s);
      lexikon.deleteTableDef(tabelle);
      lexikon.close();
    }
    beendet.clear();
    dialogs.shown.clear();
    dialogs.answerMessageBox(1);
    // As the program runs its start: an error no handler catches ends it.
    forms::dispatch([this] { starten(); });
    // The recorded end carries kUncaughtErrorStatus; the form may stay loaded but must not be
    // shown.
    EXPECT_EQ(beendet, std::vector<int>{forms::kUncaughtErrorStatus});
    const Auswahl* form = forms::loadedForm<Auswahl>();
    EXPECT_TRUE(form == nullptr || !form->isVisible());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(dialogs.shown.first().contains(tabelle)) << dialogs.shown.first().toStdString();
    beenden();
    // Rewrites the kit's lexicon, so the next table is removed from a complete file.
    hostkit::writeLexicon(kit);
  }
}

TEST_F(Fenster, TheSortGuardOfPersonGrids) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  const QString programm_ini = kit.daten + u"/programm.ini"_s;
  // Each of these sort columns is refused; [Gort] is refused while [gort] passes further down.
  for (const QString& spalte : {u"[Gort]"_s, u"[SOrt]"_s, u"[status]"_s, u"[ORT]"_s, u"[Notiz]"_s}) {
    SCOPED_TRACE(spalte.toStdString());
    // Sortierung set to 1 makes the warning show; after the answered message it reads 0.
    ASSERT_TRUE(os::iniWrite(programm_ini, u"Msgboxen"_s, u"Sortierung"_s, u"1"_s));
    dialogs.messageBoxes.clear();
    dialogs.answerMessageBox(forms::kOK, 0);
    bool abbrechen = false;
    form->Datengrid_BeforeSort(0, spalte + u" ASC"_s, abbrechen);
    EXPECT_TRUE(abbrechen);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
    EXPECT_EQ(dialogs.messageBoxes[0].prompt, Sprachemodul::Text_holen(454));
    EXPECT_EQ(os::iniRead(programm_ini, u"Msgboxen"_s, u"Sortierung"_s, {}), u"0"_s);

    // Told not to show it again: still cancelled, without a word.
    dialogs.messageBoxes.clear();
    abbrechen = false;
    // A descending sort that is followed by an allowed column is still refused.
    form->Datengrid_BeforeSort(0, spalte + u" DESC, [Namen] ASC"_s, abbrechen);
    EXPECT_TRUE(abbrechen);
    EXPECT_TRUE(dialogs.messageBoxes.empty());
  }
  // The names compare in their letter case; the term grid's own sort passes.
  for (const QString& sortierung : {u"[Namen] ASC"_s, u"[gort] ASC"_s}) {
    bool abbrechen = false;
    form->Datengrid_BeforeSort(0, sortierung, abbrechen);
    EXPECT_FALSE(abbrechen) << sortierung.toStdString();
  }
  EXPECT_TRUE(dialogs.messageBoxes.empty());
}

TEST_F(Fenster, HeaderBalloonsOfPersonGridsByColumnKey) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  controls::Grid& grid = form->Datengrid[0];
  const struct {
    const char16_t* schluessel;
    const char16_t* titel;
    const char16_t* text;
  } kFaelle[] = {
      {u"GIVN", u"Vornamen", u"der Personen"},
      {u"TITL", u"Titel der Personen", u"Beispiel:\r\nGraf_von , Großherzog_von etc. ..."},
      {u"ca2", u"Vorangestellte Ergänzung", u"zum Sterbedatum\r\n\r\nBeispiel:\r\nca. , ab , bis etc. "},
      {u"Druck", u"Markierung", u"Markieren Sie hier Datensätze\r\n um diese zu Drucken."},
      {u"Namen", u"des Gitters", u"eigener Text"},  // not a person grid's key: the grid's own
  };
  // The aliases give the grid the person-grid keys GIVN, TITL, ca2 and Druck, alongside the term
  // grid's own Namen.
  binden(grid, u"SELECT Counter AS GIVN, Namen AS TITL, Vorkommen AS ca2, Counter AS Druck, Namen FROM Begriff"_s);
  for (const auto& fall : kFaelle) {
    SCOPED_TRACE(QString::fromUtf16(fall.schluessel).toStdString());
    // text and titel start as the grid's own; for Namen the handler leaves them unchanged, yet
    // zeigen and symbol are still set to true and 1 for every key.
    QString text = u"eigener Text"_s, titel = u"des Gitters"_s;
    bool zeigen = false;
    int symbol = 0;
    form->Datengrid_HeaderToolTip(0, grid.GetCol(QString::fromUtf16(fall.schluessel)), text, zeigen, titel, symbol);
    EXPECT_EQ(titel, QString::fromUtf16(fall.titel));
    EXPECT_EQ(text, QString::fromUtf16(fall.text));
    EXPECT_TRUE(zeigen);
    EXPECT_EQ(symbol, 1);
  }
}

TEST_F(Fenster, EditsOnlyInAColumnKeyedDruck) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  controls::Grid& grid = form->Datengrid[0];
  // No column of the term grid can be edited in row 1.
  for (int spalte = 1; spalte <= grid.Cols(); ++spalte) {
    bool abbrechen = false;
    form->Datengrid_BeforeEdit(0, 1, spalte, abbrechen);
    EXPECT_TRUE(abbrechen) << spalte;
  }
  // Aliasing Vorkommen as Druck makes that column the one editable column.
  binden(grid, u"SELECT Counter, Namen, Vorkommen AS Druck FROM Begriff"_s);
  bool abbrechen = false;
  form->Datengrid_BeforeEdit(0, 1, grid.GetCol(u"Druck"_s), abbrechen);
  EXPECT_FALSE(abbrechen);
}

}  // namespace
