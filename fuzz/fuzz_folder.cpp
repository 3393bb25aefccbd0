/*
 * One QTemporaryDir per process, made at the first call and deleted with its files at exit.
 */
#include "fuzz/fuzz_folder.h"

#include <QTemporaryDir>

namespace fuzzing {

const QString& folder() {
  static QTemporaryDir dir;
  static const QString path = dir.path();
  return path;
}

QString fileInFolder(const QString& name) { return folder() + u'/' + name; }

}  // namespace fuzzing
