/*
 * Handles a grid's filter-row actions through one helper that sets a column's two flags,
 * shown-disabled and active, to opposite values. A right click flips a column that has filter
 * text. Escape, confirmed by Yes, clears every column. A changed text sets the flags and, for a
 * look-up column with a query list, the chosen key in its Tag.
 */
#include "presentation/filterzeile.h"

#include "platform/controls/grid/grid.h"
#include "presentation/filterbedingung.h"
#include "presentation/spaltenanzeige_filter.h"
#include "runtime/msgboxmodul.h"

using namespace Qt::StringLiterals;

namespace Filterzeile {
namespace {

constexpr int kRechteMaustaste = 2;
constexpr int kEscape = 27;
constexpr int kJa = 6;
constexpr int kJaNeinFrageNein = 292;  // Yes and No, the question icon, No the default

// The two flags are always set together, so through this helper a column is never both active and
// shown as disabled.
void schalten(controls::GridColumn column, bool an) {
  column.setFilterShowDisabled(!an);
  column.setFilterActive(an);
}

}  // namespace

bool Filter_umschalten(controls::Grid& grid, int spalte, int taste) {
  if (taste != kRechteMaustaste || grid.Editing()) return false;
  controls::GridColumn column = grid.Columns(spalte);
  if (column.Filter().isEmpty()) return false;
  // A column shown as disabled is switched on, and an active one is switched off.
  schalten(column, column.FilterShowDisabled());
  return true;
}

void Escape_pruefen(controls::Grid& grid, int& tastencode) {
  if (tastencode != kEscape) return;
  // Any answer but Yes sets the code to 0, which swallows the Escape key.
  if (Msgboxmodul::Meldung(u"Filterbearbeitung wirklich abbrechen?"_s, kJaNeinFrageNein, QString()) != kJa) {
    tastencode = 0;
    return;
  }
  for (int i = 1; i <= grid.Cols(); ++i) {
    grid.Columns(i).setFilter(QString());
    schalten(grid.Columns(i), false);
  }
}

void Filtertext_geaendert(controls::Grid& grid, int spalte, const QString& text, const dao::Value& wert) {
  controls::GridColumn column = grid.Columns(spalte);
  schalten(column, !text.isEmpty());
  if (Filterbedingung::ist_Nachschlagespalte(column.Key()) && Spaltenanzeige::hat_Abfrageliste(column.Key()))
    column.setTag(wert.isNull() ? u"-1"_s : wert.toString());
}

}  // namespace Filterzeile
