#include "platform/system/tree_search.h"

#include <QFile>
#include <algorithm>
#include <dirent.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace os {
namespace {

struct CloseFolder {
  void operator()(DIR* folder) const { closedir(folder); }
};

std::string join(const std::string& folder, std::string_view name) {
  std::string path = folder;
  if (path.back() != '/') path += '/';
  return path.append(name);
}

struct Search {
  const QString& wanted;
  const TreeSearch& options;
  dev_t device = 0;

  // The matching file of this folder, else the first match in its sub-folders. The folder's
  // own type comes with its entry where the file system tells it, so that most entries cost
  // no call of their own.
  std::optional<std::string> in(const std::string& folder) const {
    const std::unique_ptr<DIR, CloseFolder> entries(opendir(folder.c_str()));
    if (!entries) return std::nullopt;  // unreadable: passed over
    std::vector<std::string> folders;
    std::optional<std::string> found;
    while (const dirent* entry = readdir(entries.get())) {
      const std::string_view name(entry->d_name);
      if (name == "." || name == "..") continue;
      if (isFolder(folder, *entry)) {
        folders.emplace_back(name);
      } else if (sameNameIgnoringCase(name, wanted) && (!found || name < *found) &&
                 reportable(folder, name)) {
        found = std::string(name);
      }
    }
    if (found) return join(folder, *found);
    std::sort(folders.begin(), folders.end());
    for (const std::string& name : folders) {
      const std::string sub = join(folder, name);
      if (options.stayOnFileSystem && !onDevice(sub)) continue;
      if (auto below = in(sub)) return below;
    }
    return std::nullopt;
  }

  // A link is never a folder to enter, even when it leads to one.
  static bool isFolder(const std::string& folder, const dirent& entry) {
    if (entry.d_type != DT_UNKNOWN) return entry.d_type == DT_DIR;
    struct stat status {};
    return ::lstat(join(folder, entry.d_name).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
  }

  bool reportable(const std::string& folder, std::string_view name) const {
    return QFile::decodeName(join(folder, name).c_str()).size() <= options.maxPathLength;
  }

  bool onDevice(const std::string& path) const {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && status.st_dev == device;
  }
};

}  // namespace

bool sameNameIgnoringCase(std::string_view nameOnDisk, const QString& wanted) {
  // A UTF-8 name has at least as many bytes as the text has UTF-16 units, so most names are
  // told apart by their length; only those that may match are decoded.
  if (nameOnDisk.size() < static_cast<size_t>(wanted.size())) return false;
  const QString name = QFile::decodeName(QByteArray(nameOnDisk.data(), qsizetype(nameOnDisk.size())));
  return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

QString findInTree(const QString& root, const QString& fileName, const TreeSearch& options) {
  if (root.isEmpty() || fileName.isEmpty()) return {};
  Search search{fileName, options};
  std::string start = QFile::encodeName(root).toStdString();
  while (start.size() > 1 && start.back() == '/') start.pop_back();
  if (options.stayOnFileSystem) {
    struct stat status {};
    if (::stat(start.c_str(), &status) != 0) return {};
    search.device = status.st_dev;
  }
  const std::optional<std::string> found = search.in(start);
  return found ? QFile::decodeName(found->c_str()) : QString();
}

}  // namespace os
