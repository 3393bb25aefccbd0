// A loadable extension for SQLite's own shell and other tools: it gives their connections the
// text order of our databases, which every text column and index is declared with, so that a
// database file can be looked into and queried outside the programs.
//   sqlite3 Beispiel.KV5 -cmd ".load dao_nocase"
#include "platform/dao/collation.h"

#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

extern "C" __attribute__((visibility("default"))) int sqlite3_daonocase_init(sqlite3* db, char**,
                                                                              const sqlite3_api_routines* api) {
  SQLITE_EXTENSION_INIT2(api);
  return sqlite3_create_collation_v2(db, dao::kCollationName, SQLITE_UTF8, nullptr, dao::compareForSqlite, nullptr);
}
