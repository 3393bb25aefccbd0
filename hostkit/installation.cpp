/*
 * Lays out or copies a host installation tree and installs built programs into it.
 * writeHostInstallation calls the part writers in a fixed order. The program folders come first
 * because later parts write into them. The databases come before the pictures, which add records
 * to the sample. copyHostInstallation copies an existing tree and rewrites only what must differ
 * per copy, and copyPrograms copies whatever the build holds and reports what it found.
 */
#include "hostkit/installation.h"

#include "hostkit/event_icons.h"
#include "hostkit/host_databases.h"
#include "hostkit/host_pictures.h"
#include "hostkit/language_icons.h"
#include "hostkit/language_tables.h"
#include "hostkit/lexicon.h"
#include "hostkit/programs_help.h"
#include "hostkit/relationship_degrees.h"
#include "hostkit/target_sample.h"
#include "platform/system/ini.h"
#include "platform/system/settings_store.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

const QStringList kPrograms{u"Datenfusion"_s, u"Wortschatz"_s, u"Translate"_s};
const QString kPictureConverter = u"janGraphics.dll"_s;
const QString kSqliteExtension = u"dao_nocase.so"_s;

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

void makeFolder(const QString& path) {
  if (!QDir().mkpath(path)) fail(u"cannot create the folder "_s + path);
}

void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
    fail(u"cannot write "_s + path);
}

// Where the build puts a program: in its folder named in lower case, or as spelt.
QString builtProgram(const QString& buildFolder, const QString& name) {
  // For "Datenfusion" this tries <build>/datenfusion/Datenfusion, then
  // <build>/Datenfusion/Datenfusion. The path must be an executable regular file; if neither is,
  // the result is empty.
  for (const QString& folder : {name.toLower(), name}) {
    QString path = buildFolder + u'/' + folder + u'/' + name;
    if (QFileInfo(path).isExecutable() && QFileInfo(path).isFile()) return path;
  }
  return {};
}

void replaceFile(const QString& from, const QString& to) {
  // QFile::copy does not overwrite an existing target, so the old file is removed first.
  if (QFile::exists(to) && !QFile::remove(to)) fail(u"cannot replace "_s + to);
  if (!QFile::copy(from, to)) fail(u"cannot copy "_s + from + u" to "_s + to);
}

void copyFolder(const QString& from, const QString& to) {
  makeFolder(to);
  // Hidden entries are copied as well; the dot entries are skipped.
  QDirIterator entries(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (entries.hasNext()) {
    const QFileInfo entry = entries.nextFileInfo();
    const QString target = to + u'/' + QDir(from).relativeFilePath(entry.filePath());
    if (entry.isDir()) {
      makeFolder(target);
      continue;
    }
    makeFolder(QFileInfo(target).absolutePath());  // whichever order the entries come in
    if (!QFile::copy(entry.filePath(), target)) fail(u"cannot copy "_s + entry.filePath() + u" to "_s + target);
  }
}

}  // namespace

HostFolders hostFolders(const QString& root) {
  // Made absolute so the paths do not depend on the working directory.
  const QString base = QDir(root).absolutePath();
  return {base, base + u"/Programm"_s, base + u"/Programm/exchange"_s, base + u"/Daten"_s,
          base + u"/Daten/INI"_s};
}

void writeProgramFolders(const HostFolders& folders) {
  makeFolder(folders.programm);
  makeFolder(folders.exchange);
}

// The path is written in UTF-8, ending in CR LF.
void writeDataPathFile(const HostFolders& folders) {
  // In quotes, so that a comma in the path stays part of it.
  writeFile(folders.programm + u"/datenpfad.ini"_s, '"' + folders.daten.toUtf8() + "\"\r\n");
}

void writeDataFolder(const HostFolders& folders, const QString& language) {
  makeFolder(folders.ini);
  // Sets Sprache in section Ansicht of programm.ini in the data folder, after the INI folder
  // exists.
  if (!os::iniWrite(folders.daten + u"/programm.ini"_s, u"Ansicht"_s, u"Sprache"_s, language))
    fail(u"cannot write "_s + folders.daten + u"/programm.ini"_s);
}

void writeInstallationIdentifier() {
  // Braced and upper-cased.
  const QString identifier = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
  if (!os::settingWrite(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, identifier))
    fail(u"cannot write the settings store "_s + os::settingsFile(u"Sippenarchiv"_s));
}

HostFolders writeHostInstallation(const QString& root) {
  const HostFolders folders = hostFolders(root);
  writeProgramFolders(folders);
  writeLanguageTable(folders.programm + u"/language.mdb"_s);
  // Beside the host's table, not in the data folder: the first start of the language editor
  // copies it there.
  writeUserLanguageTable(folders.programm + u"/language2.mdb"_s);
  writeLanguageIcons(folders);
  writeHostDatabases(folders);
  writeEventIcons(folders);
  writeDataPathFile(folders);
  // Uses the default language.
  writeDataFolder(folders);
  writeTargetSample(folders);
  writeInstallationIdentifier();
  writeProgramHelp(folders);
  writeHostPictures(folders);
  writeRelationshipDegrees(folders);
  writeLexicon(folders);
  return folders;
}

HostFolders copyHostInstallation(const QString& original, const QString& root) {
  const HostFolders folders = hostFolders(root);
  // The copied datenpfad.ini still names the original's data folder, and the identifier lives in
  // the settings store, so both are written afresh.
  copyFolder(hostFolders(original).root, folders.root);
  writeDataPathFile(folders);
  writeInstallationIdentifier();
  return folders;
}

QStringList copyPrograms(const HostFolders& folders, const QString& buildFolder) {
  makeFolder(folders.exchange);
  QStringList copied;
  for (const QString& name : kPrograms) {
    const QString built = builtProgram(buildFolder, name);
    // A program the build lacks is skipped without error and left out of the returned names.
    if (built.isEmpty()) continue;
    replaceFile(built, folders.exchange + u'/' + name);
    copied << name;
  }
  const QString converter = buildFolder + u"/platform/picture_converter/"_s + kPictureConverter;
  if (QFileInfo(converter).isFile()) {
    copyPictureConverter(folders, converter);
    copied << kPictureConverter;
  }
  const QString extension = buildFolder + u"/platform/dao/"_s + kSqliteExtension;
  if (QFileInfo(extension).isFile()) {
    replaceFile(extension, folders.exchange + u'/' + kSqliteExtension);
    copied << kSqliteExtension;
  }
  return copied;
}

void copyPictureConverter(const HostFolders& folders, const QString& componentFile) {
  // Each folder is created first if it is missing.
  for (const QString& folder : {folders.exchange, folders.programm}) {
    makeFolder(folder);
    replaceFile(componentFile, folder + u'/' + kPictureConverter);
  }
}

}  // namespace hostkit
