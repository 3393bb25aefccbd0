// Placeholder bodies so that callers can build against the headers while the engine is
// written; every call raises error 3000.
#include "platform/dao/engine.h"
#include "platform/dao/error_text.h"

using namespace Qt::StringLiterals;

namespace dao {
namespace {
// Raises the engine's reserved error with a fixed detail text. Being [[noreturn]], it lets each
// non-void body below consist of this one call without a return statement.
[[noreturn]] void pending() { raise(err::ReservedError, {u"not yet available"_s}); }
}  // namespace

// Empty definitions, so these implementation types are complete types within this file.
class RecordsetImpl {};
class DatabaseImpl {};
class WorkspaceImpl {};
struct TableDefState {};

// Every handle type reports itself invalid. A caller that tests isValid() first never reaches the
// calls that raise.
bool Field::isValid() const { return false; }
QString Field::name() const { pending(); }
FieldType Field::type() const { pending(); }
int Field::size() const { pending(); }
bool Field::allowZeroLength() const { pending(); }
QString Field::sourceTable() const { pending(); }
QString Field::sourceField() const { pending(); }
Value Field::value() const { pending(); }
// Setters raise like getters, so no value is ever stored through a Field.
void Field::setValue(const Value&) { pending(); }

// The same rule as for Field: invalid, and every other member raises.
bool TableDef::isValid() const { return false; }
QString TableDef::name() const { pending(); }
bool TableDef::isAppended() const { pending(); }
QList<FieldDef> TableDef::fields() const { pending(); }
bool TableDef::hasField(const QString&) const { pending(); }
FieldDef TableDef::field(const QString&) const { pending(); }
QList<IndexDef> TableDef::indexes() const { pending(); }
bool TableDef::hasIndex(const QString&) const { pending(); }
IndexDef TableDef::index(const QString&) const { pending(); }
// Schema changes through a TableDef raise before anything is written, so a file is never changed
// by these calls.
void TableDef::appendField(const FieldDef&) { pending(); }
void TableDef::deleteField(const QString&) { pending(); }
void TableDef::renameField(const QString&, const QString&) { pending(); }
void TableDef::setAllowZeroLength(const QString&, bool) { pending(); }
void TableDef::appendIndex(const IndexDef&) { pending(); }
void TableDef::deleteIndex(const QString&) { pending(); }

// The same rule for Recordset: invalid, and all navigation, search and editing calls raise.
bool Recordset::isValid() const { return false; }
QString Recordset::name() const { pending(); }
RecordsetType Recordset::type() const { pending(); }
bool Recordset::isUpdatable() const { pending(); }
Database Recordset::database() const { pending(); }
int Recordset::fieldCount() const { pending(); }
Field Recordset::field(int) const { pending(); }
Field Recordset::field(const QString&) const { pending(); }
bool Recordset::hasField(const QString&) const { pending(); }
QString Recordset::index() const { pending(); }
void Recordset::setIndex(const QString&) { pending(); }
void Recordset::seek(const QString&, const std::vector<Value>&) { pending(); }
bool Recordset::noMatch() const { pending(); }
void Recordset::moveFirst() { pending(); }
void Recordset::moveLast() { pending(); }
void Recordset::moveNext() { pending(); }
void Recordset::movePrevious() { pending(); }
bool Recordset::eof() const { pending(); }
bool Recordset::bof() const { pending(); }
qint64 Recordset::recordCount() const { pending(); }
void Recordset::findFirst(const QString&) { pending(); }
void Recordset::findLast(const QString&) { pending(); }
void Recordset::findNext(const QString&) { pending(); }
void Recordset::findPrevious(const QString&) { pending(); }
void Recordset::addNew() { pending(); }
void Recordset::edit() { pending(); }
void Recordset::update() { pending(); }
void Recordset::cancelUpdate() { pending(); }
void Recordset::deleteRecord() { pending(); }
EditMode Recordset::editMode() const { pending(); }
void Recordset::requery() { pending(); }
void Recordset::close() { pending(); }

// The same rule for Database: invalid, and opening recordsets, executing statements and changing
// table definitions all raise.
bool Database::isValid() const { return false; }
QString Database::name() const { pending(); }
bool Database::isReadOnly() const { pending(); }
bool Database::isExclusive() const { pending(); }
Recordset Database::openRecordset(const QString&, RecordsetType) const { pending(); }
Recordset Database::openRecordset(const QString&, const std::vector<Value>&, RecordsetType) const { pending(); }
qint64 Database::execute(const QString&) const { pending(); }
qint64 Database::execute(const QString&, const std::vector<Value>&) const { pending(); }
qint64 Database::recordsAffected() const { pending(); }
QList<Recordset> Database::recordsets() const { pending(); }
QStringList Database::tableNames() const { pending(); }
bool Database::hasTable(const QString&) const { pending(); }
TableDef Database::tableDef(const QString&) const { pending(); }
TableDef Database::createTableDef(const QString&) const { pending(); }
void Database::appendTableDef(const TableDef&) { pending(); }
void Database::deleteTableDef(const QString&) { pending(); }
void Database::renameTableDef(const QString&, const QString&) { pending(); }
void Database::close() { pending(); }

// The same rule for Workspace: invalid, and opening or creating databases and transaction control
// raise.
bool Workspace::isValid() const { return false; }
int Workspace::index() const { pending(); }
Database Workspace::openDatabase(const QString&, bool, bool) { pending(); }
Database Workspace::createDatabase(const QString&) { pending(); }
QList<Database> Workspace::databases() const { pending(); }
void Workspace::beginTrans() { pending(); }
void Workspace::commitTrans() { pending(); }
void Workspace::rollback() { pending(); }
int Workspace::transactionDepth() const { pending(); }
void Workspace::close() { pending(); }

// Construction and instance() are the only Engine members that succeed. Every Engine member below
// them raises.
Engine::Engine() = default;
Engine& Engine::instance() {
  // A function-local static, created on the first call. The language makes that first
  // initialisation thread-safe, and later calls return the same object.
  static Engine engine;
  return engine;
}
// No Workspace can be obtained, so callers can only reach the members above through handles they
// never receive.
Workspace Engine::defaultWorkspace() { pending(); }
Workspace Engine::workspace(int) { pending(); }
QList<Workspace> Engine::workspaces() { pending(); }
// The file-level operations raise before touching either path.
void Engine::compactDatabase(const QString&, const QString&) { pending(); }
void Engine::repairDatabase(const QString&) { pending(); }
void Engine::copyDatabase(const QString&, const QString&) { pending(); }

}  // namespace dao
