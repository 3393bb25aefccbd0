#pragma once
// A host installation laid out in a folder, one function per part, so that the demo and the
// tests run on the same kind of tree as on the host:
//   <root>/Programm              the host program folder: "language.mdb", "datenpfad.ini",
//                                the template, the sample and the side databases
//   <root>/Programm/exchange     the add-ins
//   <root>/Daten                 the host data folder: "programm.ini", the folder "INI"
// and, in the user's settings store, the installation identifier. Every function throws
// std::runtime_error when it cannot write its part.

#include <QString>
#include <QStringList>

namespace hostkit {

struct HostFolders {
  QString root;
  QString programm;  // host program folder
  QString exchange;  // the add-ins' own folder
  QString daten;     // host data folder
  QString ini;       // the add-ins' own settings files
};

HostFolders hostFolders(const QString& root);

// The host program folder and its sub-folder for the add-ins.
void writeProgramFolders(const HostFolders& folders);
// "datenpfad.ini" in the host program folder, naming the data folder.
void writeDataPathFile(const HostFolders& folders);
// The data folder with "programm.ini" (user-interface language) and the folder "INI".
void writeDataFolder(const HostFolders& folders, const QString& language = QStringLiteral("Deutsch"));
// The installation identifier in the settings store of the current user (application
// `Sippenarchiv`, section "GUID", value "Schluessel"); a new one for every kit.
void writeInstallationIdentifier();

// Everything above, "language.mdb" from the shipped catalogue, the user's "language2.mdb" and
// the language icons in the host program folder, and the host's databases (host_databases.h).
HostFolders writeHostInstallation(const QString& root);

// The installation laid out at `original` (its databases closed), copied file by file to
// `root`: "datenpfad.ini" names the copy's own data folder, and the copy gets an installation
// identifier of its own. Far quicker than laying the installation out again.
HostFolders copyHostInstallation(const QString& original, const QString& root);

// Copies the programs that the build folder holds into the add-ins' folder with the
// extension that lets SQLite's own shell read their databases, and the picture converter's
// component file into the add-ins' and the host program folder, replacing older copies;
// returns the names of those copied.
QStringList copyPrograms(const HostFolders& folders, const QString& buildFolder);

// The picture converter's component file, unregistered, as "janGraphics.dll" in the
// add-ins' folder and in the host program folder: the first conversion registers it.
void copyPictureConverter(const HostFolders& folders, const QString& componentFile);

}  // namespace hostkit
