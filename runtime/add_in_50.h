#pragma once
// The start-up every add-in shares and the values it sets for the whole run, plus the empty
// stand-ins for routines of the host program that shared code calls.

#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>

namespace Add_in_50 {

// Which of the add-ins is running: decides the program-specific parts of shared code.
enum class Programm { Datenfusion, Wortschatz, Translate };

// The program-wide values; set once by Main (Inidatei by the main form's load handler).
extern Programm laufendesProgramm;
extern QString Programmname;      // product name and version, the title of message boxes
extern QString Addinpfad;         // the running program's own folder
extern QString Programmpfad;      // the host program folder (Addinpfad's parent)
extern QString Datenpfad;         // the host data folder
extern QPointer<forms::Form> Hauptform;
extern QString aktuelleSprache;   // the language column that numbered texts are read from
extern QString Inidatei;          // the program's own settings file

// Builds the program's main form, not yet loaded: showing it runs its load handler.
using Hauptformbau = std::function<forms::Form*()>;

// Starts the add-in: edition, folders, program name, splash, user-interface language,
// language tables, then shows the main form. Nothing here is guarded: a missing
// "language.mdb" is an error for the program's run-time error handling.
void Main(Programm programm, const Hauptformbau& hauptform);

template <class MainForm>
void Main(Programm programm) {
  Main(programm, [] { return new MainForm(); });
}

// The program's name as the build and its settings files spell it ("Datenfusion").
QString Programmkennung(Programm programm);

// Translates a form and centres it over Hauptform.
void Dialog_zentrieren(forms::Form& form);

// Stand-ins for the host program's own routines. Each does nothing unless a handler is set
// in `Hooks` (none is in the add-ins); a hook with a result then gives an empty value.
void Hook_Bildwahl(const QString& formname, int flag, qint64 counter1, qint64 counter2);
void Hook_Ansicht_aktualisieren();
void Hook_Datenbank_geoeffnet();
void Hook_Status(forms::Control& status);
void Hook_Fenster_anordnen(const QString& fenstername);
// The host's form status: read without values, or told one or two true/false values.
QVariant Hook_Formularstatus();
QVariant Hook_Formularstatus(bool wert);
QVariant Hook_Formularstatus(bool wert1, bool wert2);
QVariant Hook_Speichern(qint16& flag);
QVariant Hook_Navigation(const QString& panelcaption, const QString& formname, quint8 tab,
                         qint64 counter1, qint64 counter2);

// What the host program would run behind each hook; empty in the add-ins. Tests set them to
// note the calls and to answer.
struct Hookroutinen {
  std::function<void(const QString& formname, int flag, qint64 counter1, qint64 counter2)> Bildwahl;
  std::function<void()> Ansicht_aktualisieren;
  std::function<void()> Datenbank_geoeffnet;
  std::function<void(forms::Control& status)> Status;
  std::function<void(const QString& fenstername)> Fenster_anordnen;
  std::function<QVariant(const QList<bool>& werte)> Formularstatus;  // no values: a read
  std::function<QVariant(qint16& flag)> Speichern;
  std::function<QVariant(const QString& panelcaption, const QString& formname, quint8 tab,
                         qint64 counter1, qint64 counter2)>
      Navigation;
};
extern Hookroutinen Hooks;

// Whether a hook's result counts as true: only a value that converts to true does (an empty
// value is false).
bool ist_wahr(const QVariant& wert);

}  // namespace Add_in_50
