#pragma once
// The one-line text of a person: built from the name parts of a person row, as it is stored
// in `listentext`, and read back from that field for lists.

#include "database/datenbankmodul_50.h"
#include "platform/dao/value.h"

#include <QString>

namespace AllgemeineModule {

// The line of the person row the recordset stands on. Given names first (Nachname_zuerst 0):
// prefix, given names, surname prefix, family name, suffix, title; surname first: prefix and
// family name without a blank between them, suffix, ", ", given names, surname prefix, title.
// The family name is `familienname` where that is set and differs from `SURN`, and then text
// 1250 ("geb.") with `SURN` follows; a nickname follows in brackets. With dates (mit_Daten -1)
// the line is cut or padded to 50 characters, "_" becomes a blank, and " *" and " +" with the
// birth and death dates follow where known. A part that cannot be read adds nothing.
QString Personenname_bilden(const dao::Recordset& Person, qint16 Nachname_zuerst, qint16 mit_Daten);

// Prefix and given names of the person row.
QString Vornamen_mit_Praefix(const dao::Recordset& Person);

// The stored list line of the person row the recordset stands on, a pending edit's values
// included; GEbtot -1 as for Personenname below. A Null field counts as an empty text.
QString Personenzeile(const dao::Recordset& Person, qint16 GEbtot);

// The stored list line of the person with that key in a host database's handles (the module
// state's unless another set is named). A key of any type the engine compares with a key; one
// that finds no row (0, Null, "", "abc") gives "?". A Null field counts as an empty text.
// GEbtot -1 appends " *" with the birth date and " +" with the death date, each with its
// qualifier, where the date is not blank. Leaves rsDaten's index on "Counter" and moves its
// current row.
QString Personenname(Datenbankmodul_50::Hostdatenbank& stand, const dao::Value& Person_counter, qint16 GEbtot);

inline QString Personenname(const dao::Value& Person_counter, qint16 GEbtot) {
  return Personenname(Datenbankmodul_50::Modulstand, Person_counter, GEbtot);
}

}  // namespace AllgemeineModule
