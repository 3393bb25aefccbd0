/*
 * Sets up the host database in two steps. First it replaces the master event types in the program
 * folder's Ereignis.mdb with the given rows and closes that database again. Then it writes a new
 * Test.KV5 of the host tables into the Familien folder, opens it through the module's open
 * routine, and keeps the module's current database as db. setProgrammIni writes one value into
 * programm.ini in the data folder.
 */
#include "tests/database/host_database.h"

#include "database/datenbankmodul_50.h"
#include "hostkit/host_databases.h"
#include "platform/dao/engine.h"
#include "platform/system/ini.h"

using namespace Qt::StringLiterals;

namespace database_test {

HostDatabase::HostDatabase(std::initializer_list<Ereignisart> arten)
    : programm(kit.programm), daten(kit.daten) {
  dao::Database ereignisse =
      dao::engine().defaultWorkspace().openDatabase(programm + u"/Ereignis.mdb"_s);
  // All existing master types are removed, so only the given rows exist; each gets mainindex -1.
  ereignisse.execute(u"DELETE FROM Deutsch"_s);
  for (const Ereignisart& art : arten)
    ereignisse.execute(u"INSERT INTO Deutsch (Index, Art, txtzeichen, [Level], mainindex) "
                       u"VALUES (?, ?, ?, ?, -1)"_s,
                       {art.index, art.art, art.txtzeichen, art.level});
  ereignisse.close();

  hostkit::writeDatabaseFile(familien() + u"/Test.KV5"_s, hostkit::writeHostTables);
  oeffnen(familien(), u"Test.KV5"_s);
  db = Datenbankmodul_50::aktuelleDatenbank;
}

void HostDatabase::setProgrammIni(const QString& section, const QString& key, const QString& value) {
  // ASSERT_TRUE returns only from this helper, not from the calling test, so callers keep running
  // after a failed write unless they check for a fatal failure.
  ASSERT_TRUE(os::iniWrite(daten + u"/programm.ini"_s, section, key, value));
}

}  // namespace database_test
