// Table definitions. Changes to an existing table go to the file at once, the SQLite schema
// and the layer's metadata in one savepoint; a new definition collects its fields and
// indexes until it is appended.
#include "platform/dao/table_def.h"

#include "platform/dao/database.h"
#include "platform/dao/error_text.h"
#include "platform/dao/recordset_impl.h"

using namespace Qt::StringLiterals;

namespace dao {

// Shared by a TableDef and its copies. Before appending, the definition lives in name, fields and
// indexes; afterwards fields and indexes are read from the database's schema by name each time.
struct TableDefState {
  std::shared_ptr<DatabaseImpl> db;
  QString name;
  bool appended = false;
  std::vector<FieldMeta> fields;   // until appended
  std::vector<IndexDef> indexes;   // until appended
};

namespace {

// The first item of a list whose name is the name sought; 3265 when there is none.
template <typename List>
auto named(const List& list, const QString& name) {
  // Names match through sameName, so the first item in list order wins. The item is returned by
  // value.
  for (const auto& item : list)
    if (sameName(item.name, name)) return item;
  raise(err::ItemNotFound);
}

template <typename List>
bool hasNamed(const List& list, const QString& name) {
  return std::any_of(list.begin(), list.end(), [&](const auto& item) { return sameName(item.name, name); });
}

// Each use of an appended definition or of its database passes through here, so a definition kept
// after its database closed raises ObjectInvalid.
DatabaseImpl& liveDatabase(const TableDefState& s) {
  if (!s.db->isOpen()) raise(err::ObjectInvalid);
  return *s.db;
}

// The table is looked up again on each call, so fields and indexes always show the current schema.
// A table the schema no longer holds under this name gives ObjectInvalid.
std::shared_ptr<const TableMeta> appendedTable(const TableDefState& s) {
  auto meta = liveDatabase(s).schema().find(s.name);
  if (!meta) raise(err::ObjectInvalid);
  return meta;
}

FieldDef toDef(const FieldMeta& f) { return {f.name, f.type, f.size, f.allowZeroLength}; }

// The size is normalised by fieldSize from the type and the asked size. Zero-length texts are
// allowed only for Text and Memo; for any other type the flag is stored as false.
FieldMeta checkedField(const FieldDef& def) {
  checkName(def.name);
  if (!typeInfo(def.type)) raise(err::InvalidFieldType);
  FieldMeta f{def.name, def.type, fieldSize(def.type, def.size),
              (def.type == FieldType::Text || def.type == FieldType::Memo) && def.allowZeroLength};
  return f;
}

// Renaming or dropping what an open recordset reads is refused, as the host's engine does.
void requireNotInUse(const DatabaseImpl& d, const QString& table) {
  // Every open recordset's output columns are checked by their source table. A computed column has
  // an empty source table, so it never matches.
  for (RecordsetImpl* rs : d.recordsets()) {
    for (const OutputColumn& c : rs->columns())
      if (sameName(c.sourceTable, table)) raise(err::TableInUse, {table});
  }
}

// The store is one of the layer's metadata tables, whose rows are keyed by table and item name.
void deleteStoreRows(sqlite3* db, const char* store, const QString& table, const QString& name) {
  Statement s = prepare(db, u"DELETE FROM \""_s + QLatin1StringView(store) + u"\" WHERE tbl = ?1 AND name = ?2"_s);
  bindText(s.get(), 1, table);
  bindText(s.get(), 2, name);
  step(db, s.get());
}

// SQLite index names share one namespace in the file, so the name joins table and index. For table
// Orders and index Date this is "Orders.Date", then "Orders.Date#2", "Orders.Date#3", ...,
// compared without regard to case, until one is free.
QString uniqueIndexName(sqlite3* db, const QString& table, const QString& index) {
  Statement s = prepare(db, "SELECT count(*) FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE");
  for (int n = 1;; ++n) {
    const QString candidate = n == 1 ? table + u'.' + index : table + u'.' + index + u'#' + QString::number(n);
    // The reset lets the same counting statement run again for each candidate.
    sqlite3_reset(s.get());
    bindText(s.get(), 1, candidate);
    step(db, s.get());
    if (sqlite3_column_int(s.get(), 0) == 0) return candidate;
  }
}

// Each of def.fields must name a field of table, as checkIndex ensures beforehand. The SQLite
// index and the metadata use the table's own spelling of each field. A primary index is always
// made unique.
void createIndex(sqlite3* db, const TableMeta& table, const IndexDef& def) {
  IndexMeta ix;
  ix.name = def.name;
  ix.unique = def.unique || def.primary;
  ix.primary = def.primary;
  QStringList columns;
  for (const QString& f : def.fields) {
    const int p = table.fieldPosition(f);
    ix.fields << table.fields[p].name;
    columns << quoteName(table.fields[p].name);
  }
  ix.sqliteName = uniqueIndexName(db, table.name, def.name);
  exec(db, QString(ix.unique ? u"CREATE UNIQUE INDEX "_s : u"CREATE INDEX "_s) + quoteName(ix.sqliteName) + u" ON "_s +
               quoteName(table.name) + u" ("_s + columns.join(u", "_s) + u')');
  Schema::storeIndex(db, table.name, ix);
}

// The order of the checks decides which error is raised: name, no fields, duplicate name, second
// primary key, and then unknown field.
void checkIndex(const IndexDef& def, const std::vector<FieldMeta>& fields, const std::vector<IndexDef>& existing) {
  checkName(def.name);
  if (def.fields.isEmpty()) raise(err::NoFieldDefined);
  if (hasNamed(existing, def.name)) raise(err::IndexExists);
  for (const IndexDef& other : existing)
    if (other.primary && def.primary) raise(err::PrimaryKeyExists);
  for (const QString& f : def.fields)
    if (!hasNamed(fields, f)) raise(err::ItemNotFound);
}

// Stored indexes are turned back into definitions, so that checkIndex and indexes() treat pending
// and appended tables alike.
std::vector<IndexDef> indexDefs(const TableMeta& t) {
  std::vector<IndexDef> out;
  for (const IndexMeta& ix : t.indexes) out.push_back({ix.name, ix.fields, ix.unique, ix.primary});
  return out;
}

}  // namespace

// This is false both for an empty handle and for a closed database; the other members raise
// instead.
bool TableDef::isValid() const { return state_ && state_->db->isOpen(); }

QString TableDef::name() const {
  if (!state_) raise(err::ObjectNotSet);
  return state_->appended ? appendedTable(*state_)->name : state_->name;
}

bool TableDef::isAppended() const {
  if (!state_) raise(err::ObjectNotSet);
  return state_->appended;
}

QList<FieldDef> TableDef::fields() const {
  if (!state_) raise(err::ObjectNotSet);
  QList<FieldDef> out;
  const auto& fields = state_->appended ? appendedTable(*state_)->fields : state_->fields;
  for (const FieldMeta& f : fields) out << toDef(f);
  return out;
}

bool TableDef::hasField(const QString& name) const { return hasNamed(fields(), name); }
FieldDef TableDef::field(const QString& name) const { return named(fields(), name); }

QList<IndexDef> TableDef::indexes() const {
  if (!state_) raise(err::ObjectNotSet);
  const std::vector<IndexDef> list = state_->appended ? indexDefs(*appendedTable(*state_)) : state_->indexes;
  return QList<IndexDef>(list.begin(), list.end());
}

bool TableDef::hasIndex(const QString& name) const { return hasNamed(indexes(), name); }
IndexDef TableDef::index(const QString& name) const { return named(indexes(), name); }

// The field is checked before the duplicate test, so an invalid name or type raises first. A
// pending table only collects the field. On an appended table, the column and its metadata row are
// added in one changeSchema call.
void TableDef::appendField(const FieldDef& def) {
  if (!state_) raise(err::ObjectNotSet);
  const FieldMeta field = checkedField(def);
  if (hasField(def.name)) raise(err::FieldDefinedTwice);
  if (!state_->appended) {
    state_->fields.push_back(field);
    return;
  }
  DatabaseImpl& d = liveDatabase(*state_);
  const QString table = appendedTable(*state_)->name;
  d.changeSchema([&](sqlite3* db) {
    exec(db, u"ALTER TABLE "_s + quoteName(table) + u" ADD COLUMN "_s + columnDefinition(field));
    Schema::storeField(db, table, field);
  });
}

// On a pending table, a field used by any pending index is refused. On an appended table the
// index, then open recordsets are checked before anything is written.
void TableDef::deleteField(const QString& name) {
  if (!state_) raise(err::ObjectNotSet);
  if (!state_->appended) {
    auto& f = state_->fields;
    const auto it = std::find_if(f.begin(), f.end(), [&](const FieldMeta& m) { return sameName(m.name, name); });
    if (it == f.end()) raise(err::ItemNotFound);
    for (const IndexDef& ix : state_->indexes)
      for (const QString& used : ix.fields)
        if (sameName(used, name)) raise(err::FieldInIndex);
    f.erase(it);
    return;
  }
  const auto meta = appendedTable(*state_);
  const int p = meta->fieldPosition(name);
  if (p < 0) raise(err::ItemNotFound);
  if (meta->indexUsesField(p)) raise(err::FieldInIndex);
  DatabaseImpl& d = liveDatabase(*state_);
  requireNotInUse(d, meta->name);
  // The stored spelling is taken before the change, because the metadata row is keyed by it.
  const QString field = meta->fields[p].name;
  d.changeSchema([&](sqlite3* db) {
    exec(db, u"ALTER TABLE "_s + quoteName(meta->name) + u" DROP COLUMN "_s + quoteName(field));
    deleteStoreRows(db, "_dao_fields", meta->name, field);
  });
}

void TableDef::renameField(const QString& name, const QString& newName) {
  if (!state_) raise(err::ObjectNotSet);
  checkName(newName);
  if (!state_->appended) {
    auto& f = state_->fields;
    const auto it = std::find_if(f.begin(), f.end(), [&](const FieldMeta& m) { return sameName(m.name, name); });
    if (it == f.end()) raise(err::ItemNotFound);
    it->name = newName;
    return;
  }
  const auto meta = appendedTable(*state_);
  const int p = meta->fieldPosition(name);
  if (p < 0) raise(err::ItemNotFound);
  const int other = meta->fieldPosition(newName);
  // A match at p itself is allowed, so a field can be renamed to a different case of its own name.
  if (other >= 0 && other != p) raise(err::FieldDefinedTwice);
  DatabaseImpl& d = liveDatabase(*state_);
  requireNotInUse(d, meta->name);
  const QString old = meta->fields[p].name;
  d.changeSchema([&](sqlite3* db) {
    exec(db, u"ALTER TABLE "_s + quoteName(meta->name) + u" RENAME COLUMN "_s + quoteName(old) + u" TO "_s + quoteName(newName));
    Statement s = prepare(db, "UPDATE \"_dao_fields\" SET name = ?3 WHERE tbl = ?1 AND name = ?2");
    bindText(s.get(), 1, meta->name);
    bindText(s.get(), 2, old);
    bindText(s.get(), 3, newName);
    step(db, s.get());
    // Index field lists hold the stored spellings, so old is compared exactly. Each list is
    // written back tab-separated, for example "Name\tDate".
    for (const IndexMeta& ix : meta->indexes) {
      if (!ix.fields.contains(old)) continue;
      QStringList renamed = ix.fields;
      for (QString& f : renamed)
        if (f == old) f = newName;
      Statement u = prepare(db, "UPDATE \"_dao_indexes\" SET fields = ?3 WHERE tbl = ?1 AND name = ?2");
      bindText(u.get(), 1, meta->name);
      bindText(u.get(), 2, ix.name);
      bindText(u.get(), 3, renamed.join(u'\t'));
      step(db, u.get());
    }
  });
}

// field() raises ItemNotFound for an unknown name. On an appended table, only the metadata row is
// replaced, keeping name, type and size; the SQLite column is left as it is.
void TableDef::setAllowZeroLength(const QString& name, bool allow) {
  if (!state_) raise(err::ObjectNotSet);
  const FieldDef f = field(name);
  if (f.type != FieldType::Text && f.type != FieldType::Memo) raise(err::InvalidOperation);
  if (!state_->appended) {
    for (FieldMeta& m : state_->fields)
      if (sameName(m.name, name)) m.allowZeroLength = allow;
    return;
  }
  const QString table = appendedTable(*state_)->name;
  liveDatabase(*state_).changeSchema([&](sqlite3* db) {
    deleteStoreRows(db, "_dao_fields", table, f.name);
    Schema::storeField(db, table, {f.name, f.type, f.size, allow});
  });
}

// The definition is checked against the pending or stored indexes; on an appended table the index
// is created at once.
void TableDef::appendIndex(const IndexDef& def) {
  if (!state_) raise(err::ObjectNotSet);
  if (!state_->appended) {
    checkIndex(def, state_->fields, state_->indexes);
    state_->indexes.push_back(def);
    return;
  }
  const auto meta = appendedTable(*state_);
  checkIndex(def, meta->fields, indexDefs(*meta));
  liveDatabase(*state_).changeSchema([&](sqlite3* db) { createIndex(db, *meta, def); });
}

void TableDef::deleteIndex(const QString& name) {
  if (!state_) raise(err::ObjectNotSet);
  if (!state_->appended) {
    auto& list = state_->indexes;
    const auto it = std::find_if(list.begin(), list.end(), [&](const IndexDef& i) { return sameName(i.name, name); });
    if (it == list.end()) raise(err::ItemNotFound);
    list.erase(it);
    return;
  }
  const auto meta = appendedTable(*state_);
  const IndexMeta* ix = meta->index(name);
  if (!ix) raise(err::ItemNotFound);
  const IndexMeta copy = *ix;
  liveDatabase(*state_).changeSchema([&](sqlite3* db) {
    // The index is dropped under its generated SQLite name, not under its definition name.
    exec(db, u"DROP INDEX "_s + quoteName(copy.sqliteName));
    deleteStoreRows(db, "_dao_indexes", meta->name, copy.name);
  });
}

// The table definitions of a database.

TableDef Database::tableDef(const QString& name) const {
  const auto meta = live().schema().find(name);
  if (!meta) raise(err::ItemNotFound);
  // The handle starts as appended and keeps the table's stored spelling.
  return TableDef(std::make_shared<TableDefState>(TableDefState{impl_, meta->name, true, {}, {}}));
}

TableDef Database::createTableDef(const QString& name) const {
  // live() is called only for its check that the database is open. A clash with an existing table
  // is found only on appending.
  live();
  checkName(name);
  return TableDef(std::make_shared<TableDefState>(TableDefState{impl_, name, false, {}, {}}));
}

void Database::appendTableDef(const TableDef& table) {
  DatabaseImpl& d = live();
  if (!table.state_) raise(err::ObjectNotSet);
  TableDefState& s = *table.state_;
  // A definition can be appended once, and only to the database that created it.
  if (s.appended || s.db != impl_) raise(err::InvalidOperation);
  if (d.schema().find(s.name)) raise(err::TableExists, {s.name});
  if (s.fields.empty()) raise(err::NoFieldDefined);
  // The table, its field metadata and its indexes are written in one changeSchema call.
  d.changeSchema([&](sqlite3* db) {
    QStringList columns;
    for (const FieldMeta& f : s.fields) columns << columnDefinition(f);
    exec(db, u"CREATE TABLE "_s + quoteName(s.name) + u" ("_s + columns.join(u", "_s) + u')');
    TableMeta meta;
    meta.name = s.name;
    meta.fields = s.fields;
    for (const FieldMeta& f : s.fields) Schema::storeField(db, s.name, f);
    // Indexes come last, because createIndex resolves their fields in meta's field list.
    for (const IndexDef& ix : s.indexes) createIndex(db, meta, ix);
  });
  // Clearing the pending lists makes later calls read from the schema.
  s.appended = true;
  s.fields.clear();
  s.indexes.clear();
}

void Database::deleteTableDef(const QString& name) {
  DatabaseImpl& d = live();
  const auto meta = d.schema().find(name);
  if (!meta) raise(err::ItemNotFound);
  requireNotInUse(d, meta->name);
  d.changeSchema([&](sqlite3* db) {
    exec(db, u"DROP TABLE "_s + quoteName(meta->name));
    // The metadata rows of the table's fields and indexes are removed with it.
    for (const char* store : {"_dao_fields", "_dao_indexes"}) {
      Statement s = prepare(db, u"DELETE FROM \""_s + QLatin1StringView(store) + u"\" WHERE tbl = ?1"_s);
      bindText(s.get(), 1, meta->name);
      step(db, s.get());
    }
  });
}

void Database::renameTableDef(const QString& name, const QString& newName) {
  DatabaseImpl& d = live();
  const auto meta = d.schema().find(name);
  if (!meta) raise(err::ItemNotFound);
  checkName(newName);
  // other != meta allows a table to be renamed to another case of its own name.
  if (const auto other = d.schema().find(newName); other && other != meta) raise(err::TableExists, {newName});
  requireNotInUse(d, meta->name);
  d.changeSchema([&](sqlite3* db) {
    exec(db, u"ALTER TABLE "_s + quoteName(meta->name) + u" RENAME TO "_s + quoteName(newName));
    // The metadata rows keyed by the old table name move to the new one.
    for (const char* store : {"_dao_fields", "_dao_indexes"}) {
      Statement s = prepare(db, u"UPDATE \""_s + QLatin1StringView(store) + u"\" SET tbl = ?2 WHERE tbl = ?1"_s);
      bindText(s.get(), 1, meta->name);
      bindText(s.get(), 2, newName);
      step(db, s.get());
    }
  });
}

}  // namespace dao
