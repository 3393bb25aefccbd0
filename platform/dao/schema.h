#pragma once
// What the layer knows of a file's tables: the host's field types, sizes and AllowZeroLength
// flags, the field order, and the indexes under their host names. It is kept in two tables of
// the file itself (the SQLite schema cannot hold it), read when the file is opened and
// changed together with the SQLite schema.

#include "platform/dao/field_type.h"
#include "platform/dao/table_def.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct sqlite3;

namespace dao {

struct FieldMeta {
  QString name;
  FieldType type = FieldType::Text;
  int size = 0;
  bool allowZeroLength = false;
  bool required = false;  // a field of the primary index
};

struct IndexMeta {
  QString name;        // the host's name, unique within its table
  QString sqliteName;  // unique within the file
  QStringList fields;
  std::vector<int> fieldPositions;  // into TableMeta::fields
  bool unique = false;
  bool primary = false;
};

struct TableMeta {
  QString name;
  std::vector<FieldMeta> fields;
  std::vector<IndexMeta> indexes;

  int fieldPosition(QStringView name) const;  // -1 when missing
  const IndexMeta* index(QStringView name) const;
  bool indexUsesField(int position) const;
  // Whether an index begins with the field (so a range on it can use that index).
  bool leadsAnIndex(int position) const;
};

// Names compare as the host's engine compares them: without regard to case, trailing blanks
// ignored.
bool sameName(QStringView a, QStringView b);
QStringView trimmedName(QStringView name);
// 3125 unless the name is one the host's engine accepts (1 to 64 characters, no leading blank,
// no control characters, none of . ! ` [ ]) and not one the layer keeps for itself.
void checkName(const QString& name);

// The field types: how each is declared in SQLite and its fixed size.
struct TypeInfo {
  FieldType type;
  const char* declared;  // Text adds "(size)"
  int size;              // Text: the default size
};
const TypeInfo* typeInfo(FieldType type);  // nullptr for a code the layer does not know
FieldType typeFromDeclared(const QString& declared, int* size);
int fieldSize(FieldType type, int requested);  // Text: 1..255 (0 gives the default)

QString quoteName(const QString& name);  // "name" with embedded quotes doubled
QString columnDefinition(const FieldMeta& field);

class Schema {
 public:
  // Reads the file's tables; raises the engine's errors (3356 when the file is locked).
  void load(sqlite3* db);
  const std::vector<std::shared_ptr<const TableMeta>>& tables() const { return tables_; }
  std::shared_ptr<const TableMeta> find(QStringView name) const;
  // "Table.Field" of the first field whose stored type or size the layer does not know (a
  // damaged metadata row); empty when there is none.
  const QString& fieldOfUnknownType() const { return unknownType_; }
  // Bumped on every change, so cached translations of statements are dropped.
  quint64 version() const { return version_; }

  // The metadata tables, created on the first table the layer writes into a file.
  static void ensureStore(sqlite3* db);
  static void storeField(sqlite3* db, const QString& table, const FieldMeta& field);
  static void storeIndex(sqlite3* db, const QString& table, const IndexMeta& index);

 private:
  std::vector<std::shared_ptr<const TableMeta>> tables_;
  quint64 version_ = 0;
  QString unknownType_;
};

}  // namespace dao
