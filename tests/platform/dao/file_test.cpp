// Database files: where they open read-only, their logs, compaction, the integrity check,
// copies and files held elsewhere.
#include "platform/dao/replace_database.h"
#include "tests/platform/dao/dao_test_support.h"
#include "tests/support/unprivileged.h"

#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace dao;

namespace {

// Checks for a name in the temporary tree, mostly for the -wal, -shm and -journal files that
// SQLite may leave beside a database.
class Files : public dao_test::DaoTest {
 protected:
  bool exists(const QString& name) const { return QFileInfo::exists(tree.file(name)); }
};

// The check that runs in the unprivileged child: open the table, read it, leave no log.
int readLanguageTableAsIs(const QString& path) {
  // Each failed step returns its own code so the parent can tell them apart: 10 not read-only, 11
  // row 2 not found or wrong, 12 a side file created, 14 a write not refused with ReadOnly, 13 any
  // engine error; 0 when all pass.
  try {
    Database db = engine().defaultWorkspace().openDatabase(path);
    if (!db.isReadOnly()) return 10;
    Recordset rs = db.openRecordset(u"Languages"_s);
    rs.setIndex(u"Counter"_s);
    rs.seek(u"="_s, {u"2"_s});
    if (rs.noMatch() || !rs.value(u"Deutsch"_s).toString().startsWith(u"Text Nummer 2"_s)) return 11;
    // The folder is 0555 in the child, so the open must work without creating any of SQLite's side
    // files.
    if (QFileInfo::exists(path + u"-wal"_s) || QFileInfo::exists(path + u"-shm"_s) || QFileInfo::exists(path + u"-journal"_s)) return 12;
    if (testing_support::errorNumberOf([&] { db.execute(u"DELETE FROM Languages"_s); }) != err::ReadOnly) return 14;
    db.close();
  } catch (const Error&) {
    return 13;
  }
  return 0;
}

// The file is built while the folder can still be written; the folder is then made 0555 and set
// back to 0755 at the end.
TEST_F(Files, ALanguageTableOpensFromAFolderItCannotWrite) {
  const QString folder = tree.mkdir(u"program"_s);
  languages(u"program/language.mdb"_s, 3).close();
  ::chmod(QFile::encodeName(tree.path()).constData(), 0755);
  ::chmod(QFile::encodeName(folder).constData(), 0555);
  const QString path = tree.file(u"program/language.mdb"_s);

  std::string skipped;
  // An empty status means the child could not be run, with the reason in skipped; the test is then
  // skipped, not failed.
  const auto status = testing_support::runUnprivileged([&] { return readLanguageTableAsIs(path); }, path, &skipped);
  if (!status) GTEST_SKIP() << skipped;
  EXPECT_EQ(*status, 0);
  // Checked again from the parent once the child has ended.
  EXPECT_FALSE(exists(u"program/language.mdb-wal"_s));
  EXPECT_FALSE(exists(u"program/language.mdb-shm"_s));
  ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// The check that runs in the unprivileged child: a host database of its own, opened while its
// file cannot be written and again once it can; the second open writes.
int writeAfterAReadOnlyOpen(const QString& path) {
  // Codes 20 and 23 are the mode changes, 21 an open of the 0444 file that was not read-only, 22
  // the row not read, 24 the later open still read-only, 25 the insert failing and 26 any engine
  // error.
  const QByteArray file = QFile::encodeName(path);
  try {
    {
      // The inner block ends this database before the file's mode changes, so the next open is a
      // fresh one.
      Database db = engine().defaultWorkspace().createDatabase(path);
      TableDef t = db.createTableDef(u"Languages"_s);
      t.appendField({u"Counter"_s, FieldType::Long});
      t.appendField({u"Deutsch"_s, FieldType::Text, 50});
      db.appendTableDef(t);
      db.execute(u"INSERT INTO Languages VALUES (1, 'eins')"_s);
    }
    // 0444 takes write permission from everyone, so the next open must come back read-only.
    if (::chmod(file.constData(), 0444) != 0) return 20;
    {
      Database db = engine().defaultWorkspace().openDatabase(path);
      if (!db.isReadOnly()) return 21;
      if (db.openRecordset(u"Languages"_s).recordCount() != 1) return 22;
    }
    // With write permission back, nothing the read-only open left behind may keep this open
    // read-only or make the insert fail.
    if (::chmod(file.constData(), 0644) != 0) return 23;
    Database db = engine().defaultWorkspace().openDatabase(path);
    if (db.isReadOnly()) return 24;
    if (testing_support::errorNumberOf([&] { db.execute(u"INSERT INTO Languages VALUES (2, 'zwei')"_s); }) != 0) return 25;
  } catch (const Error&) {
    return 26;
  }
  return 0;
}

// The data folder is 0777 so the unprivileged child can create the file there and change its mode
// itself.
TEST_F(Files, AReadOnlyOpenOfAHostDatabaseLeavesNothingThatBlocksALaterWrite) {
  const QString folder = tree.mkdir(u"data"_s);
  ::chmod(QFile::encodeName(tree.path()).constData(), 0755);
  ::chmod(QFile::encodeName(folder).constData(), 0777);
  const QString path = tree.file(u"data/family.KV5"_s);

  std::string skipped;
  const auto status = testing_support::runUnprivileged([&] { return writeAfterAReadOnlyOpen(path); }, folder, &skipped);
  if (!status) GTEST_SKIP() << skipped;
  EXPECT_EQ(*status, 0);
}

// The .KV5 file keeps a -wal while open and the .mdb does not; the third argument of openDatabase
// asks for read-only, as isReadOnly confirms.
TEST_F(Files, OnlyHostDatabasesKeepAWriteAheadLog) {
  Database host = languages(u"family.KV5"_s, 2);
  Database other = languages(u"side.mdb"_s, 2);
  EXPECT_TRUE(exists(u"family.KV5-wal"_s));
  EXPECT_FALSE(exists(u"side.mdb-wal"_s));
  host.close();
  EXPECT_FALSE(exists(u"family.KV5-wal"_s));  // the log is folded in when the last user closes
  Database ro = engine().defaultWorkspace().openDatabase(tree.file(u"family.KV5"_s), false, true);
  EXPECT_TRUE(ro.isReadOnly());
  EXPECT_EQ(ro.openRecordset(u"Languages"_s).recordCount(), 2);
}

// The new table and row 3 are still only in the writer's log, whose size is checked above zero, so
// the reader must read through the log.
TEST_F(Files, AReadOnlyOpenSeesWhatAWriterHasInTheLog) {
  Database writer = languages(u"live.KV5"_s, 2);
  addTable(writer, u"Neu"_s, {{u"Counter"_s, FieldType::Long}});
  writer.execute(u"INSERT INTO Languages VALUES (3, 'drei')"_s);
  ASSERT_GT(QFileInfo(tree.file(u"live.KV5-wal"_s)).size(), 0);

  Database reader = engine().defaultWorkspace().openDatabase(tree.file(u"live.KV5"_s), false, true);
  EXPECT_TRUE(reader.isReadOnly());
  EXPECT_TRUE(reader.hasTable(u"Neu"_s));
  EXPECT_EQ(reader.openRecordset(u"Languages"_s).recordCount(), 3);
  // Written after the reader opened, so the reader must pick it up at its next query.
  writer.execute(u"INSERT INTO Languages VALUES (4, 'vier')"_s);
  EXPECT_EQ(rows(reader, u"SELECT Deutsch FROM Languages WHERE Counter = 4"_s), QStringList{u"vier"_s});
}

// A raw connection deletes a row while rs stands on row 1; the layer's own transaction must still
// begin and commit.
TEST_F(Files, AnotherConnectionsWriteDoesNotBlockAnOpenRecordset) {
  Database db = languages(u"shared.KV5"_s, 3);
  Recordset rs = db.openRecordset(u"Languages"_s);  // stands on its first row
  sqlite3* other = nullptr;
  // Opened with sqlite3_open on the same file, outside the layer, as another program would open
  // it.
  ASSERT_EQ(sqlite3_open(QFile::encodeName(tree.file(u"shared.KV5"_s)).constData(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "DELETE FROM Languages WHERE Counter = 3", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  engine().defaultWorkspace().beginTrans();
  db.execute(u"INSERT INTO Languages VALUES (4, 'vier')"_s);
  engine().defaultWorkspace().commitTrans();
  // 3 is the three rows written by languages, less Counter 3, plus Counter 4; rs keeps its place
  // on Counter 1.
  EXPECT_EQ(rs.recordCount(), 3);
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 1);
}

// Lets the event loop wait once, as it does between two things the user does.
void waitForEvents() {
  QEventLoop loop;
  QTimer::singleShot(20, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs SQL on a connection of its own, outside the layer, and returns SQLite's result code for the
// caller to compare.
int rawExec(const QString& path, const char* sql) {
  sqlite3* other = nullptr;
  sqlite3_open(QFile::encodeName(path).constData(), &other);
  const int rc = sqlite3_exec(other, sql, nullptr, nullptr, nullptr);
  sqlite3_close(other);
  return rc;
}

// Run once for a file without a log (.mdb) and once for one with a log (.KV5).
TEST_F(Files, OpenRecordsetsLetOtherProgramsWriteOnceTheEventLoopWaits) {
  for (const QString& name : {u"side.mdb"_s, u"family.KV5"_s}) {
    SCOPED_TRACE(name.toStdString());
    Database db = languages(name, 3);
    Recordset rs = db.openRecordset(u"Languages"_s);  // stands on its first row
    rs.setIndex(u"Counter"_s);
    rs.moveFirst();
    rs.moveNext();
    Recordset dynaset = db.openRecordset(u"SELECT Deutsch FROM Languages ORDER BY Counter"_s);
    // The raw write comes only after this wait, while rs and dynaset are both still open.
    waitForEvents();
    EXPECT_EQ(rawExec(tree.file(name), "INSERT INTO Languages VALUES (4, 'vier')"), SQLITE_OK);
    // rs stays on Counter 2, where moveFirst and moveNext left it; two more moves pass 3 and reach
    // row 4 from the other program, so the table recordset sees new rows and counts 4.
    EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 2);
    rs.moveNext();
    rs.moveNext();
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.value(u"Deutsch"_s).toString(), u"vier"_s);
    EXPECT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(dynaset.recordCount(), 3);  // a dynaset keeps the rows it had
  }
}

// After releaseReadLocks another program deletes Counter 3; rs still stands on 2, its next move
// reaches the end, and the count is 2.
TEST_F(Files, ReleasingReadLocksByHandKeepsTheRecordsetsPlace) {
  Database db = languages(u"side.mdb"_s, 3);
  Recordset rs = db.openRecordset(u"Languages"_s);
  rs.setIndex(u"Counter"_s);
  rs.seek(u"="_s, {2});
  engine().releaseReadLocks();
  EXPECT_EQ(rawExec(tree.file(u"side.mdb"_s), "DELETE FROM Languages WHERE Counter = 3"), SQLITE_OK);
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 2);
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(rs.recordCount(), 2);
}

// The compacted copy must be smaller than three quarters of the source's size and hold the same
// rows, fields and indexes, and it must still do so after a repair.
TEST_F(Files, CompactionWritesASmallerEqualFile) {
  Database db = languages(u"big.mdb"_s, 4000);
  db.tableDef(u"Languages"_s).appendIndex({u"Text"_s, {u"Deutsch"_s}});
  // Deleting the even Counters leaves 2000 of the 4000 rows and frees room that the compacted copy
  // need not hold.
  db.execute(u"DELETE FROM Languages WHERE Counter MOD 2 = 0"_s);
  const QList<FieldDef> fields = db.tableDef(u"Languages"_s).fields();
  const QList<IndexDef> indexes = db.tableDef(u"Languages"_s).indexes();
  const QStringList before = rows(db, u"SELECT * FROM Languages ORDER BY Counter"_s);
  db.close();

  engine().compactDatabase(tree.file(u"big.mdb"_s), tree.file(u"small.mdb"_s));
  EXPECT_LT(QFileInfo(tree.file(u"small.mdb"_s)).size(), QFileInfo(tree.file(u"big.mdb"_s)).size() * 3 / 4);
  engine().repairDatabase(tree.file(u"small.mdb"_s));
  Database small = open(u"small.mdb"_s);
  EXPECT_EQ(rows(small, u"SELECT * FROM Languages ORDER BY Counter"_s), before);
  EXPECT_EQ(small.tableDef(u"Languages"_s).fields(), fields);
  EXPECT_EQ(small.tableDef(u"Languages"_s).indexes(), indexes);
  small.close();

  // small.mdb is left from the first compaction, so the second one is refused rather than writing
  // over it.
  EXPECT_DAO_ERROR(engine().compactDatabase(tree.file(u"big.mdb"_s), tree.file(u"small.mdb"_s)), err::DatabaseExists);
  EXPECT_DAO_ERROR(engine().compactDatabase(tree.file(u"none.mdb"_s), tree.file(u"x.mdb"_s)), err::FileNotFound);
  Database again = open(u"big.mdb"_s);
  // With big.mdb open again, both compaction and repair are refused, and the refused compaction
  // leaves no x.mdb.
  EXPECT_DAO_ERROR(engine().compactDatabase(tree.file(u"big.mdb"_s), tree.file(u"x.mdb"_s)), err::FileInUse);
  EXPECT_DAO_ERROR(engine().repairDatabase(tree.file(u"big.mdb"_s)), err::FileInUse);
  EXPECT_FALSE(exists(u"x.mdb"_s));
}

// Row 99 is only in the live file's log when the copy is made, so the copy must carry what the log
// holds: 10 rows plus row 99 make 11.
TEST_F(Files, ACopyHoldsWhatTheLogHolds) {
  Database writer = languages(u"live.KV5"_s, 10);
  writer.execute(u"INSERT INTO Languages VALUES (99, 'nur im Log')"_s);
  ASSERT_GT(QFileInfo(tree.file(u"live.KV5-wal"_s)).size(), 0);

  // A file already at the target does not stop the copy; the copy takes its place.
  tree.write(u"copy.KV5"_s, "an older file in the way");
  engine().copyDatabase(tree.file(u"live.KV5"_s), tree.file(u"copy.KV5"_s));
  writer.close();
  Database copy = open(u"copy.KV5"_s);
  EXPECT_EQ(rows(copy, u"SELECT Deutsch FROM Languages WHERE Counter = 99"_s), QStringList{u"nur im Log"_s});
  EXPECT_EQ(copy.openRecordset(u"Languages"_s).recordCount(), 11);
  // copy.KV5 is open now, so copying onto it is refused.
  EXPECT_DAO_ERROR(engine().copyDatabase(tree.file(u"live.KV5"_s), tree.file(u"copy.KV5"_s)), err::FileInUse);
  EXPECT_DAO_ERROR(engine().copyDatabase(tree.file(u"none.KV5"_s), tree.file(u"c.KV5"_s)), err::FileNotFound);
  EXPECT_DAO_ERROR(engine().copyDatabase(tree.file(u"live.KV5"_s), tree.file(u"no/folder/c.KV5"_s)), err::InvalidPath);
  // After the successful copy and the refused ones, no file named like copy-… is left in the
  // folder.
  EXPECT_EQ(QDir(tree.path()).entryList({u"*copy-*"_s}), QStringList());
}

// Repair and compaction of a damaged file both fail with CannotOpenDatabase naming the path; text
// gives UnrecognizedFormat, a missing file FileNotFound, a missing folder InvalidPath, and create
// over any existing file DatabaseExists.
TEST_F(Files, DamagedAndForeignFiles) {
  languages(u"damaged.mdb"_s, 2000).close();
  damage(u"damaged.mdb"_s);
  try {
    engine().repairDatabase(tree.file(u"damaged.mdb"_s));
    ADD_FAILURE() << "the damage went unnoticed";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::CannotOpenDatabase);
    EXPECT_TRUE(e.description().contains(tree.file(u"damaged.mdb"_s)));
  }
  EXPECT_DAO_ERROR(engine().compactDatabase(tree.file(u"damaged.mdb"_s), tree.file(u"out.mdb"_s)), err::CannotOpenDatabase);

  tree.write(u"text.mdb"_s, "this is no database");
  EXPECT_DAO_ERROR(open(u"text.mdb"_s), err::UnrecognizedFormat);
  EXPECT_DAO_ERROR(open(u"missing.mdb"_s), err::FileNotFound);
  EXPECT_DAO_ERROR(open(u"no/folder/missing.mdb"_s), err::InvalidPath);
  EXPECT_DAO_ERROR(create(u"text.mdb"_s), err::DatabaseExists);
}

// A checked copy takes a file's place whole: a damaged one or one held open leaves the file as
// it is.
TEST_F(Files, ADatabasePutInThePlaceOfAnother) {
  // live.KV5 with 10 rows is replaced by new.db with 20; afterwards new.db is gone and live.KV5
  // counts 20.
  languages(u"live.KV5"_s, 10).close();
  languages(u"new.db"_s, 20).close();
  replaceDatabase(tree.file(u"new.db"_s), tree.file(u"live.KV5"_s));
  EXPECT_FALSE(exists(u"new.db"_s));
  Database live = open(u"live.KV5"_s);
  EXPECT_EQ(live.openRecordset(u"Languages"_s).recordCount(), 20);

  languages(u"other.db"_s, 5).close();
  // live.KV5 is held open by live, so the replacement is refused and other.db is not used.
  EXPECT_DAO_ERROR(replaceDatabase(tree.file(u"other.db"_s), tree.file(u"live.KV5"_s)), err::FileInUse);
  live.close();
  languages(u"damaged.db"_s, 2000).close();
  damage(u"damaged.db"_s);
  const QByteArray before = tree.read(u"live.KV5"_s);
  // The damaged source fails its check before anything moves: the target keeps its bytes and the
  // source stays where it was.
  EXPECT_DAO_ERROR(replaceDatabase(tree.file(u"damaged.db"_s), tree.file(u"live.KV5"_s)), err::CannotOpenDatabase);
  EXPECT_EQ(tree.read(u"live.KV5"_s), before);
  EXPECT_TRUE(exists(u"damaged.db"_s));
}

// A stored field description the layer does not know refuses the open with 3343, naming the
// file and the field, before anything is written.
TEST_F(Files, AFieldOfAnUnknownStoredTypeRefusesTheOpen) {
  // Two broken type numbers and two broken sizes, each written straight into the layer's stored
  // description of the Deutsch field.
  for (const char* sql : {"UPDATE _dao_fields SET type = 99 WHERE name = 'Deutsch'",
                          "UPDATE _dao_fields SET type = -1 WHERE name = 'Deutsch'",
                          "UPDATE _dao_fields SET size = -3 WHERE name = 'Deutsch'",
                          "UPDATE _dao_fields SET size = 300 WHERE name = 'Deutsch'"}) {
    SCOPED_TRACE(sql);
    // Built afresh on each pass, since each pass breaks the stored description in a different way.
    languages(u"typed.mdb"_s, 2).close();
    sqlite3* c = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(tree.file(u"typed.mdb"_s)).constData(), &c), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(c, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    // Exactly one changed row shows the update reached the Deutsch description.
    ASSERT_EQ(sqlite3_changes(c), 1);
    sqlite3_close(c);
    // The bytes before the open, so that the refused open can be shown to have written nothing.
    const QByteArray before = tree.read(u"typed.mdb"_s);
    try {
      open(u"typed.mdb"_s);
      ADD_FAILURE() << "opened";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), err::UnrecognizedFormat);
      EXPECT_TRUE(e.description().contains(tree.file(u"typed.mdb"_s))) << e.description().toStdString();
      EXPECT_TRUE(e.description().contains(u"Languages.Deutsch"_s)) << e.description().toStdString();
    }
    EXPECT_EQ(tree.read(u"typed.mdb"_s), before);
    // Removed so the next pass can create the file again, since creating over an existing file is
    // refused.
    QFile::remove(tree.file(u"typed.mdb"_s));
  }
}

// An exclusive open by this layer (second argument true) makes a further open fail with FileInUse
// naming the file; once it closes, the file opens again.
TEST_F(Files, AFileHeldExclusivelyRaises3356AtTheOpen) {
  languages(u"held.KV5"_s, 1).close();
  Database held = engine().defaultWorkspace().openDatabase(tree.file(u"held.KV5"_s), true);
  EXPECT_TRUE(held.isExclusive());
  try {
    open(u"held.KV5"_s);
    ADD_FAILURE() << "opened a file held exclusively";
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), err::FileInUse);
    EXPECT_TRUE(e.description().contains(u"held.KV5"_s));
  }
  held.close();
  open(u"held.KV5"_s).close();

  // Another program's exclusive lock, outside this layer.
  languages(u"other.mdb"_s, 1).close();
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(QFile::encodeName(tree.file(u"other.mdb"_s)).constData(), &raw), SQLITE_OK);
  // BEGIN EXCLUSIVE takes the write lock at once, and locking_mode EXCLUSIVE keeps it past the
  // transaction's end.
  ASSERT_EQ(sqlite3_exec(raw, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_DAO_ERROR(open(u"other.mdb"_s), err::FileInUse);
  // In exclusive locking mode the lock outlives COMMIT; closing raw is what frees the file for the
  // open that follows.
  sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(raw);
  open(u"other.mdb"_s).close();
}

}  // namespace
