#pragma once
// A field of a recordset: its description and the value in the recordset's current row.
// A Field stays bound to its recordset's column across moves, so a caller may take it once
// and read it in every row.

#include "platform/dao/field_type.h"
#include "platform/dao/value.h"

#include <QString>
#include <memory>

namespace dao {

class RecordsetImpl;

// The description of a field of a table, as created and as stored in the file.
struct FieldDef {
  QString name;
  FieldType type = FieldType::Text;
  int size = 0;  // Text: 1 to 255 (0 takes 50); every other type has its own fixed size
  bool allowZeroLength = false;  // Text and Memo only
  friend bool operator==(const FieldDef&, const FieldDef&) = default;
};

class Field {
 public:
  Field() = default;

  bool isValid() const;  // bound to an open recordset
  QString name() const;
  FieldType type() const;
  int size() const;
  bool allowZeroLength() const;
  // The table and field the column is read from; empty for a computed column.
  QString sourceTable() const;
  QString sourceField() const;
  int position() const { return position_; }

  // The value in the current row; 3021 without a current row. A pending AddNew or Edit
  // reads the value being edited.
  Value value() const;
  // Only while AddNew or Edit is pending (3020 otherwise); the value is converted to the
  // field's type and checked against its size and range at once.
  void setValue(const Value& value);

 private:
  friend class Recordset;
  Field(std::shared_ptr<RecordsetImpl> rs, int position) : rs_(std::move(rs)), position_(position) {}
  std::shared_ptr<RecordsetImpl> rs_;
  int position_ = -1;
};

}  // namespace dao
