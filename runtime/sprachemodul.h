#pragma once
// Numbered texts: every text a user sees is looked up by its number in the host's language
// table, in the user's language. A text passed in is a design-time text ("1196 Datenaustausch
// ...") or a bare number; only the number at its start counts.

#include "platform/dao/database.h"
#include "platform/dao/recordset.h"

#include <QString>

namespace forms {
class Form;
}

namespace Sprachemodul {

// The open language tables: "language.mdb" of the host program folder, its table
// `Languages` with the current index "Counter", and the user's "language2.mdb" of the data
// folder when it exists.
extern dao::Database Sprachdatenbank;
extern dao::Recordset Sprachtabelle;
extern dao::Database Sprachdatenbank2;
extern dao::Recordset Sprachtabelle2;
// A language of "language2.mdb" whose texts win over "language.mdb"; empty unless set.
extern QString aktuelleSprache2;

// Opens "language.mdb" at the path, and "language2.mdb" of the data folder when it exists.
// An error (a missing file, table or index) reaches the caller.
void Sprachdatenbank_oeffnen(const QString& pfad);

// The entry's text in the user's language, "Deutsch" where that is empty, with
// #PROGNAME#, #APPNAME#, #APPPATH# and #MAINPATH# filled in; "###" stays for the caller.
// Never fails: no number (or 0) gives an empty text, a number without an entry "???", an
// entry empty in both languages "??<number>??", an entry "XXX" an empty text.
QString Text_holen(const QString& text);
QString Text_holen(int nummer);

// Fills #PROGNAME#, #APPNAME#, #APPPATH# and #MAINPATH# (exact case) in the text.
void Platzhalter_ersetzen(QString& text);

// 1 keeps the tooltips of a translated form (translated); any other value empties most of
// them. Nothing in the add-ins sets it.
extern int Tooltips_anzeigen;

// Translates a form before it shows: its caption and the texts of all its controls, nested
// ones included, each kind as it carries its text numbers. Leaves the form's mouse pointer on
// the hourglass for the caller to reset. A property that a control lacks or refuses is
// passed over; nothing reaches the caller. Translating a form again empties the texts that
// were looked up (they no longer start with a number) and translates those numbered in a
// `Tag` again.
void Formular_uebersetzen(forms::Form& formular);

// The text before the path's last "/"; empty for a path without one.
QString Verzeichnis_ermitteln(const QString& pfad);

}  // namespace Sprachemodul
