// The language grids of page 1: which languages they list, with which icon, what is ticked
// after the load, and how the ticks move.
#include "hostkit/event_icons.h"
#include "hostkit/language_icons.h"
#include "platform/dao/engine.h"
#include "platform/dao/table_def.h"
#include "tests/platform/controls/grid_test_support.h"
#include "tests/translate/translate_fixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Sprachgrids = translate_test::Sprachen;
using translate_test::Angekreuzt;
using translate_test::ankreuzen;
using translate_test::Namen;

// The icon a row shows, as the key of its picture in the grid; empty for none.
QString Icon(controls::Grid& grid, const QString& sprache) {
  // Rows are numbered from 1. The first row whose Sprache text matches decides, so a duplicate
  // name only reports its first row.
  for (int zeile = 1; zeile <= grid.Rows(); ++zeile) {
    if (grid.Text(zeile, u"Sprache"_s) != sprache) continue;
    // ICON holds an index into the grid's image list. A value of 0 means no picture, which is
    // returned as an empty string.
    const int bild = grid.Value(zeile, u"ICON"_s).toInt();
    if (bild == 0) return {};
    // An index that points at a null image yields "(leer)", not an empty string. Any other picture
    // yields "#" plus its index, e.g. "#3", so two rows compare equal only when they share an
    // image.
    return grid.Icons().Item(bild).image().isNull() ? u"(leer)"_s : u"#"_s + QString::number(bild);
  }
  // A missing row yields a non-empty marker, so an EXPECT_TRUE(...isEmpty()) check for "no icon"
  // fails instead of passing when the row is absent.
  return u"(keine Zeile)"_s;
}

// Grid 1 lists the targets sorted by name, whatever their field order. At most one of them is
// ticked, chosen from Sprache2 or, when Sprache2 is unset, from the last field. For example, the
// third case ticks Bairisch, which sorts to row 1.
TEST_F(Sprachgrids, TheTargetsAndTheirPreselection) {
  const QStringList drei{u"Schwäbisch"_s, u"Platt"_s, u"Bairisch"_s};
  const QStringList sortiert{u"Bairisch"_s, u"Platt"_s, u"Schwäbisch"_s};
  const struct {
    const char* name;
    QStringList ziele;  // in field order
    std::optional<QString> sprache2;
    QStringList zeilen;
    QString gewaehlt;  // empty: none
    // The 1-based sorted row of `gewaehlt`, which the grid's Tag must carry as text; 0 when
    // nothing is ticked, and then Tag must be empty.
    int zeile;
  } faelle[] = {
      {"one_target_whatever_Sprache2_says", {u"Bairisch"_s}, u"Platt"_s, {u"Bairisch"_s}, u"Bairisch"_s, 1},
      {"several_and_Sprache2_naming_one", drei, u"Platt"_s, sortiert, u"Platt"_s, 2},
      {"several_and_Sprache2_unset_takes_the_last_field", drei, std::nullopt, sortiert, u"Bairisch"_s, 1},
      {"several_and_Sprache2_naming_none", drei, u"Kölsch"_s, sortiert, {}, 0},
      {"Sprache2_is_compared_exactly", drei, u"platt"_s, sortiert, {}, 0},
      {"none_at_all", {}, u"Platt"_s, {}, {}, 0},
  };
  // Each case ends in beenden(), so the next one starts with no loaded form and with the database
  // and runtime reset.
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Zielsprachen(fall.ziele);
    Ansicht_neu(fall.sprache2);
    Auswahl* form = starten();
    ASSERT_NE(form, nullptr);
    controls::Grid& ziele = form->Sprachegrid[1];
    EXPECT_EQ(Namen(ziele), fall.zeilen);
    // Either exactly the chosen name is ticked or nothing is.
    EXPECT_EQ(Angekreuzt(ziele), fall.gewaehlt.isEmpty() ? QStringList() : QStringList{fall.gewaehlt});
    EXPECT_EQ(form->Titel->Text(), fall.gewaehlt);
    EXPECT_EQ(form->Titel->Tag(), fall.gewaehlt);
    EXPECT_EQ(ziele.Tag(), fall.zeile ? QString::number(fall.zeile) : QString());
    if (!fall.gewaehlt.isEmpty()) {
      EXPECT_EQ(form->Zielsprache, fall.gewaehlt);
    }
    // When nothing is ticked, Zielsprache still holds the ini value unchanged, e.g. "Kölsch" or
    // the lowercase "platt". The none_at_all case is excluded from this check.
    if (fall.gewaehlt.isEmpty() && fall.sprache2 && !fall.ziele.isEmpty()) {
      EXPECT_EQ(form->Zielsprache, *fall.sprache2);
    }
    // Next is enabled exactly when a target is ticked.
    EXPECT_EQ(form->sevWizard->NextEnabled(), !fall.gewaehlt.isEmpty());
    EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
    beenden();
  }
}

// Grid 0 lists the host's languages and ticks the one whose name equals the ini key Sprache
// exactly, letter case included.
TEST_F(Sprachgrids, TheSourcesAreTheHostsLanguagesWithTheUsersTickedByItsExactName) {
  const struct {
    const char* name;
    QString sprache;
    QStringList angekreuzt;
  } faelle[] = {
      {"the_users_language", u"Deutsch"_s, {u"Deutsch"_s}},
      {"another_one", u"English"_s, {u"English"_s}},
      {"another_spelling_ticks_nothing", u"deutsch"_s, {}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Ansicht(u"Sprache"_s, fall.sprache);
    Auswahl* form = starten();
    ASSERT_NE(form, nullptr);
    controls::Grid& quellen = form->Sprachegrid[0];
    EXPECT_EQ(Namen(quellen), (QStringList{u"Deutsch"_s, u"English"_s}));  // the five fields are left out
    EXPECT_EQ(Angekreuzt(quellen), fall.angekreuzt);
    // Each source row has a picture of its own.
    EXPECT_FALSE(Icon(quellen, u"Deutsch"_s).isEmpty());
    EXPECT_FALSE(Icon(quellen, u"English"_s).isEmpty());
    EXPECT_NE(Icon(quellen, u"Deutsch"_s), Icon(quellen, u"English"_s));
    EXPECT_EQ(form->sevWizard->NextEnabled(), !fall.angekreuzt.isEmpty());
    // The grid uses the form's Icon16 list, so both hold the same number of images.
    EXPECT_EQ(quellen.Icons().Count(), form->Icon16->Count());
    EXPECT_EQ(quellen.Columns(u"Select"_s).DataType(), controls::kGridBoolean);
    EXPECT_EQ(quellen.Columns(u"ICON"_s).Style(), controls::kGridPictureStyle);
    // The width is checked within 15 units of 2245.
    EXPECT_NEAR(quellen.Columns(u"Sprache"_s).Width(), 2245, 15);
    EXPECT_FALSE(quellen.ColumnHeaders());
    // When nothing was ticked, ticking row 2 (English) is enough to enable Next.
    if (fall.angekreuzt.isEmpty()) {
      ankreuzen(*form, 0, 2);
      EXPECT_TRUE(form->sevWizard->NextEnabled());
    }
    beenden();
  }
}

// With the English field deleted from the host table, Deutsch is the only source and is ticked
// even though the ini names English.
TEST_F(Sprachgrids, ASingleSourceIsTickedWhateverItsName) {
  {
    // The host database is closed inside this block, before the form starts and opens the same
    // file.
    dao::Database host = dao::engine().defaultWorkspace().openDatabase(kit.programm + u"/language.mdb"_s);
    host.tableDef(u"Languages"_s).deleteField(u"English"_s);
    host.close();
  }
  Ansicht(u"Sprache"_s, u"English"_s);
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(Angekreuzt(form->Sprachegrid[0]), QStringList{u"Deutsch"_s});
}

// Sprache2 names Platt, so Platt (row 2 of Bairisch, Platt, Schwäbisch) is ticked after the load.
TEST_F(Sprachgrids, ASecondTargetTickUnticksTheFirstAndNextFollowsEveryTick) {
  Zielsprachen({u"Schwäbisch"_s, u"Platt"_s, u"Bairisch"_s});
  Ansicht(u"Sprache2"_s, u"Platt"_s);
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  controls::Grid& ziele = form->Sprachegrid[1];

  // Ticking row 3 moves the single tick from Platt to Schwäbisch and updates Titel, the grid Tag
  // and Zielsprache with it.
  ankreuzen(*form, 1, 3);  // Schwäbisch
  EXPECT_EQ(Angekreuzt(ziele), QStringList{u"Schwäbisch"_s});
  EXPECT_EQ(form->Titel->Text(), u"Schwäbisch"_s);
  EXPECT_EQ(form->Titel->Tag(), u"Schwäbisch"_s);
  EXPECT_EQ(ziele.Tag(), u"3"_s);
  EXPECT_EQ(form->Zielsprache, u"Schwäbisch"_s);
  EXPECT_EQ(Namen(ziele), (QStringList{u"Bairisch"_s, u"Platt"_s, u"Schwäbisch"_s}));  // no name moved
  EXPECT_TRUE(form->sevWizard->NextEnabled());

  // A second click on the ticked row clears it, leaving no target and Next disabled.
  ankreuzen(*form, 1, 3);  // the same again: no target is ticked
  EXPECT_TRUE(Angekreuzt(ziele).isEmpty());
  EXPECT_FALSE(form->sevWizard->NextEnabled());
  ankreuzen(*form, 1, 1);  // Bairisch
  EXPECT_EQ(Angekreuzt(ziele), QStringList{u"Bairisch"_s});
  EXPECT_EQ(form->Zielsprache, u"Bairisch"_s);
  EXPECT_TRUE(form->sevWizard->NextEnabled());

  // Grid 0 row 1 is Deutsch. Unticking the only ticked source disables Next even though a target
  // is ticked.
  ankreuzen(*form, 0, 1);  // the only source unticked
  EXPECT_FALSE(form->sevWizard->NextEnabled());
  // Sources, unlike targets, keep every tick.
  ankreuzen(*form, 0, 2);
  ankreuzen(*form, 0, 1);  // any number of sources
  EXPECT_EQ(Angekreuzt(form->Sprachegrid[0]), (QStringList{u"Deutsch"_s, u"English"_s}));
  EXPECT_TRUE(form->sevWizard->NextEnabled());
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
}

// For both grids, edits are cancelled on the ICON and Sprache columns, and EditCell refuses them
// too. Only Select is let through, and no name changes.
TEST_F(Sprachgrids, OnlyTheTickColumnCanBeEdited) {
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  for (int grid : {0, 1}) {
    controls::Grid& raster = form->Sprachegrid[grid];
    const QStringList vorher = Namen(raster);
    for (const QString& spalte : {u"ICON"_s, u"Sprache"_s}) {
      bool abbrechen = false;
      // The arguments are the grid index, row 1 and the column number looked up by name;
      // `abbrechen` is set by the handler.
      form->Sprachegrid_BeforeEdit(grid, 1, raster.GetCol(spalte), abbrechen);
      EXPECT_TRUE(abbrechen) << grid << ' ' << spalte.toStdString();
      EXPECT_FALSE(raster.EditCell(1, raster.GetCol(spalte))) << grid << ' ' << spalte.toStdString();
    }
    bool abbrechen = false;
    form->Sprachegrid_BeforeEdit(grid, 1, raster.GetCol(u"Select"_s), abbrechen);
    EXPECT_FALSE(abbrechen);
    EXPECT_EQ(Namen(raster), vorher);
  }
}

// Icon files are matched to names regardless of letter case. A file that is not a readable image
// gets no picture, just like a missing file.
TEST_F(Sprachgrids, AnIconIsFoundWhateverTheCaseOfItsFileAndADamagedOneCountsAsMissing) {
  Zielsprachen({u"Bairisch"_s, u"Platt"_s, u"Schwäbisch"_s, u"Kölsch"_s});
  const QString ordner = kit.programm + u"/bmp/Sprachen/"_s;
  // A valid icon is written under a mixed-case file name.
  hostkit::writeIconFile(hostkit::languageIcons().front().picture, ordner + u"Schwäbisch.Ico"_s);
  // Plain text under an all-caps name stands for a damaged icon.
  QFile kaputt(ordner + u"PLATT.ICO"_s);
  ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
  kaputt.write("kein Bild");
  kaputt.close();
  Auswahl* form = starten();
  ASSERT_NE(form, nullptr);
  controls::Grid& ziele = form->Sprachegrid[1];
  EXPECT_FALSE(Icon(ziele, u"Bairisch"_s).isEmpty());    // "bairisch.ico"
  EXPECT_FALSE(Icon(ziele, u"Schwäbisch"_s).isEmpty());  // "Schwäbisch.Ico"
  EXPECT_TRUE(Icon(ziele, u"Platt"_s).isEmpty());        // damaged
  EXPECT_TRUE(Icon(ziele, u"Kölsch"_s).isEmpty());       // none
  // In the order of their names, whatever the case: bairisch, DEUTSCH, ENGLISH, Schwäbisch.
  QStringList schluessel;
  // The image list is numbered from 1.
  for (int n = 1; n <= form->Icon16->Count(); ++n) schluessel << form->Icon16->image(n).Key();
  // The first entry is "leer", followed by upper-cased file names. PLATT.ICO is absent because its
  // file is damaged, and Kölsch has no file at all.
  EXPECT_EQ(schluessel,
            (QStringList{u"leer"_s, u"BAIRISCH.ICO"_s, u"DEUTSCH.ICO"_s, u"ENGLISH.ICO"_s, u"SCHWÄBISCH.ICO"_s}));
  EXPECT_TRUE(dialogs.shown.isEmpty()) << dialogs.shown.join(u'\n').toStdString();
}

}  // namespace
