// Operations on whole database files: compaction into a new file, the integrity check, and
// the copy that takes a complete image of a database, log included, through SQLite's backup.
#include "platform/dao/database_impl.h"
#include "platform/dao/engine.h"
#include "platform/dao/error_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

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
  QTemporaryFile temporary(target + u".copy-XXXXXX"_s);
  temporary.setAutoRemove(false);
  if (!temporary.open()) raise(err::CannotOpenFile, {destination});
  const QString image = temporary.fileName();
  temporary.close();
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
  // A log left under the destination's name would be read into the new image.
  for (const char* suffix : {"-wal", "-shm", "-journal"}) QFile::remove(target + QLatin1StringView(suffix));
  if (std::rename(QFile::encodeName(image).constData(), QFile::encodeName(target).constData()) != 0) {
    QFile::remove(image);
    raise(err::CannotOpenFile, {destination});
  }
}

}  // namespace dao
