#pragma once
// The engine: the default workspace with its open databases, and the operations on whole
// database files (compact, repair, copy).
//
// Every database is one SQLite file under the name the host gives it. A host database (".KV5")
// opened for writing keeps a write-ahead log; every other file keeps the rollback journal, so
// it still opens from a folder that cannot be written. A file or folder that cannot be written
// opens read-only without complaint.

#include "platform/dao/database.h"

#include <QList>
#include <QString>
#include <memory>

namespace dao {

class WorkspaceImpl;

class Workspace {
 public:
  Workspace() = default;

  bool isValid() const;
  int index() const;  // 0 for the default workspace

  // 3024 for a missing file, 3044 for a missing folder, 3343 for a file that is no database,
  // 3356 when another connection holds the file exclusively.
  Database openDatabase(const QString& path, bool exclusive = false, bool readOnly = false);
  // A new, empty database; 3204 when the file exists. A create that fails leaves no file.
  Database createDatabase(const QString& path);
  // The open databases, in the order they were opened.
  QList<Database> databases() const;

  // A transaction spans every database open in the workspace; they nest up to five deep.
  //
  // A statement that fails inside a transaction raises its error and, as a rule, leaves the
  // transaction standing: the caller may go on, commit or roll back. On a full disk (3026) or
  // an I/O error (3043) SQLite may instead undo the whole transaction by itself. The failing
  // statement then still raises its own error, and the workspace has forgotten the
  // transaction: transactionDepth() is 0, every database of the workspace is back where it was
  // before the outermost beginTrans (its open recordsets find their rows again as after a
  // rollback), and transactionUndone() is true. A caller that must know whether the work
  // before the error is kept checks transactionUndone() (or transactionDepth()) after the
  // error. A rollback then does nothing, however many levels were open, and commitTrans
  // raises 90300 (never a success) until the next beginTrans.
  void beginTrans();
  void commitTrans();  // 3034 without beginTrans; 90300 after SQLite undid the transaction
  void rollback();     // 3034 without beginTrans
  int transactionDepth() const;
  // SQLite undid the workspace's transaction after an error; false again from the next beginTrans.
  bool transactionUndone() const;

  // Closes every database of the workspace (the default workspace itself stays usable).
  void close();

 private:
  friend class Engine;
  friend class DatabaseImpl;
  explicit Workspace(std::shared_ptr<WorkspaceImpl> impl) : impl_(std::move(impl)) {}
  std::shared_ptr<WorkspaceImpl> impl_;
};

class Engine {
 public:
  static Engine& instance();

  Workspace defaultWorkspace();
  Workspace workspace(int index);   // 3265 for an index that does not exist
  QList<Workspace> workspaces();    // the default workspace first

  // Writes a compacted copy of the source into a new destination file. 3204 when the
  // destination exists; 3024 for a missing source; 3356 when the source is open; 3049 when
  // the source is damaged.
  void compactDatabase(const QString& source, const QString& destination);
  // Compacts the closed database in its place: a compacted copy is written beside it and,
  // once complete and through the integrity check, replaces the file by a rename. Until then
  // the file keeps its name and its contents; what a log beside it holds (left by a program
  // that ended without closing) goes into the file first, and no log stays under its name.
  // 3356 when this program has it open, or another one has it open with its log (as every
  // host database is) or holds a lock on it; 3049 when it is damaged, 3027 when the file
  // cannot be written, 3051 when no new file can be made beside it.
  void compactInPlace(const QString& path);
  // Checks the file's integrity; 3049 naming the file when it is damaged (nothing is dropped),
  // 3356 when it is open.
  void repairDatabase(const QString& path);
  // Writes a complete, consistent image of the database, with everything a live log holds,
  // to the destination, replacing a destination that exists. 3024 for a missing source,
  // 3343 when it is no database, 3356 when the destination is open.
  void copyDatabase(const QString& source, const QString& destination);

  // Makes every open recordset let go of its stepping statement, keeping its place by key. A
  // stepping statement holds SQLite's read lock, under which other processes cannot write a
  // file with a rollback journal, and on a logged file a snapshot that hides their writes.
  // Runs by itself each time the program's event loop waits; code without an event loop
  // calls it where other processes shall have their turn.
  void releaseReadLocks();

  // How many times a database was opened in this process (failed attempts included), so that
  // a caller can tell how much work a step did.
  qint64 databasesOpened() const;

 private:
  Engine();
  std::shared_ptr<WorkspaceImpl> default_;
};

inline Engine& engine() { return Engine::instance(); }

}  // namespace dao
