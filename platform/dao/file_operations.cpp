// Operations on whole database files: compaction into a new file or in the file's place, the
// integrity check, and the copy that takes a complete image of a database, log included,
// through SQLite's backup. What replaces a file is written beside it and put in its place by
// a rename once complete.
#include "platform/dao/database_impl.h"
#include "platform/dao/engine.h"
#include "platform/dao/error_text.h"
#include "platform/dao/replace_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

struct Connection {
  explicit Connection(sqlite3* d) : db(d) {}
  ~Connection() { sqlite3_close_v2(db); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  sqlite3* db;
};

void requireClosed(const QString& path) {
  if (isOpenInProcess(path)) raise(err::FileInUse, {path});
}

void requireFolder(const QString& path) {
  if (!QFileInfo(path).absoluteDir().exists()) raise(err::InvalidPath, {path});
}

void checkIntegrity(sqlite3* db, const char* pragma, const QString& path) {
  Statement s = prepare(db, pragma);
  if (!step(db, s.get()) || columnText(s.get(), 0) != u"ok"_s) raise(err::CannotOpenDatabase, {path});
}

// A new, empty file beside the path, under a name of its own; 3051 naming the path when the
// folder takes none.
QString emptyFileBeside(const QString& path, const char* kind) {
  QTemporaryFile temporary(QFileInfo(path).absoluteFilePath() + QLatin1StringView(kind) + u"-XXXXXX"_s);
  temporary.setAutoRemove(false);
  if (!temporary.open()) raise(err::CannotOpenFile, {path});
  return temporary.fileName();
}

// The file's contents, and then its name in the folder, on the disk.
void syncToDisk(const QString& file) {
  for (const QString& path : {file, QFileInfo(file).absolutePath()}) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) raise(err::CannotOpenFile, {file});
    const int rc = ::fsync(fd);
    ::close(fd);
    if (rc != 0) raise(err::DiskError);
  }
}

// A log or index left under the database's name would be read into the file put there.
void removeLogs(const QString& path) {
  for (const char* suffix : {"-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1StringView(suffix));
}

void replaceFile(const QString& image, const QString& target, const QString& named) {
  if (std::rename(QFile::encodeName(image).constData(), QFile::encodeName(target).constData()) != 0) {
    QFile::remove(image);
    raise(err::CannotOpenFile, {named});
  }
}

}  // namespace

void Engine::compactDatabase(const QString& source, const QString& destination) {
  checkDatabaseFile(source);
  if (QFileInfo::exists(destination)) raise(err::DatabaseExists);
  requireFolder(destination);
  requireClosed(source);
  bool readOnly = false;
  Connection c(openConnection(source, false, &readOnly));
  try {
    checkIntegrity(c.db, "PRAGMA quick_check", source);
    Statement s = prepare(c.db, "VACUUM INTO ?1");
    bindText(s.get(), 1, QFileInfo(destination).absoluteFilePath());
    step(c.db, s.get());
  } catch (const Error& e) {
    QFile::remove(destination);
    raiseForFile(e, source);
  }
}

void Engine::repairDatabase(const QString& path) {
  checkDatabaseFile(path);
  requireClosed(path);
  bool readOnly = false;
  Connection c(openConnection(path, false, &readOnly));
  try {
    checkIntegrity(c.db, "PRAGMA integrity_check", path);
  } catch (const Error& e) {
    raiseForFile(e, path);
  }
}

void Engine::copyDatabase(const QString& source, const QString& destination) {
  checkDatabaseFile(source);
  requireFolder(destination);
  requireClosed(destination);
  const QString target = QFileInfo(destination).absoluteFilePath();
  const QString image = emptyFileBeside(destination, ".copy");
  try {
    bool readOnly = false;
    Connection from(openConnection(source, false, &readOnly));
    sqlite3* to = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(image).constData(), &to, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      sqlite3_close_v2(to);
      raise(err::CannotOpenFile, {destination});
    }
    Connection into(to);
    sqlite3_backup* backup = sqlite3_backup_init(into.db, "main", from.db, "main");
    if (!backup) raiseSqlite(into.db, sqlite3_errcode(into.db));
    const int rc = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) raiseSqlite(from.db, rc);
  } catch (const Error& e) {
    QFile::remove(image);
    raiseForFile(e, source);
  }
  removeLogs(target);
  replaceFile(image, target, destination);
}

void replaceDatabase(const QString& source, const QString& destination) {
  checkDatabaseFile(source);
  requireClosed(source);
  requireClosed(destination);
  const QString target = QFileInfo(destination).absoluteFilePath();
  try {
    bool readOnly = false;
    Connection c(openConnection(source, false, &readOnly));
    // A log of the source goes into its file, which alone is moved.
    exec(c.db, u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
    checkIntegrity(c.db, "PRAGMA integrity_check", source);
  } catch (const Error& e) {
    raiseForFile(e, source);
  }
  if (QFileInfo::exists(target)) {
    // A program that has the file open would go on writing into the file replaced.
    try {
      bool readOnly = false;
      Connection held(openConnection(target, false, &readOnly));
      exec(held.db, u"PRAGMA locking_mode = EXCLUSIVE"_s);
      exec(held.db, u"BEGIN EXCLUSIVE; COMMIT"_s);
    } catch (const Error& e) {
      raiseForFile(e, destination);
    }
  }
  syncToDisk(source);
  removeLogs(target);
  if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0)
    raise(err::CannotOpenFile, {destination});
  removeLogs(source);
  syncToDisk(target);
}

void Engine::compactInPlace(const QString& path) {
  checkDatabaseFile(path);
  requireClosed(path);
  const QString target = QFileInfo(path).absoluteFilePath();
  const QString image = emptyFileBeside(path, ".compact");
  try {
    {
      bool readOnly = false;
      Connection c(openConnection(path, false, &readOnly));
      if (readOnly) raise(err::ReadOnly);
      // Held until the connection closes: nobody writes what the copy would miss, and a
      // program that has the file open (whose later writes would go to the file replaced)
      // keeps the lock from being taken.
      exec(c.db, u"PRAGMA locking_mode = EXCLUSIVE"_s);
      exec(c.db, u"BEGIN EXCLUSIVE; COMMIT"_s);
      // What a log holds goes into the file, so that the file alone is the database while the
      // copy is made and an empty log is all that is left beside it.
      exec(c.db, u"PRAGMA wal_checkpoint(TRUNCATE)"_s);
      checkIntegrity(c.db, "PRAGMA quick_check", path);
      Statement s = prepare(c.db, "VACUUM INTO ?1");
      bindText(s.get(), 1, image);
      step(c.db, s.get());
    }
    {
      bool readOnly = false;
      Connection compacted(openConnection(image, true, &readOnly));
      checkIntegrity(compacted.db, "PRAGMA integrity_check", path);
    }
    syncToDisk(image);
  } catch (const Error& e) {
    QFile::remove(image);
    raiseForFile(e, path);
  }
  removeLogs(target);
  replaceFile(image, target, path);
  syncToDisk(target);
}

}  // namespace dao
