// The end of a workspace's transaction when one of its databases fails: SQLite ending the
// transaction on one file ends it on every file; an error that leaves it standing leaves it on
// all; a commit or a rollback that fails on one file does not hold back the others.
#include "platform/dao/page_limit_for_tests.h"
#include "platform/dao/write_hooks.h"
#include "tests/platform/dao/dao_test_support.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;
using namespace dao;

namespace {

class Transaktionsende : public dao_test::DaoTest {
 protected:
  // "voll.KV5" under a size limit with little room left, and "frei.mdb" beside it.
  Transaktionsende() : voll(languages(u"voll.KV5"_s, 200)), frei(languages(u"frei.mdb"_s, 5)) {
    testing_hooks::setPageLimit(voll.name(), testing_hooks::pageCount(voll) + 3);
    vorher_voll = alle(voll);
    vorher_frei = alle(frei);
  }
  void TearDown() override {
    testing_hooks::setPageLimit(voll.name(), 0);
    DaoTest::TearDown();
  }

  static QStringList alle(const Database& db) { return rows(db, u"SELECT * FROM Languages ORDER BY Counter"_s); }
  // One row more in each database, at every level that is begun.
  void beginnen(int ebenen) {
    for (int ebene = 1; ebene <= ebenen; ++ebene) {
      ws.beginTrans();
      for (Database* db : {&voll, &frei})
        db->execute(u"INSERT INTO Languages VALUES (?, ?)"_s, {100000 + ebene, u"Ebene"_s});
    }
  }
  void erwarteVorherUndAusserhalb() {
    EXPECT_EQ(alle(voll), vorher_voll);
    EXPECT_EQ(alle(frei), vorher_frei);
    EXPECT_FALSE(write_hooks::connectionInTransaction(voll));
    EXPECT_FALSE(write_hooks::connectionInTransaction(frei));
  }
  // A new transaction writes and commits on both.
  void erwarteNeuerAnfangGeht() {
    ws.beginTrans();
    voll.execute(u"DELETE FROM Languages WHERE Counter = 1"_s);
    frei.execute(u"DELETE FROM Languages WHERE Counter = 1"_s);
    ws.commitTrans();
    EXPECT_EQ(alle(voll).size(), vorher_voll.size() - 1);
    EXPECT_EQ(alle(frei).size(), vorher_frei.size() - 1);
    EXPECT_EQ(ws.transactionDepth(), 0);
  }

  Workspace ws = engine().defaultWorkspace();
  Database voll, frei;
  QStringList vorher_voll, vorher_frei;
};

// Rows one at a time until the file is full: SQLite ends the transaction on that file.
int einzelnBisVoll(Database& db) {
  for (int i = 1000; i < 100000; ++i) {
    const int fehler = testing_support::errorNumberOf(
        [&] { db.execute(u"INSERT INTO Languages VALUES (?, ?)"_s, {i, QString(250, u'v')}); });
    if (fehler != 0) return fehler;
  }
  return 0;
}

TEST_F(Transaktionsende, AFullDiskThatEndsTheTransactionOnOneFileEndsItOnAll) {
  for (const int tiefe : {1, 2, 3}) {
    SCOPED_TRACE(tiefe);
    beginnen(tiefe);
    EXPECT_EQ(einzelnBisVoll(voll), err::DiskFull);
    EXPECT_TRUE(ws.transactionUndone());  // SQLite ended it, the layer did not choose to
    EXPECT_EQ(ws.transactionDepth(), 0);
    erwarteVorherUndAusserhalb();
    EXPECT_NO_THROW(ws.rollback());
    EXPECT_EQ(ws.transactionDepth(), 0);
    ws.beginTrans();
    ws.rollback();
    erwarteVorherUndAusserhalb();
  }
  erwarteNeuerAnfangGeht();
}

// Errors that SQLite undoes with their statement alone leave the transaction where it was, on
// both files, with the work before them; a rollback of every level then restores both.
TEST_F(Transaktionsende, AnErrorThatUndoesOnlyItsStatementLeavesTheTransactionOnBoth) {
  const struct {
    const char* fall;
    int tiefe;
    QString sql;
    int fehler;
  } faelle[] = {
      // many rows in one statement: SQLite undoes the statement on the full disk
      {"full disk, one statement of many rows", 1,
       u"INSERT INTO Languages SELECT Counter + 200000, Deutsch & Deutsch & Deutsch FROM Languages"_s, err::DiskFull},
      {"full disk at depth 2", 2,
       u"INSERT INTO Languages SELECT Counter + 200000, Deutsch & Deutsch & Deutsch FROM Languages"_s, err::DiskFull},
      {"a refused value", 1, u"INSERT INTO Languages VALUES (7, '"_s + QString(256, u'x') + u"')"_s, err::FieldTooSmall},
      {"a duplicate key at depth 3", 3, u"INSERT INTO Languages VALUES (1, 'eins')"_s, err::DuplicateKey},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    beginnen(f.tiefe);
    const QStringList mitten_voll = alle(voll), mitten_frei = alle(frei);
    EXPECT_DAO_ERROR(voll.execute(f.sql), f.fehler);
    EXPECT_FALSE(ws.transactionUndone());
    EXPECT_EQ(ws.transactionDepth(), f.tiefe);
    EXPECT_TRUE(write_hooks::connectionInTransaction(voll));
    EXPECT_TRUE(write_hooks::connectionInTransaction(frei));
    EXPECT_EQ(alle(voll), mitten_voll);
    EXPECT_EQ(alle(frei), mitten_frei);
    for (int ebene = 0; ebene < f.tiefe; ++ebene) ws.rollback();
    erwarteVorherUndAusserhalb();
  }
  erwarteNeuerAnfangGeht();
}

// No commit is atomic across files: a file committed before the failing one stays committed,
// the failing one and those after it stay inside their transaction until the rollback.
TEST_F(Transaktionsende, ACommitThatFailsOnOneFileLeavesItsPartForTheRollback) {
  for (Database* fehlschlag : {&voll, &frei}) {  // "voll" commits first
    SCOPED_TRACE(fehlschlag->name().toStdString());
    const bool voll_zuerst_committet = fehlschlag == &frei;
    const QStringList voll_vorher = alle(voll), frei_vorher = alle(frei);
    beginnen(1);
    write_hooks::failCommit(*fehlschlag, SQLITE_FULL);
    EXPECT_DAO_ERROR(ws.commitTrans(), err::DiskFull);
    EXPECT_EQ(ws.transactionDepth(), 1);
    EXPECT_EQ(write_hooks::connectionInTransaction(voll), !voll_zuerst_committet);
    EXPECT_TRUE(write_hooks::connectionInTransaction(frei));
    ws.rollback();
    EXPECT_EQ(alle(voll).size(), voll_vorher.size() + (voll_zuerst_committet ? 1 : 0));
    EXPECT_EQ(alle(frei), frei_vorher);
    EXPECT_FALSE(write_hooks::connectionInTransaction(voll));
    EXPECT_FALSE(write_hooks::connectionInTransaction(frei));
    EXPECT_EQ(ws.transactionDepth(), 0);
  }
}

TEST_F(Transaktionsende, ARollbackThatFailsOnOneFileStillRollsBackTheOthers) {
  const struct {
    const char* fall;
    int voll_code, frei_code;  // the rollback's failure on each file (0: none)
    int fehler;                // the error raised: the first met
  } faelle[] = {
      {"on the full file", SQLITE_IOERR, 0, err::DiskError},
      {"on the other file", 0, SQLITE_IOERR, err::DiskError},
      {"on both", SQLITE_FULL, SQLITE_IOERR, err::DiskFull},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    beginnen(1);
    if (f.voll_code) write_hooks::failRollback(voll, f.voll_code);
    if (f.frei_code) write_hooks::failRollback(frei, f.frei_code);
    EXPECT_DAO_ERROR(ws.rollback(), f.fehler);
    EXPECT_EQ(ws.transactionDepth(), 0);
    // the outermost part of a failing file is ended too, so nothing nests inside it later
    erwarteVorherUndAusserhalb();
  }
  erwarteNeuerAnfangGeht();
}

// The limit holds for the file by its name: on a connection opened to it later as well.
TEST_F(Transaktionsende, ASizeLimitByNameHoldsOverReopenings) {
  const QString name = voll.name();
  voll.close();
  voll = ws.openDatabase(name);
  EXPECT_EQ(einzelnBisVoll(voll), err::DiskFull);
  testing_hooks::setPageLimit(name, 0);
  EXPECT_EQ(testing_support::errorNumberOf([&] { voll.execute(u"INSERT INTO Languages VALUES (99999, 'frei')"_s); }), 0);
}

}  // namespace
