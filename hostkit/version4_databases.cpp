/*
 * Builds a host database in the version-4 layout from the schema description. createVersion4Layout
 * creates every host table that comes from the template, under its former name and with its
 * template fields under their former names. Each table also gets the former fields and former
 * indexes the schema files under that old name. Then it creates the former tables and one Version
 * row. writeVersion4Family fills the layout with plain INSERT statements that name old tables and
 * fields, so it needs the layout in place first.
 */
#include "hostkit/version4_databases.h"

#include "database/datenbankmodul_50.h"
#include "hostkit/host_databases.h"
#include "platform/dao/database.h"
#include "platform/dao/table_def.h"

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

using namespace Datenbankschema;

// An empty former name means the name did not change; otherwise the former name is used.
QString oldName(QStringView name, QStringView formerName) {
  return (formerName.isEmpty() ? name : formerName).toString();
}

void createOldTable(dao::Database& db, const Table& table) {
  const QString name = oldName(table.name, table.formerName);
  dao::TableDef definition = db.createTableDef(name);
  for (const Field& field : table.fields) {
    // Fields not from the template are left out. Felddefinition supplies the field's definition,
    // and only its name is then swapped for the old one.
    if (!field.origin.inTemplate) continue;
    dao::FieldDef def = Datenbankmodul_50::Felddefinition(field);
    def.name = oldName(field.name, field.formerName);
    definition.appendField(def);
  }
  // Former fields are matched on the old table name, because name already holds it.
  for (const FormerField& former : formerFields())
    if (former.field.origin.inTemplate && former.table == name)
      definition.appendField(Datenbankmodul_50::Felddefinition(former.field));
  // An index is kept only if every key field exists in the definition. One that names a field left
  // out above is dropped whole, which is why indexes are added after all fields.
  auto addIndex = [&](const Index& index) {
    QStringList keys;
    for (QStringView key : index.fields()) {
      if (!definition.hasField(key.toString())) return;
      keys << key.toString();
    }
    definition.appendIndex({index.name.toString(), keys, index.unique, index.primary});
  };
  for (const Index& index : table.indexes) addIndex(index);
  for (const FormerIndex& former : formerIndexes())
    if (former.table == name) addIndex(former.index);
  db.appendTableDef(definition);
}

// Builds one parameterised statement and runs it for each row. For fields a, b, c on table T it
// reads INSERT INTO [T] ([a], [b], [c]) VALUES (?, ?, ?). Every row must give its values in the
// order of fields.
void insert(const dao::Database& db, const QString& table, const QStringList& fields,
            std::initializer_list<std::vector<dao::Value>> rows) {
  QStringList marks;
  for (qsizetype i = 0; i < fields.size(); ++i) marks << u"?"_s;
  const QString sql = u"INSERT INTO [%1] ([%2]) VALUES (%3)"_s.arg(table, fields.join(u"], ["_s), marks.join(u", "_s));
  for (const std::vector<dao::Value>& row : rows) db.execute(sql, row);
}

dao::Value date(int y, int m, int d) { return dao::Value(QDate(y, m, d)); }
// kNoDate is a stored day number, while kNull leaves a field Null. The rows below use both.
const dao::Value kNoDate = dao::Value::fromDayNumber(767011);
const dao::Value kNull = dao::Value();

}  // namespace

void createVersion4Layout(dao::Database& db) {
  // Only host tables that come from the template are created here; the tables of the side
  // databases are not.
  for (const Table& table : tables())
    if (table.database == Database::Host && table.origin.inTemplate) createOldTable(db, table);
  for (const Table& table : formerTables()) Datenbankmodul_50::Tabelle_anlegen(db, table);
  // The Version row sets only versionname.
  db.execute(u"INSERT INTO Version (versionname) VALUES (?)"_s, {kVersion4Name.toString()});
}

void writeVersion4Family(const dao::Database& db) {
  insert(db, u"Namen"_s, {u"Counter"_s, u"Namen"_s, u"Vorkommen"_s},
         {{1, u"Hans"_s, u"V"_s}, {2, u"Peter"_s, u"VR"_s}, {3, u"Meier"_s, u"N"_s}, {4, u"Anna"_s, u"V"_s},
          {5, u"Schulz"_s, u"N"_s}, {6, u"Dr."_s, u"T"_s}, {7, u"Karl"_s, u"V"_s}, {8, u"von"_s, u"T"_s},
          {9, u"Stein"_s, u"N"_s}, {10, u"Graf"_s, u"T"_s}});
  // Each date has a flag string in its _XX field beside it. Person 3 has Null in all four date and
  // flag fields.
  insert(db, u"Daten"_s,
         {u"Counter"_s, u"Vnamen"_s, u"Nnamen"_s, u"Geschlecht"_s, u"Geburtsdatum"_s, u"Geburt_XX"_s,
          u"Sterbedatum"_s, u"Sterbe_XX"_s, u"Referenz"_s},
         {{1, u"Hans Peter"_s, u"Meier"_s, u"M"_s, dao::Value(kVersion4Birth), u"X__"_s, date(1910, 5, 4), u"___"_s, 1},
          {2, u"Anna"_s, u"Schulz"_s, u"W"_s, kNoDate, u"___"_s, kNoDate, u"___"_s, 0},
          {3, u"Karl"_s, u"Stein"_s, u"M"_s, kNull, kNull, kNull, kNull, 0},
          {4, u"Karl"_s, u"Stein"_s, u"M"_s, date(1900, 7, 8), u"XXX"_s, kNoDate, u"___"_s, 0}});
  // Each row links the person in Quelle to the name word in Ziel, with a role letter in Art and a
  // position in Stellung. For example, person 1 has Meier (word 3) at position 4.
  insert(db, u"Namen_DS"_s, {u"Quelle"_s, u"Ziel"_s, u"Art"_s, u"Namen"_s, u"Stellung"_s, u"Ursprung"_s},
         {{1, 3, u"N"_s, u"Meier"_s, 4, u"D"_s}, {1, 1, u"V"_s, u"Hans"_s, 1, u"D"_s},
          {1, 2, u"V"_s, u"Peter"_s, 2, u"d"_s}, {1, 2, u"R"_s, u"Peter"_s, 3, u"D"_s},
          {2, 4, u"V"_s, u"Anna"_s, 1, u"D"_s}, {2, 5, u"N"_s, u"Schulz"_s, 2, u"D"_s},
          {2, 3, u"G"_s, u"Meier"_s, 3, u"D"_s}, {3, 7, u"V"_s, u"Karl"_s, 1, u"D"_s},
          {3, 8, u"T"_s, u"von "_s, 2, u"D"_s}, {3, 9, u"N"_s, u"Stein"_s, 3, u"D"_s},
          {4, 6, u"T"_s, u"Dr."_s, 1, u"D"_s}, {4, 7, u"V"_s, u"Karl"_s, 2, u"D"_s},
          {4, 9, u"N"_s, u"Stein"_s, 3, u"D"_s}, {4, 10, u"T"_s, u"Graf"_s, 4, u"D"_s}});
  insert(db, u"Ort"_s, {u"Counter"_s, u"Name"_s}, {{1, u"Berlin"_s}, {2, u"Hamburg"_s}, {3, u"Köln"_s}});
  const QStringList eventFields = {u"Counter"_s,     u"Art"_s,          u"Datum_von"_s, u"Datum_von_XX"_s,
                                   u"Datum_bis"_s,   u"Datum_bis_XX"_s, u"Ort"_s,       u"Kurztext"_s};
  // Ort holds a place key, with 0 for no place. Only event 4 has a real end date, and its flag
  // string differs from the others.
  insert(db, u"Ereignis"_s, eventFields,
         {{1, 1, date(1850, 3, 1), u"___"_s, kNoDate, u"XXX"_s, 1, u" "_s},
          {2, 1, date(1850, 3, 1), u"___"_s, kNoDate, u"XXX"_s, 2, u" "_s},
          {3, 5, date(1910, 5, 4), u"___"_s, kNoDate, u"XXX"_s, 3, u" "_s},
          {4, 50, date(1875, 6, 2), u"___"_s, date(1875, 6, 3), u"XX_"_s, 0, u" "_s},
          {5, 60, kNoDate, u"___"_s, kNoDate, u"XXX"_s, 0, u" "_s},
          {6, 500, kNoDate, u"___"_s, kNoDate, u"XXX"_s, 0, u" "_s},
          {7, 501, kNoDate, u"___"_s, kNoDate, u"XXX"_s, 0, u" "_s},
          {8, 12, kNoDate, u"___"_s, kNoDate, u"XXX"_s, 0, u" "_s}});
  // Each row links the person in Quelle to the event in Ziel, so event 4 is linked to both persons
  // 1 and 2.
  insert(db, u"Ereignis_DS"_s, {u"Quelle"_s, u"Ziel"_s, u"Ursprung"_s},
         {{1, 1, u"d"_s}, {1, 2, u"d"_s}, {1, 3, u"D"_s}, {1, 4, u"d"_s}, {2, 4, u"d"_s}, {2, 5, u"D"_s}});
  // The picture shares its date with the person born in 1850.
  insert(db, u"Bilder"_s, {u"Counter"_s, u"Datum"_s, u"Datum_XX"_s}, {{1, dao::Value(kVersion4Birth), u"XX_"_s}});
  insert(db, u"Dokument"_s, {u"Counter"_s, u"Datum"_s, u"Datum_XX"_s}, {{1, kNull, kNull}});
  insert(db, u"Referenz"_s, {u"Counter"_s, u"Name"_s, u"OberReferenz"_s}, {{1, u"Notiz eins"_s, 0}});
  insert(db, u"Familie"_s, {u"Counter"_s, u"Name"_s}, {{1, u"Meier"_s}});
  insert(db, u"Adressen"_s, {u"Counter"_s, u"Listenname"_s}, {{1, u"Adresse eins"_s}});
  insert(db, u"Stichwort"_s, {u"Counter"_s, u"Stichwort"_s}, {{1, u"Stichwort eins"_s}});
}

void writeVersion4Database(const QString& path) {
  // The layout must exist before the family, whose INSERT statements name its tables.
  writeDatabaseFile(path, [](dao::Database& db) {
    createVersion4Layout(db);
    writeVersion4Family(db);
  });
}

}  // namespace hostkit
