// The failing write and the write count that the tests of the layers above use.
#include "platform/dao/write_hooks.h"
#include "tests/platform/dao/dao_test_support.h"

#include <sqlite3.h>

#include <functional>
#include <string_view>

using namespace Qt::StringLiterals;
using namespace dao;

namespace {

class WriteHooks : public dao_test::DaoTest {
 protected:
  void SetUp() override { db = fresh(u"host.KV5"_s); }

  // A database with three rows in T.
  Database fresh(const QString& name) {
    Database db = create(name);
    addTable(db, u"T"_s, {{u"Counter"_s, FieldType::Long}, {u"Name"_s, FieldType::Text, 20}},
             {{u"Counter"_s, {u"Counter"_s}, true, true}});
    for (int n = 1; n <= 3; ++n) db.execute(u"INSERT INTO T VALUES (?, 'a')"_s, {n});
    return db;
  }

  // What every kind of write can change: the rows of T and the tables.
  QStringList state() const {
    return rows(db, u"SELECT Counter, Name FROM T ORDER BY Counter"_s) + db.tableNames();
  }

  Database db;
};

Recordset rowOf(const Database& db, int counter) {
  Recordset rs = db.openRecordset(u"T"_s);
  rs.setIndex(u"Counter"_s);
  rs.seek(u"="_s, {counter});
  return rs;
}

// Each kind of write, acting on the row or name that n gives.
struct Write {
  const char* kind;
  std::function<void(Database&, int)> write;
};

const Write kWrites[] = {
    {"execute", [](Database& db, int n) { db.execute(u"UPDATE T SET Name = 'x' WHERE Counter = ?"_s, {n}); }},
    {"AddNew",
     [](Database& db, int n) {
       Recordset rs = db.openRecordset(u"T"_s);
       rs.addNew();
       rs.setValue(u"Counter"_s, 10 + n);
       rs.update();
     }},
    {"Edit",
     [](Database& db, int n) {
       Recordset rs = rowOf(db, n);
       rs.edit();
       rs.setValue(u"Name"_s, u"x"_s);
       rs.update();
     }},
    {"Delete", [](Database& db, int n) { rowOf(db, n).deleteRecord(); }},
    {"schema change",
     [](Database& db, int n) {
       TableDef t = db.createTableDef(u"S"_s + QString::number(n));
       t.appendField({u"Counter"_s, FieldType::Long});
       db.appendTableDef(t);
     }},
};

struct Failure {
  int sqliteCode;
  int error;
};

const Failure kFailures[] = {
    {SQLITE_FULL, err::DiskFull}, {SQLITE_IOERR, err::DiskError}, {SQLITE_BUSY, err::Locked},
    {SQLITE_CONSTRAINT, err::DuplicateKey}, {SQLITE_READONLY, err::ReadOnly},
};

TEST_F(WriteHooks, TheChosenWriteFailsWithItsCodeAndLeavesNothing) {
  int cases = 0;
  for (const Write& w : kWrites) {
    for (const Failure& f : kFailures) {
      SCOPED_TRACE(std::string(w.kind) + " code " + std::to_string(f.sqliteCode));
      db = fresh(u"case%1.KV5"_s.arg(++cases));
      write_hooks::failWrite(db, 2, f.sqliteCode);
      const QStringList before = state();
      w.write(db, 1);
      const QStringList afterFirst = state();
      EXPECT_NE(afterFirst, before);
      EXPECT_DAO_ERROR(w.write(db, 2), f.error);
      EXPECT_EQ(state(), afterFirst);
      w.write(db, 3);
      EXPECT_NE(state(), afterFirst);
    }
  }
}

TEST_F(WriteHooks, EveryWriteCountsOnceAndNothingElseDoes) {
  Database other = create(u"other.mdb"_s);
  addTable(other, u"T"_s, {{u"Counter"_s, FieldType::Long}});
  for (const Write& w : kWrites) {
    SCOPED_TRACE(w.kind);
    const quint64 before = write_hooks::writeCount(db);
    w.write(db, 2);
    EXPECT_EQ(write_hooks::writeCount(db), before + 1);
  }

  const quint64 before = write_hooks::writeCount(db);
  Recordset unchanged = rowOf(db, 3);
  unchanged.edit();
  unchanged.update();
  unchanged.close();
  Workspace workspace = engine().defaultWorkspace();
  workspace.beginTrans();
  workspace.commitTrans();
  workspace.beginTrans();
  workspace.rollback();
  other.execute(u"INSERT INTO T VALUES (1)"_s);
  EXPECT_EQ(write_hooks::writeCount(db), before);
  EXPECT_EQ(write_hooks::writeCount(other), 2u);  // its table and its row
}

// Row changes are reported by their table, each as it is made, only for the database
// observed and only until the observer is removed.
TEST_F(WriteHooks, RowChangesAreReportedByTheirTable) {
  Database other = fresh(u"other.KV5"_s);
  QStringList seen;
  write_hooks::observeRowChanges(db, [&](const QString& table) { seen << table; });
  for (const Write& w : kWrites) {
    if (std::string_view(w.kind) != "schema change") w.write(db, 2);
  }
  db.execute(u"UPDATE T SET Name = 'y'"_s);
  other.execute(u"DELETE FROM T"_s);
  EXPECT_EQ(seen, QStringList(7, u"T"_s));  // four single rows, then the three left
  write_hooks::observeRowChanges(db, {});
  db.execute(u"DELETE FROM T"_s);
  EXPECT_EQ(seen.size(), 7);
}

}  // namespace
