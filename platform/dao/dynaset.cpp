// Dynasets and snapshots: the rows of a query. Read forward, a dynaset steps its statement
// and reads the current row straight from it; anything else (moving back, finding, counting,
// writing through the database) first stores the rows, packed, so the set stays as it was.
// A dynaset over one table can be written; a stored row changed through the database since
// is read again when it becomes current, and one deleted meanwhile reads as deleted.
#include "platform/dao/error_text.h"
#include "platform/dao/field_rules.h"
#include "platform/dao/recordset_impl.h"

#include <cstring>
#include <map>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

// The rows as read, packed as SQLite stored them: a storage class byte, then eight bytes of
// number, or a length and the UTF-8 text. Values are made from them only when they are read.
class RowStore {
 public:
  // Sets the number of cells per row and drops every kept row; with a width of 0, rows() reports
  // 0.
  void clear(size_t width) {
    width_ = width;
    bytes_.clear();
    offsets_.clear();
  }

  // Each cell gets one offset, pointing at its storage byte. Integers and floats follow as eight
  // raw bytes, NULL has nothing after the byte, and any other storage class is kept as text.
  void append(sqlite3_stmt* s, int firstColumn) {
    for (size_t c = 0; c < width_; ++c) {
      const int column = firstColumn + static_cast<int>(c);
      offsets_.push_back(bytes_.size());
      const int storage = sqlite3_column_type(s, column);
      bytes_.push_back(static_cast<char>(storage));
      if (storage == SQLITE_INTEGER) put(sqlite3_column_int64(s, column));
      else if (storage == SQLITE_FLOAT) put(sqlite3_column_double(s, column));
      else if (storage != SQLITE_NULL) {
        bytes_.back() = SQLITE_TEXT;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
        // The length is read after sqlite3_column_text, so it is the UTF-8 byte count of the text
        // just fetched.
        const auto length = static_cast<std::int32_t>(sqlite3_column_bytes(s, column));
        put(length);
        bytes_.insert(bytes_.end(), text, text + length);
      }
    }
  }

  // Whole rows only: with 3 columns and 12 offsets this gives 4.
  size_t rows() const { return width_ ? offsets_.size() / width_ : 0; }

  // A text cell's pointer aims into bytes_, so it holds only until the next append or clear, which
  // may reallocate the vector. A NULL cell leaves every payload field at its default.
  StoredCell cell(size_t row, size_t column) const {
    const char* p = bytes_.data() + offsets_[row * width_ + column];
    StoredCell c;
    c.storage = static_cast<unsigned char>(*p++);
    if (c.storage == SQLITE_INTEGER) std::memcpy(&c.integer, p, sizeof c.integer);
    else if (c.storage == SQLITE_FLOAT) std::memcpy(&c.real, p, sizeof c.real);
    else if (c.storage == SQLITE_TEXT) {
      std::int32_t length = 0;
      std::memcpy(&length, p, sizeof length);
      c.length = length;
      c.text = p + sizeof length;
    }
    return c;
  }

 private:
  // Copies the value's raw bytes in host byte order; cell() reads them back with memcpy.
  template <typename T>
  void put(T v) {
    const char* raw = reinterpret_cast<const char*>(&v);
    bytes_.insert(bytes_.end(), raw, raw + sizeof v);
  }
  size_t width_ = 0;
  std::vector<char> bytes_;
  std::vector<size_t> offsets_;
};

// SQLITE_STATIC binds the text without a copy, so the stored bytes must stay unchanged until the
// statement is reset.
void bindCell(sqlite3_stmt* s, int index, const StoredCell& c) {
  switch (c.storage) {
    case SQLITE_INTEGER: sqlite3_bind_int64(s, index, c.integer); break;
    case SQLITE_FLOAT: sqlite3_bind_double(s, index, c.real); break;
    case SQLITE_TEXT: sqlite3_bind_text(s, index, c.text, c.length, SQLITE_STATIC); break;
    default: sqlite3_bind_null(s, index);
  }
}

// Either streaming (standing on the running statement's current row) or stored (rows kept in
// store_, with patches, rowids, stamps and deletion marks kept per row index).
class Dynaset final : public RecordsetImpl {
 public:
  // Only a non-snapshot query whose translation carries the rowid can be written. Each column then
  // points at its base-table field, or at nothing when it comes from no field. The query runs at
  // once.
  Dynaset(std::shared_ptr<DatabaseImpl> db, std::shared_ptr<const Translation> query, const QString& name,
          std::vector<Value> parameters, RecordsetType type)
      : RecordsetImpl(std::move(db), name, type), query_(std::move(query)), parameters_(std::move(parameters)) {
    columns_ = query_->columns;
    width_ = columns_.size();
    updatable_ = type != RecordsetType::Snapshot && query_->hasRowid;
    for (const OutputColumn& c : columns_)
      writable_.push_back(updatable_ && c.tableField >= 0 ? &query_->baseTable->fields[c.tableField] : nullptr);
    if (updatable_) rules_ = query_->baseTable;
    start();
  }

  bool updatable() const override { return updatable_; }

  // While streaming, a dynaset already on row 0 stays put; otherwise it runs the query again
  // rather than storing the rows.
  void moveFirst() override {
    discardEdit();
    if (streaming_) {
      if (pos_ != 0 || eof_) start();
      return;
    }
    first();
  }

  // Needs every row, so it stores first; when every row is deleted the set reads as empty.
  void moveLast() override {
    discardEdit();
    store();
    const qint64 p = live(rows() - 1, -1);
    if (p < 0) return empty();
    at(p);
  }

  // Streaming: past the last row the statement is reset and eof is set, with pos_ one past the
  // last row read. Stored: it goes to the next row not deleted, or to eof with pos_ = rows().
  void moveNext() override {
    discardEdit();
    if (eof_) raise(err::NoCurrentRecord);
    if (streaming_) {
      ++pos_;
      if (!step(db_->db(), statement_.get())) {
        sqlite3_reset(statement_.get());
        eof_ = true;
      }
      return;
    }
    const qint64 p = live(pos_ + 1, 1);
    if (p < 0) {
      pos_ = rows();
      eof_ = true;
      bof_ = false;
      return;
    }
    at(p);
  }

  // Moving back always needs the stored rows.
  void movePrevious() override {
    discardEdit();
    if (bof_) raise(err::NoCurrentRecord);
    store();
    const qint64 p = live(pos_ - 1, -1);
    if (p < 0) {
      pos_ = -1;
      bof_ = true;
      eof_ = false;
      return;
    }
    at(p);
  }

  bool eof() const override { return eof_; }
  bool bof() const override { return bof_; }

  // Stores every row; the count leaves out rows deleted since.
  qint64 recordCount() override {
    store();
    return liveRows_;
  }

  // Storing resets the stepping statement, so the dynaset no longer holds it open.
  void detach() override { store(); }

  // The criteria statement is prepared again only when the text changes or it was released. Each
  // row not marked deleted binds its values, from a patch when there is one, and matches when the
  // first result column is nonzero. For example, with 5 rows, pos_ 2 and Previous, rows 1 then 0
  // are tried. Without a match, noMatch_ is set and the position stays.
  void find(Find direction, const QString& criteria) override {
    discardEdit();
    store();
    if (criteria != criteriaText_ || !criteriaStatement_) {
      criteria_ = translateCriteria(criteria, columns_);
      criteriaStatement_ = prepare(db_->db(), criteria_.sql);
      criteriaText_ = criteria;
    }
    qint64 start = 0;
    int stepBy = 1;
    switch (direction) {
      case Find::First: start = 0; break;
      case Find::Last: start = rows() - 1, stepBy = -1; break;
      case Find::Next: start = pos_ + 1; break;
      case Find::Previous: start = pos_ - 1, stepBy = -1; break;
    }
    sqlite3_stmt* s = criteriaStatement_.get();
    for (qint64 r = start; r >= 0 && r < rows(); r += stepBy) {
      if (deleted_[r]) continue;
      sqlite3_reset(s);
      for (size_t i = 0; i < criteria_.boundColumns.size(); ++i) {
        const int column = criteria_.boundColumns[i];
        if (const auto it = patched_.find(r); it != patched_.end()) bindValue(s, static_cast<int>(i + 1), it->second[column]);
        else bindCell(s, static_cast<int>(i + 1), store_.cell(r, column));
      }
      step(db_->db(), s);
      const bool match = sqlite3_column_int(s, 0) != 0;
      sqlite3_reset(s);
      if (match) {
        noMatch_ = false;
        at(r);
        return;
      }
    }
    noMatch_ = true;
  }

  // Runs the query again from the start, which drops the stored rows and their patches.
  void requery() override {
    discardEdit();
    start();
  }

  // Only a typed column of a streaming dynaset has a raw value; otherwise this returns nullptr.
  // Column 0 of the statement is the rowid when the query has one.
  sqlite3_value* currentCell(int column) override {
    requireCurrentRow();
    if (!streaming_ || !columns_[column].typed) return nullptr;
    return sqlite3_column_value(statement_.get(), column + (query_->hasRowid ? 1 : 0));
  }

  // Storing first makes pos_ index rowids_. The check may read the row again, and raises when it
  // is already deleted. The dynaset stays on the deleted row.
  void deleteRecord() override {
    requireWritable();
    discardEdit();
    store();
    requireCurrentRow();
    db_->beforeWrite();
    sqlite3_stmt* s = prepared(delete_, u"DELETE FROM "_s + quoteName(query_->baseTable->name) + u" WHERE rowid = ?1"_s);
    sqlite3_bind_int64(s, 1, rowids_[pos_]);
    step(db_->db(), s);
    sqlite3_reset(s);
    db_->afterWrite();
    deleted_[pos_] = 1;
    --liveRows_;
  }

 protected:
  const QString& writtenTable() const override { return query_->baseTable->name; }

  // A stored row whose stamp differs from the database's change count was possibly written since,
  // so it is read again first; that may find it gone and mark it deleted.
  void requireCurrentRow() override {
    if (bof_ || eof_) raise(err::NoCurrentRecord);
    if (streaming_) return;
    if (pos_ < 0 || pos_ >= rows()) raise(err::NoCurrentRecord);
    if (!deleted_[pos_] && updatable_ && stamps_[pos_] != db_->changeCount()) refetch(pos_);
    if (deleted_[pos_]) raise(err::RecordDeleted);
  }

  Value currentValue(int column) override {
    requireCurrentRow();
    if (streaming_) return read(statement_.get(), column + (query_->hasRowid ? 1 : 0), column);
    return cell(pos_, column);
  }

  // The insert statement is prepared once, since the written columns do not depend on the values.
  // The new row takes index rows() before deleted_ grows: with 4 rows it becomes row 4, and
  // refetch(4) reads it back.
  void insertRow(const std::vector<Value>& values) override {
    const std::vector<int> written = writtenColumns();
    db_->beforeWrite();
    if (!insert_) {
      QStringList names, params;
      for (int c : written) {
        names << quoteName(query_->baseTable->fields[columns_[c].tableField].name);
        params << u'?' + QString::number(params.size() + 1);
      }
      insert_ = prepare(db_->db(), u"INSERT INTO "_s + quoteName(query_->baseTable->name) + u" ("_s + names.join(u", "_s) +
                                       u") VALUES ("_s + params.join(u", "_s) + u')');
    }
    sqlite3_stmt* s = insert_.get();
    int p = 1;
    for (int c : written) bindValue(s, p++, values[c]);
    step(db_->db(), s);
    sqlite3_reset(s);
    db_->afterWrite();
    // A row added through the dynaset joins its rows at the end.
    rowids_.push_back(sqlite3_last_insert_rowid(db_->db()));
    patched_[rows()] = values;
    stamps_.push_back(0);
    deleted_.push_back(0);
    ++liveRows_;
    refetch(rows() - 1);
  }

  // Statements are kept per set of changed columns. Changing columns 0 and 2 gives the mask "0,2,"
  // and SET with ?1 and ?2, and the rowid goes to ?3. With nothing changed nothing is written.
  void updateRow(const std::vector<Value>& values, const std::vector<char>& changed) override {
    std::vector<int> columns;
    for (int c : writtenColumns())
      if (changed[c]) columns.push_back(c);
    if (columns.empty()) return;
    QString mask;
    QStringList sets;
    for (int c : columns) {
      mask += QString::number(c) + u',';
      sets << quoteName(query_->baseTable->fields[columns_[c].tableField].name) + u" = ?"_s + QString::number(sets.size() + 1);
    }
    db_->beforeWrite();
    Statement& slot = updates_[mask];
    if (!slot)
      slot = prepare(db_->db(), u"UPDATE "_s + quoteName(query_->baseTable->name) + u" SET "_s + sets.join(u", "_s) +
                                    u" WHERE rowid = ?"_s + QString::number(sets.size() + 1));
    sqlite3_stmt* s = slot.get();
    int p = 1;
    for (int c : columns) bindValue(s, p++, values[c]);
    sqlite3_bind_int64(s, p, rowids_[pos_]);
    step(db_->db(), s);
    sqlite3_reset(s);
    db_->afterWrite();
    patched_[pos_] = values;
    refetch(pos_);
  }

  // Drops every prepared statement, the stepping one too; each is prepared again when next needed.
  void releaseStatements() override {
    for (Statement* s : {&statement_, &refetch_, &criteriaStatement_, &insert_, &delete_}) *s = Statement();
    updates_.clear();
  }

 private:
  // Counts the stored rows, deleted ones included.
  qint64 rows() const { return static_cast<qint64>(deleted_.size()); }
  // A row read again or written since answers from its patch; other rows are decoded from the
  // packed store.
  Value cell(qint64 row, int column) const {
    if (const auto it = patched_.find(row); it != patched_.end()) return it->second[column];
    const OutputColumn& c = columns_[column];
    const StoredCell stored = store_.cell(static_cast<size_t>(row), static_cast<size_t>(column));
    return c.typed ? readCell(stored, c.type) : readUntypedCell(stored);
  }

  // Each field of the base table once, as the first column that shows it.
  std::vector<int> writtenColumns() const {
    // For columns showing fields [2, -1, 2, 0] the result is columns [0, 3].
    std::vector<int> out;
    std::vector<int> seen;
    for (size_t c = 0; c < width_; ++c) {
      const int f = columns_[c].tableField;
      if (f < 0 || std::find(seen.begin(), seen.end(), f) != seen.end()) continue;
      seen.push_back(f);
      out.push_back(static_cast<int>(c));
    }
    return out;
  }

  // Prepares the statement on first use and keeps it in its slot.
  sqlite3_stmt* prepared(Statement& slot, const QString& sql) {
    if (!slot) slot = prepare(db_->db(), sql);
    return slot.get();
  }

  Value read(sqlite3_stmt* s, int column, int output) const {
    const OutputColumn& c = columns_[output];
    sqlite3_value* v = sqlite3_column_value(s, column);
    return c.typed ? readValue(v, c.type) : readUntyped(v);
  }

  // Resets the kept statement and binds the parameters in order as ?1, ?2 and on.
  sqlite3_stmt* execute() {
    sqlite3_stmt* s = prepared(statement_, query_->sql);
    sqlite3_reset(s);
    for (size_t i = 0; i < parameters_.size(); ++i) bindValue(s, static_cast<int>(i + 1), parameters_[i]);
    return s;
  }

  // Runs the query and stands on its first row, reading forward from the statement.
  void start() {
    sqlite3_stmt* s = execute();
    // Clears the stored rows, patches and rowids, so a restart forgets what was stored before.
    storeRows(0);
    if (step(db_->db(), s)) {
      streaming_ = true;
      at(0);
    } else {
      // No rows: the reset keeps nothing stepping.
      sqlite3_reset(s);
      streaming_ = false;
      empty();
    }
  }

  // Keeps the rows, so that the dynaset can move anywhere and a write cannot change its set.
  void store() {
    if (!streaming_) return;
    const int offset = query_->hasRowid ? 1 : 0;
    clearRows();
    sqlite3_stmt* s = statement_.get();
    bool more = true;  // standing on the first row: keep it and the rest
    // For example, with pos_ 3 the rows 0 to 2 were already stepped past, so the query runs again
    // from its start. The row order of the rerun keeps pos_ pointing at the same row.
    if (pos_ != 0 || eof_) {
      s = execute();  // the rows already passed were not kept: read them all again
      more = step(db_->db(), s);
    }
    while (more) {
      if (offset) rowids_.push_back(sqlite3_column_int64(s, 0));
      store_.append(s, offset);
      more = step(db_->db(), s);
    }
    sqlite3_reset(s);
    storeRows(store_.rows());
    streaming_ = false;
    // At eof the position becomes one past the last stored row; otherwise pos_ stays.
    if (eof_) pos_ = rows();
  }

  void clearRows() {
    store_.clear(width_);
    patched_.clear();
    rowids_.clear();
  }

  // Every row gets the current change count as its stamp, so none reads as stale until the next
  // write.
  void storeRows(size_t n) {
    if (n == 0) clearRows();
    stamps_.assign(n, db_->changeCount());
    deleted_.assign(n, 0);
    liveRows_ = static_cast<qint64>(n);
  }

  // The stamp is renewed first, so a query with no refetch text only marks the row fresh. A row no
  // longer found is marked deleted once, and the live count drops only then.
  void refetch(qint64 row) {
    stamps_[row] = db_->changeCount();
    if (query_->refetchSql.isEmpty()) return;
    sqlite3_stmt* s = prepared(refetch_, query_->refetchSql);
    sqlite3_reset(s);
    sqlite3_bind_int64(s, 1, rowids_[row]);
    if (step(db_->db(), s)) {
      std::vector<Value> values;
      for (size_t c = 0; c < width_; ++c) values.push_back(read(s, static_cast<int>(c), static_cast<int>(c)));
      patched_[row] = std::move(values);
    } else if (!deleted_[row]) {
      deleted_[row] = 1;
      --liveRows_;
    }
    sqlite3_reset(s);
  }

  // The first row from `from` on in the direction that is not deleted; -1 when none.
  qint64 live(qint64 from, int direction) const {
    // With deleted_ [0,1,1,0], starting at 1 forward gives 3; starting at 2 backward gives 0.
    for (qint64 r = from; r >= 0 && r < rows(); r += direction)
      if (!deleted_[r]) return r;
    return -1;
  }

  void at(qint64 row) {
    pos_ = row;
    bof_ = eof_ = false;
  }

  // pos_ is -1 and both bof and eof are set, as for a set with no rows.
  void empty() {
    pos_ = -1;
    bof_ = eof_ = true;
  }

  void first() {
    const qint64 p = live(0, 1);
    if (p < 0) return empty();
    at(p);
  }

  std::shared_ptr<const Translation> query_;
  std::vector<Value> parameters_;
  size_t width_ = 0;
  bool updatable_ = false;
  RowStore store_;
  std::unordered_map<qint64, std::vector<Value>> patched_;  // rows read again or written since
  // One per stored row, filled only when the query returns the rowid.
  std::vector<qint64> rowids_;
  // The change count at which each row was last read.
  std::vector<quint64> stamps_;
  // 1 for a row deleted through the dynaset or found gone on refetch.
  std::vector<char> deleted_;
  // Stored rows minus those marked deleted.
  qint64 liveRows_ = 0;
  // -1 before the first row; rows() after the last once stored.
  qint64 pos_ = -1;
  bool bof_ = true, eof_ = true;
  bool streaming_ = false;  // standing on row pos_ of the running statement; nothing stored
  Statement statement_, refetch_, criteriaStatement_, insert_, delete_;
  // Keyed by the mask of changed column indexes.
  std::map<QString, Statement> updates_;
  // The criteria text that criteria_ and criteriaStatement_ were made from.
  QString criteriaText_;
  CriteriaTranslation criteria_;
};

}  // namespace

// Shares ownership of the database and the translation with the new dynaset, which has run its
// query by the time it is returned.
std::shared_ptr<RecordsetImpl> openDynaset(std::shared_ptr<DatabaseImpl> db, std::shared_ptr<const Translation> query,
                                           const QString& name, std::vector<Value> parameters, RecordsetType type) {
  return std::make_shared<Dynaset>(std::move(db), std::move(query), name, std::move(parameters), type);
}

}  // namespace dao
