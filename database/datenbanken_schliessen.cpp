/*
 * Walks every workspace of the engine and every database in it, each from the last back. It closes
 * the databases whose name contains the filter, and every workspace but index 0.
 */
#include "database/datenbankmodul_50.h"

#include "platform/dao/engine.h"
#include "platform/forms/app.h"
#include "runtime/add_in_50.h"

namespace Datenbankmodul_50 {

void Datenbanken_schliessen(const QString& Filter) {
  const QList<dao::Workspace> arbeitsbereiche = dao::engine().workspaces();
  for (auto ws = arbeitsbereiche.crbegin(); ws != arbeitsbereiche.crend(); ++ws) {
    dao::Workspace arbeitsbereich = *ws;
    const QList<dao::Database> datenbanken = arbeitsbereich.databases();
    for (auto db = datenbanken.crbegin(); db != datenbanken.crend(); ++db) {
      dao::Database datenbank = *db;
      // A case-sensitive substring test: the filter "C:/d/a.KV5" also matches
      // "C:/d/a.KV5_Upgrade", and "C:/d/a.kv5" matches neither.
      if (!Filter.isEmpty() && !datenbank.name().contains(Filter, Qt::CaseSensitive)) continue;
      datenbank.close();
      // The language editor closes without letting other events in between.
      if (Add_in_50::laufendesProgramm != Add_in_50::Programm::Translate) forms::DoEvents();
    }
    // Workspace 0 stays open whatever the filter. The others close even when none of their
    // databases matched.
    if (arbeitsbereich.index() != 0) arbeitsbereich.close();
  }
}

}  // namespace Datenbankmodul_50
