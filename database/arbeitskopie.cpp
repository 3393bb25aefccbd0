/*
 * Holds the one working copy of a structure upgrade. `beginnen` checks the file, copies it to its
 * "_Upgrade" twin and records the file's normalized path in `Original`. `Ziel` then sends every
 * open of that path to the copy, until `einsetzen` puts the copy in the file's place or
 * `verwerfen` deletes it. Either of those ends the redirection.
 */
#include "database/arbeitskopie.h"

#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/dao/replace_database.h"
#include "runtime/sprachemodul.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50::Arbeitskopie {
namespace {

// One upgrade runs at a time, on the user-interface thread; nested runs share its copy.
QString Original;

// Resolves the path against the current folder and drops "." parts and doubled separators, so two
// spellings of one file give the same key.
QString Schluessel(const QString& pfad) { return QDir::cleanPath(QFileInfo(pfad).absoluteFilePath()); }

void Dateien_entfernen(const QString& datei) {
  // QFile::remove returns false for a file that is not there, so a missing copy or side file is
  // passed over.
  for (const QString& endung : {QString(), u"-journal"_s, u"-wal"_s, u"-shm"_s}) QFile::remove(datei + endung);
}

}  // namespace

bool verwenden = true;

QString Name(const QString& pfad) { return pfad + u"_Upgrade"_s; }

// An empty `Original` means no upgrade is in work.
bool in_Arbeit(const QString& pfad) { return !Original.isEmpty() && Schluessel(pfad) == Original; }

// Example: with Original "/d/a.KV5", Ziel("/d/./a.KV5") gives "/d/a.KV5_Upgrade"; any other path
// comes back unchanged.
QString Ziel(const QString& pfad) { return in_Arbeit(pfad) ? Name(Original) : pfad; }

void beginnen(const QString& pfad) {
  try {
    dao::engine().repairDatabase(pfad);
  } catch (const dao::Error& fehler) {
    // Only a failure to open becomes the refusal; every other engine error passes on as it is.
    if (fehler.number() != dao::err::CannotOpenDatabase) throw;
    QString text = Sprachemodul::Text_holen(
        u"90104 Die Datei ### ist beschädigt. Sie wurde nicht an die aktuelle Version angepasst und bleibt "
        u"unverändert; reparieren Sie die Datenbank, bevor Sie sie wieder öffnen."_s);
    throw dao::Error(kBeschaedigt, text.replace(u"###"_s, pfad));
  }
  const QString kopie = Name(Schluessel(pfad));
  // A copy left behind by a killed run goes first, so the new copy is written onto nothing.
  Dateien_entfernen(kopie);
  dao::engine().copyDatabase(pfad, kopie);
  // Set only after the copy succeeded, so a failed copy leaves every open on the file itself.
  Original = Schluessel(pfad);
}

void einsetzen(const QString& pfad) {
  dao::replaceDatabase(Name(Schluessel(pfad)), pfad);
  Original.clear();
}

void verwerfen(const QString& pfad) {
  Dateien_entfernen(Name(Schluessel(pfad)));
  // Cleared only when it names this file, so discarding another file's leftover copy keeps a
  // running upgrade redirected.
  if (in_Arbeit(pfad)) Original.clear();
}

}  // namespace Datenbankmodul_50::Arbeitskopie
