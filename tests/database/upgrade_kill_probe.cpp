// Opens a host database as the open does and is killed when its upgrade shows a progress value:
// by default 50, in the middle of step 7 after the name words are coded and before the step
// is committed. The test that starts it looks at what the kill left in the file.
// Arguments: the host program folder, the host data folder, the folder and the file, and
// optionally the progress value.
#include "database/datenbankmodul_50.h"
#include "platform/forms/application.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  const QStringList argumente = app.arguments();
  if (argumente.size() != 5 && argumente.size() != 6) return 2;
  static int beim_Wert = 50;
  if (argumente.size() == 6) beim_Wert = argumente[5].toInt();
  Add_in_50::Programmname = QStringLiteral("Kinvalo 5.0");
  Add_in_50::Addinpfad = argumente[1];
  Add_in_50::Programmpfad = argumente[1];
  Add_in_50::Datenpfad = argumente[2];
  Add_in_50::aktuelleSprache = QStringLiteral("Deutsch");
  Sprachemodul::Sprachdatenbank_oeffnen(argumente[1] + QStringLiteral("/language.mdb"));
  const Datenbankmodul_50::Upgradeanzeige anzeige{[] {},
                                                   [](int wert) {
                                                     if (wert == beim_Wert) std::raise(SIGKILL);
                                                   },
                                                   [] {}};
  QString ordner = argumente[3], datei = argumente[4];
  Datenbankmodul_50::Datenbank_oeffnen(Datenbankmodul_50::Modulstand, ordner, datei, 0, anzeige);
  std::puts("not killed");
  return 1;
}
