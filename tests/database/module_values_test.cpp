// The module's small routines and the close of open databases.
#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "platform/system/error.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/support/qt_printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// Checks three routines of the database module: the new GUID's text form and that two calls
// differ, the date built from day, month and year parts, and the close of open databases by a path
// filter. The date cases show how missing and overflowing parts are settled, and that a negative
// year raises instead. The Schliessen fixture copies and opens a sample host database before each
// test, so there is something to close. Its offen() lists the names of the databases still open in
// the default workspace.
TEST(NeueGuid, RegistryFormAndNewEachTime) {
  const QRegularExpression form(u"^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"_s);
  const QString erste = db::neue_GUID();
  const QString zweite = db::neue_GUID();
  EXPECT_TRUE(form.match(erste).hasMatch()) << erste.toStdString();
  EXPECT_EQ(erste.size(), 38);
  // Worked positions: "{" is at 0 and eight hex digits fill 1 to 8, so the hyphens fall at 9, 14,
  // 19 and 24, and the closing brace at 37 gives 38 characters.
  for (int stelle : {9, 14, 19, 24}) EXPECT_EQ(erste[stelle], u'-');
  EXPECT_NE(erste, zweite);
}

TEST(DatumAusTeilen, MissingPartsAndPartsBeyondTheirRange) {
  // A zero day or month becomes 1, and all zeros give 4000-01-01. Parts beyond their range roll
  // forward: 31 February 1850 is 3 March, because 1850 has 28 February days, and month 13 is
  // January of the next year. Years 50 and 29 show the two-digit split: 1950 and 2029.
  const struct {
    quint8 tag, monat;
    qint16 jahr;
    QDate datum;
  } faelle[] = {
      {0, 0, 0, QDate(4000, 1, 1)},
      {15, 0, 1850, QDate(1850, 1, 15)},
      {0, 7, 1850, QDate(1850, 7, 1)},
      {31, 2, 1850, QDate(1850, 3, 3)},
      {1, 13, 1850, QDate(1851, 1, 1)},
      {32, 1, 1850, QDate(1850, 2, 1)},
      {1, 1, 50, QDate(1950, 1, 1)},
      {1, 1, 29, QDate(2029, 1, 1)},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(db::Datum_aus_Teilen(f.tag, f.monat, f.jahr), f.datum) << int(f.tag) << "." << int(f.monat) << "." << f.jahr;
  // A negative year is not rolled like the other parts but raised as an os::Error with number 5.
  try {
    db::Datum_aus_Teilen(1, 1, -1);
    FAIL() << "no error";
  } catch (const os::Error& e) {
    EXPECT_EQ(e.number(), 5);
  }
}

class Schliessen : public database_test::HostDatabaseTree {
 protected:
  void SetUp() override {
    beispielkopie(u"a.KV5"_s);
    oeffnen(familien(), u"a.KV5"_s);
  }
  QStringList offen() const {
    QStringList namen;
    for (const dao::Database& d : dao::engine().defaultWorkspace().databases()) namen << d.name();
    return namen;
  }
};

TEST_F(Schliessen, EmptyFilterClosesEveryDatabaseTheLanguageTablesIncluded) {
  ASSERT_TRUE(Sprachemodul::Sprachdatenbank.isValid());
  // The copied handle shows that a recordset taken before the close also turns invalid.
  const dao::Recordset daten = db::rsDaten;
  db::Datenbanken_schliessen({});
  EXPECT_TRUE(offen().isEmpty()) << offen().join(u", "_s).toStdString();
  EXPECT_FALSE(Sprachemodul::Sprachdatenbank.isValid());
  EXPECT_FALSE(daten.isValid());
}

TEST_F(Schliessen, FilterIsExactCaseSensitiveContainment) {
  const qsizetype vorher = offen().size();
  // The filter is compared case-sensitively, so "ereignis.mdb" closes nothing. "/Ereignis.mdb"
  // closes the side database and its recordset but leaves the host database open.
  db::Datenbanken_schliessen(u"ereignis.mdb"_s);
  EXPECT_EQ(offen().size(), vorher);
  db::Datenbanken_schliessen(u"/Ereignis.mdb"_s);
  EXPECT_EQ(offen().size(), vorher - 1);
  EXPECT_FALSE(db::Ereignisdatenbank.isValid());
  EXPECT_FALSE(db::rsEreignisarten_Deutsch.isValid());
  EXPECT_TRUE(db::aktuelleDatenbank.isValid());
  // A part of the folder matches every file in it.
  db::Datenbanken_schliessen(kit.programm);
  EXPECT_EQ(offen(), QStringList{db::aktuelleDatenbank.name()});
}

}  // namespace
