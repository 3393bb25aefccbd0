#pragma once
// The language editor started as the program starts it, on a host kit in a temporary folder.
// Ending the program is recorded instead of done, and the window goes with the test.

#include "hostkit/language_tables.h"
#include "platform/forms/program.h"
#include "tests/runtime/host_tree.h"
#include "translate/auswahl.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace translate_test {

class Sprachen : public runtime_test::HostTree {
 protected:
  Sprachen();
  ~Sprachen() override;

  // Add_in_50::Main with the editor as the main form; null when it did not stay loaded.
  Auswahl* starten();
  void beenden();

  // The user's "language2.mdb" in the data folder, with these languages and no rows.
  void Zielsprachen(const QStringList& sprachen) const;
  // "programm.ini" [Ansicht] key ("Sprache", "Sprache2"); the kit sets only "Sprache".
  void Ansicht(const QString& schluessel, const QString& wert) const;
  // A fresh "programm.ini": "Sprache" is "Deutsch", and "Sprache2" only when given.
  void Ansicht_neu(const std::optional<QString>& sprache2) const;

  QString datei() const { return kit.daten + QStringLiteral("/language2.mdb"); }

  // The host's "language.mdb" with only these entries.
  void Quelltabelle(const std::vector<hostkit::CatalogueEntry>& eintraege) const;
  // The user's "language2.mdb" with these languages and rows.
  void Zieltabelle(const QStringList& sprachen, const std::vector<hostkit::UserTranslation>& zeilen) const;
  // The row of "language2.mdb" for the number, read from the file: a text per language, in
  // field order, Null as "(Null)"; none when there is no row.
  std::optional<QStringList> Zeile(int nummer) const;

  std::vector<int> beendet;  // the status of each end of the program

 private:
  forms::EndHandler vorher_;
};

// The names of a language grid, in its order, and those ticked.
QStringList Namen(controls::Grid& grid);
QStringList Angekreuzt(controls::Grid& grid);
// The fields of `Languages` of a language table, read from the file.
QStringList Felder(const QString& datei);
// A click on the tick of a language grid's row, as the user ticks it.
void ankreuzen(Auswahl& form, int grid, int zeile);
// Next pressed as the user presses it; returns once the entries of page 2 are read.
void weiter(Auswahl& form);

}  // namespace translate_test
