#pragma once
// Companions of the filter row: the drop-down lists of the filter cells, their help balloon,
// the year filter of the sort-key columns, and the column a grid is sorted by.

#include <QDate>
#include <QString>

namespace controls {
class Grid;
class GridFilterList;
}  // namespace controls

namespace Spaltenanzeige {

// The value part of a sort-key condition, beginning with a blank: "1850" gives
// " between '1850' AND '18509999'", "1850..1900" ends with '19009999', "1850.." with the
// current year. Years are written with four digits, as the sort keys begin.
QString Sortierfilter(const QString& text, int laufendes_Jahr = QDate::currentDate().year());

// Fills the drop-down list of a filter cell for the columns that have one (places, states,
// notes, name words, event types from the host database; regions and countries from the
// address bank; the fixed lists of `lebt`, `Geschlecht` and `Markierung`) and names its
// kind. A query list sets behandelt. Any other column keeps the grid's own list. A list
// whose table is missing stays empty.
void Filterliste_fuellen(controls::Grid& grid, int spalte, int& art, controls::GridFilterList& liste,
                         bool& behandelt);

// Whether the column of that key gets a list filled from a query.
bool hat_Abfrageliste(const QString& schluessel);

// The help balloon of a filter cell: examples for date, sort-key and other columns.
void Filterhilfe(controls::Grid& grid, int spalte, QString& text, bool& zeigen, QString& titel,
                 int& symbol);
// Its text for a column of that data type and key, on the given day.
QString Filterhilfetext(int datentyp, const QString& schluessel, QDate heute);

// The column the grid is sorted by (the first visible sorted one; a hidden sort key answers
// with its date column, a Boolean column with the default) and its width in pixels. Without
// a visible sorted column the default is the answer; one the grid lacks has width 0.
void Sortierspalte_ermitteln(controls::Grid& grid, int& spalte, int& breite, int standardspalte);

}  // namespace Spaltenanzeige
