#pragma once
// An empty host database of the current structure, opened through the open routine in a
// host installation of the kit, so the module-level state means it. The master event types
// of "Deutsch" are those the test gives. Tests add rows through `db` or the module's
// recordsets.

#include "platform/dao/database.h"
#include "tests/database/host_database_tree.h"

#include <initializer_list>

namespace database_test {

// A row of the master event types: number, name, sign, level.
struct Ereignisart {
  int index;
  QString art;
  QString txtzeichen;
  int level = 1;
};

class HostDatabase : public HostDatabaseTree {
 protected:
  explicit HostDatabase(std::initializer_list<Ereignisart> arten = {});

  // A value of "programm.ini" in the data folder.
  void setProgrammIni(const QString& section, const QString& key, const QString& value);

  const QString programm;  // the host program folder, where the side databases lie
  const QString daten;     // the host data folder
  dao::Database db;        // the open host database, "Test.KV5" in the folder Familien
};

}  // namespace database_test
