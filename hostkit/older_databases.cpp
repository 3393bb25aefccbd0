/*
 * Derives an older-layout host database from a current one. writeOlderDatabase copies the source,
 * gives each empty host table one row, then leaveOut drops the tables and fields whose schema
 * origin is a left-out step, puts back older forms of those fields and fields the left-out steps
 * removed, and deletes the named tables and fields. Options then add the older mark fields, the
 * version-4 person fields and a version name. Whether something is left out depends on the Origin
 * steps in Datenbankschema; anything from the template is kept.
 */
#include "hostkit/older_databases.h"

#include "database/datenbankmodul_50.h"
#include "hostkit/host_databases.h"
#include "platform/dao/engine.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

using namespace Datenbankschema;

// Step::None never counts as left out.
bool leftOut(const OlderDatabase& older, Step step) {
  return step != Step::None && std::find(older.stepsLeftOut.begin(), older.stepsLeftOut.end(), step) !=
                                   older.stepsLeftOut.end();
}

bool fromLeftOutStep(const OlderDatabase& older, const Origin& origin) {
  // Anything from the template stays, whatever steps it also lists.
  if (origin.inTemplate) return false;
  return std::any_of(origin.steps.begin(), origin.steps.end(), [&](Step s) { return leftOut(older, s); });
}

// The form an older file has the field in, where a step not left out added it so.
const Field* olderForm(const OlderDatabase& older, QStringView table, QStringView field) {
  // The first former field of that table whose name matches ignoring case and whose own origin is
  // not left out.
  for (const FormerField& f : formerFields())
    if (f.table == table && f.field.name.compare(field, Qt::CaseInsensitive) == 0 &&
        !fromLeftOutStep(older, f.field.origin))
      return &f.field;
  return nullptr;
}

void fillEmptyTables(const dao::Database& db) {
  for (const Table& t : tables()) {
    if (t.database != Database::Host) continue;
    dao::Recordset rows = db.openRecordset(t.name.toString(), dao::RecordsetType::Table);
    // Only empty tables get a row; tables that already hold data are left as they are.
    const bool empty = rows.recordCount() == 0;
    rows.close();
    if (!empty) continue;
    TableWriter writer(db, t);
    // Where the table has a Counter field the row gets key 1; otherwise a row of default values is
    // added.
    if (field(t, u"Counter")) writer.add({{u"Counter"_s, 1}});
    else writer.add({});
  }
  // A second gallery row, key 2, added after the loop whether or not the table was filled above.
  hostTable(db, u"Galerie").add({{u"Counter"_s, 2}, {u"Name"_s, u"Ohne Hintergrund"_s}, {u"Hintergrundbild"_s, u" "_s}});
}

void addField(dao::Database& db, QStringView table, const Field& field) {
  dao::TableDef definition = db.tableDef(table.toString());
  // The field is appended only where it is missing, so repeated calls for the same field add it
  // once.
  if (!definition.hasField(field.name.toString())) definition.appendField(Datenbankmodul_50::Felddefinition(field));
}

const Field& formerField(QStringView table, QStringView name) {
  for (const FormerField& f : formerFields())
    if (f.table == table && f.field.name == name) return f.field;
  // Unlike olderForm, names match exactly here; an unknown name throws std::logic_error.
  throw std::logic_error("no such former field");
}

void leaveOut(dao::Database& db, const OlderDatabase& older) {
  // Whole tables go first, so the field loop below skips them through hasTable.
  for (const Table& t : tables())
    if (t.database == Database::Host && fromLeftOutStep(older, t.origin) && db.hasTable(t.name.toString()))
      db.deleteTableDef(t.name.toString());
  for (const QString& t : older.tablesLeftOut) db.deleteTableDef(t);
  for (const Table& t : tables()) {
    if (t.database != Database::Host || !db.hasTable(t.name.toString())) continue;
    for (const Field& f : t.fields) {
      if (!fromLeftOutStep(older, f.origin)) continue;
      dao::TableDef definition = db.tableDef(t.name.toString());
      // The current form is deleted, then the older form is added if one exists.
      if (definition.hasField(f.name.toString())) definition.deleteField(f.name.toString());
      if (const Field* form = olderForm(older, t.name, f.name)) addField(db, t.name, *form);
    }
  }
  // What the steps left out take away is still there.
  for (const FormerField& f : formerFields())
    if (leftOut(older, f.removedBy) && !fromLeftOutStep(older, f.field.origin)) addField(db, f.table, f.field);
  for (const QString& name : older.fieldsLeftOut) {
    // Entries have the form "Table.Field".
    const QStringList parts = name.split(u'.');
    db.tableDef(parts[0]).deleteField(parts[1]);
  }
}

}  // namespace

std::vector<Step> oldestLayout() {
  std::vector<Step> steps;
  // Every step from S1 through Marks except Conversion.
  for (int s = int(Step::S1); s <= int(Step::Marks); ++s)
    if (Step(s) != Conversion) steps.push_back(Step(s));
  return steps;
}

void writeOlderDatabase(const QString& source, const QString& path, const OlderDatabase& older) {
  dao::engine().copyDatabase(source, path);
  dao::Database db = dao::engine().defaultWorkspace().openDatabase(path);
  fillEmptyTables(db);
  leaveOut(db, older);
  if (older.olderMarks) {
    const QStringView names[] = {u"kztitelliste", u"kztiteltafel", u"kzrufnameliste", u"kzrufnametafel"};
    const QStringView values[] = {kOlderTitleMarks[0], kOlderTitleMarks[1], kOlderCallNameMarks[0],
                                  kOlderCallNameMarks[1]};
    for (int i = 0; i < 4; ++i) {
      // Each mark field is added in its former form, then set on the Version row.
      addField(db, u"Version", formerField(u"Version", names[i]));
      db.execute(u"UPDATE Version SET ["_s + names[i].toString() + u"] = ?"_s, {values[i].toString()});
    }
  }
  if (older.version4Fields) {
    for (QStringView name : {u"Vnamen", u"Nnamen", u"Geburtsdatum", u"Sterbedatum"})
      addField(db, u"Daten", formerField(u"Daten", name));
    // The old name fields take the current GIVN and SURN, and both dates get the same day number.
    db.execute(u"UPDATE Daten SET Vnamen = GIVN, Nnamen = SURN, Geburtsdatum = ?, Sterbedatum = ?"_s,
               {dao::Value::fromDayNumber(767011), dao::Value::fromDayNumber(767011)});
  }
  if (older.versionname) db.execute(u"UPDATE Version SET versionname = ?"_s, {*older.versionname});
  db.close();
}

}  // namespace hostkit
