#include "platform/system/ini.h"

#include "platform/system/codepage.h"

#include "tests/support/temp_tree.h"
#include "tests/support/unprivileged.h"

#include <QFile>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

using testing_support::TempTree;

namespace {

struct ReadCase {
  const char* name;
  QByteArray file;
  const char* section;
  const char* key;
  QString expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IniRead, GivesTheValueTheHostWouldRead) {
  TempTree tree;
  const ReadCase& c = GetParam();
  QString path = tree.write("settings.ini", c.file);
  EXPECT_EQ(os::iniRead(path, c.section, c.key, "dflt"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"plain", "[Ansicht]\r\nSprache=English\r\n", "Ansicht", "Sprache", "English"},
        ReadCase{"case_of_names", "[ANSICHT]\nsprache=English\n", "ansicht", "SPRACHE", "English"},
        ReadCase{"first_match_wins", "[A]\nk=1\nk=2\n[a]\nk=3\n", "A", "k", "1"},
        ReadCase{"blanks_dropped", "[A]\n  k  =   v w  \n", "A", "k", "v w"},
        ReadCase{"double_quotes", "[A]\nk=\" v \"\n", "A", "k", " v "},
        ReadCase{"single_quotes", "[A]\nk='v'\n", "A", "k", "v"},
        ReadCase{"one_pair_only", "[A]\nk=\"\"v\"\"\n", "A", "k", "\"v\""},
        ReadCase{"unbalanced_quote", "[A]\nk=\"v\n", "A", "k", "\"v"},
        ReadCase{"missing_key", "[A]\nk=v\n", "A", "x", "dflt"},
        ReadCase{"missing_section", "[A]\nk=v\n", "B", "k", "dflt"},
        ReadCase{"key_of_other_section", "[A]\n[B]\nk=v\n", "A", "k", "dflt"},
        ReadCase{"empty_value", "[A]\nk=\n", "A", "k", ""},
        ReadCase{"comment_not_a_key", "[A]\n;k=v\n", "A", ";k", "dflt"},
        ReadCase{"cp1252", "[A]\nk=M\xfcller\n", "A", "k", QString::fromUtf8("Müller")},
        ReadCase{"utf8", "[A]\nk=M\xc3\xbcller\n", "A", "k", QString::fromUtf8("Müller")},
        ReadCase{"long_value_cut", "[A]\nk=" + QByteArray(300, 'x') + "\n", "A", "k",
                 QString(255, u'x')}),
    [](const auto& info) { return info.param.name; });

TEST(IniReadFile, MissingFileGivesTheDefaultUnchanged) {
  TempTree tree;
  EXPECT_EQ(os::iniRead(tree.file("none.ini"), "A", "k", "  default  "), "  default  ");
}

// Reads are served from memory while a file stays as it was; every way another program may
// change it is seen at the next read, straight after the change and long after the last read.
TEST(IniReadFile, AChangeBehindTheReadersBackIsSeenAtTheNextRead) {
  struct Change {
    const char* name;
    std::function<void(const QString& path)> apply;
    QString expected;
  };
  const auto rewriteInPlace = [](const QByteArray& bytes) {
    return [bytes](const QString& path) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
    };
  };
  const Change changes[] = {
      {"same_size_in_place", rewriteInPlace("[A]\nk=2\n"), "2"},
      {"longer_in_place", rewriteInPlace("[A]\nk=22\n"), "22"},
      {"replaced_by_rename",
       [](const QString& path) {
         const QString other = path + ".new";
         QFile file(other);
         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("[A]\nk=3\n");
         file.close();
         ASSERT_TRUE(QFile::remove(path));
         ASSERT_TRUE(QFile::rename(other, path));
       },
       "3"},
      {"deleted", [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); }, "dflt"},
  };
  for (const bool settled : {false, true})
    for (const Change& c : changes) {
      SCOPED_TRACE(std::string(c.name) + (settled ? " after the file settled" : " at once"));
      TempTree tree;
      const QString path = tree.write("settings.ini", "[A]\nk=1\n");
      // Past the coarse clock of file times, so that the first read may keep the file.
      if (settled) std::this_thread::sleep_for(std::chrono::milliseconds(30));
      EXPECT_EQ(os::iniRead(path, "A", "k", "dflt"), "1");
      EXPECT_EQ(os::iniRead(path, "A", "k", "dflt"), "1");
      c.apply(path);
      EXPECT_EQ(os::iniRead(path, "A", "k", "dflt"), c.expected);
    }
}

TEST(IniWrite, WriteThenReadGivesTheValue) {
  TempTree tree;
  QString path = tree.file("new.ini");
  ASSERT_TRUE(os::iniWrite(path, "Fenster", "Links", "1200"));
  ASSERT_TRUE(os::iniWrite(path, "Fenster", "Top", "300"));
  ASSERT_TRUE(os::iniWrite(path, "Datei", "File0", QString::fromUtf8("Müller.KV5")));
  ASSERT_TRUE(os::iniWrite(path, "fenster", "LINKS", "1500"));
  EXPECT_EQ(os::iniRead(path, "Fenster", "Links", ""), "1500");
  EXPECT_EQ(os::iniRead(path, "Fenster", "Top", ""), "300");
  EXPECT_EQ(os::iniRead(path, "Datei", "File0", ""), QString::fromUtf8("Müller.KV5"));
  // A new file is UTF-8 with CR LF.
  EXPECT_EQ(tree.read("new.ini"),
            QByteArray("[Fenster]\r\nLINKS=1500\r\nTop=300\r\n[Datei]\r\nFile0=M\xc3\xbcller.KV5\r\n"));
}

TEST(IniWrite, ChangesOnlyTheLineOfItsKey) {
  TempTree tree;
  const QByteArray before =
      "; host settings\r\n\r\n[Ansicht]\r\nSprache=Deutsch\r\n  ; note\r\nFarbe = 3\r\n\r\n"
      "[Datenbank]\r\nReparieren_bei_Progstart=1\r\n";
  QString path = tree.write("programm.ini", before);
  ASSERT_TRUE(os::iniWrite(path, "ansicht", "FARBE", "4"));
  QByteArray expected = before;
  expected.replace("Farbe = 3", "FARBE=4");
  EXPECT_EQ(tree.read("programm.ini"), expected);

  // A new key goes to the end of its section, before the blank line that separates it.
  ASSERT_TRUE(os::iniWrite(path, "Ansicht", "Neu", "x"));
  expected.replace("FARBE=4\r\n", "FARBE=4\r\nNeu=x\r\n");
  EXPECT_EQ(tree.read("programm.ini"), expected);
}

TEST(IniWrite, KeepsLineFeedsAndAddsASectionAfterALastLineWithoutEnd) {
  TempTree tree;
  QString path = tree.write("lf.ini", "[A]\nk=v");
  ASSERT_TRUE(os::iniWrite(path, "B", "x", "1"));
  EXPECT_EQ(tree.read("lf.ini"), QByteArray("[A]\nk=v\n[B]\nx=1\n"));
  // A bare CR that ends the last line is its line end, kept as it was.
  path = tree.write("cr.ini", "[A]\nk=v\r");
  ASSERT_TRUE(os::iniWrite(path, "B", "x", "1"));
  EXPECT_EQ(tree.read("cr.ini"), QByteArray("[A]\nk=v\r[B]\nx=1\n"));
  EXPECT_EQ(os::iniRead(path, "A", "k", ""), "v");
}

// CR LF, LF and a lone CR end a line alike, in any mix; a write keeps every line end as it
// was and ends the lines it adds as the file's own end.
TEST(IniLineEnds, EveryKindEndsALineAndAWriteKeepsThem) {
  const struct {
    const char* name;
    QByteArray file;
    QByteArray afterWrite;  // after k=neu in [A] and x=1 in the new section [B]
  } cases[] = {
      {"cr_lf", "[A]\r\nk=v\r\nm=w\r\n", "[A]\r\nk=neu\r\nm=w\r\n[B]\r\nx=1\r\n"},
      {"lf", "[A]\nk=v\nm=w\n", "[A]\nk=neu\nm=w\n[B]\nx=1\n"},
      {"cr", "[A]\rk=v\rm=w\r", "[A]\rk=neu\rm=w\r[B]\rx=1\r"},
      {"mixed", "[A]\rk=v\nm=w\r\n", "[A]\rk=neu\nm=w\r\n[B]\r\nx=1\r\n"},
      {"lf_then_cr", "[A]\n\rk=v\n\rm=w", "[A]\n\rk=neu\n\rm=w\n[B]\nx=1\n"},
      {"cr_without_end", "[A]\rk=v\rm=w", "[A]\rk=neu\rm=w\r[B]\rx=1\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempTree tree;
    const QString path = tree.write("ends.ini", c.file);
    EXPECT_EQ(os::iniRead(path, "A", "k", "dflt"), "v");
    EXPECT_EQ(os::iniRead(path, "A", "m", "dflt"), "w");
    ASSERT_TRUE(os::iniWrite(path, "A", "k", "neu"));
    ASSERT_TRUE(os::iniWrite(path, "B", "x", "1"));
    EXPECT_EQ(tree.read("ends.ini"), c.afterWrite);
    EXPECT_EQ(os::iniRead(path, "A", "m", "dflt"), "w");
    EXPECT_EQ(os::iniRead(path, "B", "x", "dflt"), "1");
  }
}

TEST(IniWrite, Cp1252FileStaysCp1252) {
  TempTree tree;
  QString path = tree.write("old.ini", "[A]\r\nName=M\xe4rz\r\n");
  ASSERT_TRUE(os::iniWrite(path, "A", "Ort", QString::fromUtf8("Köln")));
  EXPECT_EQ(tree.read("old.ini"), QByteArray("[A]\r\nName=M\xe4rz\r\nOrt=K\xf6ln\r\n"));
  EXPECT_EQ(os::iniRead(path, "A", "Name", ""), QString::fromUtf8("März"));
  // A character that CP1252 cannot hold is not written into such a file.
  EXPECT_FALSE(os::iniWrite(path, "A", "Ort", QString::fromUtf8("Łódź")));
  EXPECT_EQ(os::iniRead(path, "A", "Ort", ""), QString::fromUtf8("Köln"));
}

// Round trips over both encodings and mixed bytes: the file keeps its encoding, the value
// written reads back as written and every other key as before, also where the CP1252 bytes
// left after the change would be valid UTF-8.
TEST(IniWrite, AWriteKeepsTheEncodingAndWhatOtherKeysRead) {
  struct Case {
    QByteArray file;
    const char* key;
    QString value;
  };
  const Case cases[] = {
      // CP1252 (a byte that is no UTF-8), where another key's bytes are valid UTF-8
      {"[S]\r\na=\xe4\r\nm=\xc3\xa9\r\n", "a", "x"},
      {"[S]\r\na=\xe4\r\nm=x\r\n", "a", QString::fromUtf8("é€€")},
      {"[S]\r\na=\xe4\r\nb=\xf6\r\nm=\xc3\xa9\r\n", "a", QString::fromUtf8("é€€")},
      {"[S]\r\nm=\xc3\xa9\r\nz=\xff\r\n", "z", "1"},
      {"[S]\r\nm=\xc3\xa9\r\nz=\xff\r\n", "n", QString::fromUtf8("ü")},
      {"[S]\nm=\xc3\xa9\nz=\xff", "z", QString::fromUtf8("Ã©")},
      {"[T]\r\nz=\x80\r\n[S]\r\nm=\xc3\xa9\r\n", "z", "1"},
      // a last line ending in a bare CR, which the line that follows must not end
      {"[S]\nz=\xff\nm=\xc3\xa9\r", "a", "1"},
      // UTF-8 and plain ASCII
      {"[S]\r\nm=\xc3\xa9\r\n", "a", QString::fromUtf8("é€€")},
      {"[S]\r\nm=\xc3\x83\xc2\xa9\r\n", "a", QString::fromUtf8("ä")},
      {"[S]\r\nm=x\r\n", "a", QString::fromUtf8("é€€")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    TempTree tree;
    const QString path = tree.write("mixed.ini", c.file);
    const QString other = os::iniRead(path, "S", "m", "");
    const QString section = QByteArray(c.key) == "z" && c.file.startsWith("[T]") ? "T" : "S";
    ASSERT_TRUE(os::iniWrite(path, section, c.key, c.value));
    EXPECT_EQ(os::iniRead(path, "S", "m", ""), other);
    EXPECT_EQ(os::iniRead(path, section, c.key, ""), c.value);
    EXPECT_EQ(os::detectEncoding(tree.read("mixed.ini")), os::detectEncoding(c.file));
    // A second write, and the removal of the section written, change nothing else either.
    ASSERT_TRUE(os::iniWrite(path, section, c.key, c.value + u'2'));
    EXPECT_EQ(os::iniRead(path, "S", "m", ""), other);
    EXPECT_EQ(os::iniRead(path, section, c.key, ""), c.value + u'2');
    if (section == QLatin1String("T")) {
      ASSERT_TRUE(os::iniDeleteSection(path, section));
      EXPECT_EQ(os::iniRead(path, "S", "m", ""), other);
    }
    EXPECT_EQ(os::detectEncoding(tree.read("mixed.ini")), os::detectEncoding(c.file));
  }
}

// The line that keeps such a file CP1252 stands before every section, once, and the lines
// the write did not touch go back byte for byte.
TEST(IniWrite, ACp1252FileThatAWriteWouldMakeUtf8GetsOneMarkerLineFirst) {
  TempTree tree;
  const QString path = tree.write("m.ini", "[S]\r\na=\xe4\r\nm=\xc3\xa9\r\n");
  ASSERT_TRUE(os::iniWrite(path, "S", "a", "x"));
  ASSERT_TRUE(os::iniWrite(path, "S", "a", "y"));
  EXPECT_EQ(tree.read("m.ini"), QByteArray("; Zeichensatz Windows-1252: \xe4\xf6\xfc\r\n[S]\r\na=y\r\nm=\xc3\xa9\r\n"));
}

TEST(IniWrite, RefusesTextsThatWouldWriteOtherKeys) {
  struct Refused {
    const char* section;
    const char* key;
    const char* value;
  };
  const Refused refused[] = {
      {"A", "k", "one\r\nevil=1"}, {"A", "k", "one\nevil=1"}, {"A", "k=x", "v"},
      {"A", "[B]", "v"},           {"A", ";k", "v"},          {"A", "k\n[B]", "v"},
      {"A]x", "k", "v"},           {"A\n", "k", "v"},         {"A", "", "v"},
  };
  TempTree tree;
  const QByteArray before = "[A]\r\nk=v\r\n";
  QString path = tree.write("s.ini", before);
  for (const Refused& r : refused) {
    EXPECT_FALSE(os::iniWrite(path, r.section, r.key, r.value)) << r.key << " " << r.value;
    EXPECT_EQ(tree.read("s.ini"), before);
  }
}

TEST(IniWrite, NeverCreatesAFolderAndLeavesAReadOnlyFile) {
  TempTree tree;
  QString inMissingFolder = tree.file("INI/Datenfusion.ini");
  EXPECT_FALSE(os::iniWrite(inMissingFolder, "Fenster", "Links", "1"));
  EXPECT_FALSE(QFile::exists(tree.file("INI")));

  QString readOnly = tree.write("ro.ini", "[A]\nk=v\n");
  QFile::setPermissions(tree.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
  QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadOther);
  std::string skipped;
  const auto status = testing_support::runUnprivileged(
      [&] { return !os::iniWrite(readOnly, "A", "k", "w") && os::iniRead(readOnly, "A", "k", "") == "v" ? 0 : 1; },
      readOnly, &skipped);
  if (!status) GTEST_SKIP() << skipped;
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(tree.read("ro.ini"), QByteArray("[A]\nk=v\n"));
}

TEST(IniDeleteSection, RemovesTheSectionWithItsKeys) {
  TempTree tree;
  QString path = tree.write("s.ini", "[A]\r\nk=1\r\n\r\n[Msgboxen]\r\nCompact=0\r\nSortierung=1\r\n[C]\r\nk=3\r\n");
  ASSERT_TRUE(os::iniDeleteSection(path, "MSGBOXEN"));
  EXPECT_EQ(os::iniRead(path, "Msgboxen", "Compact", "d"), "d");
  EXPECT_EQ(os::iniRead(path, "Msgboxen", "Sortierung", "d"), "d");
  EXPECT_EQ(tree.read("s.ini"), QByteArray("[A]\r\nk=1\r\n\r\n[C]\r\nk=3\r\n"));
  EXPECT_FALSE(os::iniDeleteSection(path, "Msgboxen"));
}

}  // namespace
