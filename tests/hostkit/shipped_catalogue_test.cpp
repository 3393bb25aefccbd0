// The catalogue that the kit ships: checks that catch a slip in the data before a user sees
// it as "???", a raw placeholder or a missing access key.
#include "hostkit/text_catalogue.h"
#include "tests/hostkit/design_text_scan.h"

#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using hostkit::CatalogueEntry;
using hostkit::shippedCatalogue;

// Named placeholders go first, so that a doubled form such as "###PROGNAME###" leaves stray
// "#" behind instead of passing as "###" around a word.
const QStringList kPlaceholders{u"#PROGNAME#"_s, u"#APPNAME#"_s, u"#APPPATH#"_s,
                                u"#MAINPATH#"_s, u"##ERR##"_s,   u"###"_s};

struct Placeholders {
  QMap<QString, int> counts;
  bool strayHash = false;
};

Placeholders placeholdersOf(QString text) {
  Placeholders found;
  for (const QString& placeholder : kPlaceholders) {
    if (const int count = int(text.count(placeholder))) found.counts[placeholder] = count;
    text.remove(placeholder);
  }
  found.strayHash = text.contains(u'#');
  return found;
}

// "&&" shows a plain ampersand; every other "&" marks the next letter as access key.
int accessKeys(const QString& text) { return int(text.count(u'&') - 2 * text.count(u"&&"_s)); }

const CatalogueEntry* entry(int counter) {
  for (const CatalogueEntry& e : shippedCatalogue())
    if (e.counter == counter) return &e;
  return nullptr;
}

TEST(ShippedCatalogue, SortedByNumberWithoutDuplicates) {
  const auto& entries = shippedCatalogue();
  ASSERT_FALSE(entries.empty());
  for (size_t i = 1; i < entries.size(); ++i)
    EXPECT_LT(entries[i - 1].counter, entries[i].counter) << "after text " << entries[i - 1].counter;
}

TEST(ShippedCatalogue, BothLanguagesCarryTheSameTextMechanics) {
  for (const CatalogueEntry& e : shippedCatalogue()) {
    SCOPED_TRACE(e.counter);
    EXPECT_FALSE(e.deutsch.trimmed().isEmpty());
    EXPECT_FALSE(e.english.trimmed().isEmpty());
    const Placeholders german = placeholdersOf(e.deutsch), english = placeholdersOf(e.english);
    EXPECT_EQ(german.counts, english.counts);
    EXPECT_FALSE(german.strayHash) << e.deutsch.toStdString();
    EXPECT_FALSE(english.strayHash) << e.english.toStdString();
    EXPECT_EQ(accessKeys(e.deutsch), accessKeys(e.english));
    // Protocol lines that end in "..." are completed by text 10 in either language.
    EXPECT_EQ(e.deutsch.endsWith(u"..."_s), e.english.endsWith(u"..."_s));
    if (e.nichtUebersetzen) {
      EXPECT_FALSE(e.info.isEmpty()) << "say why it is not translated";
    }
  }
}

// Translate shows the hint beside the text to a translator: a short German note on where the
// text stands and what must stay, never a developer's English.
TEST(ShippedCatalogue, HintsAreShortGermanNotesForTranslators) {
  static const QStringList kEnglisch{u"the"_s, u"is"_s, u"of"_s, u"and"_s, u"when"_s, u"shown"_s, u"followed"_s};
  for (const CatalogueEntry& e : shippedCatalogue()) {
    if (e.info.isEmpty()) continue;
    SCOPED_TRACE(e.counter);
    EXPECT_LE(e.info.size(), 160) << e.info.toStdString();
    for (const QString& wort : e.info.toLower().split(QRegularExpression(u"[^\\p{L}]+"_s), Qt::SkipEmptyParts))
      EXPECT_FALSE(kEnglisch.contains(wort)) << e.info.toStdString();
  }
}

TEST(ShippedCatalogue, NoGermanTextIsStillADesignTimeText) {
  for (const CatalogueEntry& e : shippedCatalogue())
    EXPECT_FALSE(design_texts::designTextNumber(e.deutsch)) << e.counter << ": " << e.deutsch.toStdString();
}

TEST(ShippedCatalogue, TextsThatCallersFillHoldTheirPlaceholder) {
  const struct {
    int counter;
    QString placeholder;
  } filled[] = {
      {1196, u"#PROGNAME#"_s},  // the wizard's title
      {1177, u"#PROGNAME#"_s},  {1218, u"###"_s}, {1226, u"###"_s},
      {1228, u"###"_s},         {1230, u"###"_s}, {1256, u"##ERR##"_s},
  };
  for (const auto& f : filled) {
    const CatalogueEntry* e = entry(f.counter);
    ASSERT_NE(e, nullptr) << f.counter;
    EXPECT_TRUE(e->deutsch.contains(f.placeholder)) << f.counter;
  }
  EXPECT_EQ(entry(1196)->deutsch.toStdString(), "Datenaustausch zwischen Datenbanken von #PROGNAME#");
}

TEST(ShippedCatalogue, HelpFilePathsFollowTheProgramFolder) {
  // The callers put these straight behind a folder, without a separator of their own.
  for (const int counter : {1183, 1197, 1534}) {
    const CatalogueEntry* e = entry(counter);
    ASSERT_NE(e, nullptr) << counter;
    EXPECT_TRUE(e->deutsch.startsWith(u'\\')) << counter;
    EXPECT_TRUE(e->deutsch.endsWith(u".chm"_s)) << counter;
    EXPECT_TRUE(e->nichtUebersetzen) << counter;
  }
}

}  // namespace
