#pragma once
// A plausible birth year of a person whose own is unknown, from the person's death or from the
// nearest dated relatives.

#include "database/datenbankmodul_50.h"

#include <QtGlobal>

namespace Plausgeburtmodul {

// The person's birth year; else the death year less "Lebenserwartung"; else the birth year of
// the nearest dated descendant (breadth first) less "Generationenzeitraum" per generation,
// else of the nearest dated ancestor plus that; a descendant's own estimate (`plausgeburt`)
// serves when no relative is dated. A relative is dated when born in a year other than 0 and
// before today. 0 when nothing gives a year or the person is missing. The search expands at
// most 2001 entries downwards and 2000 upwards, so a cycle of parents ends. A Null among the
// fields read raises error 94; every error reaches the caller. Settings: "programm.ini",
// section "Alter". Moves rsDaten's index to "Counter" and its current row.
qint16 Geburtsjahr_schaetzen(Datenbankmodul_50::Hostdatenbank& stand, qint64 Person);

inline qint16 Geburtsjahr_schaetzen(qint64 Person) {
  return Geburtsjahr_schaetzen(Datenbankmodul_50::Modulstand, Person);
}

}  // namespace Plausgeburtmodul
