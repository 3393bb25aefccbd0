#pragma once
// Small helpers around the SQLite C library: an owning statement handle, preparing and running
// internal statements, and turning SQLite's result codes into the host engine's errors.

#include <QByteArray>
#include <QString>
#include <sqlite3.h>
#include <utility>

namespace dao {

class Statement {
 public:
  Statement() = default;
  explicit Statement(sqlite3_stmt* s) : s_(s) {}
  Statement(Statement&& o) noexcept : s_(std::exchange(o.s_, nullptr)) {}
  Statement& operator=(Statement&& o) noexcept {
    if (this != &o) {
      sqlite3_finalize(s_);
      s_ = std::exchange(o.s_, nullptr);
    }
    return *this;
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(s_); }

  sqlite3_stmt* get() const { return s_; }
  explicit operator bool() const { return s_ != nullptr; }

 private:
  sqlite3_stmt* s_ = nullptr;
};

// Messages of the layer's own SQL functions carry the error number: "dao:3163:description".
QByteArray functionErrorMessage(int number, const QString& description);

// Told of every failed SQLite call on a connection just before its error is raised, so that
// the database layer can ask whether SQLite ended the connection's transaction by itself.
void setFailureObserver(void (*observer)(sqlite3* db));

// Raises the engine error for a failed SQLite call; an error about the file itself names
// `file`, or else the connection's main database file.
[[noreturn]] void raiseSqlite(sqlite3* db, int rc, const QString& file = {});
Statement prepare(sqlite3* db, const QString& sql);
Statement prepare(sqlite3* db, const char* sql);
// Steps once: true on a row, false when done; raises on an error.
bool step(sqlite3* db, sqlite3_stmt* s);
void exec(sqlite3* db, const QString& sql);
void bindText(sqlite3_stmt* s, int index, const QString& text);
QString columnText(sqlite3_stmt* s, int column);

}  // namespace dao
