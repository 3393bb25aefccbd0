// Table recordsets: the rows of one table in the order of the current index, read straight
// from the file. One stepping statement walks the rows; after a write through the database
// the recordset lets it go and finds its place again by the current row's key, so it sees
// every change at once and never holds a copy of the table.
#include "platform/dao/error_text.h"
#include "platform/dao/field_rules.h"
#include "platform/dao/recordset_impl.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

constexpr int kMaxSeekKeys = 10;
constexpr std::array<QStringView, 5> kSeekComparisons = {u"=", u">=", u">", u"<=", u"<"};

class TableRecordset final : public RecordsetImpl {
 public:
  TableRecordset(std::shared_ptr<DatabaseImpl> db, std::shared_ptr<const TableMeta> meta, const QString& name)
      : RecordsetImpl(std::move(db), name, RecordsetType::Table), meta_(std::move(meta)) {
    QStringList names;
    for (size_t i = 0; i < meta_->fields.size(); ++i) {
      const FieldMeta& f = meta_->fields[i];
      columns_.push_back({f.name, f.type, f.size, f.allowZeroLength, meta_->name, f.name, static_cast<int>(i)});
      writable_.push_back(&f);
      names << quoteName(f.name);
    }
    rules_ = meta_;
    table_ = quoteName(meta_->name);
    names_ = names;
    select_ = u"SELECT rowid, "_s + names.join(u", "_s) + u" FROM "_s + table_;
    moveFirst();
  }

  bool updatable() const override { return true; }

  void moveFirst() override { absolute(first_, false); }
  void moveLast() override { absolute(last_, true); }

  void moveNext() override { move(true); }
  void movePrevious() override { move(false); }

  bool eof() const override { return eof_; }
  bool bof() const override { return bof_; }

  qint64 recordCount() override {
    if (countAt_ != db_->changeCount() || count_ < 0) {
      sqlite3_stmt* s = prepared(countStatement_, u"SELECT count(*) FROM "_s + table_);
      step(db_->db(), s);
      count_ = sqlite3_column_int64(s, 0);
      sqlite3_reset(s);
      countAt_ = db_->changeCount();
    }
    return count_;
  }

  QString index() const override { return index_ ? index_->name : QString(); }

  void setIndex(const QString& name) override {
    discardEdit();
    const IndexMeta* index = nullptr;
    if (!trimmedName(name).isEmpty()) {
      index = meta_->index(name);
      if (!index) raise(err::ItemNotFound);
    }
    if (current_) detach();
    keyValid_ = false;  // the saved key belongs to the old order
    // The same order again keeps its prepared statements: look-ups name their index before
    // every seek, and preparing anew each time would cost more than the seek itself.
    if (index == index_) return;
    index_ = index;
    first_ = Statement();
    last_ = Statement();
    after_.clear();
    before_.clear();
    for (auto& row : seek_)
      for (Statement& s : row) s = Statement();
    for (Statement& s : rowidSeeks_) s = Statement();
  }

  void seek(const QString& comparison, const std::vector<Value>& keys) override {
    int which = 0;
    const std::optional<std::vector<Value>> converted = seekKeys(comparison, keys, which);
    if (!converted) return;
    const int n = static_cast<int>(converted->size());
    Statement& slot = seek_[which][n];
    if (!slot) {
      QString where;
      if (which == 0) {
        where = equalKeys(n);
      } else {
        QStringList left, right;
        for (int i = 0; i < n; ++i) left << keyName(i), right << u'?' + QString::number(i + 1);
        where = u'(' + left.join(u", "_s) + u") "_s + kSeekComparisons[which].toString() + u" ("_s + right.join(u", "_s) + u')';
      }
      slot = prepare(db_->db(), select_ + u" WHERE "_s + where + u" ORDER BY "_s + order(which >= 3));
    }
    sqlite3_stmt* s = slot.get();
    sqlite3_reset(s);
    for (int i = 0; i < n; ++i) bindValue(s, i + 1, (*converted)[i]);
    if (enter(s, Kind::Point)) noMatch_ = false;
  }

  bool updateFrom(const std::vector<Value>& key, RecordsetImpl& source, const std::vector<FieldWrite>& writes) override {
    // The row a seek "=" finds, by its rowid alone: the index answers without the row.
    int which = 0;
    const std::optional<std::vector<Value>> converted = seekKeys(u"="_s, key, which);
    if (!converted) return false;
    const int n = static_cast<int>(converted->size());
    Statement& slot = rowidSeeks_[n];
    if (!slot) slot = prepare(db_->db(), u"SELECT rowid FROM "_s + table_ + u" WHERE "_s + equalKeys(n) + u" ORDER BY "_s + order(false) + u" LIMIT 1"_s);
    sqlite3_stmt* found = slot.get();
    sqlite3_reset(found);
    for (int i = 0; i < n; ++i) bindValue(found, i + 1, (*converted)[i]);
    const bool match = step(db_->db(), found);
    const qint64 rowid = match ? sqlite3_column_int64(found, 0) : 0;
    sqlite3_reset(found);
    if (!match) return false;
    noMatch_ = false;
    stayOnWrittenRow(rowid, nullptr);
    requireWritable();
    // A source row in edit reads its pending values.
    const bool cells = source.editMode() == EditMode::None;
    std::vector<char>& changed = written_;
    changed.assign(columns_.size(), 0);
    std::vector<const FieldWrite*>& byColumn = writesByField_;
    byColumn.assign(columns_.size(), nullptr);
    for (const FieldWrite& w : writes) {
      if (!writable_[w.field]) raise(err::FieldNotUpdatable);
      changed[w.field] = 1;
      byColumn[w.field] = &w;
    }
    if (writes.empty()) return true;
    sqlite3_stmt* s = updateStatement(changed);
    // Everything is bound, and every error raised, before the write lets go of statements.
    int p = 1;
    for (size_t i = 0; i < byColumn.size(); ++i) {
      const FieldWrite* w = byColumn[i];
      if (!w) continue;
      const FieldMeta& field = *writable_[i];
      if (w->sourceField >= 0) {
        sqlite3_value* cell = cells ? source.currentCell(w->sourceField) : nullptr;
        if (cell && storesUnchanged(field, source.columns()[w->sourceField].type, cell)) {
          sqlite3_bind_value(s, p++, cell);
          continue;
        }
      }
      const Value v = coerceToField(field, w->sourceField >= 0 ? source.value(w->sourceField) : w->value);
      checkWrite(field, meta_->name, v);
      bindValue(s, p++, v);
    }
    sqlite3_bind_int64(s, p, rowid);
    db_->beforeWrite();
    runOnce(s);
    db_->afterWrite();
    return true;
  }
  void addValues(const std::vector<std::pair<int, Value>>& values) override {
    requireWritable();
    discardEdit();
    std::vector<const Value*>& byColumn = valuesByField_;
    byColumn.assign(columns_.size(), nullptr);
    std::vector<char>& given = written_;
    given.assign(columns_.size(), 0);
    for (const auto& [field, value] : values) {
      if (!writable_[field]) raise(err::FieldNotUpdatable);
      byColumn[field] = &value;
      given[field] = 1;
    }
    Statement& slot = inserts_[given];
    if (!slot) {
      QStringList names, params;
      for (size_t i = 0; i < given.size(); ++i)
        if (given[i]) names << names_[i], params << u'?' + QString::number(params.size() + 1);
      slot = prepare(db_->db(), names.isEmpty() ? u"INSERT INTO "_s + table_ + u" DEFAULT VALUES"_s
                                                : u"INSERT INTO "_s + table_ + u" ("_s + names.join(u", "_s) +
                                                      u") VALUES ("_s + params.join(u", "_s) + u')');
    }
    sqlite3_stmt* s = slot.get();
    sqlite3_reset(s);
    // A field not given holds what AddNew puts there (false in a yes/no field, which its
    // default stores alike, else Null) and is checked as Update checks it.
    int p = 1;
    for (size_t i = 0; i < byColumn.size(); ++i) {
      const FieldMeta& field = *writable_[i];
      if (!byColumn[i]) {
        checkWrite(field, meta_->name, field.type == FieldType::Boolean ? Value(false) : Value());
        continue;
      }
      const Value v = coerceToField(field, *byColumn[i]);
      checkWrite(field, meta_->name, v);
      bindValue(s, p++, v);
    }
    db_->beforeWrite();
    runOnce(s);
    db_->afterWrite();
  }

  sqlite3_value* currentCell(int column) override {
    requireCurrentRow();
    return sqlite3_column_value(current_, column + 1);
  }

  void deleteRecord() override {
    requireWritable();
    discardEdit();
    requireCurrentRow();
    capture();
    db_->beforeWrite();
    sqlite3_stmt* s = prepared(delete_, u"DELETE FROM "_s + table_ + u" WHERE rowid = ?1"_s);
    sqlite3_bind_int64(s, 1, savedRowid_);
    step(db_->db(), s);
    sqlite3_reset(s);
    db_->afterWrite();
    resetCurrent();
    pos_ = Pos::Deleted;
  }

  void detach() override {
    count_ = -1;  // another connection may write while the statement is let go
    if (!current_) return;
    if (pos_ == Pos::Row) capture();
    resetCurrent();
  }

 protected:
  const QString& writtenTable() const override { return meta_->name; }

  void requireCurrentRow() override {
    if (pos_ == Pos::Deleted) raise(err::RecordDeleted);
    if (pos_ != Pos::Row) raise(err::NoCurrentRecord);
    if (!current_) refetch();
    if (pos_ == Pos::Deleted) raise(err::RecordDeleted);
  }

  Value currentValue(int column) override {
    requireCurrentRow();
    return readValue(sqlite3_column_value(current_, column + 1), columns_[column].type);
  }

  void insertRow(const std::vector<Value>& values) override {
    db_->beforeWrite();
    if (!insert_) {
      QStringList params;
      for (size_t i = 0; i < values.size(); ++i) params << u'?' + QString::number(i + 1);
      insert_ = prepare(db_->db(), u"INSERT INTO "_s + table_ + u" ("_s + names_.join(u", "_s) + u") VALUES ("_s + params.join(u", "_s) + u')');
    }
    sqlite3_stmt* s = insert_.get();
    for (size_t i = 0; i < values.size(); ++i) bindValue(s, static_cast<int>(i + 1), values[i]);
    runOnce(s);
    db_->afterWrite();
  }

  void updateRow(const std::vector<Value>& values, const std::vector<char>& changed) override {
    if (std::find(changed.begin(), changed.end(), 1) == changed.end()) return;
    const qint64 rowid = current_ ? sqlite3_column_int64(current_, 0) : savedRowid_;
    db_->beforeWrite();
    sqlite3_stmt* s = updateStatement(changed);
    int p = 1;
    for (size_t i = 0; i < changed.size(); ++i)
      if (changed[i]) bindValue(s, p++, values[i]);
    sqlite3_bind_int64(s, p, rowid);
    runOnce(s);
    db_->afterWrite();
    stayOnWrittenRow(rowid, &values);
  }

  // The written row stays current, at the place its new key gives it; without the row's
  // values its place is found again from its rowid.
  void stayOnWrittenRow(qint64 rowid, const std::vector<Value>* values) {
    resetCurrent();
    pos_ = Pos::Row;
    savedRowid_ = rowid;
    savedKey_.clear();
    if (values)
      for (int f : keyFields()) savedKey_.push_back((*values)[f]);
    keyValid_ = values != nullptr;
  }

  // The seek's keys converted to the fields of the current index, the recordset left without
  // a current row as by a seek that finds nothing; none when a key cannot be converted,
  // which matches no row.
  std::optional<std::vector<Value>> seekKeys(const QString& comparison, const std::vector<Value>& keys, int& which) {
    discardEdit();
    if (!index_) raise(err::IndexNotCurrent);
    const auto* op = std::find(kSeekComparisons.begin(), kSeekComparisons.end(), QStringView(comparison).trimmed());
    const int n = static_cast<int>(keys.size());
    if (op == kSeekComparisons.end() || n < 1 || n > kMaxSeekKeys || n > index_->fields.size()) raise(err::InvalidArgument);
    resetCurrent();
    pos_ = Pos::None;
    bof_ = eof_ = false;
    noMatch_ = true;
    which = static_cast<int>(op - kSeekComparisons.begin());
    std::vector<Value> converted;
    for (int i = 0; i < n; ++i) {
      if (keys[i].isNull()) return std::nullopt;
      try {
        converted.push_back(coerceToField(meta_->fields[index_->fieldPositions[i]], keys[i]));
      } catch (const Error&) {
        return std::nullopt;
      }
    }
    return converted;
  }

  QString equalKeys(int n) const {
    QStringList parts;
    for (int i = 0; i < n; ++i) parts << keyName(i) + u" = ?"_s + QString::number(i + 1);
    return parts.join(u" AND "_s);
  }

  // The statement of each set of changed fields is built once: rows copied field by field
  // are written many times over with the same set. The changed fields' values are bound in
  // field order, the rowid last.
  sqlite3_stmt* updateStatement(const std::vector<char>& changed) {
    Statement& slot = updates_[changed];
    if (!slot) {
      QStringList sets;
      for (size_t i = 0; i < changed.size(); ++i)
        if (changed[i]) sets << names_[i] + u" = ?"_s + QString::number(sets.size() + 1);
      slot = prepare(db_->db(), u"UPDATE "_s + table_ + u" SET "_s + sets.join(u", "_s) + u" WHERE rowid = ?"_s + QString::number(sets.size() + 1));
    }
    sqlite3_reset(slot.get());
    return slot.get();
  }

  void releaseStatements() override {
    resetCurrent();
    for (Statement* s : {&first_, &last_, &byRowid_, &countStatement_, &insert_, &delete_}) *s = Statement();
    after_.clear();
    before_.clear();
    updates_.clear();
    inserts_.clear();
    for (auto& row : seek_)
      for (Statement& s : row) s = Statement();
    for (Statement& s : rowidSeeks_) s = Statement();
  }

 private:
  enum class Kind { Forward, Backward, Point };
  enum class Pos { None, Row, Deleted };

  std::vector<int> keyFields() const {
    return index_ ? index_->fieldPositions : std::vector<int>();
  }
  QString keyName(int i) const { return names_[index_->fieldPositions[i]]; }
  int keyCount() const { return index_ ? static_cast<int>(index_->fieldPositions.size()) : 0; }

  QString order(bool descending) const {
    QStringList parts;
    const QString dir = descending ? u" DESC"_s : QString();
    for (int i = 0; i < keyCount(); ++i) parts << keyName(i) + dir;
    parts << u"rowid"_s + dir;
    return parts.join(u", "_s);
  }

  sqlite3_stmt* prepared(Statement& slot, const QString& sql) {
    if (!slot) slot = prepare(db_->db(), sql);
    return slot.get();
  }

  // Runs a write statement to its end and makes it ready for the next run.
  void runOnce(sqlite3_stmt* s) {
    step(db_->db(), s);
    sqlite3_reset(s);
  }

  void resetCurrent() {
    if (current_) sqlite3_reset(current_);
    current_ = nullptr;
  }

  // Makes the first row of the freshly bound statement current; false when it has none.
  bool enter(sqlite3_stmt* s, Kind kind) {
    if (!step(db_->db(), s)) {
      sqlite3_reset(s);
      return false;
    }
    current_ = s;
    kind_ = kind;
    pos_ = Pos::Row;
    bof_ = eof_ = false;
    keyValid_ = false;
    return true;
  }

  bool stepCurrent() {
    if (step(db_->db(), current_)) return true;
    resetCurrent();
    return false;
  }

  void toEnd(bool beginning) {
    resetCurrent();
    pos_ = Pos::None;
    bof_ = beginning;
    eof_ = !beginning;
  }

  void move(bool forward) {
    discardEdit();
    if (pos_ == Pos::None) {
      // From BOF forward (or from EOF back) to the first (last) row; anything else has no row.
      const bool from = forward ? bof_ : eof_;
      const bool beyond = forward ? eof_ : bof_;
      if (beyond || !from) raise(err::NoCurrentRecord);
      return forward ? moveFirst() : moveLast();
    }
    if (pos_ == Pos::Row && current_ && kind_ == (forward ? Kind::Forward : Kind::Backward)) {
      if (!stepCurrent()) toEnd(!forward);
      return;
    }
    relative(forward);
  }

  void absolute(Statement& slot, bool last) {
    discardEdit();
    resetCurrent();
    sqlite3_stmt* s = prepared(slot, select_ + u" ORDER BY "_s + order(last));
    sqlite3_reset(s);
    if (!enter(s, last ? Kind::Backward : Kind::Forward)) {
      pos_ = Pos::None;
      bof_ = eof_ = true;
    }
  }

  void capture() {
    savedRowid_ = sqlite3_column_int64(current_, 0);
    savedKey_.clear();
    for (int f : keyFields()) savedKey_.push_back(readValue(sqlite3_column_value(current_, f + 1), columns_[f].type));
    keyValid_ = true;
  }

  void refetch() {
    sqlite3_stmt* s = prepared(byRowid_, select_ + u" WHERE rowid = ?1"_s);
    sqlite3_reset(s);
    sqlite3_bind_int64(s, 1, savedRowid_);
    const bool keep = keyValid_;
    if (!enter(s, Kind::Point)) pos_ = Pos::Deleted;
    keyValid_ = keep && pos_ == Pos::Deleted;
  }

  bool keyIsNull(int i) const {
    return current_ ? sqlite3_column_type(current_, index_->fieldPositions[i] + 1) == SQLITE_NULL : savedKey_[i].isNull();
  }

  // The rows after (or before) the current one in index order, Null keys sorting first.
  QString relativeSql(bool forward, unsigned nulls) const {
    const int n = keyCount();
    const QString rowidParam = u'?' + QString::number(n + 1);
    QStringList terms;
    if (nulls == 0) {
      QStringList left, right;
      for (int i = 0; i < n; ++i) left << keyName(i), right << u'?' + QString::number(i + 1);
      left << u"rowid"_s;
      right << rowidParam;
      terms << u"(("_s + left.join(u", "_s) + u") "_s + (forward ? u'>' : u'<') + u" ("_s + right.join(u", "_s) + u"))"_s;
      if (!forward) {
        for (int i = 0; i < n; ++i) {
          QStringList parts;
          for (int j = 0; j < i; ++j) parts << keyName(j) + u" = ?"_s + QString::number(j + 1);
          parts << keyName(i) + u" IS NULL"_s;
          terms << u'(' + parts.join(u" AND "_s) + u')';
        }
      }
    } else {
      for (int i = 0; i <= n; ++i) {
        QStringList parts;
        for (int j = 0; j < i; ++j)
          parts << ((nulls >> j & 1) ? keyName(j) + u" IS NULL"_s : keyName(j) + u" = ?"_s + QString::number(j + 1));
        if (i == n) {
          parts << u"rowid "_s + (forward ? u'>' : u'<') + u' ' + rowidParam;
        } else if (forward) {
          parts << ((nulls >> i & 1) ? keyName(i) + u" IS NOT NULL"_s : keyName(i) + u" > ?"_s + QString::number(i + 1));
        } else {
          if (nulls >> i & 1) continue;  // nothing sorts before Null
          parts << u'(' + keyName(i) + u" < ?"_s + QString::number(i + 1) + u" OR "_s + keyName(i) + u" IS NULL)"_s;
        }
        terms << u'(' + parts.join(u" AND "_s) + u')';
      }
    }
    return select_ + u" WHERE "_s + terms.join(u" OR "_s) + u" ORDER BY "_s + order(!forward);
  }

  void relative(bool forward) {
    if (pos_ == Pos::Row && !current_ && !keyValid_) refetch();
    if (pos_ == Pos::Deleted && !keyValid_) return forward ? moveFirst() : moveLast();
    unsigned nulls = 0;
    for (int i = 0; i < keyCount(); ++i)
      if (keyIsNull(i)) nulls |= 1u << i;
    Statement& slot = (forward ? after_ : before_)[nulls];
    if (!slot) slot = prepare(db_->db(), relativeSql(forward, nulls));
    sqlite3_stmt* s = slot.get();
    if (s == current_) detach();
    sqlite3_reset(s);
    const int n = keyCount();
    for (int i = 0; i < n; ++i) {
      if (current_) sqlite3_bind_value(s, i + 1, sqlite3_column_value(current_, index_->fieldPositions[i] + 1));
      else bindValue(s, i + 1, savedKey_[i]);
    }
    sqlite3_bind_int64(s, n + 1, current_ ? sqlite3_column_int64(current_, 0) : savedRowid_);
    resetCurrent();
    if (!enter(s, forward ? Kind::Forward : Kind::Backward)) toEnd(!forward);
  }

  std::shared_ptr<const TableMeta> meta_;
  QString table_, select_;
  QStringList names_;
  const IndexMeta* index_ = nullptr;
  Statement first_, last_, byRowid_, countStatement_, insert_, delete_;
  std::map<unsigned, Statement> after_, before_;
  std::array<std::array<Statement, kMaxSeekKeys + 1>, kSeekComparisons.size()> seek_;
  std::array<Statement, kMaxSeekKeys + 1> rowidSeeks_;  // seek "=" for the rowid alone, by key count
  std::map<std::vector<char>, Statement> updates_;  // by the changed fields
  std::map<std::vector<char>, Statement> inserts_;  // by the given fields
  // The bulk writes' fields written and what each takes, kept from row to row.
  std::vector<char> written_;
  std::vector<const FieldWrite*> writesByField_;
  std::vector<const Value*> valuesByField_;
  sqlite3_stmt* current_ = nullptr;
  Kind kind_ = Kind::Forward;
  Pos pos_ = Pos::None;
  bool bof_ = true, eof_ = true;
  qint64 savedRowid_ = 0;
  std::vector<Value> savedKey_;
  bool keyValid_ = false;
  qint64 count_ = -1;
  quint64 countAt_ = 0;
};

}  // namespace

std::shared_ptr<RecordsetImpl> openTableRecordset(std::shared_ptr<DatabaseImpl> db, std::shared_ptr<const TableMeta> table, const QString& name) {
  return std::make_shared<TableRecordset>(std::move(db), std::move(table), name);
}

}  // namespace dao
