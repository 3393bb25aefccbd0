// The row display of the record grids, with the window: what each grid's cells show for the
// values of its rows (text, icon, tooltip, colour), the names behind keys in the source or the
// target, and the colours of the merge choice.
#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "datenfusion/grid_columns.h"
#include "hostkit/host_databases.h"
#include "platform/dao/engine.h"
#include "runtime/sprachemodul.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// Colours are compared as plain integers against the backColor of a cell look.
constexpr int kRot = 255;
constexpr int kWeiss = 16777215;
// This is the value that value_or yields for a cell whose backColor was not set, so "no colour"
// and a real colour compare differently.
constexpr int kOhne = -1;  // no colour set

// T is shorthand for the language text with that number, so expected captions and tooltips follow
// the loaded language.
QString T(int nummer) { return Sprachemodul::Text_holen(nummer); }

// Counter and key fields are written as currency values throughout these tests.
dao::Value C(int counter) { return dao::Value::fromCurrency(counter); }

// What a cell of the record with that Counter must show; a part not given is not checked.
struct Zelle {
  int counter;
  const char16_t* key;
  std::optional<QString> text = {};
  std::optional<int> icon = {};
  std::optional<QString> tip = {};
  std::optional<int> farbe = {};
};

// Fixture for the row display. It opens a copy of the sample as target and clears Counter 12 and
// 13 from six lookup tables in both databases. It then writes key 12 only in the source and 13
// only in the target, so a cell showing a name proves which database was looked up.
class Zeilenanzeige : public wizard_test::Wizard {
 protected:
  Zeilenanzeige() : form(starten()) {
    dao::engine().copyDatabase(kit.programm + u"/Beispiel.KV5"_s, kit.daten + u"/Ziel.KV5"_s);
    QString ordner = kit.daten, datei = u"Ziel.KV5"_s;
    form.austausch.Ziel_oeffnen(ordner, datei);
    // The records behind the keys: 12 in the source only, 13 in the target only.
    for (const QString& tabelle : {u"Status"_s, u"Notiz"_s, u"Ort"_s, u"Namen"_s, u"Dokument"_s, u"Stichwort"_s}) {
      quelle().execute(u"DELETE FROM "_s + tabelle + u" WHERE Counter IN (12, 13)"_s);
      ziel().execute(u"DELETE FROM "_s + tabelle + u" WHERE Counter IN (12, 13)"_s);
    }
    // Some names carry spaces on both ends. The checks show which lookups trim: the place "
    // Hamburg " is shown as "Hamburg", while the status " ledig " is shown unchanged.
    zeile(quelle(), u"Status"_s, 12, {{u"Namen"_s, u" ledig "_s}});
    zeile(quelle(), u"Notiz"_s, 12, {{u"Name"_s, u"Brief"_s}});
    zeile(quelle(), u"Ort"_s, 12, {{u"Name"_s, u" Hamburg "_s}});
    zeile(quelle(), u"Namen"_s, 12, {{u"Namen"_s, u"Meier"_s}});
    zeile(quelle(), u"Dokument"_s, 12, {{u"Listentext"_s, u" Urkunde "_s}});
    zeile(quelle(), u"Stichwort"_s, 12, {{u"Stichwort"_s, u" Krieg "_s}});
    zeile(ziel(), u"Status"_s, 13, {{u"Namen"_s, u"nur Ziel"_s}});
    zeile(ziel(), u"Notiz"_s, 13, {{u"Name"_s, u"Zielnotiz"_s}});
    zeile(ziel(), u"Ort"_s, 13, {{u"Name"_s, u"Zielort"_s}});
    zeile(ziel(), u"Namen"_s, 13, {{u"Namen"_s, u"Zielname"_s}});
    zeile(ziel(), u"Dokument"_s, 13, {{u"Listentext"_s, u"Zieldokument"_s}});
    zeile(ziel(), u"Stichwort"_s, 13, {{u"Stichwort"_s, u"Zielwort"_s}});
  }

  dao::Database& quelle() { return db::aktuelleDatenbank; }
  dao::Database& ziel() { return form.Zieldatenbank; }

  // The delete before the add makes a second call with the same counter replace the row instead of
  // duplicating it. Counter is appended to the given fields.
  void zeile(dao::Database& datenbank, const QString& tabelle, int counter, hostkit::FieldValues felder) {
    datenbank.execute(u"DELETE FROM "_s + tabelle + u" WHERE Counter = "_s + QString::number(counter));
    felder.push_back({u"Counter"_s, C(counter)});
    hostkit::hostTable(datenbank, tabelle).add(felder);
  }
  // This sets a true Null, which the checks tell apart from an empty string or zero.
  void null_setzen(dao::Database& datenbank, const QString& tabelle, const QString& feld, int counter) {
    datenbank.execute(u"UPDATE "_s + tabelle + u" SET "_s + feld + u" = Null WHERE Counter = "_s + QString::number(counter));
  }

  // The grid bound to the base query of the list, on the database, with the rows of the counters.
  controls::Grid& binden(int grid, int liste, const dao::Database& datenbank, const QString& counter) {
    // The WHERE is appended straight onto the list's base query, which relies on that query having
    // no WHERE of its own.
    dao::Recordset zeilen = datenbank.openRecordset(Listen::Grundabfrage(Listen::Liste_von(liste)) +
                                                    u" WHERE Counter IN ("_s + counter + u')');
    controls::Grid& raster = form.Datengrid[grid];
    // Clearing the columns first makes the grid build its columns anew from this recordset.
    raster.ClearColumns();
    raster.setRecordset(zeilen);
    zeilen.close();
    return raster;
  }

  // What the row display makes of the row of the record with that counter.
  std::vector<controls::GridCellLook> malen(int grid, int counter) {
    controls::Grid& raster = form.Datengrid[grid];
    int zeile = 0;
    for (int r = 1; r <= raster.Rows(); ++r)
      if (raster.Value(r, u"Counter"_s).toInt() == counter) zeile = r;
    EXPECT_GT(zeile, 0) << "no row " << counter << " in grid " << grid;
    std::vector<controls::GridCellLook> looks(static_cast<size_t>(raster.Cols()));
    if (zeile == 0) return looks;
    controls::GridPaintRow zeilenobjekt(raster, zeile, looks);
    // Datengrid_RowPaint fills the looks through the row object, just as it does for the grid's
    // own painting.
    form.Datengrid_RowPaint(grid, zeile, zeilenobjekt);
    return looks;
  }
  controls::GridCellLook malen(int grid, int counter, int spalte) {
    // Column numbers start at 1, while the looks vector starts at 0.
    return malen(grid, counter)[static_cast<size_t>(spalte - 1)];
  }

  void erwarte(int grid, std::span<const Zelle> zellen) {
    const controls::Grid& raster = form.Datengrid[grid];
    for (const Zelle& z : zellen) {
      const QString key = QString::fromUtf16(z.key);
      SCOPED_TRACE(u"grid %1, record %2, %3"_s.arg(grid).arg(z.counter).arg(key).toStdString());
      const int spalte = raster.GetCol(key);
      // ASSERT leaves erwarte at the first missing column, so the later cells of that call are not
      // checked.
      ASSERT_GT(spalte, 0);
      const controls::GridCellLook look = malen(grid, z.counter, spalte);
      if (z.text) {
        EXPECT_EQ(look.text.value_or(u"<none>"_s), *z.text);
      }
      if (z.icon) {
        EXPECT_EQ(look.icon.value_or(-1), *z.icon);
      }
      if (z.tip) {
        EXPECT_EQ(look.toolTip.value_or(u"<none>"_s), *z.tip);
      }
      if (z.farbe) {
        EXPECT_EQ(look.backColor.value_or(kOhne), *z.farbe);
      }
    }
  }

  // Source persons 901 to 905 and target person 13.
  void Personen() {
    zeile(quelle(), u"Daten"_s, 901,
          {{u"Geschlecht"_s, u"M"_s}, {u"Bild"_s, C(3)}, {u"lebt"_s, true}, {u"Status"_s, C(12)},
           {u"Notiz"_s, C(12)}, {u"Ort"_s, C(12)}, {u"GOrt"_s, C(12)}, {u"SOrt"_s, C(0)},
           {u"GDatum"_s, u"März 1850"_s}, {u"GSort"_s, u"18500300"_s}, {u"SDatum"_s, u"1910"_s},
           {u"SSort"_s, u"19100000"_s}});
    zeile(quelle(), u"Daten"_s, 902,
          {{u"Geschlecht"_s, u"W"_s}, {u"Bild"_s, C(0)}, {u"lebt"_s, false}, {u"Status"_s, C(13)},
           {u"Notiz"_s, C(13)}, {u"Ort"_s, C(13)}, {u"GDatum"_s, u"1820"_s}, {u"GSort"_s, u"18200000"_s}});
    zeile(quelle(), u"Daten"_s, 903, {{u"Geschlecht"_s, u"m"_s}, {u"GDatum"_s, u"5.1.1901"_s}, {u"GSort"_s, u"19010105"_s}});
    null_setzen(quelle(), u"Daten"_s, u"Bild"_s, 903);
    null_setzen(quelle(), u"Daten"_s, u"lebt"_s, 903);
    zeile(quelle(), u"Daten"_s, 904, {{u"Geschlecht"_s, u""_s}});
    zeile(quelle(), u"Daten"_s, 905, {});
    null_setzen(quelle(), u"Daten"_s, u"Geschlecht"_s, 905);
    zeile(ziel(), u"Daten"_s, 13,
          {{u"Geschlecht"_s, u"W"_s}, {u"Bild"_s, C(2)}, {u"lebt"_s, true}, {u"Status"_s, C(13)},
           {u"Notiz"_s, C(13)}, {u"Ort"_s, C(13)}, {u"GOrt"_s, C(13)}});
    zeile(ziel(), u"Daten"_s, 14, {});
  }

  Auswahl& form;
};

TEST_F(Zeilenanzeige, ThePersonGridsShowIconsTooltipsAndTheNamesOfTheirOwnDatabase) {
  Personen();
  binden(0, 0, quelle(), u"901, 902, 903, 904, 905"_s);
  // Only "M" and "W" get an icon, 2 and 3, and lowercase "m" gets none. Bild 3 shows icon 4 with
  // T(558), while 0 or Null shows no icon and an empty tip. A SOrt key of 0 shows an empty cell,
  // and the sort columns show the date text instead of the key.
  const Zelle quellpersonen[] = {
      {901, u"Geschlecht", {}, 2},  {902, u"Geschlecht", {}, 3},  {903, u"Geschlecht", {}, 0},
      {904, u"Geschlecht", {}, 0},  {905, u"Geschlecht", {}, 0},
      {901, u"Bild", {}, 4, T(558)}, {902, u"Bild", {}, 0, u""_s}, {903, u"Bild", {}, 0, u""_s},
      {901, u"lebt", {}, 5, T(8024)}, {902, u"lebt", {}, 0, T(969)}, {903, u"lebt", {}, 0, T(969)},
      {901, u"Status", u" ledig "_s}, {901, u"Notiz", u"Brief"_s}, {901, u"Ort", u"Hamburg"_s},
      {901, u"GOrt", u"Hamburg"_s},   {901, u"SOrt", u""_s},
      {901, u"GSort", u"März 1850"_s}, {901, u"SSort", u"1910"_s},
      // Status, note and place that only the target holds are not the source's.
      {902, u"Status", u""_s}, {902, u"Notiz", u""_s}, {902, u"Ort", u""_s},
  };
  erwarte(0, quellpersonen);

  binden(1, 1, ziel(), u"13"_s);
  const Zelle zielpersonen[] = {
      {13, u"Status", u"nur Ziel"_s}, {13, u"Notiz", u"Zielnotiz"_s}, {13, u"Ort", u"Zielort"_s},
      {13, u"GOrt", u"Zielort"_s},    {13, u"Geschlecht", {}, 3},     {13, u"Bild", {}, 4, T(558)},
      {13, u"lebt", {}, 5, T(8024)},  {13, u"erfasst", u""_s, {}, {}, kWeiss},
  };
  erwarte(1, zielpersonen);
}

TEST_F(Zeilenanzeige, SortedByTheBirthKeyThePersonGridKeepsTheKeyOrderAndShowsTheDates) {
  Personen();
  controls::Grid& personen = binden(0, 0, quelle(), u"901, 902, 903"_s);
  // Sorting by the key string gives 18200000 < 18500300 < 19010105, that is 902, 901, 903, while
  // each cell still shows its date text.
  personen.DoSort(u"GSort"_s);
  const int erwartet[] = {902, 901, 903};
  const QString daten[] = {u"1820"_s, u"März 1850"_s, u"5.1.1901"_s};
  const int spalte = personen.GetCol(u"GSort"_s);
  for (int r = 1; r <= 3; ++r) {
    EXPECT_EQ(personen.Value(r, u"Counter"_s).toInt(), erwartet[r - 1]);
    EXPECT_EQ(malen(0, erwartet[r - 1], spalte).text.value_or(u""_s), daten[r - 1]);
  }
}

TEST_F(Zeilenanzeige, TheLinkedDataGridsShowTypesOccurrencesTemplatesAndParents) {
  zeile(quelle(), u"Ereignis"_s, 880, {{u"Art"_s, dao::Value::fromInteger(5)}, {u"vDatum"_s, u"5.11.1889"_s},
                                        {u"bDatum"_s, u"5.11.1889"_s}, {u"Bild"_s, C(1)}});
  zeile(quelle(), u"Ereignis"_s, 881, {{u"Art"_s, dao::Value::fromInteger(999)}, {u"vDatum"_s, u"1889"_s},
                                        {u"bDatum"_s, u"1890"_s}});
  // In these checks, V gives T(110) and N gives T(111), while G adds nothing: "NG" shows T(111)
  // alone. So the ten letters of 884 yield nine texts. Lowercase "v" and a blank yield an empty
  // cell.
  const QString vorkommen[] = {u"VN"_s, u"NG"_s, u"v"_s, u" "_s, u"VNGTSUMODL"_s};
  // Parent key 12 exists in the source, 777 exists nowhere and 0 means none. Only record 880
  // therefore shows a parent name.
  const int obere[] = {12, 0, 777, 0, 0};
  for (int i = 0; i < 5; ++i) {
    zeile(quelle(), u"Namen"_s, 880 + i, {{u"Vorkommen"_s, vorkommen[i]}, {u"Obername"_s, C(obere[i])}});
    zeile(quelle(), u"Ort"_s, 880 + i, {{u"OberOrt"_s, C(obere[i])}, {u"Bild"_s, C(i == 0 ? 1 : 0)}});
    zeile(quelle(), u"Notiz"_s, 880 + i, {{u"OberNotiz"_s, C(obere[i])}});
    zeile(quelle(), u"Stichwort"_s, 880 + i, {{u"OberStichwort"_s, C(obere[i])}});
  }
  // Templates O, K, A, ?, H map to icons 14 to 18, and X gets none. Only the first three documents
  // get a parent key.
  const QString vorlagen[] = {u"O"_s, u"K"_s, u"A"_s, u"?"_s, u"H"_s, u"X"_s};
  for (int i = 0; i < 6; ++i)
    zeile(quelle(), u"Dokument"_s, 880 + i,
          {{u"vorlage"_s, vorlagen[i]}, {u"oberdoc"_s, C(i < 3 ? obere[i] : 0)}, {u"Bild"_s, C(i == 0 ? 1 : 0)}});
  const QString alle_neun = QStringList{T(110), T(111), T(112), T(116), T(104), T(105), T(106), T(8027), T(1089)}.join(u", "_s);
  const QString bisher = u"880, 881, 882, 883, 884, 885"_s;

  // Icon numbers for event types are indices into the grid's image list, so the expectation is
  // read from that list instead of being fixed.
  const int art5 = binden(3, 3, quelle(), bisher).Icons().IndexOf(u"5.ICO"_s);
  EXPECT_GT(art5, 0);
  const Zelle ereignisse[] = {
      {880, u"Art", {}, art5},  {881, u"Art", {}, 0},  // a type without icon
      {880, u"vSort", u"5.11.1889"_s}, {880, u"bSort", u""_s}, {881, u"bSort", u"1890"_s},
      {880, u"Bild", {}, 2, T(558)},
  };
  erwarte(3, ereignisse);

  binden(4, 4, quelle(), bisher);
  const Zelle namen[] = {
      {880, u"Vorkommen", T(110) + u", "_s + T(111)}, {881, u"Vorkommen", T(111)}, {882, u"Vorkommen", u""_s},
      {883, u"Vorkommen", u""_s}, {884, u"Vorkommen", alle_neun},
      {880, u"Obername", u"Meier"_s}, {881, u"Obername", u""_s}, {882, u"Obername", u""_s},
  };
  erwarte(4, namen);

  binden(5, 5, quelle(), bisher);
  const Zelle orte[] = {{880, u"OberOrt", u"Hamburg"_s}, {881, u"OberOrt", u""_s}, {882, u"OberOrt", u""_s},
                        {880, u"Bild", {}, 2, T(558)}};
  erwarte(5, orte);

  binden(6, 6, quelle(), bisher);
  const Zelle dokumente[] = {
      {880, u"Vorlage", {}, 14}, {881, u"Vorlage", {}, 15}, {882, u"Vorlage", {}, 16},
      {883, u"Vorlage", {}, 17}, {884, u"Vorlage", {}, 18}, {885, u"Vorlage", {}, 0},
      {880, u"Oberdoc", u"Urkunde"_s}, {881, u"Oberdoc", u""_s}, {882, u"Oberdoc", u""_s},
      {880, u"Bild", {}, 2, T(561)}, {881, u"Bild", {}, 0, u""_s},
  };
  erwarte(6, dokumente);

  binden(9, 9, quelle(), bisher);
  const Zelle notizen[] = {{880, u"OberNotiz", u"Brief"_s}, {881, u"OberNotiz", u""_s}, {882, u"OberNotiz", u""_s}};
  erwarte(9, notizen);

  binden(10, 10, quelle(), bisher);
  const Zelle stichwoerter[] = {
      {880, u"OberStichwort", u"Krieg"_s}, {881, u"OberStichwort", u""_s}, {882, u"OberStichwort", u""_s}};
  erwarte(10, stichwoerter);
}

// The similar records of the target show what the source's list of the tab shows, looked up
// in the target; the places' parent too.
TEST_F(Zeilenanzeige, TheSimilarRecordsShowTheTargetsNamesForTheSelectedTab) {
  zeile(ziel(), u"Ereignis"_s, 880, {{u"Art"_s, dao::Value::fromInteger(5)}, {u"vDatum"_s, u"1889"_s},
                                      {u"bDatum"_s, u"1889"_s}});
  zeile(ziel(), u"Namen"_s, 880, {{u"Vorkommen"_s, u"NG"_s}, {u"Obername"_s, C(13)}});
  zeile(ziel(), u"Ort"_s, 880, {{u"OberOrt"_s, C(13)}});
  zeile(ziel(), u"Dokument"_s, 880, {{u"oberdoc"_s, C(13)}, {u"Bild"_s, C(4)}});
  zeile(ziel(), u"Notiz"_s, 880, {{u"OberNotiz"_s, C(13)}});
  zeile(ziel(), u"Stichwort"_s, 880, {{u"OberStichwort"_s, C(13)}});
  // Pairs the tab to select with one cell expected in the similar grid.
  struct Fall {
    int reiter;
    Zelle zelle;
  };
  // Grid 2's own image list gives the icon number it will show for event type 5.
  const int art5 = form.Datengrid[2].Icons().IndexOf(u"5.ICO"_s);
  const Fall faelle[] = {
      {1, {880, u"Art", {}, art5}},          {1, {880, u"bSort", u""_s}},
      {2, {880, u"Vorkommen", T(111)}},      {2, {880, u"Obername", u"Zielname"_s}},
      {3, {880, u"OberOrt", u"Zielort"_s}},  {4, {880, u"Oberdoc", u"Zieldokument"_s}},
      {4, {880, u"Bild", {}, 2, T(561)}},    {7, {880, u"OberNotiz", u"Zielnotiz"_s}},
      {8, {880, u"OberStichwort", u"Zielwort"_s}},
  };
  for (const Fall& f : faelle) {
    // The selected tab decides which kind's display the similar grid uses, so it is set before
    // binding.
    form.sevTab->setSelectedTab(f.reiter);
    binden(2, Datensatzarten::von_Reiter(f.reiter).grid, ziel(), u"880"_s);
    erwarte(2, std::span(&f.zelle, 1));
  }
}

TEST_F(Zeilenanzeige, TheSourcePersonsTickIsRedWhileAMergeIsChosen) {
  Personen();
  binden(0, 0, quelle(), u"901, 902, 903"_s);
  // Source person 901 merges into target 57 and 902 has no choice. Only 901's tick is red.
  form.Zuordnung.setzen(1, 901, -57);
  form.Zuordnung.setzen(1, 902, 0);
  // 903 lies beyond the bound of the map.
  const Zelle zellen[] = {{901, u"Druck", {}, {}, {}, kRot}, {902, u"Druck", {}, {}, {}, kOhne},
                          {903, u"Druck", {}, {}, {}, kOhne}};
  erwarte(0, zellen);
  // Setting the entry back to 0 removes the red, so the colour follows the map at each paint.
  form.Zuordnung.setzen(1, 901, 0);  // the choice taken back
  const Zelle zurueck[] = {{901, u"Druck", {}, {}, {}, kOhne}};
  erwarte(0, zurueck);
}

TEST_F(Zeilenanzeige, ATargetPersonIsRedWhileAnySourcePersonIsMergedIntoIt) {
  Personen();
  binden(1, 1, ziel(), u"13, 14"_s);
  form.Zuordnung.setzen(1, 2, -13);
  // The source counters differ widely, so a target person turns red through any entry in the slot,
  // not only the current person's.
  form.Zuordnung.setzen(1, 2'000'000'000, -14);
  EXPECT_EQ(malen(1, 13, 2).backColor.value_or(kOhne), kRot);  // whichever source person is current
  EXPECT_EQ(malen(1, 14, 2).backColor.value_or(kOhne), kRot);
  form.Zuordnung.setzen(1, 2, 0);
  // Once no entry points at 13, its cell is painted white rather than left uncoloured, while 14
  // stays red.
  EXPECT_EQ(malen(1, 13, 2).backColor.value_or(kOhne), kWeiss);
  EXPECT_EQ(malen(1, 14, 2).backColor.value_or(kOhne), kRot);
}

TEST_F(Zeilenanzeige, TheMergeColoursOfPageThreeFollowTheSlotOfEachKind) {
  // Every page-three kind gets record 880 in both databases, so each similar and source grid has a
  // row to paint.
  for (const Datensatzarten::Art& art : Datensatzarten::Seite3()) {
    zeile(quelle(), QString::fromUtf16(art.tabelle), 880, {});
    zeile(ziel(), QString::fromUtf16(art.tabelle), 880, {});
  }
  for (const Datensatzarten::Art& art : Datensatzarten::Seite3()) {
    SCOPED_TRACE(art.reiter);
    // The next tab in turn, wrapping 8 to 1. Its slot is filled to show that an entry in another
    // kind's slot colours nothing.
    const Datensatzarten::Art& andere = Datensatzarten::von_Reiter(art.reiter % 8 + 1);
    // Emptying the map for each kind keeps entries from the previous kind from colouring this one.
    form.Zuordnung.leeren();
    form.Zuordnung.setzen(andere.fach, 880, -880);
    form.sevTab->setSelectedTab(art.reiter);

    // The similar grid: columns 2 and 3 white, red for a partner in the tab's slot only.
    binden(2, art.grid, ziel(), u"880"_s);
    EXPECT_EQ(malen(2, 880, 2).backColor.value_or(kOhne), kWeiss);
    // Any source record merged into target 880 in this kind's slot turns columns 2 and 3 red.
    form.Zuordnung.setzen(art.fach, 7, -880);
    EXPECT_EQ(malen(2, 880, 2).backColor.value_or(kOhne), kRot);
    EXPECT_EQ(malen(2, 880, 3).backColor.value_or(kOhne), kRot);

    // The source list: its tick red for a merge in its own slot, whichever tab is selected.
    controls::Grid& liste = binden(art.grid, art.grid, quelle(), u"880"_s);
    const int druck = liste.GetCol(u"Druck"_s);
    // A kind whose list has no Druck column has no tick to colour, so only its similar grid is
    // checked.
    if (druck == 0) continue;
    EXPECT_EQ(malen(art.grid, 880, druck).backColor.value_or(kOhne), kOhne);
    form.Zuordnung.setzen(art.fach, 880, -5);
    // Selecting the other tab shows that the tick follows its own kind's slot, not the selected
    // tab.
    form.sevTab->setSelectedTab(andere.reiter);
    EXPECT_EQ(malen(art.grid, 880, druck).backColor.value_or(kOhne), kRot);
    form.Zuordnung.setzen(art.fach, 880, 0);
    EXPECT_EQ(malen(art.grid, 880, druck).backColor.value_or(kOhne), kOhne);
  }
}

}  // namespace
