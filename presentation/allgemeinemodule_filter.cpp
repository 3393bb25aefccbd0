/*
 * Entry points for the grid filter. SetFilter packs its three switches into a
 * Filterbedingung::Regeln and leaves building and binding the query to
 * Filterbedingung::Filter_setzen; Filter_deaktivieren only flags the columns.
 */
#include "presentation/allgemeinemodule_filter.h"

#include "platform/controls/grid/grid.h"
#include "presentation/filterbedingung.h"

namespace AllgemeineModule {

void SetFilter(controls::Grid& grid, const QString& grundabfrage, const dao::Database& datenbank,
               bool leere_Geburtsschluessel, bool leere_Sterbeschluessel, bool nur_Markierte) {
  Filterbedingung::Regeln regeln;
  regeln.leere_Geburtsschluessel = leere_Geburtsschluessel;
  regeln.leere_Sterbeschluessel = leere_Sterbeschluessel;
  regeln.nur_Markierte = nur_Markierte;
  Filterbedingung::Filter_setzen(grid, grundabfrage, datenbank, regeln);
}

void Filter_deaktivieren(controls::Grid& grid) {
  // Grid columns are numbered from 1 to Cols() inclusive.
  for (int i = 1; i <= grid.Cols(); ++i) grid.Columns(i).setFilterShowDisabled(true);
}

}  // namespace AllgemeineModule
