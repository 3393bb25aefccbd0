#pragma once
// What the record grids' filter rows do on the user's actions, the same in every program's
// grids: switching one filter on or off by a right click on the header, Escape to drop every
// filter, and a new filter text switching its column on or off.

#include "platform/dao/value.h"

#include <QString>

namespace controls {
class Grid;
}

namespace Filterzeile {

// A right click (button 2) on a column header while no cell is being edited: a column with
// a filter text has its filter switched on or off. True when it was, so that the caller
// queries again.
bool Filter_umschalten(controls::Grid& grid, int spalte, int taste);

// Escape (27) in the filter row asks whether to give up the filters; No swallows the key,
// Yes empties every filter cell of the grid and switches every filter off. Other keys pass.
void Escape_pruefen(controls::Grid& grid, int& tastencode);

// A filter text typed or chosen: the empty text switches the column's filter off, any other
// on. A look-up column with a query list takes the chosen entry's key in its Tag, -1 for a
// typed text, which then finds no rows.
void Filtertext_geaendert(controls::Grid& grid, int spalte, const QString& text, const dao::Value& wert);

}  // namespace Filterzeile
