#pragma once
// The language editor started as the program starts it, on a host kit in a temporary folder.
// Ending the program is recorded instead of done, and the window goes with the test.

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

}  // namespace translate_test
