/*
 * Wraps preparing, stepping and running statements so that each failed SQLite call ends in
 * raiseSqlite, which turns SQLite's result code into the engine's Error. Messages set by the
 * layer's own SQL functions, "dao:number:description", are read back as an Error with that number.
 * Other failures are mapped by their primary result code, and errors about the file name it. A
 * failure observer, when one is set, hears of each failure on a connection before the error is
 * thrown.
 */
#include "platform/dao/sqlite_util.h"

#include "platform/dao/error_text.h"

using namespace Qt::StringLiterals;

namespace dao {
namespace {
void (*failureObserver)(sqlite3*) = nullptr;
}

void setFailureObserver(void (*observer)(sqlite3* db)) { failureObserver = observer; }

// For example, 3163 and "Field too small" give "dao:3163:Field too small", which raiseSqlite
// splits again at the second colon.
QByteArray functionErrorMessage(int number, const QString& description) {
  return "dao:" + QByteArray::number(number) + ':' + description.toUtf8();
}

void raiseSqlite(sqlite3* db, int rc, const QString& file) {
  const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
  if (db && failureObserver) failureObserver(db);  // may run statements: the message is read first
  if (message.startsWith(u"dao:"_s)) {
    // The search starts at 4, past "dao:", so the colon found ends the number: in "dao:3163:x" it
    // is at 8, mid(4, 4) is "3163" and the description is "x".
    const qsizetype colon = message.indexOf(u':', 4);
    throw Error(message.mid(4, colon - 4).toInt(), message.mid(colon + 1));
  }
  // An error about the file names it also where a statement met it, in a page read late.
  const char* opened = db && file.isEmpty() ? sqlite3_db_filename(db, "main") : nullptr;
  const QString name = opened ? QString::fromUtf8(opened) : file;
  // What the translator writes may still nest deeper than SQLite's parser takes.
  if (message == u"parser stack overflow"_s || message.startsWith(u"Expression tree is too large"_s)) raise(err::QueryTooComplex);
  // Extended result codes keep the primary code in the low byte, so for example SQLITE_IOERR_READ
  // lands in the SQLITE_IOERR case; only the NOT NULL constraint is told apart by its full code.
  switch (rc & 0xFF) {
    case SQLITE_BUSY:
    // Without a file the lock was met by a statement on an open connection; with a file the
    // opening of that file met it.
    case SQLITE_LOCKED: raise(file.isEmpty() ? err::Locked : err::FileInUse, {file});
    case SQLITE_CONSTRAINT:
      if (rc == SQLITE_CONSTRAINT_NOTNULL) raise(err::NullInIndex);
      raise(err::DuplicateKey);
    case SQLITE_READONLY: raise(err::ReadOnly);
    case SQLITE_CORRUPT: raise(err::CannotOpenDatabase, {name});
    case SQLITE_NOTADB: raise(err::UnrecognizedFormat, {name});
    case SQLITE_FULL: raise(err::DiskFull);
    case SQLITE_IOERR: raise(err::DiskError);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: raise(err::CannotOpenFile, {name});
    // Any other code keeps SQLite's number in the description and appends SQLite's own message.
    default: throw Error(err::ReservedError, errorDescription(err::ReservedError, {QString::number(rc)}) + u' ' + message);
  }
}

Statement prepare(sqlite3* db, const QString& sql) {
  const QByteArray utf8 = sql.toUtf8();
  sqlite3_stmt* s = nullptr;
  // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused. The length is in
  // bytes of the UTF-8 text.
  const int rc = sqlite3_prepare_v3(db, utf8.constData(), static_cast<int>(utf8.size()),
                                    SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  if (rc != SQLITE_OK) raiseSqlite(db, rc);
  return Statement(s);
}

Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* s = nullptr;
  // A length of -1 means sql must end with a NUL byte.
  const int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  if (rc != SQLITE_OK) raiseSqlite(db, rc);
  return Statement(s);
}

bool step(sqlite3* db, sqlite3_stmt* s) {
  const int rc = sqlite3_step(s);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The statement is reset before raising so that it can be run again from the start.
  sqlite3_reset(s);
  raiseSqlite(db, rc);
}

void exec(sqlite3* db, const QString& sql) {
  const QByteArray utf8 = sql.toUtf8();
  char* error = nullptr;
  const int rc = sqlite3_exec(db, utf8.constData(), nullptr, nullptr, &error);
  // sqlite3_exec's own message copy is freed at once; raiseSqlite reads the message from the
  // connection instead.
  sqlite3_free(error);
  if (rc != SQLITE_OK) raiseSqlite(db, rc);
}

void bindText(sqlite3_stmt* s, int index, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is gone when this
  // function returns.
  sqlite3_bind_text(s, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}

QString columnText(sqlite3_stmt* s, int column) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  // The byte count is taken after the text, so embedded NULs are kept. A NULL value gives a null
  // pointer and 0 bytes, which is an empty string.
  return QString::fromUtf8(p, sqlite3_column_bytes(s, column));
}

}  // namespace dao
