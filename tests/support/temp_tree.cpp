/*
 * Sets up a temporary folder for one test: construction points HOME and XDG_CONFIG_HOME into its
 * "home" subfolder, and destruction puts back the values saved beforehand. write, read and mkdir
 * each turn a relative path into one under the folder through file().
 */
#include "tests/support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace testing_support {

TempTree::TempTree()
    : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
  // The old values are taken in the initializer list, before these calls overwrite them. The
  // "home" folder itself is not created here.
  qputenv("HOME", QFile::encodeName(dir_.path() + u"/home"_s));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir_.path() + u"/home/.config"_s));
}

TempTree::~TempTree() {
  qputenv("HOME", oldHome_);
  qputenv("XDG_CONFIG_HOME", oldConfig_);
}

QString TempTree::write(const QString& relative, const QByteArray& bytes) const {
  QString path = file(relative);
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile out(path);
  // A file that cannot be opened is skipped without an error, and its path is returned either way.
  if (out.open(QIODevice::WriteOnly)) out.write(bytes);
  return path;
}

QByteArray TempTree::read(const QString& relative) const {
  QFile in(file(relative));
  // A missing or unreadable file reads as empty bytes, the same as an empty file.
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QString TempTree::mkdir(const QString& relative) const {
  QString path = file(relative);
  QDir().mkpath(path);
  return path;
}

}  // namespace testing_support
