#pragma once
// The inside of a workspace and an open database: the SQLite connection, the file's schema,
// the translations and prepared statements kept for reuse, the open recordsets, and the
// change count that tells recordsets to read their row again after a write.

#include "platform/dao/schema.h"
#include "platform/dao/sql_translator.h"
#include "platform/dao/sqlite_util.h"

#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace dao {

class Database;
class DatabaseImpl;
class RecordsetImpl;

class WorkspaceImpl {
 public:
  int index = 0;
  std::vector<DatabaseImpl*> databases;  // open, in the order they were opened
  int depth = 0;                         // nested transactions
  bool undone = false;                   // SQLite ended the transaction; until the next beginTrans

  // SQLite ended the transaction on one database by itself: the transaction is gone on all.
  void forgetUndoneTransaction();
};

class DatabaseImpl : public std::enable_shared_from_this<DatabaseImpl> {
 public:
  static std::shared_ptr<DatabaseImpl> open(std::shared_ptr<WorkspaceImpl> workspace, const QString& path, bool exclusive, bool readOnly);
  static std::shared_ptr<DatabaseImpl> create(std::shared_ptr<WorkspaceImpl> workspace, const QString& path);
  ~DatabaseImpl();
  DatabaseImpl(const DatabaseImpl&) = delete;
  DatabaseImpl& operator=(const DatabaseImpl&) = delete;

  // The inside of a handle, for the layer's own hooks.
  static DatabaseImpl& of(const Database& database);

  bool isOpen() const { return db_ != nullptr; }
  sqlite3* db() const { return db_; }
  const QString& path() const { return path_; }
  bool readOnly() const { return readOnly_; }
  bool exclusive() const { return exclusive_; }
  const Schema& schema() const { return schema_; }
  void close();

  // Every write through the database goes between these two: the first counts the write,
  // fails it when a test asked so, and makes every recordset let go of its stepping
  // statement (keeping its place by key); the second counts the change.
  void beforeWrite();
  void afterWrite() { ++changes_; }
  quint64 changeCount() const { return changes_; }
  quint64 writeCount() const { return writes_; }
  // The n-th write from now fails with the SQLite result code.
  void failWrite(quint64 n, int sqliteResultCode) {
    failingWrite_ = writes_ + n;
    failingCode_ = sqliteResultCode;
  }
  void failCommit(int sqliteResultCode) { failingCommitCode_ = sqliteResultCode; }
  void failRollback(int sqliteResultCode) { failingRollbackCode_ = sqliteResultCode; }

  std::shared_ptr<const Translation> translate(const QString& sql);
  qint64 execute(const QString& sql, const std::vector<Value>& parameters);
  qint64 recordsAffected() const { return recordsAffected_; }

  // Schema changes: run `change` inside one savepoint with the metadata store at hand, then
  // read the schema again.
  template <typename F>
  void changeSchema(F&& change);

  void addRecordset(RecordsetImpl* rs) { recordsets_.push_back(rs); }
  void removeRecordset(RecordsetImpl* rs);
  const std::vector<RecordsetImpl*>& recordsets() const { return recordsets_; }

  // Transactions of the workspace; each database keeps its own depth, since it may have been
  // opened while a transaction ran.
  void beginTransaction(int level);
  void commitTransaction(int level);
  void rollbackTransaction(int level);
  // After a failed statement: when SQLite ended the transaction by itself, the workspace
  // forgets it.
  void checkTransactionAfterFailure();
  // The workspace's transaction is gone: this database drops its part (rolled back where
  // SQLite did not already), and its recordsets find their rows again as after a rollback.
  void forgetTransaction();

  // Internal statements may use what translated ones may not (pragmas).
  class Internal {
   public:
    explicit Internal(DatabaseImpl& d) : d_(d), old_(d.internal_) { d.internal_ = true; }
    ~Internal() { d_.internal_ = old_; }
   private:
    DatabaseImpl& d_;
    bool old_;
  };

 private:
  DatabaseImpl(std::shared_ptr<WorkspaceImpl> workspace, QString path) : workspace_(std::move(workspace)), path_(std::move(path)) {}
  void connect(bool exclusive, bool readOnly);
  void beginSchemaChange();
  void endSchemaChange(bool ok);
  static int authorize(void* self, int action, const char*, const char*, const char*, const char*);

  std::shared_ptr<WorkspaceImpl> workspace_;  // kept alive by its databases, which may outlive the engine
  QString path_;
  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
  bool exclusive_ = false;
  bool internal_ = false;
  Schema schema_;
  quint64 changes_ = 0;
  // Writes that reached beforeWrite, and the one that fails for a test (0: none).
  quint64 writes_ = 0;
  quint64 failingWrite_ = 0;
  int failingCode_ = 0;
  int failingCommitCode_ = 0;    // for a test: the next commit fails with it (0: none)
  int failingRollbackCode_ = 0;  // the same for the next rollback
  qint64 recordsAffected_ = 0;
  int transactionDepth_ = 0;
  std::vector<RecordsetImpl*> recordsets_;
  QHash<QString, std::shared_ptr<const Translation>> translations_;
  quint64 translationsVersion_ = 0;
  std::map<QString, Statement> statements_;  // idle statements of execute(), by SQLite text
};

template <typename F>
void DatabaseImpl::changeSchema(F&& change) {
  beginSchemaChange();
  try {
    Internal internal(*this);
    Schema::ensureStore(db_);
    change(db_);
  } catch (...) {
    endSchemaChange(false);
    throw;
  }
  endSchemaChange(true);
}

// Opens a connection to a file the way the engine does (read-only where the file or its
// folder cannot be written, immutable for such a logged file with no log beside it), with the
// layer's collation and functions registered. Used by the databases and by the file
// operations.
sqlite3* openConnection(const QString& path, bool readOnlyRequested, bool* readOnly, bool create = false);
// 3024/3044 when the file or its folder is missing, 3343 when it is no database file.
void checkDatabaseFile(const QString& path);
bool isOpenInProcess(const QString& path);
// Removes a database file with its journal, log and shared-memory index.
void removeDatabaseFiles(const QString& path);
// Has the engine release its read locks whenever the application's event loop waits, once a
// QCoreApplication exists.
void releaseReadLocksWhenIdle();

}  // namespace dao
