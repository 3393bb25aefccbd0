// The routines that drive the host's record windows: jumping to a record, the deletion's
// question and aftermath, saving on leaving a record, stepping back through the record
// history and the frame around every record update.
#include "database/datensatz_50.h"

#include "database/datenbankmodul_50.h"
#include "platform/controls/button_bar.h"
#include "platform/controls/grid/grid.h"
#include "platform/forms/app.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/mouse_pointer.h"
#include "platform/forms/program.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/fenster.h"
#include "runtime/ini.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

#include <QScopeGuard>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace Datensatz_50 {

// Set to -1 only while Formular_aktualisieren_start runs; a call that arrives meanwhile returns at
// once without touching the key or the form.
qint16 Aktualisierung_laeuft = 0;

namespace {

// The host's record windows, by their exact names.
const QStringList kDatensatzfenster{
    u"Datenblattform"_s,   u"EreignisseForm"_s,   u"Familienform"_s,  u"Namenform"_s,
    u"Orteform"_s,         u"Adressenform"_s,     u"Adressenbankform"_s, u"Namenbankform"_s,
    u"Bilderform"_s,       u"Dokumentenform"_s,   u"Notizenform"_s,   u"Stichwortform"_s,
    u"Notizenbankform"_s,  u"Ortebankform"_s,     u"Geschichteform"_s};
// Those among them that make no entries in the record history.
const QStringList kBankfenster{u"Adressenbankform"_s, u"Namenbankform"_s, u"Notizenbankform"_s,
                               u"Ortebankform"_s, u"Geschichteform"_s};

// Formular_aktualisieren_ende2 reads the wizard page of the window with this name instead of the
// tab.
const QString kSchnelldatenblatt = u"Datenblattschnellform"_s;
constexpr int kListe = 1, kDatensatz = 2;  // the tabs of `Tabulator`

// The text is fetched by its number from the language module and shown with the program's name as
// the title; the result is the button pressed.
int Meldung(int nummer, int stil) {
  return Msgboxmodul::Meldung(Sprachemodul::Text_holen(nummer), stil, Add_in_50::Programmname);
}

// The operation's name goes to Fenster::als along with the form being cast.
Fenster::Datensatzfenster& Datensatzfenster(forms::Form& fenster, const QString& operation) {
  return Fenster::als<Fenster::Datensatzfenster>(fenster, operation);
}

forms::Control& Satzpanel(const forms::Form& fenster) { return Fenster::Steuerelement(fenster, u"Satzpanel"_s); }
forms::Control& Updateleiste(const forms::Form& fenster) { return Fenster::Steuerelement(fenster, u"Updateleiste"_s); }
// The grid is looked up by name and index 0.
controls::Grid& Datengrid(const forms::Form& fenster) {
  return Fenster::Steuerelement<controls::Grid>(fenster, u"Datengrid"_s, 0);
}
forms::Control& Tabulator(const forms::Form& fenster) { return Fenster::Steuerelement(fenster, u"Tabulator"_s); }
// Gives kListe or kDatensatz, as written by Satzpanel_leeren and Datensatz_anspringen.
int aktiver_Reiter(const forms::Form& fenster) { return Tabulator(fenster).readProperty(u"ActiveTab"_s).toInt(); }
controls::ButtonBar& Coolbar() { return Fenster::Steuerelement<controls::ButtonBar>(Fenster::Container(), u"Coolbar"_s); }

// The cast cuts any fraction off toward zero: a tag "42" gives 42.
qint64 Schluessel_von(const QString& text) { return static_cast<qint64>(values::numberAtStart(text)); }

// A number as the host's Str writes it: a blank where the sign of a negative one stands.
QString mit_Vorzeichenstelle(qint64 zahl) { return zahl < 0 ? QString::number(zahl) : u' ' + QString::number(zahl); }

// The record shown goes into the host's record history.
void Navigation_melden(const forms::Form& fenster, int reiter) {
  const forms::Control& panel = Satzpanel(fenster);
  // The key comes from the panel's tag, so the tag must already hold the record's number; the tab
  // goes in as a byte.
  Add_in_50::Hook_Navigation(panel.readProperty(u"Caption"_s).toString(), fenster.Name(), static_cast<quint8>(reiter),
                             Schluessel_von(panel.Tag()), 0);
}

// The rows are the grid's own: its first record is its first row.
qint64 erster_Counter(const controls::Grid& grid) {
  // An empty grid gives 0, which Formular_aktualisieren_start takes as no record at all.
  return grid.Rows() == 0 ? 0 : grid.Value(1, u"Counter"_s).toLongLong();
}

}  // namespace

// The name must match exactly, letter case included; the same holds for ist_Bankfenster.
bool ist_Datensatzfenster(const forms::Form& fenster) { return kDatensatzfenster.contains(fenster.Name()); }
bool ist_Bankfenster(const forms::Form& fenster) { return kBankfenster.contains(fenster.Name()); }

// Tag "0" makes Schluessel_von give 0, so Formular_aktualisieren_ende reports no navigation for
// the emptied window.
void Satzpanel_leeren(forms::Form& fenster) {
  Tabulator(fenster).writeProperty(u"ActiveTab"_s, kListe);
  forms::Control& panel = Satzpanel(fenster);
  panel.writeProperty(u"Caption"_s, QString());
  panel.setTag(u"0"_s);
}

// Anything but OK returns false before Hook_Speichern is called; otherwise the hook's answer, run
// with flag -1, decides.
bool Loeschen_bestaetigen() {
  if (Meldung(8078, 273) != forms::kOK) return false;
  qint16 flag = -1;
  return Add_in_50::ist_wahr(Add_in_50::Hook_Speichern(flag));
}

void Datensatz_anspringen(forms::Form& fenster, qint64 schluessel) {
  Fenster::Datensatzfenster& datensatzfenster = Datensatzfenster(fenster, u"filter_loeschen"_s);
  // The filter is cleared first, so the search below runs over all rows and can find the record.
  datensatzfenster.filter_loeschen(0);
  // The tag takes the key before the grid is positioned and the record loaded.
  Satzpanel(fenster).setTag(QString::number(schluessel));
  Datengrid(fenster).FindFirst(u"Counter = "_s + mit_Vorzeichenstelle(schluessel));
  datensatzfenster.Datensatz_laden(schluessel);
  Tabulator(fenster).writeProperty(u"ActiveTab"_s, kDatensatz);
  fenster.setMousePointer(forms::Form::kDefault);
}

// Runs only when the form's tag has a leading number of 0. It removes the newest history entry:
// with Navigation 5 it deletes the row Counter 5 and stores 4; with 0 it looks for Counter 1 and
// stores 0. After that the view is refreshed and the form unloaded.
void zurueck_navigieren(forms::Form& fenster) {
  if (values::numberAtStart(fenster.Tag()) != 0) return;
  Meldung(8089, 16);
  dao::Recordset& version = Datenbankmodul_50::rsVersion;
  dao::Recordset& verlauf = Datenbankmodul_50::rsNavigation;
  version.moveFirst();
  qint64 anzahl = version.value(u"Navigation"_s).toLongLong();
  if (anzahl == 0) anzahl = 1;
  verlauf.findFirst(u"Counter ="_s + QString::number(anzahl));
  if (!verlauf.noMatch()) verlauf.deleteRecord();
  version.edit();
  version.setValue(u"Navigation"_s, static_cast<int>(anzahl - 1));
  version.update();
  Add_in_50::Hook_Ansicht_aktualisieren();
  forms::Unload(fenster);
}

// Saves pending changes first, then locks the button bar, disables delete, sets the hourglass and
// disables the form; Formular_aktualisieren_ende undoes these. The key is in and out: a key not in
// the grid is replaced by the first row's.
void Formular_aktualisieren_start(forms::Form& fenster, qint64& schluessel) {
  if (Aktualisierung_laeuft) return;
  Aktualisierung_laeuft = -1;
  // However the start ends, the next update may run.
  const auto frei = qScopeGuard([] { Aktualisierung_laeuft = 0; });
  if (Add_in_50::ist_wahr(Add_in_50::Hook_Formularstatus()))
    Datensatzfenster(fenster, u"Datensatz_speichern"_s).Datensatz_speichern();
  controls::ButtonBar& leiste = Coolbar();
  leiste.LockUpdate(true);
  leiste.button(u"loeschen"_s).setEnabled(false);
  forms::Screen::setMousePointer(forms::Form::kHourglass);
  fenster.setEnabled(false);
  // A window that is not a record window keeps the locked, disabled state and gets no key
  // handling.
  if (!ist_Datensatzfenster(fenster)) return;

  bool gefunden = false;
  forms::ignoreErrors([&] { gefunden = Datengrid(fenster).FindFirst(u"Counter ="_s + QString::number(schluessel)); });
  if (!gefunden) {
    // Errors while reading the first row are ignored and leave the key as it was, so an unfound
    // key that is not 0 carries on as the key.
    forms::ignoreErrors([&] { schluessel = erster_Counter(Datengrid(fenster)); });
    // No rows: the frame is hidden and the panel emptied; the form stays disabled until the end
    // routine runs.
    if (schluessel == 0) {
      Fenster::Steuerelement(fenster, u"Updaterahmen"_s).writeProperty(u"Visible"_s, false);
      forms::Control& panel = Satzpanel(fenster);
      panel.writeProperty(u"Caption"_s, QString());
      panel.setTag(u"0"_s);
      return;
    }
  }
  Satzpanel(fenster).setTag(QString::number(schluessel));
  forms::Control& fortschritt = Updateleiste(fenster);
  fortschritt.writeProperty(u"Value"_s, 0);
  fortschritt.writeProperty(u"Visible"_s, true);
}

void Formular_aktualisieren_ende(forms::Form& fenster) {
  if (ist_Datensatzfenster(fenster)) {
    forms::Control& fortschritt = Updateleiste(fenster);
    fortschritt.writeProperty(u"Value"_s, 100);
    fenster.setEnabled(true);
    fenster.setMousePointer(forms::Form::kDefault);
    // Bank windows and keys of 0 or less make no history entry.
    if (!ist_Bankfenster(fenster) && Schluessel_von(Satzpanel(fenster).Tag()) > 0)
      Navigation_melden(fenster, aktiver_Reiter(fenster));
    fortschritt.writeProperty(u"Visible"_s, false);
    Add_in_50::Hook_Formularstatus(true, false);
  }
  controls::ButtonBar& leiste = Coolbar();
  leiste.LockUpdate(false);
  // The form is disabled while pending events are processed and enabled afterwards.
  fenster.setEnabled(false);
  forms::DoEvents();
  fenster.setEnabled(true);
  leiste.Refresh();
  // A failure to activate or focus is ignored, so the button bar refresh and pointer reset above
  // and below still hold.
  forms::ignoreErrors([&] {
    fenster.activateWindow();
    fenster.setFocus();
  });
  forms::ignoreErrors([&] {
    // The grid is focused only when the list tab is showing.
    if (aktiver_Reiter(fenster) == kListe) Datengrid(fenster).SetFocus();
  });
  forms::Screen::setMousePointer(forms::Form::kDefault);
}

// Unlike Formular_aktualisieren_ende it skips the record-window test and the button bar, and
// always reports navigation.
void Formular_aktualisieren_ende2(forms::Form& fenster) {
  forms::DoEvents();
  Updateleiste(fenster).writeProperty(u"Value"_s, 100);
  fenster.setEnabled(true);
  fenster.setMousePointer(forms::Form::kDefault);
  // The quick data sheet has wizard pages where the others have tabs.
  const int reiter = fenster.Name() == kSchnelldatenblatt
                         ? Fenster::Steuerelement(fenster, u"sevWizard"_s).readProperty(u"page"_s).toInt() - 1
                         : aktiver_Reiter(fenster);
  Navigation_melden(fenster, reiter);
  Add_in_50::Hook_Formularstatus(true, false);
}

void nach_Loeschen(forms::Form& fenster) {
  if (ist_Datensatzfenster(fenster)) {
    controls::Grid& grid = Datengrid(fenster);
    Fenster::Datensatzfenster& datensatzfenster = Datensatzfenster(fenster, u"filter_loeschen"_s);
    // The row is taken before the filter is cleared; row 0 becomes 1, and the key is read from
    // that row's Counter text.
    int zeile = grid.Row();
    datensatzfenster.filter_loeschen(0);
    if (zeile == 0) zeile = 1;
    grid.setRow(zeile);
    datensatzfenster.Datensatz_laden(Schluessel_von(grid.Text(zeile, u"Counter"_s)));
  }
  qint16 flag = 0;
  // Runs for every window: with flag 0, a true hook answer shows a message.
  if (Add_in_50::ist_wahr(Add_in_50::Hook_Speichern(flag))) Meldung(8070, 64);
}

// Returns an empty value when the form status hook reports nothing, or when the save hook succeeds
// inside the question loop; otherwise it returns true.
QVariant automatisch_speichern(forms::Form& fenster, qint16 ohne_fragen) {
  if (!Add_in_50::ist_wahr(Add_in_50::Hook_Formularstatus())) return {};
  const auto fragen = [] {
    return values::wholeNumber(INI::Programmwert(u"Ansicht"_s, u"Autospeicherung"_s, u"1"_s)) == 1;
  };
  // A nonzero ohne_fragen goes straight to the status hook.
  if (!ohne_fragen) {
    // The setting is read again on each pass, with "1" as its default. Yes leaves the loop for the
    // save below; any other answer calls the save hook, and a false result asks again.
    while (fragen()) {
      if (Meldung(1006, 292) == forms::kYes) break;
      qint16 flag = -1;
      if (Add_in_50::ist_wahr(Add_in_50::Hook_Speichern(flag))) {
        Add_in_50::Hook_Formularstatus(true, false);
        return {};
      }
    }
  }
  forms::ignoreErrors([&] { Add_in_50::Hook_Status(Fenster::Steuerelement(fenster, u"Status"_s)); });
  Add_in_50::Hook_Formularstatus(true, false);
  fenster.setMousePointer(forms::Form::kHourglass);
  const QVariant gespeichert = true;
  fenster.setMousePointer(forms::Form::kDefault);
  return gespeichert;
}

}  // namespace Datensatz_50
