// The lexicon's filter routine through the term grid's filter row.
#include "platform/dao/database.h"
#include "database/datenbankmodul_50.h"
#include "hostkit/lexicon.h"
#include "platform/controls/grid/grid_paint_row.h"
#include "runtime/sprachemodul.h"
#include "wortschatz/kategorien.h"
#include "platform/forms/dialogs.h"
#include "tests/support/qt_printers.h"
#include "tests/wortschatz/lexikon_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Filter : public lexikon_test::Lexikon {
 protected:
  void SetUp() override {
    form = starten();
    ASSERT_NE(form, nullptr);
    // RowChange is wrapped to record each row it reports, then forwards to the form's handler.
    form->Datengrid[0].RowChange = [this](int zeile) {
      zeilenwechsel.push_back(zeile);
      form->Datengrid_RowChange(0, zeile);
    };
  }

  // The filter row as the user leaves it; the last change filters.
  QStringList filtern(const QString& begriff, const QString& kategorie, bool soundex) {
    controls::Grid& grid = form->Datengrid[0];
    grid.Columns(u"Namen"_s).setFilter(begriff);
    grid.Columns(u"Vorkommen"_s).setFilter(kategorie);
    // A marker text shows whether the filter emptied or refilled the box.
    form->Textfeld->setText(u"vorher"_s);
    zeilenwechsel.clear();
    // Changing the phonetic box itself triggers the filter. Otherwise FilterChange is called
    // directly, so the filter runs by the path a user's action takes.
    if ((form->nachsoundex->Value() == 1) != soundex) form->nachsoundex->setValue(soundex ? 1 : 0);
    else form->Datengrid_FilterChange(0, 2);
    return lexikon_test::Begriffe(*form);
  }

  Auswahl* form = nullptr;
  std::vector<int> zeilenwechsel;
};

QStringList sortiert(QStringList liste) {
  liste.sort();
  return liste;
}

// The cases show matching that ignores case, with a leading star as a wildcard. Percent and
// underscore are literal, and apostrophes and SQL fragments are taken as plain text. A blank
// category or a name that is not in the list leaves all 20 terms, and phonetic search adds Mayer
// and Meier to Maier.
TEST_F(Filter, FilterRowsFindTheirTerms) {
  const struct {
    const char16_t* begriff;
    const char16_t* kategorie;
    bool soundex;
    QStringList gefunden;  // sorted; empty with alle: every term
    bool alle = false;
  } kFaelle[] = {
      {u"ei", u"", false, {u"Allerlei"_s, u"Meier"_s}},
      {u"MEIER", u"", false, {u"Meier"_s}},
      {u"*uch", u"", false, {u"Kirchenbuch"_s, u"Schwindsucht"_s}},
      {u"<a", u"", false, {}},
      {u"Martini's", u"", false, {u"Martini's Zins"_s}},
      {u"", u"Krankheiten", false, {u"Apoplexie"_s, u"Feldscher"_s, u"Schwindsucht"_s}},
      {u"", u"Behörden und &Urkundensprache", false, {u"Amtmann"_s, u"Urkunde"_s}},
      {u"", u"alte Berufe", false, {u"Amtmann"_s, u"Feldscher"_s, u"Mayer"_s, u"Meier"_s, u"Müller"_s}},
      {u"", u"Abkürzungen", false, {u"a. St."_s}},
      {u"", u"Maße und Gewichte", false, {u"Elle"_s}},
      {u"", u" ", false, {}, true},
      {u"", u"Behörden und Urkundensprache", false, {}, true},
      {u"Maier", u"", false, {u"Hans Maier"_s}},
      {u"Maier", u"", true, {u"Hans Maier"_s, u"Mayer"_s, u"Meier"_s}},
      {u"Maier", u"alte Berufe", true, {u"Mayer"_s, u"Meier"_s}},
      {u"'; DELETE FROM Begriff; --", u"", false, {}},
      {u"a' OR '1'='1", u"", false, {}},
      {u"100%", u"", false, {}},
      {u"a_St", u"", false, {}},
      {u"[Namen]", u"", false, {}, true},  // a list of letters to the engine's LIKE, each term holds one
      {u"x')) OR ((Namen LIKE '*", u"", false, {}},
      {u"Meier", u"K' OR 'a'='a", false, {u"Meier"_s}},
      {u"", u"", false, {}, true},
  };
  for (const auto& fall : kFaelle) {
    SCOPED_TRACE(QString::fromUtf16(fall.begriff).toStdString() + " / " +
                 QString::fromUtf16(fall.kategorie).toStdString() + (fall.soundex ? " / Soundex" : ""));
    const QStringList gefunden = filtern(QString::fromUtf16(fall.begriff), QString::fromUtf16(fall.kategorie), fall.soundex);
    // For the all-terms cases only the count of 20 is checked.
    if (fall.alle) EXPECT_EQ(gefunden.size(), 20);
    else EXPECT_EQ(sortiert(gefunden), fall.gefunden);
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
    // The count button reports the number of rows found.
    EXPECT_EQ(form->Coolbar->button(u"Satzzahl"_s).Text(), u"Datensätze: %1"_s.arg(gefunden.size()));
    // The box was emptied, then filled with the explanation of row 1 where there is one.
    if (gefunden.isEmpty()) {
      EXPECT_EQ(form->Datengrid[0].Row(), 0);
      EXPECT_TRUE(form->Textfeld->Text().isEmpty());
    } else {
      EXPECT_EQ(form->Datengrid[0].Row(), 1);
      ASSERT_FALSE(zeilenwechsel.empty());
      EXPECT_EQ(zeilenwechsel.back(), 1);
      EXPECT_TRUE(form->Textfeld->Text().startsWith(lexikon_test::Begriffe(*form).first() + u"\r\n"_s));
    }
  }
  // The table must still exist after the SQL-fragment cases.
  EXPECT_TRUE(Datenbankmodul_50::aktuelleDatenbank.hasTable(u"Begriff"_s));
}

TEST_F(Filter, AStarInFrontStandsForAnyFirstLetterInPhoneticSearch) {
  // A leading star in phonetic search stands for any first letter, so the three spellings of that
  // name match but Elle does not.
  const QStringList gefunden = filtern(u"*aier"_s, {}, true);
  for (const QString& begriff : {u"Meier"_s, u"Mayer"_s, u"Hans Maier"_s}) EXPECT_TRUE(gefunden.contains(begriff));
  EXPECT_FALSE(gefunden.contains(u"Elle"_s));
}

TEST_F(Filter, TickingAndClearingThePhoneticSearchFiltersAtOnce) {
  filtern(u"Maier"_s, {}, false);
  EXPECT_EQ(form->Datengrid[0].Rows(), 1);
  // Ticking or clearing the phonetic box filters at once, growing the rows from one to three and
  // back.
  form->nachsoundex->setValue(1);
  EXPECT_EQ(form->Datengrid[0].Rows(), 3);
  form->nachsoundex->setValue(0);
  EXPECT_EQ(form->Datengrid[0].Rows(), 1);
}

TEST_F(Filter, TheCategoryListOffersABlankAndTheElevenCategories) {
  int art = 0;
  controls::GridFilterList liste;
  bool behandelt = false;
  // The drop-down is a fixed list: a blank entry with an empty value, then one entry per category
  // whose value is the category's letter.
  form->Datengrid_FilterDropDown(0, form->Datengrid[0].GetCol(u"Vorkommen"_s), art, liste, behandelt);
  EXPECT_EQ(art, controls::GridFilterList::kFixed);
  const auto eintraege = liste.entries(art);
  ASSERT_EQ(eintraege.size(), 12u);
  EXPECT_EQ(eintraege[0].text, u" "_s);
  EXPECT_EQ(eintraege[0].value.toString(), QString());
  EXPECT_EQ(eintraege[2].text, u"Behörden und &Urkundensprache"_s);
  QString buchstaben;
  for (size_t i = 1; i < eintraege.size(); ++i) buchstaben += eintraege[i].value.toString();
  // Joining the letters in list order checks both the category order and each letter at once.
  EXPECT_EQ(buchstaben, u"AUBFJKMLTVW"_s);
}

// A category name with an "&" reads the same in the list, the filter cell, the grid's cells and
// the explanation: as stored.
TEST_F(Filter, EachCategoryNameShowsAsStoredEverywhere) {
  controls::Grid& grid = form->Datengrid[0];
  int art = 0;
  controls::GridFilterList liste;
  bool behandelt = false;
  // For each category, the name from the language texts must show unchanged in the list, the
  // filter cell, the painted grid cell and the explanation.
  form->Datengrid_FilterDropDown(0, grid.GetCol(u"Vorkommen"_s), art, liste, behandelt);
  const auto eintraege = liste.entries(art);
  ASSERT_EQ(eintraege.size(), Kategorien::alle().size() + 1);
  for (size_t i = 0; i < Kategorien::alle().size(); ++i) {
    const Kategorien::Kategorie& kategorie = Kategorien::alle()[i];
    const QString name = Sprachemodul::Text_holen(kategorie.Text);
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(eintraege[i + 1].text, name);
    // A term of that one letter.
    QString begriff;
    // The last term whose category is exactly that one letter is used.
    for (const hostkit::LexiconTerm& term : hostkit::lexiconTerms())
      if (term.vorkommen == QString(QChar(kategorie.Buchstabe))) begriff = term.namen;
    ASSERT_FALSE(begriff.isEmpty());

    ASSERT_TRUE(filtern(QString(), name, false).contains(begriff));
    EXPECT_EQ(grid.Columns(u"Vorkommen"_s).Filter(), name);
    const int zeile = static_cast<int>(lexikon_test::Begriffe(*form).indexOf(begriff)) + 1;
    // One cell look per column; columns are one-based, so the Vorkommen cell sits at GetCol − 1.
    std::vector<controls::GridCellLook> zellen(static_cast<size_t>(grid.Cols()));
    controls::GridPaintRow zeilenobjekt(grid, zeile, zellen);
    form->Datengrid_RowPaint(0, zeile, zeilenobjekt);
    EXPECT_EQ(zellen[static_cast<size_t>(grid.GetCol(u"Vorkommen"_s) - 1)].text.value_or(QString()), name);
    grid.setRow(zeile);
    EXPECT_TRUE(form->Textfeld->Text().contains(Sprachemodul::Text_holen(1533) + name)) << form->Textfeld->Text().toStdString();
  }
}

TEST_F(Filter, ARightClickSwitchesAFilterOffAndOnAndFiltersAgain) {
  filtern(u"ei"_s, {}, false);
  controls::Grid& grid = form->Datengrid[0];
  const int namen = grid.GetCol(u"Namen"_s);
  ASSERT_EQ(grid.Rows(), 2);
  // Right-clicking the Namen header disables its filter and refilters to all 20 rows. A second
  // right-click enables it again, back to two rows.
  form->Datengrid_HeaderRightClick(0, namen, 2);
  EXPECT_TRUE(grid.Columns(namen).FilterShowDisabled());
  EXPECT_EQ(grid.Rows(), 20);
  EXPECT_EQ(form->Coolbar->button(u"Satzzahl"_s).Text(), u"Datensätze: 20"_s);
  form->Datengrid_HeaderRightClick(0, namen, 2);
  EXPECT_FALSE(grid.Columns(namen).FilterShowDisabled());
  EXPECT_EQ(grid.Rows(), 2);
  // The left button, and a column without filter text, change nothing.
  form->Datengrid_HeaderRightClick(0, namen, 1);
  form->Datengrid_HeaderRightClick(0, grid.GetCol(u"Vorkommen"_s), 2);
  EXPECT_EQ(grid.Rows(), 2);
}

// Escape in the filter row asks first. No swallows the key by setting it to 0 and keeps the
// filters. Yes empties and disables every filter and lets the key pass.
TEST_F(Filter, EscapeAsksAndYesEmptiesEveryFilter) {
  filtern(u"ei"_s, u"alte Berufe"_s, false);
  controls::Grid& grid = form->Datengrid[0];
  ASSERT_EQ(grid.Rows(), 1);  // Meier

  dialogs.answerMessageBox(forms::kNo);
  int taste = 27;
  form->Datengrid_FilterKeyDown(0, 2, taste);
  EXPECT_EQ(taste, 0);  // swallowed
  EXPECT_EQ(grid.Columns(u"Namen"_s).Filter(), u"ei"_s);

  dialogs.answerMessageBox(forms::kYes);
  taste = 27;
  form->Datengrid_FilterKeyDown(0, 2, taste);
  EXPECT_EQ(taste, 27);
  for (const QString& spalte : {u"Namen"_s, u"Vorkommen"_s}) {
    EXPECT_EQ(grid.Columns(spalte).Filter(), QString());
    EXPECT_TRUE(grid.Columns(spalte).FilterShowDisabled());
  }
  // Two questions were asked in all, and the second one asks whether filter editing should really
  // be cancelled.
  ASSERT_EQ(dialogs.messageBoxes.size(), 2u);
  EXPECT_EQ(dialogs.messageBoxes[1].prompt, u"Filterbearbeitung wirklich abbrechen?"_s);

  // Any other key passes without a question.
  taste = 65;
  // Any other key passes unchanged, and no further question is asked.
  form->Datengrid_FilterKeyDown(0, 2, taste);
  EXPECT_EQ(taste, 65);
  EXPECT_EQ(dialogs.messageBoxes.size(), 2u);
}

}  // namespace
