#include "platform/dao/write_hooks.h"

#include "platform/dao/database_impl.h"

namespace dao::write_hooks {

void failWrite(const Database& database, int n, int sqliteResultCode) {
  database.live().failWrite(static_cast<quint64>(n), sqliteResultCode);
}

quint64 writeCount(const Database& database) { return database.live().writeCount(); }

void failCommit(const Database& database, int sqliteResultCode) { DatabaseImpl::of(database).failCommit(sqliteResultCode); }
void failRollback(const Database& database, int sqliteResultCode) { DatabaseImpl::of(database).failRollback(sqliteResultCode); }

bool connectionInTransaction(const Database& database) { return !sqlite3_get_autocommit(DatabaseImpl::of(database).db()); }

}  // namespace dao::write_hooks
