#pragma once
// The inside of a recordset: the part common to table recordsets and dynasets (fields, the
// edit buffer, AddNew/Edit/Update), and the operations each kind does its own way.

#include "platform/dao/database_impl.h"
#include "platform/dao/recordset.h"
#include "platform/dao/sql_translator.h"

#include <memory>
#include <utility>
#include <vector>

namespace dao {

class RecordsetImpl : public std::enable_shared_from_this<RecordsetImpl> {
 public:
  RecordsetImpl(std::shared_ptr<DatabaseImpl> db, QString name, RecordsetType type);
  virtual ~RecordsetImpl();
  RecordsetImpl(const RecordsetImpl&) = delete;
  RecordsetImpl& operator=(const RecordsetImpl&) = delete;

  bool isOpen() const { return open_; }
  void close();
  const std::shared_ptr<DatabaseImpl>& database() const { return db_; }
  const QString& name() const { return name_; }
  RecordsetType type() const { return type_; }
  const std::vector<OutputColumn>& columns() const { return columns_; }
  int columnPosition(QStringView name) const;  // -1 when missing
  virtual bool updatable() const = 0;

  Value value(int column);
  void setValue(int column, const Value& value);
  EditMode editMode() const { return editMode_; }
  void addNew();
  void edit();
  void update();
  void cancelUpdate();
  bool noMatch() const { return noMatch_; }

  virtual void moveFirst() = 0;
  virtual void moveLast() = 0;
  virtual void moveNext() = 0;
  virtual void movePrevious() = 0;
  virtual bool eof() const = 0;
  virtual bool bof() const = 0;
  virtual qint64 recordCount() = 0;
  virtual void deleteRecord() = 0;
  virtual QString index() const;
  virtual void setIndex(const QString& name);
  virtual void seek(const QString& comparison, const std::vector<Value>& keys);
  enum class Find { First, Last, Next, Previous };
  virtual void find(Find direction, const QString& criteria);
  virtual void requery();
  virtual void addValues(const std::vector<std::pair<int, Value>>& values);
  virtual bool updateFrom(const std::vector<Value>& key, RecordsetImpl& source, const std::vector<FieldWrite>& writes);
  // The current row's cell of a column as SQLite holds it, with the column's type; null
  // where the row is not read straight from a statement (a stored or edited row).
  virtual sqlite3_value* currentCell(int) { return nullptr; }
  // Lets go of a stepping statement before a write through the database.
  virtual void detach() {}
  // After a change of the schema: the rules of the written fields (AllowZeroLength, a
  // primary index's Required) as the table has them now.
  void takeFieldRules();

 protected:
  virtual const QString& writtenTable() const = 0;
  virtual Value currentValue(int column) = 0;  // 3021/3167 without a current row
  virtual void requireCurrentRow() = 0;
  virtual void insertRow(const std::vector<Value>& values) = 0;
  virtual void updateRow(const std::vector<Value>& values, const std::vector<char>& changed) = 0;
  virtual void releaseStatements() {}
  void discardEdit();
  void requireWritable() const;

  std::shared_ptr<DatabaseImpl> db_;
  QString name_;
  RecordsetType type_;
  std::vector<OutputColumn> columns_;  // fixed once the recordset is made
  // Each column by the hash of its name with letter case folded, in order of hash and then of
  // column, made at the first look-up by name: a row read by names would otherwise compare
  // every name of a wide table for each value.
  mutable std::vector<std::pair<std::size_t, int>> columnsByNameHash_;
  // The field each column writes to; nullptr for a column that cannot be written. Set by the
  // kinds of recordsets together with columns_, pointing into rules_.
  std::vector<const FieldMeta*> writable_;
  std::shared_ptr<const TableMeta> rules_;
  bool open_ = true;
  bool noMatch_ = false;
  EditMode editMode_ = EditMode::None;
  std::vector<Value> buffer_;
  std::vector<char> changed_;
};

std::shared_ptr<RecordsetImpl> openTableRecordset(std::shared_ptr<DatabaseImpl> db, std::shared_ptr<const TableMeta> table, const QString& name);
std::shared_ptr<RecordsetImpl> openDynaset(std::shared_ptr<DatabaseImpl> db, std::shared_ptr<const Translation> query,
                                           const QString& name, std::vector<Value> parameters, RecordsetType type);

}  // namespace dao
