#pragma once
// The six side databases of the host program folder, with the tables the open of a host
// database reaches: the event types ("Ereignis.mdb", event_types.h), historical events,
// names, places, addresses and notes, each with a few rows.

#include <QString>

namespace hostkit {

// Writes the six files into the folder, replacing files of those names.
void writeSideDatabases(const QString& folder);

}  // namespace hostkit
