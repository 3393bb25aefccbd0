#pragma once
// For tests only: a full disk, made by SQLite's page limit on the connections the engine
// opens, where a test cannot fill a real file system.

#include "platform/dao/database.h"

#include <QString>

namespace dao::testing_hooks {

// Every connection opened from now on lets its file grow to this many pages at most (never
// below its size at the open); 0 lifts the limit.
void setPageLimit(int pages);
// The same for one file, by its name: on the connections open to it now and on every one
// opened to it later (a reopened target stays full); 0 lifts it.
void setPageLimit(const QString& path, int pages);
// The pages the file of the database holds now, its log included.
int pageCount(const Database& database);

}  // namespace dao::testing_hooks
