#pragma once
// A temporary folder for one test, with helpers to lay out files in it. The user's own
// folders stay untouched: HOME and XDG_CONFIG_HOME point into the tree while it lives.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  QString path() const { return dir_.path(); }
  QString file(const QString& relative) const { return dir_.path() + u'/' + relative; }

  // Writes the bytes to the relative path, creating its folders.
  QString write(const QString& relative, const QByteArray& bytes) const;
  QByteArray read(const QString& relative) const;
  QString mkdir(const QString& relative) const;

 private:
  QTemporaryDir dir_;
  QByteArray oldHome_, oldConfig_;
};

}  // namespace testing_support
