#pragma once
// The definition of a table: its fields in field order and its indexes, under the names the
// host gives them (the same index name, "Counter" say, appears in many tables). A TableDef
// from Database::createTableDef collects fields and indexes until Database::appendTableDef
// creates the table; one from Database::tableDef changes the stored table at once.

#include "platform/dao/field.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace dao {

class DatabaseImpl;
struct TableDefState;

struct IndexDef {
  QString name;
  QStringList fields;  // in key order
  bool unique = false;
  bool primary = false;  // implies unique; its fields cannot hold Null
  friend bool operator==(const IndexDef&, const IndexDef&) = default;
};

class TableDef {
 public:
  TableDef() = default;

  bool isValid() const;
  QString name() const;
  bool isAppended() const;  // the table exists in the database

  QList<FieldDef> fields() const;  // in field order
  bool hasField(const QString& name) const;  // names compare without regard to case
  FieldDef field(const QString& name) const;  // 3265 when there is none
  QList<IndexDef> indexes() const;
  bool hasIndex(const QString& name) const;
  IndexDef index(const QString& name) const;  // 3265 when there is none

  // 3191 for a name the table has; 3259 for a bad type; 3125 for an invalid name.
  void appendField(const FieldDef& field);
  // 3280 when an index uses the field.
  void deleteField(const QString& name);
  void renameField(const QString& name, const QString& newName);
  void setAllowZeroLength(const QString& name, bool allow);
  // 3284 for a name the table has; 3265 for a field the table lacks.
  void appendIndex(const IndexDef& index);
  void deleteIndex(const QString& name);

 private:
  friend class Database;
  explicit TableDef(std::shared_ptr<TableDefState> state) : state_(std::move(state)) {}
  std::shared_ptr<TableDefState> state_;
};

}  // namespace dao
