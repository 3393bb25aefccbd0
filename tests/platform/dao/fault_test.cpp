// The engine under faults of the file system: limits on a file's size, damaged files, and
// writes that cannot complete.
#include "platform/dao/page_limit_for_tests.h"
#include "platform/dao/write_hooks.h"
#include "tests/platform/dao/dao_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>
#include <sys/resource.h>

using namespace Qt::StringLiterals;
using namespace dao;

namespace {

class Faults : public dao_test::DaoTest {
 protected:
  void TearDown() override {
    dao::testing_hooks::setPageLimit(0);
    DaoTest::TearDown();
  }
  QStringList files() const { return QDir(tree.path()).entryList(QDir::Files | QDir::Hidden); }
};

// Lowers the process's file-size limit while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
};

// Inserts rows of 200 letters from `first` on until one fails, and gives the number of the
// error (0 when `last` was reached).
int insertUntilAnError(Database& db, int first, int last) {
  int error = 0;
  for (int i = first; i <= last && error == 0; ++i)
    error = testing_support::errorNumberOf(
        [&] { db.execute(u"INSERT INTO Languages VALUES (?, ?)"_s, {i, QString(200, u'x')}); });
  return error;
}

// Most of the file is written in one transaction; only the last rows up to the limit are
// statements of their own, each written through to the disk.
TEST_F(Faults, AFileSizeLimitFailsTheWriteWithTheDiskError) {
  Database db = languages(u"limited.mdb"_s, 1);
  constexpr int kVorher = 1000;
  Workspace ws = engine().defaultWorkspace();
  ws.beginTrans();
  ASSERT_EQ(insertUntilAnError(db, 2, kVorher), 0);
  ws.commitTrans();
  int error = 0;
  {
    const FileSizeLimit limit(QFileInfo(tree.file(u"limited.mdb"_s)).size() + 8 * 1024);
    error = insertUntilAnError(db, kVorher + 1, 100000);
  }
  EXPECT_EQ(error, err::DiskError);
  EXPECT_GT(db.openRecordset(u"Languages"_s).recordCount(), kVorher);
}

TEST_F(Faults, ADamagedPageMetWhileReadingNamesTheFile) {
  languages(u"damaged.mdb"_s, 2000).close();
  damage(u"damaged.mdb"_s);
  Database db = open(u"damaged.mdb"_s);
  try {
    for (Recordset rs = db.openRecordset(u"Languages"_s); !rs.eof(); rs.moveNext()) rs.value(1);
    ADD_FAILURE() << "the damage went unnoticed";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::CannotOpenDatabase);
    EXPECT_TRUE(e.description().contains(u"damaged.mdb'"_s)) << e.what();
  }
}

TEST_F(Faults, ACreateOnAFullDiskLeavesNoFile) {
  for (const char16_t* name : {u"side.mdb", u"family.KV5"}) {
    testing_hooks::setPageLimit(1);
    EXPECT_DAO_ERROR(create(QString::fromUtf16(name)), err::DiskFull);
    EXPECT_EQ(files().filter(QString::fromUtf16(name)), QStringList());  // nor a journal, log or part-built file
    testing_hooks::setPageLimit(0);
    create(QString::fromUtf16(name)).close();
    EXPECT_EQ(open(QString::fromUtf16(name)).tableNames(), QStringList());
  }
}

// SQLite undoes the whole transaction when a row does not fit on a full disk: the statement
// raises the disk error, the transaction is gone on every database of the workspace, and
// nothing afterwards pretends it could still be committed.
TEST_F(Faults, ATransactionThatSQLiteUndidOnAFullDiskIsGone) {
  for (const char16_t* name : {u"full.mdb", u"full.KV5"}) {
    SCOPED_TRACE(QString::fromUtf16(name).toStdString());
    Database other = languages(u"other.mdb"_s, 3);
    Database seen = languages(u"seen.mdb"_s, 0);
    languages(QString::fromUtf16(name), 5).close();
    testing_hooks::setPageLimit(12);
    Database db = open(QString::fromUtf16(name));
    testing_hooks::setPageLimit(0);
    Recordset standing = db.openRecordset(u"Languages"_s);
    standing.moveNext();
    standing.moveNext();
    Workspace ws = engine().defaultWorkspace();

    ws.beginTrans();
    ws.beginTrans();
    other.execute(u"DELETE FROM Languages"_s);
    EXPECT_EQ(insertUntilAnError(db, 6, 100000), err::DiskFull);
    EXPECT_EQ(ws.transactionDepth(), 0);
    EXPECT_TRUE(ws.transactionUndone());
    EXPECT_EQ(rows(db, u"SELECT Count(*) FROM Languages"_s), QStringList{u"5"_s});
    EXPECT_EQ(rows(other, u"SELECT Count(*) FROM Languages"_s), QStringList{u"3"_s});
    EXPECT_EQ(standing.value(0).toInt(), 3);
    EXPECT_EQ(standing.recordCount(), 5);

    EXPECT_DAO_ERROR(ws.commitTrans(), err::TransactionUndone);
    EXPECT_NO_THROW(ws.rollback());
    EXPECT_NO_THROW(ws.rollback());
    EXPECT_DAO_ERROR(ws.commitTrans(), err::TransactionUndone);

    // The next transaction is a transaction again, on every database.
    ws.beginTrans();
    EXPECT_FALSE(ws.transactionUndone());
    seen.execute(u"INSERT INTO Languages VALUES (1, 'eins')"_s);
    db.execute(u"DELETE FROM Languages WHERE Counter = 1"_s);
    ws.commitTrans();
    EXPECT_DAO_ERROR(ws.commitTrans(), err::CommitWithoutBegin);
    EXPECT_EQ(rows(seen, u"SELECT Count(*) FROM Languages"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(db, u"SELECT Count(*) FROM Languages"_s), QStringList{u"4"_s});
    ws.close();
    for (const QString& f : files()) QFile::remove(tree.file(f));
  }
}

// An I/O error (here a write past the process's file-size limit) that a statement meets
// when the transaction's pages no longer fit in memory ends the transaction too.
TEST_F(Faults, ATransactionThatSQLiteUndidOnAnIOErrorIsGone) {
  Database db = languages(u"limited.mdb"_s, 1);
  Workspace ws = engine().defaultWorkspace();
  int error = 0;
  {
    const FileSizeLimit limit(256 * 1024);
    ws.beginTrans();
    error = insertUntilAnError(db, 2, 50000);
  }
  EXPECT_EQ(error, err::DiskError);
  EXPECT_EQ(ws.transactionDepth(), 0);
  EXPECT_TRUE(ws.transactionUndone());
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM Languages"_s), QStringList{u"1"_s});
  EXPECT_DAO_ERROR(ws.commitTrans(), err::TransactionUndone);
  EXPECT_NO_THROW(ws.rollback());
}

// Most failing statements leave the transaction standing: a duplicate key, and a full disk
// where SQLite undid only the statement. The work before them commits.
TEST_F(Faults, AStatementThatFailsInsideATransactionLeavesItStanding) {
  Database db = languages(u"standing.mdb"_s, 2);
  Workspace ws = engine().defaultWorkspace();
  ws.beginTrans();
  db.execute(u"INSERT INTO Languages VALUES (3, 'drei')"_s);
  EXPECT_DAO_ERROR(db.execute(u"INSERT INTO Languages VALUES (1, 'doppelt')"_s), err::DuplicateKey);
  write_hooks::failWrite(db, 1, SQLITE_FULL);
  EXPECT_DAO_ERROR(db.execute(u"INSERT INTO Languages VALUES (4, 'vier')"_s), err::DiskFull);
  EXPECT_EQ(ws.transactionDepth(), 1);
  EXPECT_FALSE(ws.transactionUndone());
  ws.commitTrans();
  EXPECT_EQ(rows(db, u"SELECT Counter FROM Languages ORDER BY Counter"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
  EXPECT_DAO_ERROR(ws.rollback(), err::CommitWithoutBegin);
}

// A commit that fails on an I/O error is undone by SQLite, although SQLite's connection still
// reports the transaction as open: a second commit would keep nothing, so there is none.
TEST_F(Faults, ACommitThatFailsOnAnIOErrorUndoesTheTransaction) {
  Database db = languages(u"limited.mdb"_s, 1);
  Workspace ws = engine().defaultWorkspace();
  ws.beginTrans();
  EXPECT_EQ(insertUntilAnError(db, 2, 2000), 0);
  {
    const FileSizeLimit limit(256 * 1024);
    EXPECT_DAO_ERROR(ws.commitTrans(), err::DiskError);
  }
  EXPECT_EQ(ws.transactionDepth(), 0);
  EXPECT_TRUE(ws.transactionUndone());
  EXPECT_DAO_ERROR(ws.commitTrans(), err::TransactionUndone);
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM Languages"_s), QStringList{u"1"_s});
  db.execute(u"INSERT INTO Languages VALUES (2, 'zwei')"_s);  // no savepoint of the old one is left
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM Languages"_s), QStringList{u"2"_s});
}

}  // namespace
