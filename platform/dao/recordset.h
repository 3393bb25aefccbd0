#pragma once
// A recordset: a table opened for keyed access (table type), or the rows of an SQL text or a
// table as a dynaset. Handles share one recordset; after Close (its own, its database's or a
// close-all) every use raises 3420.
//
// Table type: the rows of the table in the order of the current index (insertion order
// without one), read from the file at every move, so rows added or changed through other
// recordsets and statements of the same database are seen at once; Seek on the current index;
// an exact RecordCount.
// Dynaset: the rows of the query when it was opened (Requery runs it again); writes through
// the database add no rows to it and take none away, but a row they changed reads anew when
// it becomes current, and one they deleted reads as deleted (3167). Updatable when it reads
// one table; Find with a criteria text; RecordCount is exact.
//
// Moving, seeking or finding while AddNew or Edit is pending discards the pending change.

#include "platform/dao/field.h"
#include "platform/dao/value.h"

#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace dao {

class Database;
class RecordsetImpl;

// A field that a bulk update writes: the source's current value of a field, or a value.
struct FieldWrite {
  int field = -1;        // in the written recordset
  int sourceField = -1;  // in the source recordset; -1 takes `value`
  Value value;
};

enum class RecordsetType { Default = 0, Table = 1, Dynaset = 2, Snapshot = 4 };
enum class EditMode { None = 0, Editing = 1, Adding = 2 };

class Recordset {
 public:
  Recordset() = default;

  bool isValid() const;  // open
  QString name() const;  // the table name or the SQL text it was opened on
  RecordsetType type() const;
  bool isUpdatable() const;
  Database database() const;

  int fieldCount() const;
  Field field(int position) const;          // 3265 out of range
  Field field(const QString& name) const;   // case-insensitive; 3265 when missing
  bool hasField(const QString& name) const;
  Value value(const QString& name) const;
  Value value(int position) const;
  void setValue(const QString& name, const Value& v);
  void setValue(int position, const Value& v);

  // Table type only (3251 otherwise). An unknown name raises 3265; an empty one orders the rows
  // as they were added. The current row stays current, in its place in the new order.
  QString index() const;
  void setIndex(const QString& name);
  // Comparison "=", ">=", ">", "<=" or "<" on the first keys.size() fields of the current
  // index (1 to 10 keys; 3019 without an index). A key is converted to its field's type; a
  // key that cannot be (Null, or a text that is not a number on a numeric field) finds
  // nothing. Found: that row is current and noMatch() is false. Not found: noMatch() is true
  // and there is no current row.
  void seek(const QString& comparison, const std::vector<Value>& keys);
  bool noMatch() const;

  void moveFirst();
  void moveLast();
  void moveNext();      // 3021 at EOF
  void movePrevious();  // 3021 at BOF
  bool eof() const;
  bool bof() const;
  qint64 recordCount() const;

  // Dynasets only (3251 otherwise). The criteria is a condition in the host's SQL dialect on
  // the recordset's fields ("Counter = 12", "Name LIKE 'Mü*'"). Found: that row is current;
  // not found: noMatch() is true and the current row stays where it was.
  void findFirst(const QString& criteria);
  void findLast(const QString& criteria);
  void findNext(const QString& criteria);
  void findPrevious(const QString& criteria);

  // Table type only (3251 otherwise): the row that seek "=" finds for the key takes the
  // writes, each exactly as Edit, SetValue with that value and Update would store it, with
  // the same errors; every other field keeps its value. False, and nothing written, when no
  // row has the key; the written row is current afterwards. For copying many rows: a
  // source value that its field would store unchanged goes into the file without being
  // made a Value and back.
  bool updateRow(const std::vector<Value>& key, const Recordset& source, const std::vector<FieldWrite>& writes);

  // Table type only (3251 otherwise): adds a row holding the values by field position, as
  // AddNew, SetValue of each and Update add it, with the same errors; the current row stays.
  void addRow(const std::vector<std::pair<int, Value>>& values);

  void addNew();
  void edit();          // 3021 without a current row
  void update();        // 3020 without AddNew or Edit
  void cancelUpdate();
  void deleteRecord();  // the row is gone; move to leave it
  EditMode editMode() const;

  // Dynasets: read the rows again and make the first current. Table type: 3251.
  void requery();
  void close();

  friend bool operator==(const Recordset& a, const Recordset& b) { return a.impl_ == b.impl_; }

 private:
  friend class Database;
  friend class DatabaseImpl;
  explicit Recordset(std::shared_ptr<RecordsetImpl> impl) : impl_(std::move(impl)) {}
  RecordsetImpl& live() const;
  std::shared_ptr<RecordsetImpl> impl_;
};

}  // namespace dao
