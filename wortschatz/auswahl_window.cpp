// The lexicon window as a whole: what its load handler does at program start and what
// closing it keeps and closes.
#include "wortschatz/auswahl.h"

#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "platform/forms/app.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"
#include "platform/system/folders.h"
#include "runtime/add_in_50.h"
#include "runtime/fenster.h"
#include "runtime/ini.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"
#include "runtime/start.h"
#include "runtime/versionstext.h"
#include "wortschatz/crypter.h"
#include "wortschatz/vorlage.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Looked up in the add-in folder without regard to case.
const QString kLexikon = u"Wortschatz.mdb"_s;
// The deployment's settings beside the lexicon: the key its explanations were scrambled with.
const QString kLexikoneinstellungen = u"Wortschatz.ini"_s;
const QString kCrypter = u"Crypter"_s;
const QString kSchluessel = u"Schluessel"_s;
// The language text of the invalid-key message; its "###" is replaced by the path of the settings
// file.
constexpr int kSchluessel_ungueltig = 90600;

// The message box style with only an OK button.
constexpr int kVbOKOnly = 0;

}  // namespace

// The controls are made before Vorlagertf gets its document, and the events are connected last,
// because both steps use the controls.
Auswahl::Auswahl() : forms::Form(u"Auswahl"_s) {
  setCaption(u"1394 Wortschatz - Lexikon"_s);
  setBorderStyle(Border::FixedSingle);
  setMaxButton(false);
  // The position and size are in twips.
  Move(0, 0, 8550, 7500);
  Steuerelemente_anlegen();
  Vorlagertf->setDocument(Vorlage::eingebaut());
  Ereignisse_verbinden();
}

void Auswahl::Form_Load() {
  setMousePointer(kHourglass);
  Start& start = forms::form<Start>();
  start.Fortschritt.setValue(10);
  Sprachemodul::Formular_uebersetzen(*this);
  start.Fortschritt.setValue(20);

  // The text carries what follows the folder, its separator included.
  Hilfedatei = Add_in_50::Addinpfad + os::hostPath(Sprachemodul::Text_holen(1534));

  start.Titel_setzen(Sprachemodul::Text_holen(1394));
  start.Fortschritt.setValue(30);
  forms::DoEvents();

  // Set here so that Form_Unload saves the window's position to this file.
  Add_in_50::Inidatei = Add_in_50::Datenpfad + u"/INI/Lexikon.ini"_s;
  Vorlage_laden();

  const QString datei = os::findIgnoringCase(Add_in_50::Addinpfad + u'/' + kLexikon);
  // Everything after this return is skipped, so no database is opened; Start_abgebrochen tells
  // Form_Unload that there is nothing to save or close.
  if (!os::fileExists(datei)) {
    Msgboxmodul::Meldung(Sprachemodul::Text_holen(1395), kVbOKOnly, QString());
    // Without its lexicon the program has nothing to do: it could not start its work.
    Start_abgebrochen = true;
    forms::Unload(start);
    forms::End(1);
    forms::Unload(*this);
    return;
  }

  start.Fortschritt.setValue(40);
  // This order is needed: Begriffe_binden queries the database that Lexikon_oeffnen opens, and the
  // explanations need the key that Schluessel_lesen reads.
  Lexikon_oeffnen(datei);
  Schluessel_lesen();
  start.Fortschritt.setValue(50);

  Begriffe_binden();

  start.Fortschritt.setValue(80);
  Coolbar->button(u"Version"_s)
      .setText(Add_in_50::Versionstext());
  // For example, with a ScaleWidth of 8400 twips at 15 twips per pixel the window is 560 pixels
  // wide; a Version button of 100 pixels gives belegt 260, and the space gets 560 − 260 − 160 =
  // 140 pixels.
  const double belegt = Coolbar->button(u"Version"_s).Width() + 160;  // pixels of Version and Satzzahl
  Coolbar->button(u"space"_s).setWidth(
      static_cast<int>(std::nearbyint(ScaleWidth() / forms::Screen::TwipsPerPixelX() - belegt - 160)));
  // The row count is shown once the terms are bound.
  Satzzahl_zeigen();

  Fenster::zentrieren(*this);
  start.abschliessen();
  setMousePointer(kDefault);
}

void Auswahl::Lexikon_oeffnen(const QString& datei) {
  // No error handling: a lexicon without its tables cannot be shown.
  dao::Database& lexikon = Datenbankmodul_50::aktuelleDatenbank;
  // The database goes into the shared handle of Datenbankmodul_50, which the filter routine and
  // the explanation read.
  lexikon = dao::engine().defaultWorkspace().openDatabase(datei);
  Begriffstabelle = lexikon.openRecordset(u"Begriff"_s, dao::RecordsetType::Table);
  Quellentabelle = lexikon.openRecordset(u"Quellen"_s, dao::RecordsetType::Table);
  // Read by the explanation at each row change; its absence is an error of the start.
  lexikon.openRecordset(u"Quellen_DS"_s, dao::RecordsetType::Table).close();
}

void Auswahl::Schluessel_lesen() {
  const QString datei = Add_in_50::Addinpfad + u'/' + kLexikoneinstellungen;
  // Gives an empty string when the section or the key is not there; Crypter::gueltiger_Schluessel
  // then decides whether the key counts.
  const QString gelesen = INI::Wert_lesen(datei, kCrypter, kSchluessel, QString());
  if (Crypter::gueltiger_Schluessel(gelesen)) {
    Schluessel = gelesen;
    return;
  }
  // An invalid key leaves Schluessel empty, so every explanation is empty, and the message names
  // the settings file that was read.
  Schluessel.clear();
  QString meldung = Sprachemodul::Text_holen(kSchluessel_ungueltig);
  meldung.replace(u"###"_s, datei);
  Msgboxmodul::Meldung(meldung, kVbOKOnly, Add_in_50::Programmname);
}

void Auswahl::Begriffe_binden() {
  controls::Grid& grid = Datengrid[0];
  dao::Recordset begriffe = Datenbankmodul_50::aktuelleDatenbank.openRecordset(Grundabfrage[0]);
  // Updates stay locked while the columns and the sort are set, and are released at the end.
  grid.LockUpdate(true);
  grid.setRecordset(begriffe);
  begriffe.close();
  // The column stays in the grid although hidden: Erlaeuterung_zeigen reads the row's `Counter` to
  // seek the term.
  grid.Columns(u"Counter"_s).setVisible(false);
  controls::GridColumn namen = grid.Columns(u"Namen"_s);
  namen.setCaption(Sprachemodul::Text_holen(1492));
  namen.setWidth(4200);  // the rest of the grid's width beside the categories
  controls::GridColumn vorkommen = grid.Columns(u"Vorkommen"_s);
  vorkommen.setCaption(Sprachemodul::Text_holen(6320));
  vorkommen.setWidth(3500);
  grid.DoSort(u"[Namen] ASC"_s);
  grid.LockUpdate(false);
  // Sorting keeps the record that was current, the first one stored, wherever it lands; the
  // list opens at its first term instead, as every filter leaves it.
  if (grid.Rows() > 0) grid.setRow(1);
}

void Auswahl::Satzzahl_zeigen() {
  // Shows text 574, a blank and the number of rows, for example "… 1200" for 1200 terms.
  Coolbar->button(u"Satzzahl"_s)
      .setText(Sprachemodul::Text_holen(574) + u' ' + QString::number(Datengrid[0].Rows()));
}

void Auswahl::Form_Unload(int& /*Cancel*/) {
  // After an aborted start nothing was opened and no position is worth saving.
  if (Start_abgebrochen) return;
  // The position goes to the Inidatei set in Form_Load; every database is closed after it.
  Fenster::Lage_speichern(*this, Add_in_50::Inidatei, Fenster::ganze_Twips);
  Datenbankmodul_50::Datenbanken_schliessen({});
}

// Each grid event comes with the index of its grid in the control array and is passed to the
// handler of the same name.
void Auswahl::Ereignisse_verbinden() {
  using controls::Grid;
  Datengrid.on(&Grid::FilterChange, [this](int index, int spalte) { Datengrid_FilterChange(index, spalte); });
  nachsoundex->Click = [this] { nachsoundex_Click(); };
  Datengrid.on(&Grid::HeaderRightClick,
               [this](int index, int spalte, int taste) { Datengrid_HeaderRightClick(index, spalte, taste); });
  Datengrid.on(&Grid::FilterKeyDown,
               [this](int index, int spalte, int& tastencode) { Datengrid_FilterKeyDown(index, spalte, tastencode); });
  Datengrid.on(&Grid::FilterToolTip,
               [this](int index, int spalte, QString& text, bool& zeigen, QString& titel, int& symbol) {
                 Datengrid_FilterToolTip(index, spalte, text, zeigen, titel, symbol);
               });
  Datengrid.on(&Grid::FilterDropDown,
               [this](int index, int spalte, int& art, controls::GridFilterList& liste, bool& behandelt) {
                 Datengrid_FilterDropDown(index, spalte, art, liste, behandelt);
               });
  Datengrid.on(&Grid::FilterTextChange, [this](int index, int spalte, const QString& text, const dao::Value& wert) {
    Datengrid_FilterTextChange(index, spalte, text, wert);
  });
  Datengrid.on(&Grid::RowPaint, [this](int index, int zeile, controls::GridPaintRow& zeilenobjekt) {
    Datengrid_RowPaint(index, zeile, zeilenobjekt);
  });
  Datengrid.on(&Grid::RowChange, [this](int index, int zeile) { Datengrid_RowChange(index, zeile); });
  Datengrid.on(&Grid::DblClick, [this](int index) { Datengrid_DblClick(index); });
  Datengrid.on(&Grid::ColumnInfo, [this](int index, int& spalte, int& breite) { Datengrid_ColumnInfo(index, spalte, breite); });
  Datengrid.on(&Grid::BeforeSort, [this](int index, const QString& sortierung, bool& abbrechen) {
    Datengrid_BeforeSort(index, sortierung, abbrechen);
  });
  Datengrid.on(&Grid::HeaderToolTip,
               [this](int index, int spalte, QString& text, bool& zeigen, QString& titel, int& symbol) {
                 Datengrid_HeaderToolTip(index, spalte, text, zeigen, titel, symbol);
               });
  Datengrid.on(&Grid::BeforeEdit, [this](int index, int zeile, int spalte, bool& abbrechen) {
    Datengrid_BeforeEdit(index, zeile, spalte, abbrechen);
  });
  Textfeld->SelChange = [this] { Textfeld_SelChange(); };
  markiertesWort->Click = [this] { markiertesWort_Click(); };
}
