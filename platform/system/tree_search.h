#pragma once
// Finding a file by its name anywhere below a folder.

#include <QString>
#include <string_view>

namespace os {

// Names as the host compares them: without regard to case. The name on disk is in the
// file system's encoding.
bool sameNameIgnoringCase(std::string_view nameOnDisk, const QString& wanted);

struct TreeSearch {
  // A found path longer than this is not reported (the search goes on).
  qsizetype maxPathLength = 520;
  // Sub-folders on another file system are not entered.
  bool stayOnFileSystem = false;
};

// Depth first: a folder's files before its sub-folders, both in name order, so the file
// nearest the root wins. Links to folders are not followed, unreadable folders are passed
// over. The full path, or empty.
QString findInTree(const QString& root, const QString& fileName, const TreeSearch& options = {});

}  // namespace os
