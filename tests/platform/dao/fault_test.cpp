// The engine under faults of the file system: limits on a file's size, damaged files, and
// writes that cannot complete.
#include "platform/dao/page_limit_for_tests.h"
#include "tests/platform/dao/dao_test_support.h"

#include <QDir>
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

TEST_F(Faults, AFileSizeLimitFailsTheWriteWithTheDiskError) {
  Database db = languages(u"limited.mdb"_s, 1);
  int error = 0;
  {
    const FileSizeLimit limit(256 * 1024);
    for (int i = 2; i < 10000 && error == 0; ++i)
      error = testing_support::errorNumberOf(
          [&] { db.execute(u"INSERT INTO Languages VALUES (?, ?)"_s, {i, QString(200, u'x')}); });
  }
  EXPECT_EQ(error, err::DiskError);
  EXPECT_GT(db.openRecordset(u"Languages"_s).recordCount(), 100);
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

}  // namespace
