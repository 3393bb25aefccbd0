// The numbered-text look-up on a small language table of known entries.
#include "hostkit/language_tables.h"
#include "platform/dao/engine.h"
#include "runtime/add_in_50.h"
#include "runtime/eigene_texte.h"
#include "runtime/sprachemodul.h"
#include "tests/runtime/host_tree.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Sprachemodul::Text_holen;

namespace {

const std::vector<hostkit::CatalogueEntry> kEintraege{
    {10, u"Fertig"_s, u"Done"_s, false, {}},
    {77, u""_s, u""_s, false, {}},
    {100, u"Titel von #PROGNAME#"_s, u"Title of #PROGNAME#"_s, false, {}},
    {101, u"#progname# und #Progname#"_s, u"#progname#"_s, false, {}},
    {102, u"  XXX  "_s, u"XXX"_s, false, {}},
    {103, u"xxx"_s, u"xxx"_s, false, {}},
    {104, u"Kopie: ### (##ERR##)"_s, u"Copy: ### (##ERR##)"_s, false, {}},
    {105, u"#APPNAME# in #APPPATH# und #MAINPATH#"_s, u"-"_s, false, {}},
    {106, u"Nur deutsch"_s, u""_s, false, {}},
    {107, u"   "_s, u"   "_s, false, {}},
    {1196, u"Datenaustausch zwischen Datenbanken von #PROGNAME#"_s, u"Data exchange"_s, false, {}},
};

class TextHolen : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_test::reset_runtime();
    tree.mkdir(u"Programm"_s);
    tree.mkdir(u"Daten"_s);
    hostkit::writeLanguageTable(tree.file(u"Programm/language.mdb"_s), kEintraege);
    oeffnen();
  }
  void TearDown() override { runtime_test::reset_runtime(); }

  void oeffnen() {
    Add_in_50::Programmname = u"Kinvalo 5.0"_s;
    Add_in_50::Addinpfad = u"/host/Programm/exchange"_s;
    Add_in_50::Programmpfad = u"/host/Programm"_s;
    Add_in_50::Datenpfad = tree.file(u"Daten"_s);
    Add_in_50::aktuelleSprache = u"Deutsch"_s;
    Sprachemodul::Sprachdatenbank_oeffnen(tree.file(u"Programm/language.mdb"_s));
  }

  // Where the look-up left the language table: the number of its current row, or -1 when
  // it has none. The look-up moves it with every seek, so an unmoved table saw no access.
  static int aktuelleZeile() {
    if (Sprachemodul::Sprachtabelle.noMatch()) return -1;
    return Sprachemodul::Sprachtabelle.value(u"Counter"_s).toInt();
  }

  testing_support::TempTree tree;
};

TEST_F(TextHolen, ADesignTimeTextAndItsBareNumberGiveTheSameEntry) {
  const QString erwartet = u"Datenaustausch zwischen Datenbanken von Kinvalo 5.0"_s;
  EXPECT_EQ(Text_holen(u"1196 Datenaustausch zwischen Datenbanken von ###PROGNAME###"_s), erwartet);
  EXPECT_EQ(Text_holen(u"1196"_s), erwartet);
  EXPECT_EQ(Text_holen(1196), erwartet);
  EXPECT_EQ(Text_holen(u"   10 Fertig"_s), u"Fertig"_s);
  EXPECT_EQ(Text_holen(u"0010"_s), u"Fertig"_s);
  EXPECT_EQ(aktuelleZeile(), 10);
}

TEST_F(TextHolen, NoNumberGivesAnEmptyTextWithoutTouchingTheTable) {
  for (const QString& text : {u""_s, u"    "_s, u"abc"_s, u"0"_s, u"0 Fertig"_s, u"000"_s, u"???"_s,
                              u"??77??"_s, u"-10"_s, u"\t10"_s}) {
    SCOPED_TRACE(text.toStdString());
    Text_holen(u"10"_s);
    ASSERT_EQ(aktuelleZeile(), 10);
    EXPECT_EQ(Text_holen(text), QString());
    EXPECT_EQ(aktuelleZeile(), 10) << "the look-up reached the table";
  }
  EXPECT_EQ(Text_holen(0), QString());
  EXPECT_EQ(Text_holen(-3), QString());
}

TEST_F(TextHolen, EntriesThatCannotBeShownAsTheyStand) {
  const struct {
    const char16_t* text;
    const char16_t* ergebnis;
  } faelle[] = {
      {u"4711", u"???"},                                  // no entry
      {u"2147483648", u"???"},                            // beyond a whole number's range
      {u"123456789012345678901234567890 x", u"???"},
      {u"77 leer", u"??77??"},                            // empty in both languages
      {u"107", u"??107??"},                               // blanks only
      {u"102", u""},                                      // "XXX" between blanks
      {u"103", u"xxx"},
      {u"104", u"Kopie: ### (##ERR##)"},                  // for the caller to fill
      {u"101", u"#progname# und #Progname#"},             // placeholders match exactly
      {u"105", u"Kinvalo 5.0 in /host/Programm/exchange und /host/Programm"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(QString::fromUtf16(fall.text).toStdString());
    EXPECT_EQ(Text_holen(QString::fromUtf16(fall.text)), QString::fromUtf16(fall.ergebnis));
  }
}

TEST_F(TextHolen, TheUsersLanguageFallsBackToGermanOnlyForAnEmptyOrNullText) {
  Add_in_50::aktuelleSprache = u"English"_s;
  EXPECT_EQ(Text_holen(u"10"_s), u"Done"_s);
  EXPECT_EQ(Text_holen(u"100"_s), u"Title of Kinvalo 5.0"_s);
  EXPECT_EQ(Text_holen(u"106"_s), u"Nur deutsch"_s);
  Sprachemodul::Sprachdatenbank.execute(u"UPDATE Languages SET English = Null WHERE Counter = 10"_s);
  EXPECT_EQ(Text_holen(u"10"_s), u"Fertig"_s);
}

TEST_F(TextHolen, ALanguageWithoutAColumnGivesQuestionMarksForEveryText) {
  Add_in_50::aktuelleSprache = u"Klingonisch"_s;
  for (const QString& text : {u"10"_s, u"77"_s, u"102"_s, u"1196"_s})
    EXPECT_EQ(Text_holen(text), u"???"_s) << text.toStdString();
}

TEST_F(TextHolen, WithoutOpenLanguageTablesEveryNumberIsUnknown) {
  runtime_test::reset_runtime();
  EXPECT_EQ(Text_holen(u"10"_s), u"???"_s);
  EXPECT_EQ(Text_holen(u"abc"_s), QString());
}

TEST_F(TextHolen, TheUsersOwnTranslationWinsOnlyWhenItsLanguageIsSet) {
  runtime_test::reset_runtime();
  hostkit::writeUserLanguageTable(tree.file(u"Daten/language2.mdb"_s), {u"Platt"_s});
  {
    dao::Database eigene = dao::engine().defaultWorkspace().openDatabase(tree.file(u"Daten/language2.mdb"_s));
    eigene.execute(u"INSERT INTO Languages (Counter, Platt) VALUES (10, 'Klaar')"_s);
    eigene.execute(u"INSERT INTO Languages (Counter, Platt) VALUES (100, '')"_s);
    eigene.close();
  }
  oeffnen();
  ASSERT_TRUE(Sprachemodul::Sprachtabelle2.isValid());

  EXPECT_EQ(Text_holen(u"10"_s), u"Fertig"_s);  // nothing sets the language in the programs
  Sprachemodul::aktuelleSprache2 = u"Platt"_s;
  EXPECT_EQ(Text_holen(u"10"_s), u"Klaar"_s);
  EXPECT_EQ(Text_holen(u"100"_s), u"Titel von Kinvalo 5.0"_s);  // empty: the host's text
  EXPECT_EQ(Text_holen(u"4711"_s), u"???"_s);
}

// A host's language table laid out by anything but our kit: every text of the catalogue but
// our own (numbers from 90000 up).
std::vector<hostkit::CatalogueEntry> ohneEigeneTexte() {
  std::vector<hostkit::CatalogueEntry> eintraege = hostkit::shippedCatalogue();
  std::erase_if(eintraege, [](const hostkit::CatalogueEntry& e) { return e.counter >= 90000; });
  return eintraege;
}

std::vector<hostkit::CatalogueEntry> eigeneTexte() {
  std::vector<hostkit::CatalogueEntry> eintraege = hostkit::shippedCatalogue();
  std::erase_if(eintraege, [](const hostkit::CatalogueEntry& e) { return e.counter < 90000; });
  return eintraege;
}

class EigeneTexte : public TextHolen {
 protected:
  void SetUp() override {
    runtime_test::reset_runtime();
    tree.mkdir(u"Programm"_s);
    tree.mkdir(u"Daten"_s);
    hostkit::writeLanguageTable(tree.file(u"Programm/language.mdb"_s), ohneEigeneTexte());
    oeffnen();
  }

  static QString gefuellt(QString text) {
    Sprachemodul::Platzhalter_ersetzen(text);
    return text;
  }
};

// The programs pass every number of theirs from 90000 up in one of the scanned forms, and each
// has its catalogue row (the design-text scan of the hostkit tests holds both to it): so the
// catalogue's rows are every number the code passes.
TEST_F(EigeneTexte, EachOfOurNumbersGivesItsCatalogueTextInTheUsersLanguageOnAHostTableWithoutThem) {
  ASSERT_FALSE(eigeneTexte().empty());
  const struct {
    const char16_t* sprache;
    QString hostkit::CatalogueEntry::*text;
  } sprachen[] = {
      {u"Deutsch", &hostkit::CatalogueEntry::deutsch},
      {u"English", &hostkit::CatalogueEntry::english},
      {u"english", &hostkit::CatalogueEntry::english},   // a column's name in any case
      {u"Bairisch", &hostkit::CatalogueEntry::deutsch},  // a language we carry no texts in
  };
  for (const auto& sprache : sprachen) {
    Add_in_50::aktuelleSprache = QString::fromUtf16(sprache.sprache);
    for (const hostkit::CatalogueEntry& eintrag : eigeneTexte()) {
      SCOPED_TRACE(Add_in_50::aktuelleSprache.toStdString() + " " + std::to_string(eintrag.counter));
      const QString& text = eintrag.*sprache.text;
      const QString erwartet = gefuellt(text.isEmpty() ? eintrag.deutsch : text);
      ASSERT_FALSE(erwartet.trimmed().isEmpty());
      EXPECT_EQ(Text_holen(eintrag.counter), erwartet);
      EXPECT_EQ(Text_holen(QString::number(eintrag.counter) + u" der Entwurfstext"_s), erwartet);
    }
  }
  // A number of ours that the catalogue lacks is as unknown as any other.
  EXPECT_EQ(Text_holen(90819), u"???"_s);
  EXPECT_EQ(Text_holen(4711), u"???"_s);
}

TEST_F(EigeneTexte, TheCompiledTableHoldsEveryRowOfTheCatalogueFrom90000UpAsItIsWritten) {
  const std::vector<hostkit::CatalogueEntry> katalog = eigeneTexte();
  const std::span<const Sprachemodul::Eigener_Text> tabelle = Sprachemodul::Eigene_Texte();
  ASSERT_EQ(tabelle.size(), katalog.size());
  for (std::size_t i = 0; i < katalog.size(); ++i) {
    SCOPED_TRACE(katalog[i].counter);
    EXPECT_EQ(tabelle[i].nummer, katalog[i].counter);
    EXPECT_EQ(QString::fromUtf8(tabelle[i].deutsch), katalog[i].deutsch);
    EXPECT_EQ(QString::fromUtf8(tabelle[i].english), katalog[i].english);
  }
}

TEST_F(EigeneTexte, AnEntryOfTheHostsTableWinsAsTheHostReadsIt) {
  // The kit's table, and a user's translation into the host's own table.
  Sprachemodul::Sprachdatenbank.execute(
      u"INSERT INTO Languages (Counter, Deutsch, English) VALUES (90500, 'Auswählen', 'Pick')"_s);
  Sprachemodul::Sprachdatenbank.execute(
      u"INSERT INTO Languages (Counter, Deutsch, English) VALUES (90530, 'Fort: ###', Null)"_s);
  Sprachemodul::Sprachdatenbank.execute(u"INSERT INTO Languages (Counter, Deutsch) VALUES (90541, Null)"_s);
  const struct {
    const char16_t* sprache;
    int nummer;
    const char16_t* ergebnis;
  } faelle[] = {
      {u"Deutsch", 90500, u"Auswählen"},
      {u"English", 90500, u"Pick"},
      {u"English", 90530, u"Fort: ###"},  // the host's German, not our English
      {u"Deutsch", 90541, u"??90541??"},  // empty in the host's table: shown as the host shows it
      {u"Klingonisch", 90500, u"???"},    // a language the host's table has no column for
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(QString::fromUtf16(fall.sprache).toStdString() + " " + std::to_string(fall.nummer));
    Add_in_50::aktuelleSprache = QString::fromUtf16(fall.sprache);
    EXPECT_EQ(Text_holen(fall.nummer), QString::fromUtf16(fall.ergebnis));
  }
}

TEST_F(EigeneTexte, WithoutOpenLanguageTablesOurTextsStillShow) {
  runtime_test::reset_runtime();
  Add_in_50::aktuelleSprache = u"English"_s;
  EXPECT_EQ(Text_holen(u"90500 Markieren"_s), u"Select"_s);
  EXPECT_EQ(Text_holen(u"10"_s), u"???"_s);
}

TEST(Verzeichnis_ermitteln, TheTextBeforeTheLastSeparator) {
  const struct {
    const char16_t* pfad;
    const char16_t* ordner;
  } faelle[] = {{u"/host/Programm/exchange", u"/host/Programm"}, {u"/host/", u"/host"},
                {u"/host", u""},                                 {u"exchange", u""},
                {u"", u""}};
  for (const auto& fall : faelle)
    EXPECT_EQ(Sprachemodul::Verzeichnis_ermitteln(QString::fromUtf16(fall.pfad)),
              QString::fromUtf16(fall.ordner)) << QString::fromUtf16(fall.pfad).toStdString();
}

}  // namespace
