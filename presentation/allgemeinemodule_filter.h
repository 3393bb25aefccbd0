#pragma once
// The filter row of a record grid turned into a query: the grid bound again to its base
// query with the condition of every active filter cell.

#include <QString>

namespace controls {
class Grid;
}
namespace dao {
class Database;
}

namespace AllgemeineModule {

// Binds the grid (bound once before, so its fields are known) to the base SELECT, which has
// no WHERE or ORDER BY, with the conditions of its filter row, keeping the sort order and
// the horizontal scroll position; a result with rows starts on its first row. The switches
// let rows with an empty birth or death sort key pass those columns' conditions, and keep
// only rows with `Marker` set. Errors are shown with the filter message; the grid keeps its
// rows then.
void SetFilter(controls::Grid& grid, const QString& grundabfrage, const dao::Database& datenbank,
               bool leere_Geburtsschluessel, bool leere_Sterbeschluessel, bool nur_Markierte);

// Switches every column's filter off; the texts stay in the cells and nothing is queried.
void Filter_deaktivieren(controls::Grid& grid);

}  // namespace AllgemeineModule
