/*
 * Keeps the layer's view of a database's tables. The field types, sizes, zero-length rules and
 * indexes that SQLite's own schema does not hold are kept in two tables, _dao_fields and
 * _dao_indexes. Schema::load joins them with SQLite's tables and columns into one TableMeta per
 * table. ensureStore must create those tables before storeField and storeIndex write to them.
 * Names are compared by sameName, which ignores letter case and trailing blanks; checkName and
 * fieldSize vet a new name and size, and columnDefinition writes a column's SQL.
 */
#include "platform/dao/schema.h"

#include "platform/dao/collation.h"
#include "platform/dao/error_text.h"
#include "platform/dao/sqlite_util.h"

#include <QHash>
#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

// Whether this table exists in sqlite_schema decides if the kept types and indexes are read at
// all.
constexpr char kFieldStore[] = "_dao_fields";

// Each type with the name SQLite declares it by and its size. For Text the size is the default
// used when none is asked for; Memo has none.
constexpr TypeInfo kTypes[] = {
    {FieldType::Boolean, "BOOLEAN", 1},  {FieldType::Byte, "BYTE", 1},
    {FieldType::Integer, "SMALLINT", 2}, {FieldType::Long, "INTEGER", 4},
    {FieldType::Currency, "CURRENCY", 8}, {FieldType::Double, "DOUBLE", 8},
    {FieldType::Date, "DATETIME", 8},    {FieldType::Text, "VARCHAR", 50},
    {FieldType::Memo, "TEXT", 0},
};

constexpr int kMaxTextSize = 255;
constexpr int kMaxNameLength = 64;

// checkName refuses control characters, so a name it has passed holds no newline, and "ab" with
// "c" cannot give the same key as "a" with "bc".
QString storeKey(const QString& table, const QString& field) {
  return table.toCaseFolded() + u'\n' + field.toCaseFolded();
}

}  // namespace

bool sameName(QStringView a, QStringView b) {
  return trimmedName(a).compare(trimmedName(b), Qt::CaseInsensitive) == 0;
}

// Only trailing U+0020 is dropped; leading blanks and tabs are kept.
QStringView trimmedName(QStringView name) {
  qsizetype end = name.size();
  while (end > 0 && name[end - 1] == u' ') --end;
  return name.left(end);
}

void checkName(const QString& name) {
  // Example: " Name", "_DAO_x" and a 65-character name all fail; the two prefixes are refused in
  // any letter case.
  bool ok = !name.isEmpty() && name.size() <= kMaxNameLength && !name.startsWith(u' ') &&
            !name.startsWith(u"_dao_"_s, Qt::CaseInsensitive) &&
            !name.startsWith(u"sqlite_"_s, Qt::CaseInsensitive);
  for (QChar c : name) {
    // Control characters and . ! ` [ ] are refused wherever they stand.
    if (c.unicode() < 0x20 || c == u'.' || c == u'!' || c == u'`' || c == u'[' || c == u']') ok = false;
  }
  if (!ok) raise(err::InvalidName, {name});
}

const TypeInfo* typeInfo(FieldType type) {
  const auto* it = std::find_if(std::begin(kTypes), std::end(kTypes), [type](const TypeInfo& t) { return t.type == type; });
  return it == std::end(kTypes) ? nullptr : it;
}

FieldType typeFromDeclared(const QString& declared, int* size) {
  // Example: "varchar(120)" gives base VARCHAR and Text of size 120. "VARCHAR" or "VARCHAR(x)"
  // reads 0 and so takes 50.
  const QString d = declared.trimmed().toUpper();
  const QString base = d.section(u'(', 0, 0).trimmed();
  for (const TypeInfo& t : kTypes) {
    if (base == QLatin1StringView(t.declared)) {
      *size = t.type == FieldType::Text ? d.section(u'(', 1).section(u')', 0, 0).toInt() : t.size;
      if (t.type == FieldType::Text && *size <= 0) *size = t.size;
      return t.type;
    }
  }
  // A declaration that matches no entry is judged by the words in it: "BIGINT" gives Long of 4,
  // "FLOAT" gives Double of 8, and anything else gives Memo of 0.
  if (d.contains(u"INT"_s)) return *size = 4, FieldType::Long;
  if (d.contains(u"REAL"_s) || d.contains(u"FLOA"_s) || d.contains(u"DOUB"_s)) return *size = 8, FieldType::Double;
  *size = 0;
  return FieldType::Memo;
}

int fieldSize(FieldType type, int requested) {
  const TypeInfo* t = typeInfo(type);
  if (!t) raise(err::InvalidFieldType);
  if (type != FieldType::Text) return t->size;
  // 0 asks for the default of 50. Any other value outside 1 to 255, negatives included, raises
  // InvalidArgument.
  if (requested == 0) return t->size;
  if (requested < 1 || requested > kMaxTextSize) raise(err::InvalidArgument);
  return requested;
}

QString quoteName(const QString& name) {
  QString q = name;
  // Example: a"b becomes "a""b".
  q.replace(u"\""_s, u"\"\""_s);
  return u'"' + q + u'"';
}

QString columnDefinition(const FieldMeta& field) {
  // The field's type must be one in kTypes, since t is used without a check.
  const TypeInfo* t = typeInfo(field.type);
  QString def = quoteName(field.name) + u' ' + QLatin1StringView(t->declared);
  if (field.type == FieldType::Text) def += u'(' + QString::number(field.size) + u')';
  // Text and Memo compare by the layer's collation inside SQLite too. Example: Text "Name" of size
  // 20 gives "Name" VARCHAR(20) COLLATE followed by the collation's name.
  if (field.type == FieldType::Text || field.type == FieldType::Memo)
    def += u" COLLATE "_s + QLatin1StringView(kCollationName);
  // The host's Booleans hold no Null: a new field reads false in every row.
  if (field.type == FieldType::Boolean) def += u" NOT NULL DEFAULT 0"_s;
  return def;
}

int TableMeta::fieldPosition(QStringView name) const {
  // A linear search by sameName, so "id " finds the field ID.
  for (size_t i = 0; i < fields.size(); ++i)
    if (sameName(fields[i].name, name)) return static_cast<int>(i);
  return -1;
}

const IndexMeta* TableMeta::index(QStringView name) const {
  for (const IndexMeta& ix : indexes)
    if (sameName(ix.name, name)) return &ix;
  return nullptr;
}

// True when the field stands at any place in any index; leadsAnIndex looks only at the first
// place.
bool TableMeta::indexUsesField(int position) const {
  return std::any_of(indexes.begin(), indexes.end(), [position](const IndexMeta& ix) {
    return std::find(ix.fieldPositions.begin(), ix.fieldPositions.end(), position) != ix.fieldPositions.end();
  });
}

bool TableMeta::leadsAnIndex(int position) const {
  return std::any_of(indexes.begin(), indexes.end(), [position](const IndexMeta& ix) {
    return !ix.fieldPositions.empty() && ix.fieldPositions.front() == position;
  });
}

namespace {

bool knownTypeAndSize(const FieldMeta& m) {
  if (!typeInfo(m.type)) return false;
  // A kept Text size must be 1 to 255, as fieldSize allows; other types accept any size that is
  // not negative.
  return m.type == FieldType::Text ? m.size >= 1 && m.size <= kMaxTextSize : m.size >= 0;
}

// The phases of reading a file's tables: their names, the Jet types and indexes the layer
// keeps for them, and each table's fields and indexes put together from both.

struct TableNames {
  QStringList names;  // in the order of creation; the layer's own and SQLite's left out
  bool hasStore = false;
};

TableNames tableNames(sqlite3* db) {
  TableNames found;
  // Ordering sqlite_schema by rowid gives the tables in the order they were created.
  Statement s = prepare(db, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY rowid");
  while (step(db, s.get())) {
    const QString name = columnText(s.get(), 0);
    // Noted before the skip below, since the store's own name starts with _dao_.
    if (name == QLatin1StringView(kFieldStore)) found.hasStore = true;
    // sqlite_ is skipped in any letter case, but _dao_ only in lower case.
    if (name.startsWith(u"sqlite_"_s, Qt::CaseInsensitive) || name.startsWith(u"_dao_"_s)) continue;
    found.names << name;
  }
  return found;
}

// By table and field name, folded (storeKey).
QHash<QString, FieldMeta> storedFields(sqlite3* db) {
  QHash<QString, FieldMeta> stored;
  Statement f = prepare(db, "SELECT tbl, name, type, size, zero_length FROM \"_dao_fields\"");
  while (step(db, f.get())) {
    FieldMeta m{columnText(f.get(), 1), static_cast<FieldType>(sqlite3_column_int(f.get(), 2)),
                sqlite3_column_int(f.get(), 3), sqlite3_column_int(f.get(), 4) != 0};
    // A second row with the same folded key replaces the first in the hash.
    stored.insert(storeKey(columnText(f.get(), 0), m.name), m);
  }
  return stored;
}

// By folded table name, in the order of creation.
QHash<QString, std::vector<IndexMeta>> storedIndexes(sqlite3* db) {
  QHash<QString, std::vector<IndexMeta>> stored;
  Statement x = prepare(db, "SELECT tbl, name, sqlite_name, fields, is_unique, is_primary FROM \"_dao_indexes\" ORDER BY rowid");
  while (step(db, x.get())) {
    IndexMeta ix;
    ix.name = columnText(x.get(), 1);
    ix.sqliteName = columnText(x.get(), 2);
    // Field names are kept joined by tabs, as storeIndex writes them; empty parts are dropped.
    ix.fields = columnText(x.get(), 3).split(u'\t', Qt::SkipEmptyParts);
    ix.unique = sqlite3_column_int(x.get(), 4) != 0;
    ix.primary = sqlite3_column_int(x.get(), 5) != 0;
    // Keyed by folded table name; the rowid order keeps creation order within each table.
    stored[columnText(x.get(), 0).toCaseFolded()].push_back(ix);
  }
  return stored;
}

// The table's columns with their kept types, a column without one taking the type its
// declaration names; then its kept indexes, each only when all its fields are there.
// A kept type or size the layer does not know names its first field in unknownType.
std::shared_ptr<TableMeta> readTable(sqlite3* db, sqlite3_stmt* columns, const QString& name,
                                     const QHash<QString, FieldMeta>& fields, const std::vector<IndexMeta>& indexes,
                                     QString& unknownType) {
  auto table = std::make_shared<TableMeta>();
  table->name = name;
  // One prepared statement is rebound for each table and reset afterwards, so load prepares it
  // only once.
  bindText(columns, 1, name);
  while (step(db, columns)) {
    const QString field = columnText(columns, 0);
    if (auto it = fields.constFind(storeKey(name, field)); it != fields.constEnd()) {
      FieldMeta m = it.value();
      // The name is taken as SQLite has it rather than as it was kept, so letter case follows the
      // column.
      m.name = field;
      // Only the first unknown type in a load is named, because unknownType is filled only while
      // it is empty.
      if (!knownTypeAndSize(m) && unknownType.isEmpty()) unknownType = name + u'.' + field;
      table->fields.push_back(m);
    } else {
      FieldMeta m{field};
      m.type = typeFromDeclared(columnText(columns, 1), &m.size);
      // A column with no kept entry allows zero-length text when it is Text or Memo.
      m.allowZeroLength = m.type == FieldType::Text || m.type == FieldType::Memo;
      table->fields.push_back(m);
    }
  }
  sqlite3_reset(columns);
  for (IndexMeta ix : indexes) {
    for (const QString& f : ix.fields) ix.fieldPositions.push_back(table->fieldPosition(f));
    // An index naming a field the table no longer has is left out.
    if (std::find(ix.fieldPositions.begin(), ix.fieldPositions.end(), -1) != ix.fieldPositions.end()) continue;
    // Every field of the primary index is marked required.
    if (ix.primary)
      for (int p : ix.fieldPositions) table->fields[p].required = true;
    table->indexes.push_back(std::move(ix));
  }
  return table;
}

}  // namespace

void Schema::load(sqlite3* db) {
  // Every TableMeta is made anew on each load, so anyone holding an older pointer can tell that
  // the schema changed by comparing pointers.
  ++version_;
  tables_.clear();
  unknownType_.clear();
  const TableNames found = tableNames(db);
  // Without _dao_fields neither kept table is read: every type comes from declarations and no
  // table has indexes.
  const QHash<QString, FieldMeta> fields = found.hasStore ? storedFields(db) : QHash<QString, FieldMeta>{};
  const QHash<QString, std::vector<IndexMeta>> indexes =
      found.hasStore ? storedIndexes(db) : QHash<QString, std::vector<IndexMeta>>{};
  Statement columns = prepare(db, "SELECT name, type FROM pragma_table_info(?1)");
  for (const QString& name : found.names)
    tables_.push_back(readTable(db, columns.get(), name, fields, indexes.value(name.toCaseFolded()), unknownType_));
}

// Returns the shared TableMeta. A later load puts new objects in tables_ and leaves this one to
// whoever holds it.
std::shared_ptr<const TableMeta> Schema::find(QStringView name) const {
  for (const auto& t : tables_)
    if (sameName(t->name, name)) return t;
  return nullptr;
}

void Schema::ensureStore(sqlite3* db) {
  // IF NOT EXISTS lets this run on a file that already has the store without touching its rows.
  exec(db, u"CREATE TABLE IF NOT EXISTS \"_dao_fields\" (tbl TEXT NOT NULL, name TEXT NOT NULL, "
           u"type INTEGER NOT NULL, size INTEGER NOT NULL, zero_length INTEGER NOT NULL)"_s);
  exec(db, u"CREATE TABLE IF NOT EXISTS \"_dao_indexes\" (tbl TEXT NOT NULL, name TEXT NOT NULL, "
           u"sqlite_name TEXT NOT NULL, fields TEXT NOT NULL, is_unique INTEGER NOT NULL, "
           u"is_primary INTEGER NOT NULL)"_s);
}

void Schema::storeField(sqlite3* db, const QString& table, const FieldMeta& field) {
  // Each call adds a row; nothing here replaces an earlier row for the same field.
  Statement s = prepare(db, "INSERT INTO \"_dao_fields\" (tbl, name, type, size, zero_length) VALUES (?1, ?2, ?3, ?4, ?5)");
  bindText(s.get(), 1, table);
  bindText(s.get(), 2, field.name);
  sqlite3_bind_int(s.get(), 3, static_cast<int>(field.type));
  sqlite3_bind_int(s.get(), 4, field.size);
  sqlite3_bind_int(s.get(), 5, field.allowZeroLength ? 1 : 0);
  step(db, s.get());
}

void Schema::storeIndex(sqlite3* db, const QString& table, const IndexMeta& index) {
  Statement s = prepare(db, "INSERT INTO \"_dao_indexes\" (tbl, name, sqlite_name, fields, is_unique, is_primary) "
                            "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  bindText(s.get(), 1, table);
  bindText(s.get(), 2, index.name);
  bindText(s.get(), 3, index.sqliteName);
  bindText(s.get(), 4, index.fields.join(u'\t'));
  // A primary index is kept as unique as well.
  sqlite3_bind_int(s.get(), 5, index.unique || index.primary ? 1 : 0);
  sqlite3_bind_int(s.get(), 6, index.primary ? 1 : 0);
  step(db, s.get());
}

}  // namespace dao
