#include "platform/dao/write_hooks.h"

#include "platform/dao/database_impl.h"

namespace dao::write_hooks {

void failWrite(const Database& database, int n, int sqliteResultCode) {
  database.live().failWrite(static_cast<quint64>(n), sqliteResultCode);
}

quint64 writeCount(const Database& database) { return database.live().writeCount(); }

}  // namespace dao::write_hooks
