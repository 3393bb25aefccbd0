/*
 * Finds the user's and the program's folders from environment variables, the desktop's
 * user-dirs.dirs file and /proc, and tests and matches paths on the file system. documentsFolder
 * tries XDG_DOCUMENTS_DIR, then the user-dirs.dirs file under configFolder, then $HOME/Documents,
 * so an unset HOME can leave it empty. programFolder returns the folder stored by setProgramFolder
 * whenever that is not empty; the value is held process-wide in a function-local static.
 */
#include "platform/system/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace os {
namespace {

QString& programFolderOverride() {
  static QString folder;
  return folder;
}

QString homeFolder() { return qEnvironmentVariable("HOME"); }

// The documents folder named in the desktop's user-dirs.dirs (lines such as
// XDG_DOCUMENTS_DIR="$HOME/Dokumente"), or empty.
QString userDirsDocuments(const QString& config) {
  QFile file(config + u"/user-dirs.dirs"_s);
  if (!file.open(QIODevice::ReadOnly)) return {};
  while (!file.atEnd()) {
    QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (!line.startsWith(u"XDG_DOCUMENTS_DIR=")) continue;
    // 18 is the length of "XDG_DOCUMENTS_DIR=", so the value starts right after the equals sign.
    QString value = line.mid(18);
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
      value = value.mid(1, value.size() - 2);
    // Only a leading $HOME is replaced: "$HOME/Dokumente" with HOME=/home/u becomes
    // /home/u/Dokumente. The first matching line wins, even when its value is empty.
    if (value.startsWith(u"$HOME")) value.replace(0, 5, homeFolder());
    return value;
  }
  return {};
}

}  // namespace

QString configFolder() {
  QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
  if (!config.isEmpty()) return config;
  QString home = homeFolder();
  return home.isEmpty() ? QString() : home + u"/.config"_s;
}

QString documentsFolder() {
  QString documents = qEnvironmentVariable("XDG_DOCUMENTS_DIR");
  if (documents.isEmpty()) {
    QString config = configFolder();
    if (!config.isEmpty()) documents = userDirsDocuments(config);
  }
  if (!documents.isEmpty()) return documents;
  QString home = homeFolder();
  return home.isEmpty() ? QString() : home + u"/Documents"_s;
}

QString programFolder() {
  if (!programFolderOverride().isEmpty()) return programFolderOverride();
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // When /proc/self/exe cannot be read, the current working folder stands in.
  if (error) return QDir::currentPath();
  return QString::fromStdString(exe.parent_path().string());
}

void setProgramFolder(const QString& folder) { programFolderOverride() = folder; }

bool fileExists(const QString& path) {
  QFileInfo info(path);
  return info.exists() && !info.isDir();
}

bool folderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

bool sameFile(const QString& a, const QString& b) {
  struct stat sa{}, sb{};
  // A name that does not exist makes the answer false, even when both names are equal.
  if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
  if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
  // Device and inode together identify a file, so two hard links to one file also count as the
  // same.
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString hostPath(const QString& path) {
  QString result = path;
  result.replace(u'\\', u'/');
  return result;
}

QString findIgnoringCase(const QString& path) {
  if (path.isEmpty()) return {};
  QFileInfo info(path);
  // An existing path, file or folder, is returned as given, without scanning the folder.
  if (info.exists()) return path;
  QDir folder = info.dir();
  const QString name = info.fileName();
  // Entries come sorted by name, so when several differ only in case, the first one in that order
  // is returned.
  const QStringList entries = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                               QDir::Name);
  for (const QString& entry : entries)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return folder.filePath(entry);
  return {};
}

}  // namespace os
