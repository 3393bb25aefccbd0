#pragma once
// The entries of the host's language table beside the user's translations, apart from the
// window: reading every entry that may be translated with its translation, looking up an
// entry's source text and hint, and storing one translation. Works on the open handles of
// Sprachemodul (Sprachtabelle for "language.mdb", Sprachtabelle2 for "language2.mdb");
// database errors are not caught.

#include <QString>
#include <functional>
#include <optional>

namespace Uebersetzungen {

// An entry as the entries grid shows it: tabs are blanks there, since a grid row is made of
// cells separated by tabs.
struct Eintrag {
  int nummer = 0;
  QString quelltext;     // in the source language; Null is empty
  QString uebersetzung;  // in the target language; empty when there is none
};

struct Lesen {
  std::function<void(int maximum)> anfang;      // the last number, before the first entry
  std::function<void(int nummer)> vor_Eintrag;  // before each entry is read
  std::function<void(const Eintrag&)> eintrag;  // each entry, in ascending number
};

// Reads every entry of "language.mdb" whose `Nichtuebersetzen` is false, in ascending
// `Counter`, with its text in `quellsprache` and its translation in `zielsprache`. A row of
// "language2.mdb" without a translation in `zielsprache` and without a text in any other
// language is deleted on the way.
void lesen(const QString& quellsprache, const QString& zielsprache, const Lesen& rueckrufe);

struct Quelle {
  QString text;  // in the source language; Null is empty
  QString info;  // the translator's hint; Null is empty
};
// The entry's text and hint in "language.mdb"; none when the number is not there.
std::optional<Quelle> Quelle_von(int nummer, const QString& quellsprache);

// Stores the translation of an entry in `zielsprache` and returns what was stored: the text
// cut to the field's size. An empty translation stores nothing where the entry has no row,
// and otherwise clears the field, deleting the row when no language of the user has a text
// for the entry any more.
QString speichern(int nummer, const QString& zielsprache, const QString& uebersetzung);

}  // namespace Uebersetzungen
