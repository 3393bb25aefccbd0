#pragma once
// The kinds of record the wizard lists and carries over, as one table: the persons of page 2
// and the eight kinds of linked data of page 3. Each row names the page-3 tab, the grid that
// lists its source records, its key-map slot and kind letter, its table and the handle of that
// table (the same member in the source's and in the target's set), the condition that finds
// similar target records. Code that walks the kinds reads them here instead of counting
// positions; the columns of each kind's grid are the window's (datenfusion/grid_columns.h).

#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/aehnlichkeit.h"

#include <QString>
#include <span>

namespace Datensatzarten {

struct Art {
  int reiter;  // the page-3 tab, 0 for the persons of page 2
  int grid;    // the Datengrid that lists the source records
  int fach;    // the key-map slot
  char16_t buchstabe;
  const char16_t* tabelle;
  dao::Recordset Datenbankmodul_50::Hostdatenbank::*handle;
  // The target's similar records for a source record, from its fields (the persons' from
  // the cells of their grid row).
  QString (*bedingung)(const Aehnlichkeit::Quellfeld& quelle);
  int beschriftung;  // the text naming the kind in the summary
  int kopierzeile;   // the protocol line of its copy phase

  dao::Recordset& in(Datenbankmodul_50::Hostdatenbank& stand) const { return stand.*handle; }
  dao::Recordset& Quelle() const { return in(Datenbankmodul_50::Modulstand); }
};

// The persons, then the kinds of page 3 in tab order.
std::span<const Art> alle();
const Art& Personen();
// The kinds of page 3, tabs 1 to 8.
std::span<const Art> Seite3();
// Error 9 for a tab outside 1 to 8.
const Art& von_Reiter(int reiter);
// Grid 0 or 3 to 10; error 9 for any other.
const Art& von_Grid(int grid);
// The kind of that letter, compared exactly ("d" is none); null for any other.
const Art* von_Buchstabe(QStringView buchstabe);

}  // namespace Datensatzarten
