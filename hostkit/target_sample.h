#pragma once
// A second host database in the data folder for the exchange wizard to copy into: the
// American branch of the sample's family, kept by a cousin, with a few persons who resemble
// persons of "Beispiel.KV5" (same names, dates that agree or differ a little) and one who is
// not in it; and the host's user-data file "reg.dat" beside it, whose items fill the author
// data of a new, empty database.

#include "hostkit/installation.h"

#include <QString>

namespace hostkit {

inline constexpr QStringView kTargetSampleName = u"Brenner Milwaukee.KV5";

// Writes the target database, replacing a file of that name.
void writeTargetDatabase(const QString& path);
// "reg.dat": nine items, quoted where they hold commas: given name, surname, four address
// parts, e-mail, telephone, fax.
void writeUserDataFile(const QString& path);
// Both in the data folder.
void writeTargetSample(const HostFolders& folders);

}  // namespace hostkit
