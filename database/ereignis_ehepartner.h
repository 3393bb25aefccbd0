#pragma once
// The other person of an event, in a host database.

#include "platform/dao/database.h"

#include <QtGlobal>

namespace Datenbankmodul_50 {

// The first person linked to the event with "d" (exactly, lower case) who is not the person
// given; 0 when there is none. Persons linked with "D" never count. With Ereignisse_durchlassen
// the user interface processes pending messages between the rows read.
qint64 ereignis_ehepartner(dao::Database& datenbank, qint64 person, qint64 ereignis, bool Ereignisse_durchlassen);

// The same in the module state's open database, letting events through.
qint64 ereignis_ehepartner(qint64 person, qint64 ereignis);

}  // namespace Datenbankmodul_50
