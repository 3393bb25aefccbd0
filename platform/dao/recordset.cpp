/*
 * Implements the part of a recordset that table recordsets and dynasets share, and the Recordset
 * and Field handles that reach it. A handle holds a shared_ptr to one RecordsetImpl and goes
 * through live() or liveObject for nearly every call, so a Close made through one handle shows in
 * all of them. An edit runs in order: AddNew or Edit fill buffer_ and set editMode_, SetValue
 * coerces a value into buffer_ and marks changed_, and Update checks the written fields and hands
 * the buffer to the kind's insertRow or updateRow. A look-up by name goes through a table of name
 * hashes, sorted and built at its first use.
 */
#include "platform/dao/recordset.h"

#include "platform/dao/database.h"
#include "platform/dao/error_text.h"
#include "platform/dao/field_rules.h"
#include "platform/dao/recordset_impl.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace dao {

// Registers with the database at once. close() and the destructor unregister only while open_ is
// set, so the registration is undone once.
RecordsetImpl::RecordsetImpl(std::shared_ptr<DatabaseImpl> db, QString name, RecordsetType type)
    : db_(std::move(db)), name_(std::move(name)), type_(type) {
  db_->addRecordset(this);
}

RecordsetImpl::~RecordsetImpl() {
  if (open_) db_->removeRecordset(this);
}

// A second close returns at this check. Statements are released before the registration is
// dropped, and any pending AddNew or Edit is lost.
void RecordsetImpl::close() {
  if (!open_) return;
  releaseStatements();
  open_ = false;
  editMode_ = EditMode::None;
  db_->removeRecordset(this);
}

namespace {

// Names equal but for letter case hash alike: each code point is folded as the comparison
// folds it (a letter beyond the first 65536 is two units).
std::size_t foldedNameHash(QStringView name) {
  // Each folded code point is xored in and the hash multiplied by a constant. Example: "Name" and
  // "NAME" both feed n, a, m, e, so they hash alike.
  std::size_t hash = 14695981039346656037ull;
  for (qsizetype i = 0; i < name.size(); ++i) {
    char32_t c = name[i].unicode();
    // For ASCII only A to Z change, by adding 32; other code points go through Qt's case folding.
    if (c < 0x80) {
      if (c >= U'A' && c <= U'Z') c += 32;
    } else {
      // A surrogate pair is joined into one code point so that the whole letter is folded; a lone
      // surrogate is folded as itself.
      if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate())
        c = QChar::surrogateToUcs4(char16_t(c), name[++i].unicode());
      c = QChar::toCaseFolded(c);
    }
    hash = (hash ^ c) * 1099511628211ull;
  }
  return hash;
}

}  // namespace

int RecordsetImpl::columnPosition(QStringView name) const {
  // columns_ never changes once made, so the sizes differ only before the first look-up and the
  // table is built once.
  if (columnsByNameHash_.size() != columns_.size()) {
    columnsByNameHash_.clear();
    for (size_t i = 0; i < columns_.size(); ++i)
      columnsByNameHash_.emplace_back(foldedNameHash(columns_[i].name), static_cast<int>(i));
    // Sorted by hash and then by position, so equal hashes sit together in column order.
    std::sort(columnsByNameHash_.begin(), columnsByNameHash_.end());
  }
  const std::size_t hash = foldedNameHash(name);
  // Position -1 sorts before every real position, so lower_bound lands on the first entry with
  // this hash. Each candidate is confirmed by a case-insensitive compare, because different names
  // can share a hash.
  for (auto c = std::lower_bound(columnsByNameHash_.begin(), columnsByNameHash_.end(), std::pair(hash, -1));
       c != columnsByNameHash_.end() && c->first == hash; ++c)
    if (columns_[c->second].name.compare(name, Qt::CaseInsensitive) == 0) return c->second;
  // A name that matches only with trailing blanks dropped, or none.
  for (size_t i = 0; i < columns_.size(); ++i)
    if (sameName(columns_[i].name, name)) return static_cast<int>(i);
  return -1;
}

// While AddNew or Edit is pending the buffer is read, so a value set but not yet updated reads
// back. The caller has already checked the column.
Value RecordsetImpl::value(int column) {
  if (editMode_ != EditMode::None) return buffer_[column];
  return currentValue(column);
}

void RecordsetImpl::setValue(int column, const Value& value) {
  // Raised before anything is looked up, so a SetValue outside an edit never touches buffer_.
  if (editMode_ == EditMode::None) raise(err::UpdateWithoutEdit);
  const FieldMeta* field = writable_[column];
  if (!field) raise(err::FieldNotUpdatable);
  // buffer_ holds the value as coerceToField makes it for the field, not as it was given.
  buffer_[column] = coerceToField(*field, value);
  // Marks the column for Update: with Edit pending, only marked columns are checked, and the marks
  // go to updateRow.
  changed_[column] = 1;
}

void RecordsetImpl::requireWritable() const {
  // Either a database opened read-only or a kind of recordset that cannot write raises ReadOnly.
  if (db_->readOnly() || !updatable()) raise(err::ReadOnly);
}

void RecordsetImpl::addNew() {
  requireWritable();
  // A pending edit is dropped first, so a new AddNew never keeps values from the last one.
  discardEdit();
  buffer_.assign(columns_.size(), Value());
  // Boolean fields start as false, not Null, which matches the NOT NULL DEFAULT 0 their column is
  // declared with.
  for (size_t i = 0; i < columns_.size(); ++i)
    if (writable_[i] && writable_[i]->type == FieldType::Boolean) buffer_[i] = Value(false);
  changed_.assign(columns_.size(), 0);
  editMode_ = EditMode::Adding;
}

void RecordsetImpl::edit() {
  requireWritable();
  // discardEdit runs before requireCurrentRow, so an Edit that fails for want of a current row
  // still leaves no edit pending.
  discardEdit();
  requireCurrentRow();
  std::vector<Value> values;
  values.reserve(columns_.size());
  // The row is read into a local vector first. If reading a column raises, buffer_ stays empty and
  // editMode_ stays None.
  for (size_t i = 0; i < columns_.size(); ++i) values.push_back(currentValue(static_cast<int>(i)));
  buffer_ = std::move(values);
  changed_.assign(columns_.size(), 0);
  editMode_ = EditMode::Editing;
}

void RecordsetImpl::update() {
  if (editMode_ == EditMode::None) raise(err::UpdateWithoutEdit);
  const bool adding = editMode_ == EditMode::Adding;
  for (size_t i = 0; i < columns_.size(); ++i) {
    const FieldMeta* f = writable_[i];
    // AddNew checks every writable field, so a Required field left untouched is caught, while Edit
    // checks only the changed ones. A raise here leaves the edit pending with its buffer.
    if (f && (adding || changed_[i])) checkWrite(*f, writtenTable(), buffer_[i]);
  }
  if (adding) insertRow(buffer_);
  else updateRow(buffer_, changed_);
  // Reached only when the write returns, so a failed insert or update keeps the edit for another
  // Update or for CancelUpdate.
  editMode_ = EditMode::None;
}

void RecordsetImpl::cancelUpdate() {
  if (editMode_ == EditMode::None) raise(err::UpdateWithoutEdit);
  discardEdit();
}

void RecordsetImpl::discardEdit() {
  editMode_ = EditMode::None;
  buffer_.clear();
  changed_.clear();
}

void RecordsetImpl::takeFieldRules() {
  // A recordset with no written table has no rules to refresh.
  if (!rules_) return;
  const auto table = db_->schema().find(rules_->name);
  // The same pointer means the schema still holds this TableMeta, so the rules are current. A
  // table that is no longer found keeps the old rules.
  if (!table || table == rules_) return;
  // Renaming or dropping a table or field in use is refused, so every written field is still
  // there; should one not be, the recordset keeps the rules it had.
  std::vector<const FieldMeta*> fields(writable_.size(), nullptr);
  for (size_t i = 0; i < writable_.size(); ++i) {
    if (!writable_[i]) continue;
    const int p = table->fieldPosition(writable_[i]->name);
    if (p < 0) return;
    fields[i] = &table->fields[p];
  }
  // The new rules are applied only after every written field was found above, so a refresh is
  // never partial.
  for (size_t i = 0; i < fields.size(); ++i)
    if (fields[i]) columns_[i].allowZeroLength = fields[i]->allowZeroLength;
  // writable_ points into the fields of rules_, so both are replaced together, and holding the new
  // table in rules_ keeps those pointers valid.
  writable_ = std::move(fields);
  rules_ = table;
}

// These are defaults for operations that only some kinds support: each raises
// OperationNotSupported unless a kind overrides it.
QString RecordsetImpl::index() const { raise(err::OperationNotSupported); }
void RecordsetImpl::setIndex(const QString&) { raise(err::OperationNotSupported); }
void RecordsetImpl::seek(const QString&, const std::vector<Value>&) { raise(err::OperationNotSupported); }
void RecordsetImpl::find(Find, const QString&) { raise(err::OperationNotSupported); }
void RecordsetImpl::requery() { raise(err::OperationNotSupported); }
void RecordsetImpl::addValues(const std::vector<std::pair<int, Value>>&) { raise(err::OperationNotSupported); }
bool RecordsetImpl::updateFrom(const std::vector<Value>&, RecordsetImpl&, const std::vector<FieldWrite>&) {
  raise(err::OperationNotSupported);
}

// Handles.

RecordsetImpl& Recordset::live() const { return liveObject(impl_); }

// Answers without going through live(), so it can be asked of a closed or empty handle.
bool Recordset::isValid() const { return impl_ && impl_->isOpen(); }
QString Recordset::name() const { return live().name(); }
RecordsetType Recordset::type() const { return live().type(); }
// Both the kind and the database must allow writes, the same test requireWritable makes.
bool Recordset::isUpdatable() const { return live().updatable() && !live().database()->readOnly(); }
Database Recordset::database() const { return Database(live().database()); }
int Recordset::fieldCount() const { return static_cast<int>(live().columns().size()); }

Field Recordset::field(int position) const {
  if (position < 0 || position >= fieldCount()) raise(err::ItemNotFound);
  // A Field holds the shared recordset and a position. Because columns_ is fixed, that position
  // stays in range for the recordset's life.
  return Field(impl_, position);
}

Field Recordset::field(const QString& name) const {
  const int p = live().columnPosition(name);
  if (p < 0) raise(err::ItemNotFound);
  return Field(impl_, p);
}

bool Recordset::hasField(const QString& name) const { return live().columnPosition(name) >= 0; }

namespace {
// These check a position or a name for the handle calls and raise ItemNotFound before the impl
// uses the column.
int checkedPosition(const RecordsetImpl& rs, int position) {
  if (position < 0 || position >= static_cast<int>(rs.columns().size())) raise(err::ItemNotFound);
  return position;
}
int namedPosition(const RecordsetImpl& rs, const QString& name) {
  const int p = rs.columnPosition(name);
  if (p < 0) raise(err::ItemNotFound);
  return p;
}
}  // namespace

Value Recordset::value(const QString& name) const {
  RecordsetImpl& rs = live();
  return rs.value(namedPosition(rs, name));
}
Value Recordset::value(int position) const {
  RecordsetImpl& rs = live();
  return rs.value(checkedPosition(rs, position));
}
void Recordset::setValue(const QString& name, const Value& v) {
  RecordsetImpl& rs = live();
  rs.setValue(namedPosition(rs, name), v);
}
void Recordset::setValue(int position, const Value& v) {
  RecordsetImpl& rs = live();
  rs.setValue(checkedPosition(rs, position), v);
}
QString Recordset::index() const { return live().index(); }
void Recordset::setIndex(const QString& name) { live().setIndex(name); }
void Recordset::seek(const QString& comparison, const std::vector<Value>& keys) { live().seek(comparison, keys); }
bool Recordset::noMatch() const { return live().noMatch(); }
void Recordset::moveFirst() { live().moveFirst(); }
void Recordset::moveLast() { live().moveLast(); }
void Recordset::moveNext() { live().moveNext(); }
void Recordset::movePrevious() { live().movePrevious(); }
bool Recordset::eof() const { return live().eof(); }
bool Recordset::bof() const { return live().bof(); }
qint64 Recordset::recordCount() const { return live().recordCount(); }
void Recordset::findFirst(const QString& criteria) { live().find(RecordsetImpl::Find::First, criteria); }
void Recordset::findLast(const QString& criteria) { live().find(RecordsetImpl::Find::Last, criteria); }
void Recordset::findNext(const QString& criteria) { live().find(RecordsetImpl::Find::Next, criteria); }
void Recordset::findPrevious(const QString& criteria) { live().find(RecordsetImpl::Find::Previous, criteria); }
bool Recordset::updateRow(const std::vector<Value>& key, const Recordset& source, const std::vector<FieldWrite>& writes) {
  RecordsetImpl& rs = live();
  RecordsetImpl& from = source.live();
  // Every position is checked before updateFrom runs, so a bad one raises while nothing has been
  // written.
  for (const FieldWrite& w : writes) {
    checkedPosition(rs, w.field);
    if (w.sourceField >= 0) checkedPosition(from, w.sourceField);
  }
  return rs.updateFrom(key, from, writes);
}
void Recordset::addRow(const std::vector<std::pair<int, Value>>& values) {
  RecordsetImpl& rs = live();
  // As in updateRow, all positions are checked before any value is added.
  for (const auto& [field, value] : values) checkedPosition(rs, field);
  rs.addValues(values);
}
void Recordset::addNew() { live().addNew(); }
void Recordset::edit() { live().edit(); }
void Recordset::update() { live().update(); }
void Recordset::cancelUpdate() { live().cancelUpdate(); }
void Recordset::deleteRecord() { live().deleteRecord(); }
EditMode Recordset::editMode() const { return live().editMode(); }
void Recordset::requery() { live().requery(); }

void Recordset::close() { live().close(); }

// Fields.

bool Field::isValid() const { return rs_ && rs_->isOpen(); }
// position_ was checked when the Field was made and columns_ never changes, so it is not checked
// again here.
QString Field::name() const { return liveObject(rs_).columns()[position_].name; }
FieldType Field::type() const { return liveObject(rs_).columns()[position_].type; }
int Field::size() const { return liveObject(rs_).columns()[position_].size; }
bool Field::allowZeroLength() const { return liveObject(rs_).columns()[position_].allowZeroLength; }
QString Field::sourceTable() const { return liveObject(rs_).columns()[position_].sourceTable; }
QString Field::sourceField() const { return liveObject(rs_).columns()[position_].sourceField; }
Value Field::value() const { return liveObject(rs_).value(position_); }
void Field::setValue(const Value& value) { liveObject(rs_).setValue(position_, value); }

}  // namespace dao
