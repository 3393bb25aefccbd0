#include "platform/dao/database.h"

#include "platform/dao/collation.h"
#include "platform/dao/error_text.h"
#include "platform/dao/field_rules.h"
#include "platform/dao/recordset_impl.h"
#include "platform/dao/sql_tokenizer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

constexpr int kTranslationCacheSize = 256;

bool isHostDatabase(const QString& path) { return path.endsWith(u".KV5"_s, Qt::CaseInsensitive); }

// A source that is one token names a table; a second token, whatever white space lies
// between (line breaks and tabs included), makes it SQL, and so does text the tokenizer
// refuses, so that the translator reports its syntax error.
bool isStatement(QStringView text) {
  try {
    return tokenize(text, err::InvalidStatement).size() > 2;  // the last token is the end
  } catch (const Error&) {
    return true;
  }
}

}  // namespace

std::shared_ptr<DatabaseImpl> DatabaseImpl::open(std::shared_ptr<WorkspaceImpl> workspace, const QString& path, bool exclusive, bool readOnly) {
  checkDatabaseFile(path);
  std::shared_ptr<DatabaseImpl> d(new DatabaseImpl(workspace, path));
  d->connect(exclusive, readOnly);
  workspace->databases.push_back(d.get());
  return d;
}

std::shared_ptr<DatabaseImpl> DatabaseImpl::create(std::shared_ptr<WorkspaceImpl> workspace, const QString& path) {
  const QFileInfo info(path);
  if (info.exists()) raise(err::DatabaseExists);
  if (!info.absoluteDir().exists()) raise(err::InvalidPath, {path});
  // Built under a name of its own and put in place only when complete: a create that fails
  // (a full disk) leaves no empty file that a retry would meet as an existing database.
  const QString target = info.absoluteFilePath();
  const QString building = target + u".new-"_s + QString::number(QRandomGenerator::global()->generate(), 36);
  try {
    bool readOnly = false;
    sqlite3* db = openConnection(building, false, &readOnly, true);
    try {
      Schema::ensureStore(db);
    } catch (const Error&) {
      sqlite3_close_v2(db);
      throw;
    }
    sqlite3_close_v2(db);
  } catch (const Error&) {
    removeDatabaseFiles(building);
    throw;
  }
  if (!QFile::rename(building, target)) {
    removeDatabaseFiles(building);
    raise(err::DatabaseExists);
  }
  try {
    return open(std::move(workspace), path, false, false);
  } catch (const Error&) {
    removeDatabaseFiles(target);
    throw;
  }
}

DatabaseImpl::~DatabaseImpl() { close(); }

void DatabaseImpl::connect(bool exclusive, bool readOnly) {
  releaseReadLocksWhenIdle();
  db_ = openConnection(path_, readOnly, &readOnly_);
  sqlite3_set_authorizer(db_, authorize, this);
  exclusive_ = exclusive;
  auto refuse = [this](const Error& e) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    raiseForFile(e, path_);
  };
  try {
    Internal internal(*this);
    if (exclusive) exec(db_, u"PRAGMA locking_mode = EXCLUSIVE"_s);
    // Reading the schema touches the file, so a file held exclusively elsewhere fails here.
    schema_.load(db_);
  } catch (const Error& e) {
    refuse(e);
  }
  // A field whose stored type is none the layer knows would be read as some other type.
  if (const QString field = schema_.fieldOfUnknownType(); !field.isEmpty()) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    raise(err::UnrecognizedFormat, {path_ + u" ("_s + field + u')'});
  }
  try {
    Internal internal(*this);
    if (!readOnly_) {
      if (isHostDatabase(path_)) {
        exec(db_, u"PRAGMA journal_mode = WAL"_s);
        exec(db_, u"PRAGMA synchronous = NORMAL"_s);
      } else {
        Statement mode = prepare(db_, "PRAGMA journal_mode");
        const bool logged = step(db_, mode.get()) && columnText(mode.get(), 0).compare(u"wal"_s, Qt::CaseInsensitive) == 0;
        mode = Statement();
        // Other files keep the rollback journal, so they still read where they cannot be written.
        if (logged) {
          try {
            exec(db_, u"PRAGMA journal_mode = DELETE"_s);
          } catch (const Error&) {
            // another connection has the file open; it stays logged until then
          }
        }
      }
      if (exclusive) exec(db_, u"BEGIN EXCLUSIVE; COMMIT"_s);
    }
  } catch (const Error& e) {
    refuse(e);
  }
}

int DatabaseImpl::authorize(void* self, int action, const char*, const char*, const char*, const char*) {
  switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH: return SQLITE_DENY;
    case SQLITE_PRAGMA: return static_cast<DatabaseImpl*>(self)->internal_ ? SQLITE_OK : SQLITE_DENY;
    default: return SQLITE_OK;
  }
}

void DatabaseImpl::close() {
  if (!db_) return;
  while (!recordsets_.empty()) recordsets_.back()->close();
  statements_.clear();
  translations_.clear();
  sqlite3_close_v2(db_);
  db_ = nullptr;
  auto& list = workspace_->databases;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void DatabaseImpl::removeRecordset(RecordsetImpl* rs) {
  recordsets_.erase(std::remove(recordsets_.begin(), recordsets_.end(), rs), recordsets_.end());
}

void DatabaseImpl::beforeWrite() {
  if (readOnly_) raise(err::ReadOnly);
  if (++writes_ == failingWrite_) {
    failingWrite_ = 0;
    raiseSqlite(nullptr, failingCode_);
  }
  for (RecordsetImpl* rs : recordsets_) rs->detach();
}

std::shared_ptr<const Translation> DatabaseImpl::translate(const QString& sql) {
  if (translationsVersion_ != schema_.version()) {
    translations_.clear();
    translationsVersion_ = schema_.version();
  }
  if (auto it = translations_.constFind(sql); it != translations_.constEnd()) return it.value();
  auto t = translateStatement(sql, schema_);
  if (translations_.size() >= kTranslationCacheSize) translations_.clear();
  translations_.insert(sql, t);
  return t;
}

qint64 DatabaseImpl::execute(const QString& sql, const std::vector<Value>& parameters) {
  const auto t = translate(sql);
  if (t->kind == Translation::Kind::Select) raise(err::CannotExecuteSelect);
  if (static_cast<int>(parameters.size()) != t->parameterCount)
    raise(err::TooFewParameters, {QString::number(t->parameterCount)});
  beforeWrite();
  // The cached statement is taken out while it runs, so that a nested execute of the same
  // text prepares its own; it goes back in its slot, without a second search.
  auto cached = statements_.find(t->sql);
  Statement s;
  if (cached != statements_.end() && cached->second) s = std::move(cached->second);
  else s = prepare(db_, t->sql);
  const auto keep = [&] {
    if (cached != statements_.end() && !cached->second) cached->second = std::move(s);
    else statements_.insert_or_assign(t->sql, std::move(s));
  };
  sqlite3_reset(s.get());
  for (size_t i = 0; i < parameters.size(); ++i) bindValue(s.get(), static_cast<int>(i + 1), parameters[i]);
  qint64 changed = 0;
  try {
    while (step(db_, s.get())) {
    }
    changed = sqlite3_changes64(db_);
  } catch (...) {
    afterWrite();
    keep();
    throw;
  }
  sqlite3_reset(s.get());
  keep();
  afterWrite();
  recordsAffected_ = changed;
  return changed;
}

void DatabaseImpl::beginSchemaChange() {
  beforeWrite();
  exec(db_, u"SAVEPOINT dao_schema"_s);
}

void DatabaseImpl::endSchemaChange(bool ok) {
  // A change that failed on a full disk may have ended the savepoint with the transaction.
  if (!sqlite3_get_autocommit(db_)) {
    if (!ok) exec(db_, u"ROLLBACK TO dao_schema"_s);
    exec(db_, u"RELEASE dao_schema"_s);
  }
  Internal internal(*this);
  schema_.load(db_);
  translations_.clear();
  for (RecordsetImpl* rs : recordsets_) rs->takeFieldRules();
  afterWrite();
}

void DatabaseImpl::beginTransaction(int level) {
  // A statement still standing on a row would tie the transaction to the moment it began
  // reading, and the transaction could not write after another connection had.
  for (RecordsetImpl* rs : recordsets_) rs->detach();
  exec(db_, u"SAVEPOINT dao_transaction_"_s + QString::number(level));
  transactionDepth_ = level;
}

void DatabaseImpl::commitTransaction(int level) {
  if (transactionDepth_ < level) return;
  if (const int code = std::exchange(failingCommitCode_, 0)) raiseSqlite(nullptr, code);
  try {
    exec(db_, u"RELEASE dao_transaction_"_s + QString::number(level));
  } catch (const Error&) {
    // A commit that fails other than on a lock (a full disk, an I/O error) has been undone by
    // SQLite, although the connection still reports the savepoints as open: nothing of the
    // transaction is left to commit.
    if (level == 1 && sqlite3_txn_state(db_, nullptr) == SQLITE_TXN_NONE) workspace_->forgetUndoneTransaction();
    throw;
  }
  transactionDepth_ = level - 1;
}

void DatabaseImpl::rollbackTransaction(int level) {
  if (transactionDepth_ < level) return;
  if (const int code = std::exchange(failingRollbackCode_, 0)) raiseSqlite(nullptr, code);
  for (RecordsetImpl* rs : recordsets_) rs->detach();
  const QString name = u"dao_transaction_"_s + QString::number(level);
  exec(db_, u"ROLLBACK TO "_s + name);
  exec(db_, u"RELEASE "_s + name);
  transactionDepth_ = level - 1;
  Internal internal(*this);
  schema_.load(db_);
  afterWrite();
}

void DatabaseImpl::checkTransactionAfterFailure() {
  if (transactionDepth_ > 0 && sqlite3_get_autocommit(db_)) workspace_->forgetUndoneTransaction();
}

void DatabaseImpl::forgetTransaction() {
  if (transactionDepth_ == 0) return;
  transactionDepth_ = 0;  // first: a failure below must not come back here
  // The error that ended the transaction is the one raised; what fails while cleaning up
  // after it meets its caller again at the next use of the recordset or database.
  for (RecordsetImpl* rs : recordsets_) {
    try {
      rs->detach();
    } catch (const Error&) {
    }
  }
  try {
    if (!sqlite3_get_autocommit(db_)) exec(db_, u"ROLLBACK"_s);
    Internal internal(*this);
    schema_.load(db_);
  } catch (const Error&) {
  }
  afterWrite();
}

// Handles.

DatabaseImpl& Database::live() const { return liveObject(impl_); }
DatabaseImpl& DatabaseImpl::of(const Database& database) { return database.live(); }

bool Database::isValid() const { return impl_ && impl_->isOpen(); }
QString Database::name() const { return live().path(); }
bool Database::isReadOnly() const { return live().readOnly(); }
bool Database::isExclusive() const { return live().exclusive(); }

Recordset Database::openRecordset(const QString& source, RecordsetType type) const {
  return openRecordset(source, {}, type);
}

Recordset Database::openRecordset(const QString& source, const std::vector<Value>& parameters, RecordsetType type) const {
  DatabaseImpl& d = live();
  if (auto table = d.schema().find(source)) {
    if (type == RecordsetType::Default || type == RecordsetType::Table) return Recordset(openTableRecordset(impl_, table, source));
    const auto query = d.translate(u"SELECT * FROM ["_s + table->name + u']');
    return Recordset(openDynaset(impl_, query, source, {}, type));
  }
  const QString text = source.trimmed();
  if (!isStatement(text)) raise(err::TableNotFound, {text});
  if (type == RecordsetType::Table) raise(err::InvalidOperation);
  const auto query = d.translate(source);
  if (query->kind != Translation::Kind::Select) raise(err::InvalidOperation);
  if (static_cast<int>(parameters.size()) != query->parameterCount)
    raise(err::TooFewParameters, {QString::number(query->parameterCount)});
  return Recordset(openDynaset(impl_, query, source, parameters,
                               type == RecordsetType::Snapshot ? RecordsetType::Snapshot : RecordsetType::Dynaset));
}

qint64 Database::execute(const QString& sql) const { return live().execute(sql, {}); }
qint64 Database::execute(const QString& sql, const std::vector<Value>& parameters) const { return live().execute(sql, parameters); }
qint64 Database::recordsAffected() const { return live().recordsAffected(); }

QList<Recordset> Database::recordsets() const {
  QList<Recordset> list;
  for (RecordsetImpl* rs : live().recordsets()) list << Recordset(rs->shared_from_this());
  return list;
}

QStringList Database::tableNames() const {
  QStringList names;
  for (const auto& t : live().schema().tables()) names << t->name;
  return names;
}

bool Database::hasTable(const QString& name) const { return live().schema().find(name) != nullptr; }

void Database::close() { live().close(); }

}  // namespace dao
