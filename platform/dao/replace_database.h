#pragma once
// Putting one database file in the place of another, whole or not at all.

#include <QString>

namespace dao {

// Puts the closed database `source` in the place of `destination` by a rename, once it has
// passed the integrity check and is on the disk: until then `destination` keeps its name and
// its contents, afterwards it is `source` whole. 3049 naming the source when it is damaged,
// 3356 when either is open here or another program has the destination open or locked.
void replaceDatabase(const QString& source, const QString& destination);

}  // namespace dao
