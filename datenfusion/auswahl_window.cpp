// The wizard window as a whole: what its load handler does at program start, where it
// places itself, how the program ends, and the help.
#include "datenfusion/auswahl.h"

#include "database/datenbankmodul_50.h"
#include "datenfusion/allgemein.h"
#include "platform/dao/value.h"
#include "platform/forms/app.h"
#include "platform/forms/picture.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"
#include "platform/system/folders.h"
#include "presentation/ereignisgrafiken.h"
#include "runtime/add_in_50.h"
#include "runtime/fenster.h"
#include "runtime/helpfiles.h"
#include "runtime/ini.h"
#include "runtime/sprachemodul.h"
#include "runtime/start.h"
#include "runtime/versionstext.h"

#include <QLocale>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The program's own settings file, its sections and keys.
const QString kDatei = u"Datei"_s;
// Verzeichnis_Change writes this key by its literal name, so both spellings must stay equal.
const QString kVerzeichnis = u"Verzeichnis0"_s;
// It is written only while a file is selected, so an earlier name survives an exit without a
// selection.
const QString kDateiname = u"File0"_s;

// A position in twips as the settings file keeps it: a single-precision number in the
// regional form, without group separators.
QString als_Zahl(double twips) {
  // The group separator is left out, so 12345 stays one number instead of "12.345" in a locale
  // that groups with dots.
  QLocale regional = QLocale::system();
  regional.setNumberOptions(QLocale::OmitGroupSeparator);
  // The value passes through float and 7 significant digits, so 0.1 is written as "0.1" and not as
  // float noise.
  return regional.toString(static_cast<double>(static_cast<float>(twips)), 'g', 7);
}

}  // namespace

// The controls must exist before any of the connecting calls, because these assign to the
// controls' events and set their limits.
Auswahl::Auswahl() : forms::Form(u"Auswahl"_s) {
  setMinButton(false);
  Move(0, 0, 13125, 11490);
  Steuerelemente_anlegen();
  Ereignisse_verbinden();
  Zielwahl_verbinden();
  Zuordnung_verbinden();
  Bearbeitung_verbinden();
  Datenermittlung_verbinden();
  Uebertragung_verbinden();
  Verschmelzung_verbinden();
}

void Auswahl::Ereignisse_verbinden() {
  sevWizard->PageChange = [this](int alte, int neue) { sevWizard_PageChange(alte, neue); };
  sevWizard->CancelClick = [this] { sevWizard_CancelClick(); };
  sevWizard->HelpClick = [this] { sevWizard_HelpClick(); };
  // sevWizard_FinishClick is set by Uebertragung_verbinden. The emptiness check keeps a click
  // before that wiring harmless.
  sevWizard->FinishClick = [this] {
    // A transfer lets events through; a second one must not start inside it.
    forms::BusyGuard beschaeftigt(*this);
    if (beschaeftigt && sevWizard_FinishClick) sevWizard_FinishClick();
  };
  sevTab->TabClick = [this] { sevTab_TabClick(); };
  Refreshtimer->Tick = [this] { Refreshtimer_Timer(); };
  Datengrid.on(&controls::Grid::RowChange, [this](int index, int zeile) { Datengrid_RowChange(index, zeile); });
  Fortschritt.on(&controls::ThemedProgressBar::Change, [this](int index, int wert) { Fortschritt_Change(index, wert); });
  // setListIndex fires this click as well. That is how Form_Load and Neue_DB_Click open a target.
  Datei->Click = [this] {
    if (Datei_Click) Datei_Click();
  };
  Filterereignisse_verbinden();
  Zeilenanzeige_verbinden();
}

void Auswahl::Form_Load() {
  setMousePointer(kHourglass);
  Start& start = forms::form<Start>();
  start.Titel_setzen(Sprachemodul::Text_holen(u"1196 Datenaustausch zwischen Datenbanken von ###PROGNAME###"_s));
  start.Fortschritt.setValue(10);
  forms::DoEvents();

  // It must be set before any settings read below, before the window is placed, and before the
  // folder box writes.
  Add_in_50::Inidatei = Add_in_50::Datenpfad + u"/INI/Datenfusion.ini"_s;
  setWidth(sevWizard->Width() + 100);
  setHeight(sevWizard->Height() + 500 + Coolbar->Height());
  Fenster::zentrieren(*this);
  Sprachemodul::Formular_uebersetzen(*this);
  start.Fortschritt.setValue(20);
  forms::DoEvents();

  // The help path comes from the language text, so each language can name its own file.
  Hilfedatei = Add_in_50::Programmpfad + os::hostPath(Sprachemodul::Text_holen(u"1197 \\exchange\\Datenfusion.chm"_s));
  setCaption(start.Titel[0].Caption());
  const QString bild = os::findIgnoringCase(Add_in_50::Programmpfad + u"/bmp/prog/archivar.gif"_s);
  if (!bild.isEmpty()) sevWizard->setPicture(forms::LoadPicture(bild));
  start.Fortschritt.setValue(30);
  forms::DoEvents();

  // Errors are not caught here, so a source that cannot be opened ends the load.
  Quelle_oeffnen();

  controls::Grid& info = DBInfogrid[0];
  info.LockUpdate(true);
  // Verfasser_zeigen marks its label cells through this "Caption" key.
  info.AddColumn(u"Caption"_s, {}, 1400);
  info.AddColumn(u"Info"_s, {}, 3190);
  info.LockUpdate(false);

  Add_in_50::Ereignisgrafiken_laden(forms::form<Allgemein>().Icons16);

  Coolbar->button(u"Version"_s)
      .setText(Add_in_50::Versionstext());
  // The window width is converted to pixels and rounded. For example, 13125 twips at 15 per pixel
  // give 875, minus 180 leaves 695.
  Coolbar->button(u"space"_s).setWidth(
      static_cast<int>(std::nearbyint(Width() / forms::Screen::TwipsPerPixelX() - 180)));

  QString ordner = os::hostPath(INI::Wert_lesen(Add_in_50::Inidatei, kDatei, kVerzeichnis, Add_in_50::Datenpfad));
  // A stored folder that no longer exists falls back to the data folder.
  if (!os::folderExists(ordner)) ordner = Add_in_50::Datenpfad;
  Verzeichnis->setText(ordner);
  Datei->setPath(Verzeichnis->Text());

  // The flags go first, so that a target reopened below never shows ticks of an earlier run.
  Personenauswahl_zuruecksetzen();
  const QString datei = INI::Wert_lesen(Add_in_50::Inidatei, kDatei, kDateiname, {});
  // The stored name is used only if the file exists and is in the list. Otherwise no target is
  // chosen, and Next stays off.
  if (!datei.isEmpty() && os::fileExists(Verzeichnis->Text() + u'/' + datei)) {
    for (int i = 0; i < Datei->ListCount(); ++i) {
      if (Datei->List(i) != datei) continue;
      Datei->setListIndex(i);  // opens it as the target
      break;
    }
  }

  Datengrid[0].setLeft(40);
  Grid_Icons_fuellen();

  controls::Grid& summe = DBInfogrid[1];
  summe.LockUpdate(true);
  const struct {
    const char16_t* key;
    const char16_t* caption;
    double mindestens;
  } kSummenspalten[] = {{u"info", u"1221 Info", 1000}, {u"neu", u"1222 Neu", 400}, {u"verschmelzen", u"1223 verschmelzen", 400}};
  for (const auto& s : kSummenspalten)
    summe.AddColumn(QString::fromUtf16(s.key), Sprachemodul::Text_holen(QString::fromUtf16(s.caption)), 1200)
        .setMinWidth(s.mindestens);
  summe.LockUpdate(false);

  // It runs after sizing and centring, so a saved position replaces the centred one.
  Fenster_platzieren();
  if (Datei->ListIndex() < 0) sevWizard->setNextEnabled(false);

  start.abschliessen();
  Daten_geaendert = true;
  setMousePointer(kDefault);
}

void Auswahl::Fenster_platzieren() { Fenster::gespeicherte_Lage(*this, Add_in_50::Inidatei, als_Zahl); }

void Auswahl::sevWizard_CancelClick() {
  // Nothing closes the databases under a long operation; the click is simply not taken.
  if (Busy()) return;
  Beenden();
}

// Cancel = 1 keeps the form from unloading by itself. Beenden then saves and ends the program, and
// unlike the cancel button it does not check Busy.
void Auswahl::Form_QueryUnload(int& Cancel, int) {
  Cancel = 1;
  Beenden();
}

// Position and folder are saved before the databases close and the program ends.
void Auswahl::Beenden() {
  Fenster::Lage_speichern(*this, Add_in_50::Inidatei, als_Zahl);
  INI::Wert_schreiben(Add_in_50::Inidatei, kDatei, kVerzeichnis, Verzeichnis->Text());
  if (Datei->ListIndex() >= 0) INI::Wert_schreiben(Add_in_50::Inidatei, kDatei, kDateiname, Datei->FileName());
  Datenbankmodul_50::Datenbanken_schliessen({});
  forms::End(0);
}

void Auswahl::sevWizard_HelpClick() { Helpfiles::Hilfe_anzeigen(Hilfedatei, u"Willkommen.htm"_s); }
