// The kit's template, sample and side databases, read back through the engine and held
// against the schema description.
#include "database/schema.h"
#include "hostkit/event_types.h"
#include "hostkit/host_databases.h"
#include "hostkit/sample_family.h"
#include "hostkit/side_databases.h"
#include "platform/dao/engine.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Datenbankschema::Database;
using Datenbankschema::Table;

// The name a table or field is created under: createdAs when set, otherwise the schema name.
QString spelling(QStringView name, QStringView createdAs) {
  return (createdAs.isEmpty() ? name : createdAs).toString();
}

// Every table of the file is a table of the description, with exactly its fields in their
// order (name, type, size, empty text) and its indexes, and no table is missing.
void expectFollowsSchema(const dao::Database& db, Database file, const QStringList& extraCopiesOf = {}) {
  // Expected names are the schema tables of this file in schema order, then extraCopiesOf;
  // comparing lists checks order as well as membership.
  QStringList expected;
  for (const Table& t : Datenbankschema::tables())
    if (t.database == file) expected << spelling(t.name, t.createdAs);
  expected << extraCopiesOf;
  EXPECT_EQ(db.tableNames(), expected);
  for (const QString& name : db.tableNames()) {
    SCOPED_TRACE(name.toStdString());
    const Table* t = Datenbankschema::table(file, name);
    if (!t) t = Datenbankschema::table(file, u"Deutsch");  // a language table of the event types
    // A table matched neither by its own name nor by the Deutsch fallback stops the checks for
    // that table.
    ASSERT_NE(t, nullptr);
    const dao::TableDef def = db.tableDef(name);
    const QList<dao::FieldDef> fields = def.fields();
    // The counts must match before t->fields is indexed by position.
    ASSERT_EQ(fields.size(), qsizetype(t->fields.size()));
    for (qsizetype i = 0; i < fields.size(); ++i) {
      const Datenbankschema::Field& f = t->fields[size_t(i)];
      SCOPED_TRACE(f.name.toString().toStdString());
      EXPECT_EQ(fields[i].name, spelling(f.name, f.createdAs));
      EXPECT_EQ(fields[i].type, f.type);
      // Sizes are compared only for text fields.
      if (f.type == dao::FieldType::Text) { EXPECT_EQ(fields[i].size, f.size); }
      EXPECT_EQ(fields[i].allowZeroLength, f.allowZeroLength);
    }
    // The index count is checked first, so finding every schema index by name means the two sets
    // match.
    ASSERT_EQ(def.indexes().size(), qsizetype(t->indexes.size()));
    for (const Datenbankschema::Index& i : t->indexes) {
      ASSERT_TRUE(def.hasIndex(i.name.toString())) << i.name.toString().toStdString();
      const dao::IndexDef index = def.index(i.name.toString());
      QStringList keys;
      for (QStringView key : i.fields()) keys << key.toString();
      EXPECT_EQ(index.fields, keys);
      EXPECT_EQ(index.unique, i.unique);
      EXPECT_EQ(index.primary, i.primary);
    }
  }
}

// Counts rows by opening the table as a table-type recordset and closing it again.
qint64 rows(const dao::Database& db, const QString& table) {
  dao::Recordset rs = db.openRecordset(table, dao::RecordsetType::Table);
  const qint64 n = rs.recordCount();
  rs.close();
  return n;
}

class HostDatabases : public ::testing::Test {
 protected:
  // Closes the default workspace after each test so that databases opened through it do not carry
  // over to the next test.
  void TearDown() override { dao::engine().defaultWorkspace().close(); }
  dao::Database open(const QString& name) {
    return dao::engine().defaultWorkspace().openDatabase(tree.file(name));
  }
  testing_support::TempTree tree;
};

TEST_F(HostDatabases, TemplateIsEveryHostTableEmptyButForItsVersion) {
  hostkit::writeTemplateDatabase(tree.file(u"KV.MDB"_s));
  hostkit::writeTemplateDatabase(tree.file(u"KV.MDB"_s));  // a second kit replaces the first
  dao::Database db = open(u"KV.MDB"_s);
  expectFollowsSchema(db, Database::Host);
  for (const QString& table : db.tableNames())
    EXPECT_EQ(rows(db, table), table == u"Version"_s ? 1 : 0) << table.toStdString();
  dao::Recordset version = db.openRecordset(u"Version"_s);
  EXPECT_EQ(version.value(u"versionname"_s).toString(), hostkit::kCurrentVersion);
  EXPECT_EQ(version.value(u"KzGeburtsnamevor"_s).toString(), u"{"_s);
  EXPECT_EQ(version.value(u"GUID_Anwender"_s).toString(), u" "_s);
}

TEST_F(HostDatabases, SampleFollowsTheSchemaAndFillsEveryTableAsTheHostDoes) {
  hostkit::writeSampleDatabase(tree.file(u"Beispiel.KV5"_s));
  dao::Database db = open(u"Beispiel.KV5"_s);
  expectFollowsSchema(db, Database::Host);
  for (const QString& table : db.tableNames()) {
    SCOPED_TRACE(table.toStdString());
    // Navigation may be empty; every other sample table needs at least one row.
    if (table != u"Navigation"_s) { EXPECT_GT(rows(db, table), 0); }
    // No text is left without a value: the empty text where the field takes it, else blanks.
    dao::Recordset rs = db.openRecordset(table, dao::RecordsetType::Table);
    for (; !rs.eof(); rs.moveNext())
      for (int i = 0; i < rs.fieldCount(); ++i) {
        const dao::Field f = rs.field(i);
        if (f.type() == dao::FieldType::Text || f.type() == dao::FieldType::Memo) {
          EXPECT_FALSE(f.value().isNull()) << f.name().toStdString();
        }
      }
    rs.close();
  }
  // Twelve persons; the ones with Counter 8 and 7 are read by key below.
  EXPECT_EQ(rows(db, u"Daten"_s), 12);
  // Born in May 1850, the day unknown.
  dao::Recordset luise = db.openRecordset(u"SELECT * FROM Daten WHERE Counter = 8"_s);
  EXPECT_EQ(luise.value(u"GTag"_s).toInt(), 0);
  // GSort 185005 is the year 1850 followed by month 05, while the unknown day shows as GTag 0.
  EXPECT_EQ(luise.value(u"GSort"_s).toString(), u"185005"_s);
  EXPECT_EQ(luise.value(u"GDatum"_s).toString(), u"Mai 1850"_s);
  // ca1 holds six blanks rather than an empty text.
  EXPECT_EQ(luise.value(u"ca1"_s).toString(), u"      "_s);
  EXPECT_EQ(luise.value(u"Listentext"_s).toString(), u"Luise Brenner geb.Hummel"_s);
  // A person whose death is not known has no death date and an empty sort key.
  dao::Recordset friedrich = db.openRecordset(u"SELECT SJahr, SSort, SDatum FROM Daten WHERE Counter = 7"_s);
  // Read by position: SJahr is 0, and SSort and SDatum are empty texts.
  EXPECT_EQ(friedrich.value(0).toInt(), 0);
  EXPECT_EQ(friedrich.value(1).toString(), u""_s);
  EXPECT_EQ(friedrich.value(2).toString(), u""_s);
}

// Collects every Counter of a table; the name is bracketed in the SQL so names with blanks still
// work.
QSet<qint64> keys(const dao::Database& db, QStringView table) {
  QSet<qint64> found;
  dao::Recordset rs = db.openRecordset(u"SELECT Counter FROM ["_s + table.toString() + u']');
  for (; !rs.eof(); rs.moveNext()) found.insert(rs.value(0).toLongLong());
  rs.close();
  return found;
}

TEST_F(HostDatabases, SampleSpansThreeGenerationsAndEveryLinkReachesItsRecord) {
  hostkit::writeSampleDatabase(tree.file(u"Beispiel.KV5"_s));
  dao::Database db = open(u"Beispiel.KV5"_s);
  // Joins each person to their father and grandfather through Vater; three rows means three
  // persons have a known grandfather.
  dao::Recordset enkel = db.openRecordset(
      u"SELECT k.Counter FROM (Daten AS k INNER JOIN Daten AS e ON k.Vater = e.Counter) "
      u"INNER JOIN Daten AS g ON e.Vater = g.Counter"_s);
  EXPECT_EQ(enkel.recordCount(), 3);
  // OberOrt 0 marks a place with no parent place, and the sample has two such places.
  dao::Recordset obersteOrte = db.openRecordset(u"SELECT Counter FROM Ort WHERE OberOrt = 0"_s);
  EXPECT_EQ(obersteOrte.recordCount(), 2);

  for (const Datenbankschema::Link& link : Datenbankschema::links()) {
    SCOPED_TRACE(u"%1.%2"_s.arg(link.table, link.field).toStdString());
    // Links without a kind field select a constant empty text, so the query always has two
    // columns.
    const QString kind = link.kindField.isEmpty() ? u"''"_s : u"[%1]"_s.arg(link.kindField);
    dao::Recordset rs = db.openRecordset(u"SELECT [%1], %2 FROM [%3]"_s.arg(link.field, kind, link.table));
    for (; !rs.eof(); rs.moveNext()) {
      const qint64 key = rs.value(0).toLongLong();
      // A link value of 0 means no link and is skipped.
      if (key == 0) continue;
      const Table* target = link.kindField.isEmpty() ? Datenbankschema::table(link.target)
                                                     : Datenbankschema::tableOfKind(rs.value(1).toString().toUpper()[0]);
      ASSERT_NE(target, nullptr) << rs.value(1).toString().toStdString();
      // keys() queries the target table again for each row that is checked.
      EXPECT_TRUE(keys(db, target->name).contains(key)) << key;
    }
    rs.close();
  }
}

TEST_F(HostDatabases, SideDatabasesHoldTheTablesTheOpenReaches) {
  // Writes every side database into the temporary folder at once, then opens each one by its
  // schema file name.
  hostkit::writeSideDatabases(tree.path());
  for (const Datenbankschema::SideDatabase& side : Datenbankschema::sideDatabases()) {
    SCOPED_TRACE(side.fileName.toString().toStdString());
    dao::Database db = open(side.fileName.toString());
    const bool eventTypes = side.database == Database::Ereignisdatenbank;
    // The event-type file carries an English copy of its language table besides the tables the
    // schema lists.
    expectFollowsSchema(db, side.database, eventTypes ? QStringList{u"English"_s} : QStringList{});
    // Every table of a side database must hold rows.
    for (const QString& table : db.tableNames()) EXPECT_GT(rows(db, table), 0) << table.toStdString();
    db.close();
  }
}

TEST_F(HostDatabases, EventTypesAreNumberedWithoutGapsAndTheirChainsEndInAMainType) {
  hostkit::writeEventTypeDatabase(tree.file(u"Ereignis.mdb"_s));
  dao::Database db = open(u"Ereignis.mdb"_s);
  for (const QString& language : {u"Deutsch"_s, u"English"_s}) {
    SCOPED_TRACE(language.toStdString());
    // Ordered by Index, the types must run 0, 1, 2 and so on with no gap; expected tracks the next
    // number.
    dao::Recordset types = db.openRecordset(u"SELECT * FROM ["_s + language + u"] ORDER BY [Index]"_s);
    int expected = 0;
    for (; !types.eof(); types.moveNext(), ++expected) {
      const int index = types.value(u"Index"_s).toInt();
      EXPECT_EQ(index, expected);
      EXPECT_FALSE(types.value(u"Art"_s).toString().isEmpty());
      QSet<int> seen{index};
      // Follows mainindex through hostkit::eventType until -1, and seen stops a cycle. The
      // assertion in the body runs before the step dereferences eventType(main), so a missing type
      // ends the test instead of crashing it.
      for (int main = types.value(u"mainindex"_s).toInt(); main != -1; main = hostkit::eventType(main)->mainIndex) {
        ASSERT_NE(hostkit::eventType(main), nullptr) << index;
        ASSERT_FALSE(seen.contains(main)) << index;
        seen.insert(main);
      }
    }
    // The row count of each language table must equal the number of types the kit defines.
    EXPECT_EQ(expected, qsizetype(hostkit::eventTypes().size()));
  }
}

}  // namespace
