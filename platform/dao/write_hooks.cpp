/*
 * Passes the test hooks on to the database's live connection or its implementation, and keeps each
 * SQLite connection's row observer in a map whose entry address SQLite's update hook hands back on
 * every change.
 */
#include "platform/dao/write_hooks.h"

#include "platform/dao/database_impl.h"

#include <map>

namespace dao::write_hooks {

void failWrite(const Database& database, int n, int sqliteResultCode) {
  database.live().failWrite(static_cast<quint64>(n), sqliteResultCode);
}

quint64 writeCount(const Database& database) { return database.live().writeCount(); }

void failCommit(const Database& database, int sqliteResultCode) { DatabaseImpl::of(database).failCommit(sqliteResultCode); }
void failRollback(const Database& database, int sqliteResultCode) { DatabaseImpl::of(database).failRollback(sqliteResultCode); }

namespace {

// One observer per connection; map entries keep their address, so the pointer handed to SQLite
// stays valid while entries for other connections are added.
std::map<sqlite3*, std::function<void(const QString&)>> rowObservers;

void rowChanged(void* observer, int, const char*, const char* table, sqlite3_int64) {
  (*static_cast<std::function<void(const QString&)>*>(observer))(QString::fromUtf8(table));
}

}  // namespace

void observeRowChanges(const Database& database, std::function<void(const QString& table)> observer) {
  sqlite3* db = DatabaseImpl::of(database).db();
  // The hook is cleared before the entry is erased, so SQLite never calls through a destroyed
  // function.
  if (!observer) {
    sqlite3_update_hook(db, nullptr, nullptr);
    rowObservers.erase(db);
    return;
  }
  auto& kept = rowObservers[db] = std::move(observer);
  sqlite3_update_hook(db, rowChanged, &kept);
}

bool connectionInTransaction(const Database& database) { return !sqlite3_get_autocommit(DatabaseImpl::of(database).db()); }

}  // namespace dao::write_hooks
