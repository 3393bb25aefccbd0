// The event-type icons: where each comes from, the keys and tags they carry in the shared
// image list, and the icons a grid gets from it.
#include "presentation/ereignisgrafiken.h"
#include "database/datenbankmodul_50.h"
#include "presentation/icons16.h"
#include "runtime/add_in_50.h"
#include "tests/database/host_database.h"
#include "tests/support/error_number.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The master types: -2 unknown to the database and without a sign, 0 named otherwise there.
const std::initializer_list<database_test::Ereignisart> kArten = {
    {7, u"Taufe"_s, u"~"_s}, {-2, u"Vorfahr"_s, {}}, {0, u"Geburt"_s, u"*"_s},
    {1, u"Tod"_s, u"+"_s},   {5, u"Heirat"_s, u"oo"_s},
};

// Builds the host database from the master types and removes both icon folders, so only icons that
// a test lays out exist. Type 0 is given the name Geburtstag in Ereignisdb, so the tags show which
// name wins. The design pictures go in first, so the event icons follow them in the list.
class Ereignisgrafiken : public database_test::HostDatabase {
 protected:
  explicit Ereignisgrafiken(std::initializer_list<database_test::Ereignisart> arten = kArten)
      : HostDatabase(arten) {
    // Only the icons a test lays out are there.
    QDir(host()).removeRecursively();
    QDir(prog()).removeRecursively();
    db.execute(u"INSERT INTO Ereignisdb (Index, Art) VALUES (0, 'Geburtstag')"_s);
    icons16::addDesignPictures(Icons16);
  }

  // A one-colour icon file; the colour tells which file a picture came from.
  void icon(const QString& folder, const QString& name, QColor colour) {
    QDir().mkpath(folder);
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    // An ASSERT in a void helper ends only the helper, and the test goes on.
    ASSERT_TRUE(image.save(folder + u'/' + name, "ICO")) << name.toStdString();
  }
  void garbage(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("no picture");
  }

  QString user() const { return daten + u"/Ereignisgrafiken"_s; }
  QString host() const { return programm + u"/bmp/Ereignisse"_s; }
  QString prog() const { return programm + u"/prog"_s; }

  QColor colourOf(const QString& key) const {
    const QImage& image = Icons16.image(key).Picture().image();
    // The centre pixel identifies the source file; a null image gives an invalid colour.
    return image.isNull() ? QColor() : image.pixelColor(8, 8);
  }

  // The fixture has its own form and image list, not a loaded Allgemein.
  forms::Form allgemein{u"Allgemein"_s};
  forms::ImageList Icons16{allgemein, u"Icons16"_s};
};

// One colour per source file, so each key's origin can be read back.
const QColor kUser0(200, 0, 0), kUser1(0, 200, 0), kUser5Sw(40, 40, 40), kHost0Sw(90, 90, 90),
    kHost1(0, 0, 200), kHost5(200, 200, 0), kHostMinus2(0, 200, 200), kHostMinus2Sw(150, 150, 150),
    kUnbekannt(200, 0, 200), kUnbekanntSw(220, 220, 220);

TEST_F(Ereignisgrafiken, UserFolderBeforeHostFolderBeforeFallbackInEachPassApart) {
  icon(user(), u"0.ico"_s, kUser0);  // found without regard to case
  icon(user(), u"1.ICO"_s, kUser1);
  garbage(user() + u"/5.ICO"_s);     // not a picture: counts as missing
  icon(user(), u"5-SW.ICO"_s, kUser5Sw);
  icon(host(), u"0-SW.ICO"_s, kHost0Sw);
  icon(host(), u"1.ICO"_s, kHost1);
  icon(host(), u"5.ICO"_s, kHost5);
  icon(host(), u"-2.ICO"_s, kHostMinus2);
  icon(host(), u"-2-SW.ICO"_s, kHostMinus2Sw);
  icon(prog(), u"unbekannt.ico"_s, kUnbekannt);
  icon(prog(), u"unbekannt-sw.ico"_s, kUnbekanntSw);

  // Each type's colour icon and -SW icon are looked up separately: first the user folder, then the
  // host folder, then the unbekannt files in prog.
  Add_in_50::Ereignisgrafiken_laden(Icons16);

  QStringList added;
  // Image list positions start at 1, and the event keys begin right after the design keys.
  for (int position = icons16::designKeys().size() + 1; position <= Icons16.Count(); ++position)
    added << Icons16.image(position).Key();
  // All colour keys come first in ascending type number, then all -SW keys, one pair for every
  // master type whether or not a file exists.
  EXPECT_EQ(added, (QStringList{u"-2.ICO"_s, u"0.ICO"_s, u"1.ICO"_s, u"5.ICO"_s, u"7.ICO"_s,
                                u"-2-SW.ICO"_s, u"0-SW.ICO"_s, u"1-SW.ICO"_s, u"5-SW.ICO"_s,
                                u"7-SW.ICO"_s}));
  const struct {
    const char16_t* key;
    QColor colour;
  } sources[] = {
      {u"0.ICO", kUser0},          {u"0-SW.ICO", kHost0Sw},
      {u"1.ICO", kUser1},          {u"1-SW.ICO", kUnbekanntSw},  // its colour icon is no stand-in
      {u"5.ICO", kHost5},          {u"5-SW.ICO", kUser5Sw},
      {u"-2.ICO", kHostMinus2},    {u"-2-SW.ICO", kHostMinus2Sw},
      {u"7.ICO", kUnbekannt},      {u"7-SW.ICO", kUnbekanntSw},
  };
  for (const auto& s : sources) {
    SCOPED_TRACE(QString::fromUtf16(s.key).toStdString());
    // Type 5's unreadable user file falls through to the host file. Type 1's -SW icon comes from
    // unbekannt-sw.ico although a coloured 1.ICO exists. Type 7 has no files and gets both
    // unbekannt pictures.
    EXPECT_EQ(colourOf(QString::fromUtf16(s.key)), s.colour);
    // Every picture keeps its 16 by 16 size.
    EXPECT_EQ(Icons16.image(QString::fromUtf16(s.key)).Picture().image().size(), QSize(16, 16));
  }
}

// The sign is padded on the left to ten characters, so "oo" gets eight blanks, and the name
// follows directly. Colour and -SW icons carry the same tag.
TEST_F(Ereignisgrafiken, TagIsTheSignRightAlignedInTenCharactersAndTheName) {
  Add_in_50::Ereignisgrafiken_laden(Icons16);
  const struct {
    int type;
    const char16_t* tag;
  } tags[] = {
      {-2, u"          Vorfahr"},          // no sign; unknown to the database: the master's name
      {0, u"         *Geburtstag"},        // the database's own name of the type
      {1, u"         +Tod"},
      {5, u"        ooHeirat"},
      {7, u"         ~Taufe"},
  };
  for (const auto& t : tags) {
    SCOPED_TRACE(t.type);
    const QString number = QString::number(t.type);
    // Type 0 takes Geburtstag from Ereignisdb over the master's Geburt, while -2 has no row there
    // and keeps Vorfahr.
    EXPECT_EQ(Icons16.image(number + u".ICO"_s).Tag(), QString::fromUtf16(t.tag));
    EXPECT_EQ(Icons16.image(number + u"-SW.ICO"_s).Tag(), QString::fromUtf16(t.tag));
  }
}

TEST_F(Ereignisgrafiken, ALongerSignKeepsItsLastTenCharacters) {
  // A language table whose signs may be longer than the usual ten characters.
  dao::TableDef table = Datenbankmodul_50::Ereignisdatenbank.createTableDef(u"Platt"_s);
  table.appendField({u"Index"_s, dao::FieldType::Integer});
  table.appendField({u"Art"_s, dao::FieldType::Text, 255, true});
  table.appendField({u"txtzeichen"_s, dao::FieldType::Text, 20, true});
  table.appendIndex({u"Index"_s, {u"Index"_s}});
  Datenbankmodul_50::Ereignisdatenbank.appendTableDef(table);
  Datenbankmodul_50::Ereignisdatenbank.execute(
      u"INSERT INTO Platt (Index, Art, txtzeichen) VALUES (5, 'Hochtied', 'ABCDEFGHIJKL')"_s);
  // aktuelleSprache selects the Platt table for names and signs.
  Add_in_50::aktuelleSprache = u"Platt"_s;
  Add_in_50::Ereignisgrafiken_laden(Icons16);
  // The twelve characters ABCDEFGHIJKL keep only their last ten, CDEFGHIJKL, with no padding,
  // followed by the table's name for type 5.
  EXPECT_EQ(Icons16.image(u"5.ICO"_s).Tag(), u"CDEFGHIJKLHochtied"_s);
  EXPECT_EQ(Icons16.image(u"5-SW.ICO"_s).Tag(), u"CDEFGHIJKLHochtied"_s);
}

TEST_F(Ereignisgrafiken, UnreadableOrMissingFallbacksGiveEmptyPicturesUnderEveryKey) {
  QDir().mkpath(prog());
  // An unreadable unbekannt file and a missing one both yield empty pictures.
  garbage(prog() + u"/unbekannt.ico"_s);  // and no "unbekannt-sw.ico" at all
  Add_in_50::Ereignisgrafiken_laden(Icons16);
  for (const char16_t* key : {u"7.ICO", u"7-SW.ICO", u"-2.ICO", u"1-SW.ICO"}) {
    SCOPED_TRACE(QString::fromUtf16(key).toStdString());
    EXPECT_TRUE(Icons16.image(QString::fromUtf16(key)).Picture().isEmpty());
  }
  // The ten keys are still added, two for each of the five types.
  EXPECT_EQ(Icons16.Count(), icons16::designKeys().size() + 10);
}

TEST_F(Ereignisgrafiken, ASecondLoadFailsOnTheKeysThere) {
  Add_in_50::Ereignisgrafiken_laden(Icons16);
  // The keys from the first load are already in the list, so the second load raises 35602.
  EXPECT_EQ(testing_support::errorNumberOf([&] { Add_in_50::Ereignisgrafiken_laden(Icons16); }),
            35602);
}

TEST_F(Ereignisgrafiken, TheLanguageOnlyEverNamesATable) {
  for (const QString& sprache : {u"Englisch"_s, u"SELECT * FROM Deutsch"_s, u"Deutsch]"_s, QString()}) {
    SCOPED_TRACE(sprache.toStdString());
    Add_in_50::aktuelleSprache = sprache;
    // An unknown name, SQL text, a stray bracket and an empty string each raise 3078 and add no
    // icon.
    EXPECT_EQ(testing_support::errorNumberOf([&] { Add_in_50::Ereignisgrafiken_laden(Icons16); }), 3078);
    EXPECT_EQ(Icons16.Count(), icons16::designKeys().size());
  }
}

TEST_F(Ereignisgrafiken, GridGetsFilterBildAndTheColourIconOfEveryTypeInAscendingNumber) {
  forms::Form auswahl(u"Auswahl"_s);
  controls::Grid grid(auswahl, u"Datengrid"_s, 2);
  // Before any event icon is loaded, the grid call raises 35601.
  EXPECT_EQ(testing_support::errorNumberOf([&] { Add_in_50::Grid_Icons_setzen(Icons16, grid); }),
            35601);  // before the event icons are loaded

  controls::Grid datengrid3(auswahl, u"Datengrid"_s, 3);
  icon(host(), u"5.ICO"_s, kHost5);
  Add_in_50::Ereignisgrafiken_laden(Icons16);
  // The grid gets Filter, then Bild, then each colour icon by ascending type; the -SW icons are
  // left out.
  Add_in_50::Grid_Icons_setzen(Icons16, datengrid3);
  const controls::GridIcons& icons = datengrid3.Icons();
  EXPECT_EQ(icons.Count(), 2 + 5);
  const struct {
    const char16_t* key;
    int position;
  } positions[] = {{u"Filter", 1}, {u"Bild", 2},  {u"-2.ICO", 3}, {u"0.ICO", 4},
                   {u"1.ICO", 5},  {u"5.ICO", 6}, {u"7.ICO", 7},  {u"5-SW.ICO", 0}};
  for (const auto& p : positions) EXPECT_EQ(icons.IndexOf(QString::fromUtf16(p.key)), p.position);
  // The grid's Bild entry is the list's Bild2 picture.
  EXPECT_EQ(icons.Item(u"Bild"_s).image(), Icons16.image(u"Bild2"_s).Picture().image());
  EXPECT_EQ(icons.Item(u"Filter"_s).image(), Icons16.image(u"Filter"_s).Picture().image());
  // Position 6 is type 5, whose colour comes from the host file.
  EXPECT_EQ(icons.Item(6).image().pixelColor(8, 8), kHost5);
}

class OhneEreignisarten : public Ereignisgrafiken {
 protected:
  OhneEreignisarten() : Ereignisgrafiken({}) {}
};

TEST_F(OhneEreignisarten, AnEmptyMasterTableAddsNoEventIcons) {
  Add_in_50::Ereignisgrafiken_laden(Icons16);
  // With no types there are no event icons: the list keeps only the design pictures and the grid
  // gets only Filter and Bild.
  EXPECT_EQ(Icons16.Count(), icons16::designKeys().size());
  forms::Form auswahl(u"Auswahl"_s);
  controls::Grid grid(auswahl, u"Datengrid"_s, 2);
  Add_in_50::Grid_Icons_setzen(Icons16, grid);
  EXPECT_EQ(grid.Icons().Count(), 2);
}

}  // namespace
