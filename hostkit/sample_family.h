#pragma once
// "Beispiel.KV5", the sample database the programs fall back to: a family of twelve persons
// over three generations in Württemberg, one of whom emigrated to America, with their births,
// marriages and deaths as events, places below their parent places, source documents, an
// address, a picture in a gallery and a tree chart, notes, keywords, and rows in every link
// table. The event types it uses are in its own table with their chains of main types, as the
// open of a database completes them.

#include <QString>

namespace hostkit {

// Writes the sample database, replacing a file of that name.
void writeSampleDatabase(const QString& path);

}  // namespace hostkit
