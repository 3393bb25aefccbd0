#include "hostkit/text_catalogue.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QByteArray kHeader = "Counter\tDeutsch\tEnglish\tNichtuebersetzen\tInfo";

TEST(CatalogueParser, ReadsEntriesWithEscapesBomAndEitherLineEnd) {
  const QByteArray file = "\xEF\xBB\xBF" + kHeader + "\r\n" +
                          "10\tFertig\tDone\t0\t\r\n" +
                          "242\tZeile\\r\\nzwei\\tTab\tline\\r\\ntwo\\tTab\t1\tC:\\\\Pfad \\\\ \"x\"\n" +
                          "1497\tBehörden und &Urkundensprache\tAuthorities\t0\tHinweis";
  const auto entries = hostkit::parseCatalogue(file);
  // Three entries: the header is not an entry, and the last line still counts without a line end.
  ASSERT_EQ(entries.size(), 3u);

  EXPECT_EQ(entries[0].counter, 10);
  EXPECT_EQ(entries[0].deutsch, u"Fertig"_s);
  EXPECT_EQ(entries[0].english, u"Done"_s);
  EXPECT_FALSE(entries[0].nichtUebersetzen);
  EXPECT_TRUE(entries[0].info.isEmpty());

  EXPECT_EQ(entries[1].deutsch, u"Zeile\r\nzwei\tTab"_s);
  EXPECT_EQ(entries[1].english, u"line\r\ntwo\tTab"_s);
  // A flag column of 1 reads as true; the "ja" case shows that anything other than 0 or 1 is
  // rejected.
  EXPECT_TRUE(entries[1].nichtUebersetzen);
  EXPECT_EQ(entries[1].info, u"C:\\Pfad \\ \"x\""_s);

  EXPECT_EQ(entries[2].deutsch, u"Behörden und &Urkundensprache"_s);  // no final line end
}

TEST(CatalogueParser, HeaderAloneIsAnEmptyCatalogue) {
  // A header followed only by its line end gives no entries rather than an error, whereas an
  // entirely empty file fails for lack of a header.
  EXPECT_TRUE(hostkit::parseCatalogue(kHeader + "\n").empty());
}

// One malformed input: a label for the trace, the file bytes, the line the error must report and a
// substring its message must contain.
struct Malformed {
  const char* what;
  QByteArray file;
  int line;
  const char* problem;  // part of the message
};

TEST(CatalogueParser, MalformedLinesNameTheirLine) {
  const QByteArray ok = "1\tDeutsch\tEnglish\t0\t\n";
  // Counters must be whole numbers from 1 up that fit the parser's range; a repeated counter names
  // the line of its first use, and an empty line between entries is an error rather than being
  // skipped.
  const Malformed cases[] = {
      {"empty file", "", 1, "header"},
      {"other header", "Counter\tDeutsch\tEnglisch\tNichtuebersetzen\tInfo\n", 1, "header"},
      {"four fields", kHeader + "\n" + ok + "2\ta\tb\t0\n", 3, "4 fields"},
      {"six fields", kHeader + "\n2\ta\tb\t0\t\tx\n", 2, "6 fields"},
      {"number with letters", kHeader + "\n12a\ta\tb\t0\t\n", 2, "12a"},
      {"number zero", kHeader + "\n0\ta\tb\t0\t\n", 2, "from 1 up"},
      {"negative number", kHeader + "\n-5\ta\tb\t0\t\n", 2, "-5"},
      {"empty number", kHeader + "\n\ta\tb\t0\t\n", 2, "from 1 up"},
      {"number beyond range", kHeader + "\n99999999999\ta\tb\t0\t\n", 2, "99999999999"},
      {"flag other than 0 or 1", kHeader + "\n" + ok + "2\ta\tb\tja\t\n", 3, "\"ja\""},
      {"unknown escape", kHeader + "\n2\ta\\xb\tb\t0\t\n", 2, "\\x"},
      {"lone backslash", kHeader + "\n2\ta\tb\t0\tende\\\n", 2, "lone backslash"},
      {"number given twice", kHeader + "\n" + ok + "2\ta\tb\t0\t\n" + ok, 4, "already on line 2"},
      {"not UTF-8", kHeader + "\n2\tGr\xFC\xDF\tb\t0\t\n", 2, "UTF-8"},
      {"empty line between entries", kHeader + "\n" + ok + "\n2\ta\tb\t0\t\n", 3, "empty line"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      hostkit::parseCatalogue(c.file);
      // Getting here means the input parsed without throwing, which counts as a failure for every
      // case.
      ADD_FAILURE() << "accepted";
    } catch (const hostkit::CatalogueError& error) {
      EXPECT_EQ(error.line(), c.line);
      const std::string message = error.what();
      // The line must show up both through line() and as a "line N:" prefix in the text, so the
      // two agree.
      EXPECT_NE(message.find("line " + std::to_string(c.line) + ":"), std::string::npos) << message;
      EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
  }
}

}  // namespace
