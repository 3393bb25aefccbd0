#pragma once
// Host databases of the version-4 layout, made in code from what the schema description says
// older files carry: the template's tables under their old names (the notes as `Referenz`),
// the template's fields with the old name and date fields, the old indexes and the name-link
// table `Namen_DS`, with none of the fields and tables the upgrade's steps add.

#include <QDate>
#include <QString>

namespace dao {
class Database;
}

namespace hostkit {

// The version text of the kit's version-4 files.
inline constexpr QStringView kVersion4Name = u"4.0.5";

// Creates every table of the version-4 layout in the empty database, and its one `Version` row.
void createVersion4Layout(dao::Database& db);

// The kit's version-4 family (below), written into a database of that layout.
void writeVersion4Family(const dao::Database& db);

// A new file of the version-4 layout holding the family; an existing file goes first.
void writeVersion4Database(const QString& path);

// What the family holds, so that a test can name what the conversion makes of it.
//
// Persons (Vnamen, Nnamen; name links in the order of their `Stellung`):
//   1 "Hans Peter" Meier: V Hans, V Peter ("d"), R Peter, N Meier; born 12 March 1850 with
//     "X__", died 4 May 1910; its note is note 1.
//   2 Anna Schulz: V Anna, N Schulz, G Meier; born and died 1 January 4000 without flags.
//   3 Karl Stein: V Karl, T von, N Stein; no dates (Null), a Null flag.
//   4 Karl Stein: T "Dr.", V Karl, N Stein, T Graf; born 1900 with "XXX".
// Events: 1 and 2 of type 1 on 1 March 1850 (the birth, its day not known) in places 1 and
// 2, person 1 linked with "d"; 3 of type 5 on 4 May 1910 in place 3, person 1 linked with
// "D"; 4 of type 50 from 2 June 1875 to 3 June 1875 "XX_", persons 1 and 2 linked with "d";
// 5 of type 60, only person 2 linked with "D"; 6 of type 500, 7 of type 501, 8 of type 12,
// none with a date.
// Places: 1 Berlin, 2 Hamburg, 3 Köln. Name words 1 Hans, 2 Peter, 3 Meier, 4 Anna, 5
// Schulz, 6 Dr., 7 Karl, 8 von, 9 Stein, 10 Graf, each with its own role letter in
// `Vorkommen`. Picture 1 of 12 March 1850 with "XX_", document 1 without a date, note 1.
inline const QDate kVersion4Birth{1850, 3, 12};

}  // namespace hostkit
