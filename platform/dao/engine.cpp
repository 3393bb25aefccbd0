#include "platform/dao/engine.h"

#include "platform/dao/collation.h"
#include "platform/dao/error_text.h"
#include "platform/dao/page_limit_for_tests.h"
#include "platform/dao/recordset_impl.h"
#include "platform/dao/sql_functions.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <csignal>
#include <optional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

constexpr int kBusyTimeoutMs = 500;
constexpr int kMaxTransactionDepth = 5;

int pageLimit = 0;                     // set by tests only
QHash<QString, int> pageLimitsByFile;  // the same by absolute file name, also set by tests only
// SQLite's own limit, which lifts a lower one.
constexpr qint64 kNoPageLimit = 4294967294;

void applyPageLimit(sqlite3* db, qint64 pages) { exec(db, u"PRAGMA max_page_count = "_s + QString::number(pages)); }
WorkspaceImpl* defaultWorkspaceImpl = nullptr;

void checkTransactionAfterFailure(sqlite3* db) {
  for (DatabaseImpl* d : defaultWorkspaceImpl->databases) {
    if (d->db() == db) {
      d->checkTransactionAfterFailure();
      return;
    }
  }
}

bool writable(const QString& path) { return ::access(QFile::encodeName(path).constData(), W_OK) == 0; }

// The file header: "SQLite format 3" and whether the file keeps a write-ahead log.
bool readHeader(const QString& path, bool* logged) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return false;
  const QByteArray h = f.read(100);
  if (h.size() < 100 || !h.startsWith(QByteArrayView("SQLite format 3\0", 16))) return false;
  *logged = h[18] == 2 && h[19] == 2;
  return true;
}

}  // namespace

void checkDatabaseFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) raise(info.absoluteDir().exists() ? err::FileNotFound : err::InvalidPath, {path});
  bool logged = false;
  if (info.isDir() || !readHeader(path, &logged)) raise(err::UnrecognizedFormat, {path});
}

sqlite3* openConnection(const QString& path, bool readOnlyRequested, bool* readOnly, bool create) {
  const QFileInfo info(path);
  const bool folderWritable = writable(info.absolutePath());
  const bool fileWritable = create || writable(info.absoluteFilePath());
  const bool canWrite = !readOnlyRequested && folderWritable && fileWritable;
  bool logged = false;
  if (!create) readHeader(path, &logged);
  QByteArray uri = QUrl::fromLocalFile(info.absoluteFilePath()).toEncoded();
  // A logged file in a folder that cannot be written has no place for its shared-memory
  // index; for a file that cannot be written SQLite would make the log and the index with
  // the file's read-only mode, and they would refuse every later writable open. Without a
  // log beside it nothing is newer than the file: read it as it stands, with nothing made
  // beside it. With one, another connection may be writing, so it opens read-only like any
  // other.
  if (logged && !(folderWritable && fileWritable) && !QFileInfo::exists(info.absoluteFilePath() + u"-wal"_s))
    uri += "?immutable=1";
  const int flags = (canWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | (create ? SQLITE_OPEN_CREATE : 0) |
                    SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(uri.constData(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close_v2(db);
    raise(err::CannotOpenFile, {path});
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  registerCollation(db);
  registerSqlFunctions(db);
  if (pageLimit > 0) applyPageLimit(db, pageLimit);
  if (const int pages = pageLimitsByFile.value(info.absoluteFilePath()); pages > 0) applyPageLimit(db, pages);
  *readOnly = !canWrite;
  return db;
}

void removeDatabaseFiles(const QString& path) {
  QFile::remove(path);
  for (const char* suffix : {"-journal", "-wal", "-shm"}) QFile::remove(path + QLatin1StringView(suffix));
}

bool isOpenInProcess(const QString& path) {
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (canonical.isEmpty()) return false;
  for (const Workspace& w : Engine::instance().workspaces()) {
    for (const Database& d : w.databases())
      if (QFileInfo(d.name()).canonicalFilePath() == canonical) return true;
  }
  return false;
}

void releaseReadLocksWhenIdle() {
  // One connection per dispatcher: a later application brings a dispatcher of its own.
  static QPointer<QAbstractEventDispatcher> watched;
  const QCoreApplication* app = QCoreApplication::instance();
  QAbstractEventDispatcher* dispatcher = app ? QAbstractEventDispatcher::instance(app->thread()) : nullptr;
  if (!dispatcher || dispatcher == watched) return;
  watched = dispatcher;
  QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher, [] {
    try {
      Engine::instance().releaseReadLocks();
    } catch (const Error&) {
      // Nothing may leave the event loop here; the recordset that could not let go meets the
      // error again at its next use.
    }
  });
}

void testing_hooks::setPageLimit(int pages) { pageLimit = pages; }

void testing_hooks::setPageLimit(const QString& path, int pages) {
  const QString file = QFileInfo(path).absoluteFilePath();
  if (pages > 0) pageLimitsByFile.insert(file, pages);
  else pageLimitsByFile.remove(file);
  for (DatabaseImpl* d : defaultWorkspaceImpl->databases) {
    if (QFileInfo(d->path()).absoluteFilePath() != file) continue;
    DatabaseImpl::Internal internal(*d);
    applyPageLimit(d->db(), pages > 0 ? pages : kNoPageLimit);
  }
}

int testing_hooks::pageCount(const Database& database) {
  DatabaseImpl& d = DatabaseImpl::of(database);
  DatabaseImpl::Internal internal(d);
  Statement s = prepare(d.db(), "PRAGMA page_count");
  return step(d.db(), s.get()) ? sqlite3_column_int(s.get(), 0) : 0;
}

// Workspaces.

bool Workspace::isValid() const { return impl_ != nullptr; }

int Workspace::index() const {
  if (!impl_) raise(err::ObjectNotSet);
  return impl_->index;
}

namespace {
qint64 databasesOpened = 0;
}

Database Workspace::openDatabase(const QString& path, bool exclusive, bool readOnly) {
  if (!impl_) raise(err::ObjectNotSet);
  ++databasesOpened;
  return Database(DatabaseImpl::open(impl_, path, exclusive, readOnly));
}

qint64 Engine::databasesOpened() const { return ::dao::databasesOpened; }

Database Workspace::createDatabase(const QString& path) {
  if (!impl_) raise(err::ObjectNotSet);
  return Database(DatabaseImpl::create(impl_, path));
}

QList<Database> Workspace::databases() const {
  if (!impl_) raise(err::ObjectNotSet);
  QList<Database> list;
  for (DatabaseImpl* d : impl_->databases) list << Database(d->shared_from_this());
  return list;
}

void WorkspaceImpl::forgetUndoneTransaction() {
  depth = 0;
  undone = true;
  // A copy: the databases stay open, but the list must not change under the loop.
  const std::vector<DatabaseImpl*> open = databases;
  for (DatabaseImpl* d : open) d->forgetTransaction();
}

void Workspace::beginTrans() {
  if (!impl_) raise(err::ObjectNotSet);
  if (impl_->depth >= kMaxTransactionDepth) raise(err::TooManyTransactions);
  if (impl_->depth == 0) impl_->undone = false;
  const int level = impl_->depth + 1;
  for (DatabaseImpl* d : impl_->databases) d->beginTransaction(level);
  impl_->depth = level;
}

void Workspace::commitTrans() {
  if (!impl_) raise(err::ObjectNotSet);
  if (impl_->depth == 0) raise(impl_->undone ? err::TransactionUndone : err::CommitWithoutBegin);
  for (DatabaseImpl* d : impl_->databases) d->commitTransaction(impl_->depth);
  --impl_->depth;
}

void Workspace::rollback() {
  if (!impl_) raise(err::ObjectNotSet);
  if (impl_->depth == 0 && impl_->undone) return;  // nothing is left to undo
  if (impl_->depth == 0) raise(err::CommitWithoutBegin);
  // One database that fails keeps no other inside the transaction; the first error is raised
  // once all were tried. An outermost part that would not roll back is ended all the same, so
  // that the next begin does not nest inside it.
  const int level = impl_->depth;
  std::optional<Error> first;
  const std::vector<DatabaseImpl*> open = impl_->databases;
  for (DatabaseImpl* d : open) {
    try {
      d->rollbackTransaction(level);
    } catch (const Error& e) {
      if (!first) first = e;
      if (level == 1) d->forgetTransaction();
    }
  }
  // SQLite may have ended the whole transaction on the way (the workspace forgot it then).
  if (!impl_->undone) impl_->depth = level - 1;
  if (first) throw *first;
}

int Workspace::transactionDepth() const {
  if (!impl_) raise(err::ObjectNotSet);
  return impl_->depth;
}

bool Workspace::transactionUndone() const {
  if (!impl_) raise(err::ObjectNotSet);
  return impl_->undone;
}

void Workspace::close() {
  if (!impl_) raise(err::ObjectNotSet);
  while (!impl_->databases.empty()) impl_->databases.back()->close();
  impl_->depth = 0;
  impl_->undone = false;
}

// The engine.

Engine::Engine() : default_(std::make_shared<WorkspaceImpl>()) {
  // No memory statistics: they take a lock on every allocation. Refused (harmlessly) when the
  // library was already in use.
  sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
  // A write past the process's file-size limit would end the program by a signal, without a
  // word; ignored, the write fails and the statement raises the engine's disk error.
  std::signal(SIGXFSZ, SIG_IGN);
  defaultWorkspaceImpl = default_.get();
  setFailureObserver(&checkTransactionAfterFailure);
}

Engine& Engine::instance() {
  static Engine engine;
  return engine;
}

Workspace Engine::defaultWorkspace() { return Workspace(default_); }

Workspace Engine::workspace(int index) {
  if (index != 0) raise(err::ItemNotFound);
  return defaultWorkspace();
}

QList<Workspace> Engine::workspaces() { return {defaultWorkspace()}; }

void Engine::releaseReadLocks() {
  // One recordset that fails (a dynaset reads its remaining rows) keeps no other from letting go.
  std::optional<Error> first;
  for (DatabaseImpl* d : default_->databases) {
    for (RecordsetImpl* rs : d->recordsets()) {
      try {
        rs->detach();
      } catch (const Error& e) {
        if (!first) first = e;
      }
    }
  }
  if (first) throw *first;
}

}  // namespace dao
