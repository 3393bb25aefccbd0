/*
 * Creates the host's database files from the schema description and fills their rows.
 * writeDatabaseFile runs the caller's writing in one transaction on a fresh file and deletes the
 * file again on any exception. TableWriter opens one table's recordset and sets every described
 * field per row. A field takes the given value where a name matches and the host's empty value
 * otherwise. The place, person and date helpers turn typed rows into field lists for it.
 */
#include "hostkit/host_databases.h"

#include "database/datenbankmodul_50.h"
#include "hostkit/sample_family.h"
#include "hostkit/side_databases.h"
#include "platform/dao/engine.h"

#include <QFile>
#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

using Datenbankschema::Field;
using Datenbankschema::Table;

// Text and memo fields take the schema's empty text for that table and field. Every type not named
// here falls back to 0.
dao::Value emptyValue(const Table& table, const Field& field) {
  switch (field.type) {
    case dao::FieldType::Text:
    case dao::FieldType::Memo: return Datenbankschema::emptyText(table, field);
    case dao::FieldType::Boolean: return false;
    case dao::FieldType::Date: return kKitDay;
    default: return 0;
  }
}

// A qualifier is six blanks when there is none.
QString qualifier(QStringView q) { return q.isEmpty() ? u"      "_s : q.toString(); }

void removeDatabaseFile(const QString& path) {
  // Covers the file itself and the log files beside it with these suffixes. Any that exists but
  // cannot be removed stops with an exception.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const QString file = path + QLatin1StringView(suffix);
    if (QFile::exists(file) && !QFile::remove(file))
      throw std::runtime_error((u"cannot replace "_s + file).toStdString());
  }
}

}  // namespace

void addDate(FieldValues& row, QStringView prefix, const PartialDate& date) {
  QString sortKey;
  // Each part of the sort key needs all parts before it. Year 1880, month 3, day 0 gives "188003",
  // while month 0 with day 5 gives only "1880".
  if (date.jahr != 0) sortKey = u"%1"_s.arg(date.jahr, 4, 10, QChar(u'0'));
  if (date.jahr != 0 && date.monat != 0) sortKey += u"%1"_s.arg(date.monat, 2, 10, QChar(u'0'));
  if (date.jahr != 0 && date.monat != 0 && date.tag != 0) sortKey += u"%1"_s.arg(date.tag, 2, 10, QChar(u'0'));
  const QString p = prefix.toString();
  // Day and month are stored as byte values, the year as an integer.
  row.push_back({p + u"Tag"_s, dao::Value::fromByte(date.tag)});
  row.push_back({p + u"Monat"_s, dao::Value::fromByte(date.monat)});
  row.push_back({p + u"Jahr"_s, dao::Value::fromInteger(date.jahr)});
  row.push_back({p + u"Datum"_s, date.text.toString()});
  row.push_back({p + u"Sort"_s, sortKey});
}

void writePlaceRows(const dao::Database& db, std::span<const PlaceRow> places) {
  TableWriter rows = hostTable(db, u"Ort");
  for (const PlaceRow& p : places)
    rows.add({{u"Counter"_s, p.counter}, {u"Name"_s, p.name.toString()}, {u"OberOrt"_s, p.oberOrt},
              {u"Soundex"_s, p.soundex.toString()}});
}

void writePersonRows(const dao::Database& db, std::span<const PersonRow> persons) {
  TableWriter rows = hostTable(db, u"Daten");
  for (const PersonRow& p : persons) {
    // Fields missing from this list get their empty values in TableWriter::add. The GUID is
    // freshly made for every row.
    FieldValues row{
        {u"Counter"_s, p.counter},
        {u"Geschlecht"_s, p.geschlecht.toString()},
        {u"Vater"_s, p.vater},
        {u"Mutter"_s, p.mutter},
        {u"Bild"_s, p.bild},
        {u"Notiz"_s, p.notiz},
        {u"Markierung"_s, p.markiert},
        {u"Plausgeburt"_s, dao::Value::fromInteger(p.geburt.jahr)},
        {u"NNSoundex"_s, p.nnSoundex.toString()},
        {u"VNSoundex"_s, p.vnSoundex.toString()},
        {u"ca1"_s, qualifier(p.ca1)},
        {u"ca2"_s, qualifier(p.ca2)},
        {u"GUID"_s, Datenbankmodul_50::neue_GUID()},
        {u"OnlineDB"_s, true},
        {u"OnlineDate"_s, 0},
        {u"GIVN"_s, p.givn.toString()},
        {u"SURN"_s, p.surn.toString()},
        {u"Familienname"_s, p.familienname.toString()},
        {u"RufNamen"_s, p.rufname.toString()},
        {u"NICK"_s, p.nick.toString()},
        {u"GOrt"_s, p.geburtsort},
        {u"SOrt"_s, p.sterbeort},
        {u"Listentext"_s, p.listentext.toString()},
        {u"Religion"_s, p.religion.toString()},
    };
    addDate(row, u"G", p.geburt);
    addDate(row, u"S", p.tod);
    rows.add(row);
  }
}

void writeDatabaseFile(const QString& path, const std::function<void(dao::Database&)>& write) {
  // Runs before creating, so an old file or its logs never remain beside the new one.
  removeDatabaseFile(path);
  dao::Workspace workspace = dao::engine().defaultWorkspace();
  dao::Database db = workspace.createDatabase(path);
  workspace.beginTrans();
  try {
    write(db);
    workspace.commitTrans();
  } catch (...) {
    workspace.rollback();
    db.close();
    removeDatabaseFile(path);
    throw;
  }
  db.close();
}

void createSchemaTable(dao::Database& db, const Table& table, const QString& name) {
  Datenbankmodul_50::Tabelle_anlegen(db, table, name);
}

void createSchemaTables(dao::Database& db, Datenbankschema::Database file) {
  for (const Table& table : Datenbankschema::tables())
    if (table.database == file) createSchemaTable(db, table);
}

// With an empty name the recordset opens the table's own name. The table is held by reference, so
// it must outlive the writer.
TableWriter::TableWriter(const dao::Database& db, const Table& table, const QString& name)
    : table_(table),
      rows_(db.openRecordset(name.isEmpty() ? table.name.toString() : name, dao::RecordsetType::Table)) {}

TableWriter::~TableWriter() { rows_.close(); }

void TableWriter::add(const FieldValues& values) {
  // Every given name is checked before addNew, so a wrong name throws before a row is started.
  for (const auto& [name, value] : values)
    if (!Datenbankschema::field(table_, name))
      throw std::runtime_error((u"no field "_s + name + u" in "_s + table_.name.toString()).toStdString());
  rows_.addNew();
  // Walks the schema's fields rather than the given list, so each field is set once, in schema
  // order. A given name matches case-insensitively, and among duplicates the first wins.
  for (const Field& f : table_.fields) {
    const QString name = f.name.toString();
    const auto given = std::find_if(values.begin(), values.end(), [&](const auto& v) {
      return v.first.compare(name, Qt::CaseInsensitive) == 0;
    });
    rows_.setValue(name, given != values.end() ? given->second : emptyValue(table_, f));
  }
  rows_.update();
}

TableWriter hostTable(const dao::Database& db, QStringView name) {
  // Dereferences the schema lookup, so the name must be a table the schema describes.
  return TableWriter(db, *Datenbankschema::table(name));
}

void writeHostTables(dao::Database& db) {
  // The tables are created first, because the Version row needs its table.
  createSchemaTables(db, Datenbankschema::Database::Host);
  hostTable(db, u"Version").add({
      {u"versionname"_s, kCurrentVersion.toString()},
      {u"KzTitelvor"_s, u"["_s},
      {u"KzTitelnach"_s, u"]"_s},
      {u"KzRufnamevor"_s, u"°"_s},
      {u"KzRufnamenach"_s, u"°"_s},
      {u"KzGeburtsnamevor"_s, u"{"_s},
      {u"KzGeburtsnamenach"_s, u"}"_s},
  });
}

void writeTemplateDatabase(const QString& path) { writeDatabaseFile(path, writeHostTables); }

void writeHostDatabases(const HostFolders& folders) {
  // All three go into the program folder. The template comes first, then the sample and the side
  // databases.
  writeTemplateDatabase(folders.programm + u"/KV.MDB"_s);
  writeSampleDatabase(folders.programm + u"/Beispiel.KV5"_s);
  writeSideDatabases(folders.programm);
}

}  // namespace hostkit
