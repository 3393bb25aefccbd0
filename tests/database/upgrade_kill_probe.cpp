// Opens a host database as the open does and is killed at a chosen moment of its upgrade: by
// default when it shows the progress value 50, in the middle of step 7 after the name words
// are coded and before the step is committed. The test that starts it looks at what the kill
// left in the file.
// Arguments: the host program folder, the host data folder, the folder and the file, and
// optionally the moment: a progress value, "#n" for the n-th progress value shown, "Ende" for
// the end of the progress display (before the final reopen) or "Hinweis" for the conversion's
// message once its work is committed (before its compaction).
#include "database/datenbankmodul_50.h"
#include "platform/forms/application.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <csignal>
#include <cstdio>

namespace {

QString Moment = QStringLiteral("50");
int Werte = 0;

void bei(const QString& moment) {
  if (moment == Moment) std::raise(SIGKILL);
}

}  // namespace

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  const QStringList argumente = app.arguments();
  if (argumente.size() != 5 && argumente.size() != 6) return 2;
  if (argumente.size() == 6) Moment = argumente[5];
  Add_in_50::Programmname = QStringLiteral("Kinvalo 5.0");
  Add_in_50::Addinpfad = argumente[1];
  Add_in_50::Programmpfad = argumente[1];
  Add_in_50::Datenpfad = argumente[2];
  Add_in_50::aktuelleSprache = QStringLiteral("Deutsch");
  Sprachemodul::Sprachdatenbank_oeffnen(argumente[1] + QStringLiteral("/language.mdb"));
  const Datenbankmodul_50::Upgradeanzeige anzeige{
      [] {},
      [](int wert) {
        bei(QString::number(wert));
        bei(QStringLiteral("#") + QString::number(++Werte));
      },
      [] { bei(QStringLiteral("Ende")); },
      {},
      [](const QString&) { bei(QStringLiteral("Hinweis")); },
  };
  QString ordner = argumente[3], datei = argumente[4];
  Datenbankmodul_50::Datenbank_oeffnen(Datenbankmodul_50::Modulstand, ordner, datei, 0, anzeige);
  std::puts("not killed");
  return 1;
}
