#pragma once
// The other person of an event, in the open database.

#include <QtGlobal>

namespace Datenbankmodul_50 {

// The first person linked to the event with "d" (exactly, lower case) who is not the person
// given; 0 when there is none. Persons linked with "D" never count.
qint64 ereignis_ehepartner(qint64 person, qint64 ereignis);

}  // namespace Datenbankmodul_50
