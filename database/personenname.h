#pragma once
// The one-line text of a person as lists show it: the stored list line of the person with that
// key in a host database's handles (the module state's unless another set is named), with the
// birth and death dates when asked. A key of any type the engine compares with a key; one that
// finds no row (0, Null, "", "abc") gives "?". A Null field counts as an empty text.

#include "database/datenbankmodul_50.h"
#include "platform/dao/value.h"

#include <QString>

namespace AllgemeineModule {

// GEbtot -1 appends " *" with the birth date and " +" with the death date, each with its
// qualifier, where the date is not blank. Leaves rsDaten's index on "Counter" and moves its
// current row.
QString Personenname(Datenbankmodul_50::Hostdatenbank& stand, const dao::Value& Person_counter, qint16 GEbtot);

inline QString Personenname(const dao::Value& Person_counter, qint16 GEbtot) {
  return Personenname(Datenbankmodul_50::Modulstand, Person_counter, GEbtot);
}

}  // namespace AllgemeineModule
