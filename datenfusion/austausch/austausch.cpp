/*
 * Opens, backs up and closes the target database of an exchange. Ziel_oeffnen closes any earlier
 * target and checks that the file exists. It opens the file through the database layer, confirms
 * the opened file is the requested one, and takes the layer's event-type recordset.
 * Sicherungskopie_anlegen copies the open file and then reopens the target through Ziel_oeffnen.
 * Ziel_schliessen closes the target and clears the event types.
 */
#include "datenfusion/austausch/austausch.h"

#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/system/folders.h"
#include "runtime/sprachemodul.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace db = Datenbankmodul_50;

namespace {

[[noreturn]] void Datei_fehlt(const QString& pfad) {
  // The numbered text is fetched in the user's language; its "###" is replaced by the path.
  QString text = Sprachemodul::Text_holen(u"90530 Die Datei ### ist nicht mehr vorhanden."_s);
  throw dao::Error(kDatei_fehlt, text.replace(u"###"_s, pfad));
}

}  // namespace

void Austausch::Ziel_oeffnen(QString& Ordner, QString& Datei) {
  Ziel_schliessen();
  const QString pfad = Ordner + u'/' + Datei;
  if (os::findIgnoringCase(pfad).isEmpty()) Datei_fehlt(pfad);
  // Any throw from the open or the checks below closes the target again. The guard is dismissed
  // only on success.
  auto aufraeumen = qScopeGuard([this] { Ziel_schliessen(); });
  db::Datenbank_oeffnen(Ziel, Ordner, Datei, 0);
  // The open puts the host's sample in place of a file that went away meanwhile.
  const QString geoeffnet = Ziel.Datenbank.name();
  // The name the open reports must be the requested path or that path with "5" appended.
  if (!os::sameFile(geoeffnet, pfad) && !os::sameFile(geoeffnet, pfad + u'5')) Datei_fehlt(pfad);
  // Taken from the layer's module state, so this must follow the open.
  Ziel_Ereignisarten = db::rsEreignisarten;
  aufraeumen.dismiss();
}

QString Austausch::Sicherungskopie_anlegen() {
  const QString ziel = Ziel.Datenbank.name();
  const QString kopie = ziel + u"_Backup"_s;
  // A consistent image of the open file, with what its log holds.
  dao::engine().copyDatabase(ziel, kopie);
  // The reopen needs the folder and file apart, split at the last "/".
  const qsizetype trenner = ziel.lastIndexOf(u'/');
  QString ordner = ziel.left(trenner), datei = ziel.mid(trenner + 1);
  // Ziel_oeffnen closes the target's handles before opening them again.
  Ziel_oeffnen(ordner, datei);
  return kopie;
}

void Austausch::Ziel_schliessen() {
  db::Datenbank_schliessen(Ziel);
  Ziel_Ereignisarten = {};
}
