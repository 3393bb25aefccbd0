#include "tests/support/prepared_folder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace testing_support {

QString preparedFolder(const QString& name, const std::function<void(const QString& folder)>& fill) {
  const QFileInfo executable(QCoreApplication::applicationFilePath());
  const QString base = executable.absolutePath() + u"/prepared"_s;
  const QString prefix = executable.fileName() + u'-' + name + u'-';
  // Named after this build of the executable, so that a folder of an older build is not taken.
  const QString stamp = QString::number(executable.lastModified().toMSecsSinceEpoch()) + u'-' +
                        QString::number(executable.size());
  const QString folder = base + u'/' + prefix + stamp;
  // A folder under its final name is complete: it only ever arrives there by renaming.
  if (QFileInfo(folder).isDir()) return folder;

  if (!QDir().mkpath(base)) throw std::runtime_error("cannot create " + base.toStdString());
  QLockFile lock(base + u'/' + prefix + u"lock"_s);
  // Filling may take long; only a holder that died leaves a stale lock.
  lock.setStaleLockTime(0);
  if (!lock.lock()) throw std::runtime_error("cannot lock " + lock.fileName().toStdString());
  if (QFileInfo(folder).isDir()) return folder;

  for (const QString& older : QDir(base).entryList({prefix + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot))
    QDir(base + u'/' + older).removeRecursively();
  const QString filling = folder + u".filling"_s;
  try {
    fill(filling);
  } catch (...) {
    QDir(filling).removeRecursively();
    throw;
  }
  if (!QDir().rename(filling, folder)) throw std::runtime_error("cannot rename " + filling.toStdString());
  return folder;
}

}  // namespace testing_support
