#pragma once
// An open database file. Statements and queries are written in the host's SQL dialect
// (bracketed names, LIKE with * ? # [..], &, True/False, #m/d/yyyy# dates, IIf, Nz, ...);
// the layer translates them and refuses what it does not know. A statement text holds one
// statement. Values that come from outside are best passed as parameters: each "?" outside a
// literal takes the next value of the list.

#include "platform/dao/recordset.h"
#include "platform/dao/table_def.h"
#include "platform/dao/value.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace dao {

class Database;
class DatabaseImpl;

namespace write_hooks {
void failWrite(const Database& database, int n, int sqliteResultCode);
quint64 writeCount(const Database& database);
}  // namespace write_hooks

class Database {
 public:
  Database() = default;

  bool isValid() const;  // open
  QString name() const;  // the path as it was opened
  bool isReadOnly() const;
  bool isExclusive() const;

  // A table name (trailing blanks ignored) opens that table, as table type unless a dynaset
  // or snapshot is asked for; a single word that names no table raises 3078. Anything else is
  // an SQL SELECT and opens a dynaset (a snapshot when asked; Table, or another kind of
  // statement, raises 3219).
  Recordset openRecordset(const QString& source, RecordsetType type = RecordsetType::Default) const;
  Recordset openRecordset(const QString& sql, const std::vector<Value>& parameters,
                          RecordsetType type = RecordsetType::Dynaset) const;
  // Runs an INSERT, UPDATE or DELETE statement as a whole or not at all (a failing row undoes
  // the statement) and returns the number of rows it changed.
  qint64 execute(const QString& sql) const;
  qint64 execute(const QString& sql, const std::vector<Value>& parameters) const;
  qint64 recordsAffected() const;  // of the last execute

  // The open recordsets of this database, in the order they were opened.
  QList<Recordset> recordsets() const;

  QStringList tableNames() const;  // in the order the tables were created
  bool hasTable(const QString& name) const;
  TableDef tableDef(const QString& name) const;  // 3265 when there is none
  TableDef createTableDef(const QString& name) const;  // not yet in the database
  void appendTableDef(const TableDef& table);  // 3010 when the name is taken
  void deleteTableDef(const QString& name);
  void renameTableDef(const QString& name, const QString& newName);

  // Closes the recordsets of the database, last to first, then the file.
  void close();

  friend bool operator==(const Database& a, const Database& b) { return a.impl_ == b.impl_; }

 private:
  friend class Workspace;
  friend class Recordset;
  friend class DatabaseImpl;
  friend void write_hooks::failWrite(const Database&, int, int);
  friend quint64 write_hooks::writeCount(const Database&);
  explicit Database(std::shared_ptr<DatabaseImpl> impl) : impl_(std::move(impl)) {}
  DatabaseImpl& live() const;
  std::shared_ptr<DatabaseImpl> impl_;
};

}  // namespace dao
