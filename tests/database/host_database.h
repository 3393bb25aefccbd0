#pragma once
// A host database with its side databases, built from the schema description in a temporary
// folder and opened through the open routine, as the programs open it: the module-level
// state then means this database. Tests add rows through `db` or the module's recordsets.

#include "database/schema.h"
#include "platform/dao/database.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace database_test {

// A new file holding every table the schema gives for that database, empty.
dao::Database createFromSchema(const QString& path, Datenbankschema::Database database);

// A row of the master event types: number, name, sign, level.
struct Ereignisart {
  int index;
  QString art;
  QString txtzeichen;
  int level = 1;
};

class HostDatabase : public ::testing::Test {
 protected:
  // The master event types go into "Deutsch" of "Ereignis.mdb" before the database opens.
  explicit HostDatabase(std::initializer_list<Ereignisart> arten = {});
  ~HostDatabase() override;

  // A value of "programm.ini" in the data folder.
  void setProgrammIni(const QString& section, const QString& key, const QString& value);

  testing_support::TempTree tree;
  QString programm;  // the host program folder, where the side databases lie
  QString daten;     // the host data folder, with the database "Test.KV5"
  dao::Database db;  // the open host database
};

}  // namespace database_test
