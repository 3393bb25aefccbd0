#pragma once
// For tests only: a full disk, made by SQLite's page limit on the connections the engine
// opens, where a test cannot fill a real file system.

namespace dao::testing_hooks {

// Every connection opened from now on lets its file grow to this many pages at most (never
// below its size at the open); 0 lifts the limit.
void setPageLimit(int pages);

}  // namespace dao::testing_hooks
