// Table definitions: fields and indexes under the host's names, kept in the file.
#include "tests/platform/dao/dao_test_support.h"

using namespace Qt::StringLiterals;
using namespace dao;

namespace {

// Fixture: each test starts from a new schema.mdb with two tables, Ort and Notiz, each holding a
// Currency Counter, a 30-character Text Name and a unique index named Counter on Counter.
class Tables : public dao_test::DaoTest {
 protected:
  void SetUp() override {
    db = create(u"schema.mdb"_s);
    for (const QString& name : {u"Ort"_s, u"Notiz"_s}) {
      addTable(db, name, {{u"Counter"_s, FieldType::Currency}, {u"Name"_s, FieldType::Text, 30}},
               {{u"Counter"_s, {u"Counter"_s}, true}});
    }
  }

  // Reads a new TableDef on each call, so it shows changes made through another TableDef object,
  // such as the `ort` held in the tests below.
  QStringList fieldNames(const QString& table) {
    QStringList names;
    for (const FieldDef& f : db.tableDef(table).fields()) names << f.name;
    return names;
  }

  Database db;
};

TEST_F(Tables, TheSameIndexNameInSeveralTables) {
  // Table names come back in the order the tables were added (Ort before Notiz), not sorted.
  EXPECT_EQ(db.tableNames(), (QStringList{u"Ort"_s, u"Notiz"_s}));
  for (const QString& table : {u"Ort"_s, u"Notiz"_s}) {
    db.execute(u"INSERT INTO "_s + table + u" VALUES (7, '"_s + table + u"')"_s);
    Recordset rs = db.openRecordset(table);
    // The lowercase "counter" still finds the index "Counter", and the same index name in both
    // tables does not clash.
    rs.setIndex(u"counter"_s);
    rs.seek(u"="_s, {7});
    EXPECT_EQ(rs.value(u"Name"_s).toString(), table);
    // The index keeps its stored spelling, with unique true and the last flag false.
    EXPECT_EQ(db.tableDef(table).index(u"Counter"_s), (IndexDef{u"Counter"_s, {u"Counter"_s}, true, false}));
  }
}

TEST_F(Tables, AddRenameAndDeleteFields) {
  TableDef ort = db.tableDef(u"Ort"_s);
  ort.appendField({u"Soundex"_s, FieldType::Text, 255});
  ort.appendField({u"Marker"_s, FieldType::Integer});
  ort.appendField({u"Druck"_s, FieldType::Boolean});
  ort.setAllowZeroLength(u"Soundex"_s, true);
  EXPECT_EQ(fieldNames(u"Ort"_s), (QStringList{u"Counter"_s, u"Name"_s, u"Soundex"_s, u"Marker"_s, u"Druck"_s}));
  // A lowercase lookup returns the stored spelling, and the last member is true because of
  // setAllowZeroLength above.
  EXPECT_EQ(ort.field(u"soundex"_s), (FieldDef{u"Soundex"_s, FieldType::Text, 255, true}));
  EXPECT_EQ(ort.field(u"Marker"_s).size, 2);

  // The empty Soundex is accepted only because zero length was allowed for it above.
  db.execute(u"INSERT INTO Ort (Counter, Name, Soundex) VALUES (1, 'Köln', '')"_s);
  // Marker holds Null, which renders as nothing after the separator.
  EXPECT_EQ(rows(db, u"SELECT Druck, Marker FROM Ort"_s), QStringList{u"False|"_s});  // a new Boolean reads false

  ort.renameField(u"Marker"_s, u"Merker"_s);
  ort.renameField(u"name"_s, u"NAME"_s);  // another letter case only
  ort.deleteField(u"Druck"_s);
  EXPECT_EQ(fieldNames(u"Ort"_s), (QStringList{u"Counter"_s, u"NAME"_s, u"Soundex"_s, u"Merker"_s}));
  // SQL still reaches the field as Name after the case-only rename, since field names match
  // without regard to case.
  EXPECT_EQ(rows(db, u"SELECT Name, Merker FROM Ort"_s), QStringList{u"Köln|"_s});

  // Counter is used by the Counter index; once that index is deleted, the same call succeeds.
  EXPECT_DAO_ERROR(ort.deleteField(u"Counter"_s), err::FieldInIndex);
  EXPECT_DAO_ERROR(ort.deleteField(u"Nosuch"_s), err::ItemNotFound);
  // The clash check ignores case: "soundex" collides with "Soundex".
  EXPECT_DAO_ERROR(ort.appendField({u"soundex"_s, FieldType::Long}), err::FieldDefinedTwice);
  EXPECT_DAO_ERROR(ort.appendField({u"Bad.Name"_s, FieldType::Long}), err::InvalidName);
  EXPECT_DAO_ERROR(ort.appendField({u"Odd"_s, static_cast<FieldType>(99)}), err::InvalidFieldType);
  // A Text size of 255 is accepted, as above, and 256 is refused.
  EXPECT_DAO_ERROR(ort.appendField({u"Long"_s, FieldType::Text, 256}), err::InvalidArgument);
  {
    // The recordset lives only in this block; while it is open, renaming fails, and the block
    // closes it before the index is deleted.
    Recordset open = db.openRecordset(u"Ort"_s);
    EXPECT_DAO_ERROR(ort.renameField(u"Merker"_s, u"M"_s), err::TableInUse);
  }
  ort.deleteIndex(u"Counter"_s);
  ort.deleteField(u"Counter"_s);  // no index uses it any more
  EXPECT_EQ(fieldNames(u"Ort"_s), (QStringList{u"NAME"_s, u"Soundex"_s, u"Merker"_s}));
}

TEST_F(Tables, NewTablesAndIndexes) {
  // The TableDef is detached until appendTableDef: fields and indexes can be added to it, but the
  // database does not list it yet.
  TableDef nav = db.createTableDef(u"Navigation"_s);
  nav.appendField({u"Counter"_s, FieldType::Integer});
  nav.appendField({u"Titel"_s, FieldType::Text, 255});
  // No unique flag is given, so the duplicate Counter 1 below is accepted.
  nav.appendIndex({u"Counter"_s, {u"Counter"_s}});
  EXPECT_FALSE(nav.isAppended());
  EXPECT_FALSE(db.hasTable(u"Navigation"_s));
  db.appendTableDef(nav);
  EXPECT_TRUE(nav.isAppended());
  EXPECT_TRUE(db.hasTable(u"navigation"_s));
  db.execute(u"INSERT INTO Navigation VALUES (1, 'a')"_s);
  db.execute(u"INSERT INTO Navigation VALUES (1, 'b')"_s);  // not unique

  // "ORT" clashes with "Ort" because table names ignore case.
  TableDef again = db.createTableDef(u"ORT"_s);
  again.appendField({u"X"_s, FieldType::Long});
  EXPECT_DAO_ERROR(db.appendTableDef(again), err::TableExists);
  EXPECT_DAO_ERROR(db.appendTableDef(db.createTableDef(u"Empty"_s)), err::NoFieldDefined);
  EXPECT_DAO_ERROR(nav.appendIndex({u"counter"_s, {u"Titel"_s}}), err::IndexExists);
  EXPECT_DAO_ERROR(nav.appendIndex({u"Other"_s, {u"Nosuch"_s}}), err::ItemNotFound);
  // Building a unique index over the two existing rows with Counter 1 fails.
  EXPECT_DAO_ERROR(nav.appendIndex({u"Unique"_s, {u"Counter"_s}, true}), err::DuplicateKey);

  db.renameTableDef(u"Notiz"_s, u"Referenz"_s);
  // The renamed table keeps Notiz's position; the appended Navigation comes last.
  EXPECT_EQ(db.tableNames(), (QStringList{u"Ort"_s, u"Referenz"_s, u"Navigation"_s}));
  EXPECT_TRUE(db.tableDef(u"Referenz"_s).hasIndex(u"Counter"_s));
  db.deleteTableDef(u"Navigation"_s);
  EXPECT_FALSE(db.hasTable(u"Navigation"_s));
  EXPECT_DAO_ERROR(db.tableDef(u"Navigation"_s), err::ItemNotFound);
}

TEST_F(Tables, OpenRecordsetsKeepToTheFieldRulesAsTheyChange) {
  // One table-type recordset and one SQL recordset are opened before the definition changes, and
  // each change must reach both at once.
  Recordset table = db.openRecordset(u"Ort"_s);
  Recordset dynaset = db.openRecordset(u"SELECT Counter, Name FROM Ort"_s);
  // Returns the update's error number and cancels a failed add, so the recordset leaves add mode
  // before the next call.
  auto add = [](Recordset& rs, const Value& counter, const QString& name) {
    rs.addNew();
    rs.setValue(u"Counter"_s, counter);
    rs.setValue(u"Name"_s, name);
    const int error = testing_support::errorNumberOf([&] { rs.update(); });
    if (error) rs.cancelUpdate();
    return error;
  };
  TableDef ort = db.tableDef(u"Ort"_s);
  ort.setAllowZeroLength(u"Name"_s, true);
  for (Recordset* rs : {&table, &dynaset}) EXPECT_TRUE(rs->field(u"Name"_s).allowZeroLength());
  EXPECT_EQ(add(table, 1, u""_s), 0);
  EXPECT_EQ(add(dynaset, 2, u""_s), 0);

  ort.setAllowZeroLength(u"Name"_s, false);
  for (Recordset* rs : {&table, &dynaset}) {
    EXPECT_FALSE(rs->field(u"Name"_s).allowZeroLength());
    EXPECT_EQ(add(*rs, 3, u""_s), err::ZeroLengthText);
  }

  // With a primary key on it, Counter becomes required, so a Null Counter fails even though the
  // stored rows 1 and 2 are not Null.
  ort.appendIndex({u"PrimaryKey"_s, {u"Counter"_s}, true, true});  // its field is now required
  for (Recordset* rs : {&table, &dynaset}) EXPECT_EQ(add(*rs, Value(), u"x"_s), err::NullInIndex);
  // Only the two successful adds remain; every failed add left no row.
  EXPECT_EQ(rows(db, u"SELECT Counter & '|' & Name FROM Ort ORDER BY Counter"_s), (QStringList{u"1|"_s, u"2|"_s}));
}

TEST_F(Tables, TheDescriptionsStayInTheFile) {
  // A Memo field that allows zero length and a two-field index must survive closing and reopening
  // the file.
  db.tableDef(u"Ort"_s).appendField({u"Memo"_s, FieldType::Memo, 0, true});
  db.tableDef(u"Ort"_s).appendIndex({u"Name"_s, {u"Name"_s, u"Counter"_s}, false, false});
  const QList<FieldDef> fields = db.tableDef(u"Ort"_s).fields();
  const QList<IndexDef> indexes = db.tableDef(u"Ort"_s).indexes();
  // The database is closed first, so the reopened connection reads the definitions from the file
  // rather than from memory.
  db.close();
  Database reopened = open(u"schema.mdb"_s);
  EXPECT_EQ(reopened.tableDef(u"Ort"_s).fields(), fields);
  EXPECT_EQ(reopened.tableDef(u"Ort"_s).indexes(), indexes);
  EXPECT_EQ(reopened.tableNames(), (QStringList{u"Ort"_s, u"Notiz"_s}));
}

}  // namespace
