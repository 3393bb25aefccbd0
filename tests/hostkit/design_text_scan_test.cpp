// Every numbered text that the program sources use must have a catalogue entry: the scan
// (forms described in design_text_scan.h) runs over the source folders of the programs.
#include "hostkit/text_catalogue.h"
#include "tests/hostkit/design_text_scan.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using design_texts::textUsesIn;

// Sorts the (number, line) pairs so each case can list its expectations in one order, whichever
// pass found them.
std::vector<std::pair<int, int>> numbersAndLines(const QString& source) {
  std::vector<std::pair<int, int>> result;
  for (const auto& use : textUsesIn(source)) result.emplace_back(use.number, use.line);
  std::sort(result.begin(), result.end());
  return result;
}

TEST(DesignTextScan, FindsTheRecognisedFormsInCodeOnly) {
  const struct {
    const char* source;
    std::vector<std::pair<int, int>> expected;  // number, line
  } cases[] = {
      {R"~(auto caption = u"516 &Weiter>"_s;)~", {{516, 1}}},
      {R"~(x = "  1182 Sprache bearbeiten";)~", {{1182, 1}}},
      {R"~(// "517 &Starten" in a comment)~", {}},
      {"/* \"518 &Beenden\"\n   \"519 x\" */ y = 1;", {}},
      {R"~(t = Sprachemodul::Text_holen(u"1221"_s);)~", {{1221, 1}}},
      {R"~(t = Text_holen( QStringLiteral("1222") );)~", {{1222, 1}}},
      {R"~(t = Text_holen(1223) + Text_holen(QString::number(1224)) + Text_holen(0);)~", {{1223, 1}, {1224, 1}}},
      {R"~(s = "1225"; n = 1226; t = Text_holen(zahl);)~", {}},
      {R"~(s = "Text_holen(1227)"; q = "0 Fertig"; r = "10 20 30"; p = "12";)~", {}},
      {"a = R\"x(\")x\";\nb = R\"(523 &Hilfe)\";", {{523, 2}}},
      {R"~(c = '"'; d = "527 Datei öffnen"; e = 1'000; f = u'\''; g = "528 a";)~", {{527, 1}, {528, 1}}},
      {"a = \"\\\"529 b\";\n\n  b = \"530 drei\\\"\";", {{530, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(numbersAndLines(QString::fromUtf8(c.source)), c.expected);
  }
}

TEST(DesignTextScan, EveryTextThatTheSourcesUseHasACatalogueEntry) {
  QSet<int> catalogued;
  // Collects every counter of the shipped catalogue, so that lookups below are by number alone.
  for (const auto& entry : hostkit::shippedCatalogue()) catalogued.insert(entry.counter);

  const QString root = QString::fromUtf8(SOURCE_ROOT);
  int filesScanned = 0;
  for (const QString& folder : {u"runtime"_s, u"database"_s, u"presentation"_s, u"datenfusion"_s,
                               u"wortschatz"_s, u"translate"_s}) {
    // Takes .h, .hpp, .cpp, .cc and .cxx files, descending into subfolders.
    QDirIterator it(root + u'/' + folder, {u"*.h"_s, u"*.hpp"_s, u"*.cpp"_s, u"*.cc"_s, u"*.cxx"_s},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next();
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
      ++filesScanned;
      // Files are read as UTF-8, and each use without an entry adds one failure naming the path
      // relative to the root and the line.
      for (const auto& use : textUsesIn(QString::fromUtf8(file.readAll())))
        if (!catalogued.contains(use.number))
          ADD_FAILURE() << path.mid(root.size() + 1).toStdString() << ":" << use.line << ": text "
                        << use.number << " has no entry in hostkit/texts/catalogue.tsv";
    }
  }
  // Records how many files were scanned as a property of the test result.
  RecordProperty("files_scanned", filesScanned);
}

}  // namespace
