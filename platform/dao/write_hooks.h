#pragma once
// For tests only: a chosen write through one database fails as SQLite would have failed it,
// and the writes that reached a database can be counted. A write is one execute, one AddNew,
// Edit or Delete saved, one schema change; a begin, commit or rollback is none, and neither
// is an Update that changes nothing.

#include "platform/dao/database.h"

#include <QString>
#include <functional>

namespace dao::write_hooks {

// The n-th write through the database from now on (1 = the next) fails with the SQLite result
// code, raised as the layer raises that code; the writes before it and after it go through.
void failWrite(const Database& database, int n, int sqliteResultCode);
// The writes that reached the database since it was opened, failed ones included.
quint64 writeCount(const Database& database);
// The next commit, or the next rollback, of the database's part of a transaction fails with
// the SQLite result code before it touches the file: a failed commit leaves that part
// standing for a rollback, as a commit refused on a lock does.
void failCommit(const Database& database, int sqliteResultCode);
void failRollback(const Database& database, int sqliteResultCode);
// Each row that a statement of the database adds, changes or removes, reported by its table's
// name while SQLite makes the change (the function must not use the database); an empty
// function ends the reports.
void observeRowChanges(const Database& database, std::function<void(const QString& table)> observer);
// Whether SQLite holds the database's connection inside a transaction.
bool connectionInTransaction(const Database& database);

}  // namespace dao::write_hooks
