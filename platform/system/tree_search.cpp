#include "platform/system/tree_search.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace os {
namespace {

struct Search {
  const QString& wanted;
  const TreeSearch& options;
  dev_t device = 0;

  // The matching file of this folder, else the first match in its sub-folders.
  std::optional<fs::path> in(const fs::path& folder) const {
    std::error_code error;
    std::vector<fs::path> folders;
    std::optional<fs::path> found;
    // A folder that cannot be read further ends its part of the search, not the search.
    for (fs::directory_iterator next(folder, fs::directory_options::skip_permission_denied, error);
         !error && next != fs::directory_iterator(); next.increment(error)) {
      const fs::directory_entry& entry = *next;
      // The entry's own type: a link to a folder is no folder to enter.
      std::error_code typeError;
      const fs::file_type type = entry.symlink_status(typeError).type();
      if (typeError) continue;
      if (type == fs::file_type::directory) {
        folders.push_back(entry.path());
      } else if (sameNameIgnoringCase(entry.path().filename().native(), wanted) &&
                 (!found || entry.path() < *found) && reportable(entry.path())) {
        found = entry.path();
      }
    }
    if (found) return found;
    std::sort(folders.begin(), folders.end());
    for (const fs::path& sub : folders) {
      if (options.stayOnFileSystem && !onDevice(sub)) continue;
      if (auto below = in(sub)) return below;
    }
    return std::nullopt;
  }

  bool reportable(const fs::path& path) const {
    return QFile::decodeName(path.native().c_str()).size() <= options.maxPathLength;
  }

  bool onDevice(const fs::path& path) const {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && status.st_dev == device;
  }
};

}  // namespace

bool sameNameIgnoringCase(std::string_view nameOnDisk, const QString& wanted) {
  // Most names differ in length already; only a name of a length that may match is decoded.
  if (nameOnDisk.size() < static_cast<size_t>(wanted.size())) return false;
  const QString name = QFile::decodeName(QByteArray(nameOnDisk.data(), qsizetype(nameOnDisk.size())));
  return name.compare(wanted, Qt::CaseInsensitive) == 0;
}

QString findInTree(const QString& root, const QString& fileName, const TreeSearch& options) {
  if (root.isEmpty() || fileName.isEmpty()) return {};
  Search search{fileName, options};
  const fs::path start(QFile::encodeName(root).toStdString());
  if (options.stayOnFileSystem) {
    struct stat status {};
    if (::stat(start.c_str(), &status) != 0) return {};
    search.device = status.st_dev;
  }
  const std::optional<fs::path> found = search.in(start);
  return found ? QFile::decodeName(found->c_str()) : QString();
}

}  // namespace os
