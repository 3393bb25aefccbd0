#include "runtime/add_in_50.h"

#include "platform/dao/engine.h"
#include "platform/dao/value.h"
#include "platform/forms/app.h"
#include "platform/forms/program.h"
#include "platform/system/folders.h"
#include "platform/system/settings_store.h"
#include "platform/system/user_language.h"
#include "platform/values/sequential_items.h"
#include "platform/values/text_rules.h"
#include "runtime/dateienmodul.h"
#include "runtime/fenster.h"
#include "runtime/ini.h"
#include "runtime/sprachemodul.h"
#include "runtime/start.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace Add_in_50 {

Programm laufendesProgramm = Programm::Datenfusion;
QString Programmname;
QString Addinpfad;
QString Programmpfad;
QString Datenpfad;
QPointer<forms::Form> Hauptform;
QString aktuelleSprache;
QString Inidatei;

namespace {

struct Edition {
  const char16_t* programmname;
  const char16_t* datenordner;  // below the documents folder
};

// The first edition unless the settings store names the second with a 1.
constexpr Edition kEditionen[] = {{u"Kinvalo 5.0", u"Kinvalo"}, {u"Linnaro 5.0", u"Linnaro"}};

const Edition& installierteEdition() {
  const QString flag = os::settingRead(u"Sippenarchiv"_s, u"Rizoz"_s, u"Daten"_s, u"0"_s);
  return kEditionen[values::wholeNumber(flag) == 1 ? 1 : 0];
}

// The first item of "datenpfad.ini" in the host program folder, when it has one.
void Datenpfad_aus_Datei() {
  const QString datei = os::findIgnoringCase(Programmpfad + u"/datenpfad.ini"_s);
  if (datei.isEmpty()) return;
  const QString eintrag = values::readFirstSequentialItem(datei);
  // An empty first item would put the data at the root of the drive: keep the default.
  if (values::trimBlanks(eintrag).isEmpty()) return;
  Datenpfad = os::hostPath(eintrag);
}

// The language of a column of the language table, for the platform's own wording; a column
// we do not know reads English.
QLocale::Language Sprache_der_Spalte(const QString& spalte) {
  return spalte.compare(u"Deutsch"_s, Qt::CaseInsensitive) == 0 ? QLocale::German : QLocale::English;
}

// However the program ends, no database stays open: a host database left open keeps its log
// and its index of shared memory beside it in the data folder.
void alle_Datenbanken_schliessen() {
  for (dao::Workspace& arbeitsbereich : dao::engine().workspaces()) arbeitsbereich.close();
}

}  // namespace

QString Programmkennung(Programm programm) {
  switch (programm) {
    case Programm::Datenfusion: return u"Datenfusion"_s;
    case Programm::Wortschatz: return u"Wortschatz"_s;
    case Programm::Translate: return u"Translate"_s;
  }
  return {};
}

void Main(Programm programm, const Hauptformbau& hauptform) {
  laufendesProgramm = programm;
  forms::setLeavingWork(alle_Datenbanken_schliessen);
  QCoreApplication::setApplicationName(Programmkennung(programm));

  const Edition& edition = installierteEdition();
  if (Addinpfad.isEmpty()) Addinpfad = forms::App::Path();
  Programmpfad = Sprachemodul::Verzeichnis_ermitteln(Addinpfad);
  Datenpfad = Dateienmodul::Eigene_Dateien() + u'/' + QString::fromUtf16(edition.datenordner);
  Programmname = QString::fromUtf16(edition.programmname);
  Datenpfad_aus_Datei();

  Start& start = forms::form<Start>();
  Fenster::zentrieren(start);
  start.Show();
  forms::DoEvents();

  aktuelleSprache = INI::Wert_lesen(Datenpfad + u"/programm.ini"_s, u"Ansicht"_s, u"Sprache"_s,
                                    u"Deutsch"_s);
  os::setUserLanguage(Sprache_der_Spalte(aktuelleSprache));
  Sprachemodul::Sprachdatenbank_oeffnen(Programmpfad + u"/language.mdb"_s);

  Hauptform = hauptform();
  Hauptform->Show();
}

void Dialog_zentrieren(forms::Form& form) {
  Sprachemodul::Formular_uebersetzen(form);
  if (!Hauptform) return;
  form.setLeft(Hauptform->Left() + (Hauptform->Width() - form.Width()) / 2);
  form.setTop(Hauptform->Top() + (Hauptform->Height() - form.Height()) / 2);
}

Hookroutinen Hooks;

void Hook_Bildwahl(const QString& formname, int flag, qint64 counter1, qint64 counter2) {
  if (Hooks.Bildwahl) Hooks.Bildwahl(formname, flag, counter1, counter2);
}
void Hook_Ansicht_aktualisieren() {
  if (Hooks.Ansicht_aktualisieren) Hooks.Ansicht_aktualisieren();
}
void Hook_Datenbank_geoeffnet() {
  if (Hooks.Datenbank_geoeffnet) Hooks.Datenbank_geoeffnet();
}
void Hook_Status(forms::Control& status) {
  if (Hooks.Status) Hooks.Status(status);
}
void Hook_Fenster_anordnen(const QString& fenstername) {
  if (Hooks.Fenster_anordnen) Hooks.Fenster_anordnen(fenstername);
}
QVariant Hook_Formularstatus() { return Hooks.Formularstatus ? Hooks.Formularstatus({}) : QVariant(); }
QVariant Hook_Formularstatus(bool wert) {
  return Hooks.Formularstatus ? Hooks.Formularstatus({wert}) : QVariant();
}
QVariant Hook_Formularstatus(bool wert1, bool wert2) {
  return Hooks.Formularstatus ? Hooks.Formularstatus({wert1, wert2}) : QVariant();
}
QVariant Hook_Speichern(qint16& flag) { return Hooks.Speichern ? Hooks.Speichern(flag) : QVariant(); }
QVariant Hook_Navigation(const QString& panelcaption, const QString& formname, quint8 tab, qint64 counter1,
                         qint64 counter2) {
  return Hooks.Navigation ? Hooks.Navigation(panelcaption, formname, tab, counter1, counter2) : QVariant();
}

bool ist_wahr(const QVariant& wert) { return dao::Value::fromVariant(wert).toBool(); }

}  // namespace Add_in_50
