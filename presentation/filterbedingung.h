#pragma once
// The filter grammar of the record grids, in one place: how the text of one filter cell
// becomes a condition in the host's SQL dialect. The filter routines of the shared code and
// of the main forms differ only in the rules below and in what they do around the query.
//
// Typed text never changes what a query does beyond its own condition: texts are quoted, a
// value of a number column must be a number, a year range must be one. A value the column
// cannot take raises a dao::Error (3464) whose description says why, so the caller shows it
// as it shows the engine's own errors.

#include "platform/values/clock.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace controls {
class Grid;
}
namespace dao {
class Database;
}

namespace Filterbedingung {

// One column of a filter row as the grammar reads it.
struct Spalte {
  QString Schluessel;         // the column's key
  QString Filter;             // the text in the filter cell
  bool abgeschaltet = false;  // the filter is switched off; its text stays
  int Datentyp = 0;           // the grid's data-type code
  QString Tag;                // look-up columns: the key chosen in the drop-down list
  QString Feld;               // the field's name as bound
  QString Quelltabelle;       // the table the field comes from; empty for a computed field
};

// What a filter routine asks of the grammar beyond its common rules.
struct Regeln {
  bool Woerter_uebersetzen = true;  // the list texts of `lebt`, `Geschlecht`, `Markierung`
  bool Ereignisart = true;          // "Art" without operator compares the type's number
  bool leere_Geburtsschluessel = false;  // rows with an empty "GSORT" pass its condition
  bool leere_Sterbeschluessel = false;   // the same for "SSORT"
  bool nur_Markierte = false;       // only rows with `Marker` set
  bool erste_Zeile = true;          // a result with rows starts on its first row
  int laufendes_Jahr = values::today().year();  // where open year ranges end
  bool Nachschlagen = true;         // look-up columns compare the key kept in their Tag
  bool Stern_voran = false;         // a text without a leading "*" gets one: found anywhere
  // A column's own reading of its filter text, by the column's key; an empty result gives
  // no condition. Unset: the text as it is.
  std::function<QString(const QString& schluessel, const QString& text)> Textregel;
  // Phonetic search when set: a text column without operator compares this code of its
  // trimmed text, in the field Lautfeld where the column has a source table.
  std::function<QString(const QString& text)> Lautcode;
  QString Lautfeld;
  QStringList ohne_Laut;            // keys of the columns the phonetic search leaves alone
};

// The filter text as the rules read it: a word column's list text becomes "ja", "nein",
// "M" or "W", any other text of such a column the empty text; then the column's own text
// rule and the leading star.
QString Filtertext(const Spalte& spalte, const Regeln& regeln);

// Whether the column gives a condition: a filter text (as the rules read it) that is not
// switched off.
bool aktiv(const Spalte& spalte, const Regeln& regeln);

// The condition of an active column, such as "([Daten].[SURN] LIKE 'M*')".
QString Bedingung(const Spalte& spalte, const Regeln& regeln);

// The WHERE text of the conditions, joined by AND, restricted to rows with `Marker` set when
// asked; empty for no conditions without that restriction.
QString Wheretext(const QStringList& bedingungen, bool nur_markierte);

// Column i (from 1) of a bound grid.
Spalte Spalte_des_Grids(controls::Grid& grid, int i);

// The filter routine of every grid: header images of the active columns, the base SELECT
// with the WHERE text of their conditions run on the database and bound to the grid, its
// sort order and horizontal scroll position kept. Any error is shown with the filter
// message, and the grid keeps the rows it had; its drawing is on again either way.
void Filter_setzen(controls::Grid& grid, const QString& grundabfrage, const dao::Database& datenbank,
                   const Regeln& regeln);

// The sort-key columns, whose filter without operator is a year or a range of years.
bool ist_Sortierschluessel(const QString& schluessel);
// The look-up columns, whose filter is the key chosen from their list, kept in their Tag.
bool ist_Nachschlagespalte(const QString& schluessel);

}  // namespace Filterbedingung
