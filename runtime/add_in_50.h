#pragma once
// The start-up every add-in shares and the values it sets for the whole run, plus the empty
// stand-ins for routines of the host program that shared code calls.

#include "platform/forms/form.h"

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

// Stand-ins for the host program's own routines; in the add-ins they do nothing.
void Hook_Bildwahl(const QString& formname, int flag, qint64 counter1, qint64 counter2);
void Hook_Ansicht_aktualisieren();
void Hook_Datenbank_geoeffnet();
void Hook_Status(forms::Form& statusform);
void Hook_Fenster_anordnen(const QString& fenstername);
// The callers pass the values they would index the host's form status with.
QVariant Hook_Formularstatus(const QVariantList& werte = {});  // empty
QVariant Hook_Speichern(qint16& flag);  // empty
QVariant Hook_Navigation(const QString& panelcaption, const QString& formname, quint8 tab,
                         qint64 counter1, qint64 counter2);  // empty

// What the host would do in the hooks that hand it something; empty in the add-ins, where
// tests fill them to see what shared code hands over.
struct Hostroutinen {
  std::function<void(const QString& formname, int flag, qint64 counter1, qint64 counter2)> Bildwahl;
  std::function<void(const QVariantList& werte)> Formularstatus;
};
extern Hostroutinen Hostersatz;

}  // namespace Add_in_50
