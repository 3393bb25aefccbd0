// The table of relationship degrees from the add-ins' folder.
#include "database/verwandtschaft.h"
#include "platform/system/error.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/support/qt_printers.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using AllgemeineModule::Verwandtschaftsgrade;

// Fixture whose test files are read from the kit's exchange folder, where the kit's
// Deutsch-vwgrad.ini lies, with a table that is emptied again after each test.
class Gradtabelle : public database_test::HostDatabaseTree {
 protected:
  // The add-ins' folder is global, so it is set before any test loads the table.
  Gradtabelle() { Add_in_50::Addinpfad = kit.exchange; }
  // The table is global as well; resetting it keeps one test's loaded degrees from showing up in
  // the next.
  ~Gradtabelle() override { AllgemeineModule::Verwandtschaftsgrade = {}; }

  void schreiben(const QByteArray& inhalt) {
    // Truncate drops any tail of the kit's longer file, so the table holds only what the test
    // writes.
    QFile datei(kit.exchange + u"/Deutsch-vwgrad.ini"_s);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
  }
};

TEST_F(Gradtabelle, TheKitsFile) {
  AllgemeineModule::Verwandtschaftsgrade_laden();
  EXPECT_EQ(Verwandtschaftsgrade.Feld(0, 0, 0), u"1"_s);
  // The kit's file holds four degrees. A degree past them (5), a line past a degree's two (3) or a
  // field past a line's last (4) reads as an empty string, not an error.
  ASSERT_EQ(Verwandtschaftsgrade.Grade.size(), 4u);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(1, 1, 1), u"Vater"_s);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(1, 2, 2), u"Großmutter"_s);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(4, 2, 3), u"Cousine 3. Grades"_s);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(4, 2, 4), u""_s);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(5, 1, 1), u""_s);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(1, 3, 1), u""_s);
}

TEST_F(Gradtabelle, FieldsTrimmedAtMostTwentyTheRestDropped) {
  QByteArray zwanzig_und_eins;
  for (int i = 1; i <= 21; ++i) zwanzig_und_eins += "f" + QByteArray::number(i) + "|";
  // Trace: "2.5 Basis" gives the base number "2.5". " a | b |Rest" and the 21-field line form
  // degree 1, and "c|" and "d|e|" form degree 2, so CRLF and LF line ends both split lines. Fields
  // split at "|" and are trimmed, "Rest" after the last "|" is dropped, and of f1 to f21 only the
  // first twenty are kept.
  schreiben("2.5 Basis\r\n a | b |Rest\r\n" + zwanzig_und_eins + "\r\nc|\nd|e|\n");
  AllgemeineModule::Verwandtschaftsgrade_laden();
  EXPECT_EQ(Verwandtschaftsgrade.Basiszahl, u"2.5"_s);
  ASSERT_EQ(Verwandtschaftsgrade.Grade.size(), 2u);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(1, 1, 1), u"a"_s);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(1, 1, 2), u"b"_s);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(1, 1, 3), u""_s);  // after the last "|"
  EXPECT_EQ(Verwandtschaftsgrade.Feld(1, 2, 20), u"f20"_s);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(1, 2, 21), u""_s);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(2, 1, 1), u"c"_s);
  EXPECT_EQ(Verwandtschaftsgrade.Feld(2, 2, 2), u"e"_s);
}

TEST_F(Gradtabelle, AMissingFileLoadsNothingAndEmptiesTheTable) {
  // A first load fills the table, so the emptiness checked below comes from the second load, not
  // from the fixture.
  AllgemeineModule::Verwandtschaftsgrade_laden();
  ASSERT_FALSE(Verwandtschaftsgrade.Grade.empty());
  QFile::remove(kit.exchange + u"/Deutsch-vwgrad.ini"_s);
  AllgemeineModule::Verwandtschaftsgrade_laden();
  EXPECT_TRUE(Verwandtschaftsgrade.Grade.empty());
  EXPECT_EQ(Verwandtschaftsgrade.Feld(0, 0, 0), u""_s);
}

TEST_F(Gradtabelle, AnOddNumberOfDegreeLinesRaisesError62) {
  // Three degree lines cannot form pairs of lines, so loading throws os::Error 62.
  schreiben("1\r\na|\r\nb|\r\nc|\r\n");
  try {
    AllgemeineModule::Verwandtschaftsgrade_laden();
    FAIL() << "no error";
  } catch (const os::Error& e) {
    EXPECT_EQ(e.number(), 62);
  }
}

TEST_F(Gradtabelle, AText1ThatIsNoPlainNameLoadsNothing) {
  // A copy of the file is placed as x-vwgrad.ini in the program folder. With language text 1 set
  // to each name below, all of which hold path parts, the table must stay empty and no file may be
  // read.
  QFile::copy(kit.exchange + u"/Deutsch-vwgrad.ini"_s, kit.programm + u"/x-vwgrad.ini"_s);
  for (const char16_t* name : {u"../x", u"..\\x", u"..", u"."}) {
    Sprachemodul::Sprachdatenbank.execute(u"UPDATE Languages SET Deutsch = ? WHERE Counter = 1"_s,
                                          {QString::fromUtf16(name)});
    ASSERT_EQ(Sprachemodul::Text_holen(1), QString::fromUtf16(name));
    AllgemeineModule::Verwandtschaftsgrade_laden();
    EXPECT_TRUE(Verwandtschaftsgrade.Grade.empty()) << QString::fromUtf16(name).toStdString();
  }
}

}  // namespace
