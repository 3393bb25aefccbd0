#pragma once
// The language tables as the language editor reads and changes them, apart from its window:
// the languages of the host's "language.mdb" and of the user's "language2.mdb", a new target
// language and a renamed one, and the copy of "language2.mdb" into the data folder at the
// first start. Works on the open handles of Sprachemodul.

#include <QString>
#include <QStringList>

namespace Sprachverwaltung {

// The fields of the host's table `Languages` that hold no language.
bool ist_Verwaltungsfeld(const QString& feld);

// The languages of "language.mdb" (every field but the five of ist_Verwaltungsfeld) and of
// "language2.mdb" (every field but `Counter`), in field order.
QStringList Quellsprachen();
QStringList Zielsprachen();

// Whether a field of either table has that name, ignoring case; `ausser` names a field of
// "language2.mdb" that does not count (the one being renamed).
bool vergeben(const QString& name, const QString& ausser = {});

enum class Ergebnis {
  Erledigt,
  Unveraendert,  // the name is the one the language has
  Vergeben,      // another field has the name
  Ungueltig,     // the database takes no field of that name
};

// Appends a text field of 255 characters named so to `Languages` of "language2.mdb".
Ergebnis anlegen(const QString& name);
// Renames the field `alt` of "language2.mdb"; a change of letter case only is a rename.
Ergebnis umbenennen(const QString& alt, const QString& neu);

struct Bereitstellung {
  enum Art { Vorhanden, Kopiert, Fehlt, Fehlgeschlagen } art;
  QString quelle;  // the host program folder's file
  QString ziel;    // its copy in the data folder
  QString fehler;  // the engine's text of a failed copy
};

// Sees that "language2.mdb" is in the data folder: when it is not, the file of the host
// program folder is copied there (the data folder made first) and opened as
// Sprachdatenbank2 with Sprachtabelle2. Errors of the open are not caught.
Bereitstellung bereitstellen();

}  // namespace Sprachverwaltung
