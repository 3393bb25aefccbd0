// The language editor's window as a whole: what its load handler does at program start,
// where it places itself, the pages, the help and closing.
#include "translate/auswahl.h"

#include "database/datenbankmodul_50.h"
#include "platform/forms/app.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"
#include "platform/system/folders.h"
#include "runtime/add_in_50.h"
#include "runtime/fenster.h"
#include "runtime/helpfiles.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"
#include "runtime/start.h"
#include "runtime/versionstext.h"
#include "translate/sprachverwaltung.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kVbOKOnly = 0;
constexpr int kKopie_fehlgeschlagen = 90701;

// The pages of the wizard.
constexpr int kSprachwahl = 1;
constexpr int kEintraege = 2;

// The message ###-placeholders filled in the order given.
QString mit_Namen(QString text, const QStringList& namen) {
  for (const QString& name : namen) {
    const qsizetype stelle = text.indexOf(u"###");
    if (stelle < 0) break;
    text.replace(stelle, 3, name);
  }
  return text;
}

}  // namespace

Auswahl::Auswahl() : forms::Form(u"Auswahl"_s) {
  setCaption(u" 1182 Sprache bearbeiten"_s);
  setBorderStyle(Border::FixedSingle);
  setMinButton(false);
  setMaxButton(false);
  Steuerelemente_anlegen();
  Ereignisse_verbinden();
}

Auswahl::~Auswahl() {
  // The focus leaves while the window is still whole: the box and the cell being edited
  // raise their events on leaving, and those reach the window's members.
  if (QWidget* fokus = focusWidget()) fokus->clearFocus();
}

void Auswahl::Ereignisse_verbinden() {
  using controls::Grid;
  sevWizard->PageChange = [this](int alte, int neue) { sevWizard_PageChange(alte, neue); };
  sevWizard->HelpClick = [this] { sevWizard_HelpClick(); };
  sevWizard->FinishClick = [this] { sevWizard_FinishClick(); };
  Sprachegrid.on(&Grid::BeforeEdit, [this](int index, int zeile, int spalte, bool& abbrechen) {
    Sprachegrid_BeforeEdit(index, zeile, spalte, abbrechen);
  });
  Sprachegrid.on(&Grid::CellChange, [this](int index, int zeile, int spalte, const QString& text) {
    Sprachegrid_CellChange(index, zeile, spalte, text);
  });
  Sprachegrid.on(&Grid::RowChange, [this](int index, int zeile) { Sprachegrid_RowChange(index, zeile); });
  Sprachegrid.on(&Grid::KeyPress, [this](int index, int& taste) { Sprachegrid_KeyPress(index, taste); });
  sprachetxt.on(&forms::TextBox::Change, [this](int index) { sprachetxt_Change(index); });
  sprachetxt.on(&forms::TextBox::LostFocus, [this](int index) { sprachetxt_LostFocus(index); });
  NeueSprachecmd->Click = [this] { NeueSprachecmd_Click(); };
  Titel->Change = [this] { Titel_Change(); };
  Titel->LostFocus = [this] { Titel_LostFocus(); };
}

void Auswahl::Form_Load() {
  setMousePointer(kHourglass);
  Start& start = forms::form<Start>();
  start.Titel_setzen(Sprachemodul::Text_holen(u"1177 Übersetzungstool für #PROGNAME#"_s));
  start.Fortschritt.setValue(10);

  Add_in_50::Inidatei = Add_in_50::Datenpfad + u"/INI/Translate.ini"_s;

  const Sprachverwaltung::Bereitstellung sprachdatei = Sprachverwaltung::bereitstellen();
  if (sprachdatei.art == Sprachverwaltung::Bereitstellung::Fehlt ||
      sprachdatei.art == Sprachverwaltung::Bereitstellung::Fehlgeschlagen) {
    const QString meldung =
        sprachdatei.art == Sprachverwaltung::Bereitstellung::Fehlt
            ? Sprachemodul::Text_holen(u"6 Die Datei Language2.mdb konnte nicht im Programmverzeichnis ..:"_s)
            : mit_Namen(Sprachemodul::Text_holen(kKopie_fehlgeschlagen), {sprachdatei.quelle, sprachdatei.ziel}) +
                  sprachdatei.fehler;
    Msgboxmodul::Meldung(meldung, kVbOKOnly, QString());
    // Without the user's language table there is nothing to edit.
    Start_abgebrochen = true;
    forms::Unload(start);
    forms::End(1);
    forms::Unload(*this);
    return;
  }

  setWidth(sevWizard->Width() + 100);
  setHeight(sevWizard->Height() + 500 + Coolbar->Height());
  Fenster::zentrieren(*this);
  Sprachemodul::Formular_uebersetzen(*this);
  Fenster_platzieren();
  start.Fortschritt.setValue(20);

  // The text carries what follows the folder, its separator included.
  Hilfedatei = Add_in_50::Programmpfad + os::hostPath(Sprachemodul::Text_holen(u"1183 \\tools\\translate.chm"_s));
  start.Fortschritt.setValue(40);

  Coolbar->button(u"Version"_s)
      .setText(Add_in_50::Versionstext());
  Coolbar->button(u"space"_s).setWidth(
      static_cast<int>(std::nearbyint(Width() / forms::Screen::TwipsPerPixelX() - 180)));
  start.Fortschritt.setValue(50);

  Sprachicons_laden();
  start.Fortschritt.setValue(60);

  Quellsprachen_einlesen();
  start.Fortschritt.setValue(70);

  Sprachgrid_vorbereiten(Sprachegrid[1]);
  sprachegrid1_einlesen();
  start.Fortschritt.setValue(80);

  Eintraege_vorbereiten();
  nextcheck();

  start.abschliessen();
  setMousePointer(kDefault);
}

void Auswahl::Fenster_platzieren() { Fenster::gespeicherte_Lage(*this, Add_in_50::Inidatei, Fenster::ganze_Twips); }

void Auswahl::sevWizard_PageChange(int /*alte*/, int neue) {
  if (neue == kEintraege) sprachegrid2_einlesen();
  if (neue == kSprachwahl) nextcheck();
}

void Auswahl::sevWizard_HelpClick() { Helpfiles::Hilfe_anzeigen(Hilfedatei, u"Willkommen.htm"_s); }

void Auswahl::sevWizard_FinishClick() {
  // Ends at once, as the button promises; only a translation typed and not yet left is kept.
  Offenes_speichern();
  forms::End(0);
}

void Auswahl::Form_Unload(int& /*Cancel*/) {
  if (Start_abgebrochen) return;
  Offenes_speichern();
  Fenster::Lage_speichern(*this, Add_in_50::Inidatei, Fenster::ganze_Twips);
  Datenbankmodul_50::Datenbanken_schliessen({});
}
