// A transfer run as a child process of the tests, so that a test can kill it anywhere: opens
// the source as the host database and the target into an exchange, with the clock fixed and
// the merge choices given, runs the transfer, and prints each protocol line (by its text
// number) as it comes and "committed" once the run is in the target.
//
// Arguments: host program folder, host data folder, source file, target folder, target file,
// then merges as "slot:source key:target key", or "--nur-oeffnen" to open both and stop.
#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/austausch.h"
#include "datenfusion/austausch/uebertragung.h"
#include "platform/forms/application.h"
#include "platform/values/clock.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/support/scripted_dialogs.h"

#include <QStringList>
#include <iostream>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  if (argc < 6) return 2;
  const auto arg = [&](int i) { return QString::fromLocal8Bit(argv[i]); };
  testing_support::ScriptedDialogs dialogs;
  dialogs.onUnexpected = [](const QString& what) { std::cout << "unexpected: " << what.toStdString() << std::endl; };
  Add_in_50::Programmname = u"Kinvalo 5.0"_s;
  Add_in_50::Addinpfad = Add_in_50::Programmpfad = arg(1);
  Add_in_50::Datenpfad = arg(2);
  Add_in_50::aktuelleSprache = u"Deutsch"_s;
  const values::SetClock uhr(QDateTime(QDate(2026, 7, 8), QTime(9, 10)));
  try {
    Sprachemodul::Sprachdatenbank_oeffnen(arg(1) + u"/language.mdb"_s);
    QString ordner = arg(2), datei = arg(3);
    Datenbankmodul_50::Datenbank_oeffnen(ordner, datei, 0);
    Austausch austausch;
    QString zielordner = arg(4), zieldatei = arg(5);
    austausch.Ziel_oeffnen(zielordner, zieldatei);
    austausch.Zuordnung.leeren();
    if (argc > 6 && arg(6) == u"--nur-oeffnen"_s) {
      austausch.Ziel_schliessen();
      std::cout << "opened" << std::endl;
      return 0;
    }
    for (int i = 6; i < argc; ++i) {
      const QStringList teile = arg(i).split(u':');
      if (teile.size() == 3) austausch.Zuordnung.setzen(teile[0].toInt(), teile[1].toLongLong(), -teile[2].toLongLong());
    }
    const Uebertragung::Rueckmeldung zeilen{[](int text) { std::cout << text << std::endl; }, [] {}, [](int) {},
                                            [](const QString& text) { std::cout << text.toStdString() << std::endl; }};
    Uebertragung::uebertragen(austausch, {u"Neu"_s, u"Verschmolzen"_s}, {}, zeilen);
    std::cout << "committed" << std::endl;
    austausch.Ziel_schliessen();
  } catch (const std::exception& e) {
    std::cout << "error: " << e.what() << std::endl;
    return 1;
  }
  return 0;
}
