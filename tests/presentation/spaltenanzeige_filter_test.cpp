// The companions of the filter row: the drop-down lists per column, the help balloon, the
// column a grid is sorted by, and switching every filter off.
#include "database/datenbankmodul_50.h"
#include "platform/controls/grid/grid.h"
#include "platform/controls/grid/grid_filter_list.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "presentation/allgemeinemodule_filter.h"
#include "platform/values/clock.h"
#include "presentation/filterbedingung.h"
#include "presentation/spaltenanzeige_filter.h"
#include "tests/presentation/host_fixture.h"
#include "tests/support/qt_printers.h"

#include <cmath>

using namespace Qt::StringLiterals;
using controls::GridFilterList;

namespace {

using presentation_test::GridForm;

// Holds what Filterliste_fuellen fills in: the kind of list, whether it dealt with the column, and
// the list itself. texte and werte read the entries of the kind it chose.
struct Liste {
  int art = GridFilterList::kNone;
  bool behandelt = false;
  GridFilterList liste;
  QStringList texte() const {
    QStringList texte;
    for (const auto& entry : liste.entries(art)) texte << entry.text;
    return texte;
  }
  QStringList werte() const {
    QStringList werte;
    for (const auto& entry : liste.entries(art)) werte << entry.value.toString();
    return werte;
  }
};

class Filterlisten : public presentation_test::HostFixture {
 protected:
  // The host tables and the address bank are built in two databases; the address bank is created
  // from the address schema.
  Filterlisten()
      : host(Datenbank(u"Liste.KV5"_s, {u"Ereignisdb", u"Notiz", u"Namen", u"Ort", u"Status"})),
        adressen(Datenbank(u"Adressen.mdb"_s, {u"Adressen"}, true)) {
    const auto zeile = [](const QString& schluessel, int nummer, const QString& feld, const QString& text) {
      return presentation_test::Zeile{{schluessel, dao::Value::fromCurrency(nummer)}, {feld, text}};
    };
    // Ulm is stored before Aalen, yet the list shows Aalen first, so query lists are ordered by
    // name.
    Zeilen(host, u"Ort"_s, {zeile(u"Counter"_s, 7, u"Name"_s, u"Ulm"_s), zeile(u"Counter"_s, 3, u"Name"_s, u"Aalen"_s)});
    Zeilen(host, u"Status"_s, {zeile(u"Counter"_s, 2, u"Namen"_s, u"geprüft"_s)});
    Zeilen(host, u"Notiz"_s, {zeile(u"Counter"_s, 4, u"Name"_s, u"Brief"_s)});
    Zeilen(host, u"Namen"_s, {zeile(u"Counter"_s, 5, u"Namen"_s, u"Johann"_s)});
    // Geburt is stored twice, but the list holds it once.
    Zeilen(host, u"Ereignisdb"_s,
           {{{u"Index"_s, dao::Value::fromInteger(2)}, {u"Art"_s, u"Taufe"_s}},
            {{u"Index"_s, dao::Value::fromInteger(1)}, {u"Art"_s, u"Geburt"_s}},
            {{u"Index"_s, dao::Value::fromInteger(1)}, {u"Art"_s, u"Geburt"_s}}});
    const auto adresse = [](int nummer, const QString& gebiet, const QString& land) {
      return presentation_test::Zeile{
          {u"Counter"_s, dao::Value::fromCurrency(nummer)}, {u"Gebiet"_s, gebiet}, {u"Land"_s, land}};
    };
    // Address 2 has empty fields and Hessen occurs twice; the lists show only Bayern and Hessen
    // for Gebiet.
    Zeilen(adressen, u"Adressen"_s,
           {adresse(1, u"Hessen"_s, u"Deutschland"_s), adresse(2, u""_s, u""_s), adresse(3, u"Bayern"_s, u"Deutschland"_s),
            adresse(4, u"Hessen"_s, u"Österreich"_s)},
           true);
    // Filterliste_fuellen reads these global databases, so they must be set before any list is
    // filled.
    Datenbankmodul_50::aktuelleDatenbank = host;
    Datenbankmodul_50::Adressenbank = adressen;
    for (const QString& key : {u"SURN"_s, u"Art"_s, u"Gebiet"_s, u"Land"_s, u"Notiz"_s, u"Obername"_s, u"Ort"_s,
                               u"OberOrt"_s, u"GOrt"_s, u"SOrt"_s, u"Status"_s, u"lebt"_s, u"Geschlecht"_s,
                               u"Markierung"_s})
      grid.AddColumn(key);
  }

  // The column is found by its key. The case "oberort" shows that the lookup ignores case.
  Liste fuellen(const QString& schluessel) {
    Liste liste;
    Spaltenanzeige::Filterliste_fuellen(grid, grid.GetCol(schluessel), liste.art, liste.liste, liste.behandelt);
    return liste;
  }

  dao::Database host, adressen;
  GridForm form;
  controls::Grid& grid = form.Datengrid;
};

TEST_F(Filterlisten, QueryListsShowNamesAndChooseTheirKeys) {
  const struct {
    QString schluessel;
    QStringList texte, werte;
    bool zwei_Spalten;
  } faelle[] = {
      {u"Art"_s, {u"Geburt"_s, u"Taufe"_s}, {u"1"_s, u"2"_s}, true},
      {u"Gebiet"_s, {u"Bayern"_s, u"Hessen"_s}, {u"Bayern"_s, u"Hessen"_s}, false},
      {u"Land"_s, {u"Deutschland"_s, u"Österreich"_s}, {u"Deutschland"_s, u"Österreich"_s}, false},
      {u"Notiz"_s, {u"Brief"_s}, {u"4"_s}, true},
      {u"Obername"_s, {u"Johann"_s}, {u"5"_s}, true},
      {u"Ort"_s, {u"Aalen"_s, u"Ulm"_s}, {u"3"_s, u"7"_s}, true},
      {u"oberort"_s, {u"Aalen"_s, u"Ulm"_s}, {u"3"_s, u"7"_s}, true},
      {u"GOrt"_s, {u"Aalen"_s, u"Ulm"_s}, {u"3"_s, u"7"_s}, true},
      {u"SOrt"_s, {u"Aalen"_s, u"Ulm"_s}, {u"3"_s, u"7"_s}, true},
      {u"Status"_s, {u"geprüft"_s}, {u"2"_s}, true},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.schluessel.toStdString());
    const Liste liste = fuellen(fall.schluessel);
    EXPECT_EQ(liste.art, GridFilterList::kQuery);
    EXPECT_TRUE(liste.behandelt);
    EXPECT_EQ(liste.texte(), fall.texte);
    EXPECT_EQ(liste.werte(), fall.werte);
    // Key-and-name lists show column 2 and hide the key column with width 0; one-column lists show
    // column 1 and leave its width at -1.
    EXPECT_EQ(liste.liste.ValueColumn, 1);
    EXPECT_EQ(liste.liste.ShownColumn, fall.zwei_Spalten ? 2 : 1);
    EXPECT_EQ(liste.liste.ListWidth, 3000);
    EXPECT_EQ(liste.liste.RowCount, 10);
    EXPECT_EQ(liste.liste.columnWidth(1), fall.zwei_Spalten ? 0 : -1);
  }
  // Filling the lists leaves no recordset open in either database.
  EXPECT_TRUE(host.recordsets().isEmpty());
  EXPECT_TRUE(adressen.recordsets().isEmpty());
}

TEST_F(Filterlisten, FixedListsOfferTheWordsAndABlankEntry) {
  const struct {
    QString schluessel;
    QStringList texte;
    double breite;
  } faelle[] = {
      {u"lebt"_s, {u"Person lebt"_s, u"verstorben"_s, u"        "_s}, 1000},
      {u"Geschlecht"_s, {u"Männlich"_s, u"Weiblich"_s, u"        "_s}, 1000},
      {u"Markierung"_s, {u"Nur markierte Datensätze"_s, u"Alle nicht markierten Datensätzen"_s, u"  "_s}, 2500},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.schluessel.toStdString());
    const Liste liste = fuellen(fall.schluessel);
    // Fixed lists are not marked as handled and carry empty values; their last entry is blank.
    EXPECT_EQ(liste.art, GridFilterList::kFixed);
    EXPECT_FALSE(liste.behandelt);
    EXPECT_EQ(liste.texte(), fall.texte);
    EXPECT_EQ(liste.werte(), (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(liste.liste.ListWidth, fall.breite);
  }
}

TEST_F(Filterlisten, OtherColumnsKeepTheGridsOwnListAndMissingTablesGiveAnEmptyOne) {
  const Liste name = fuellen(u"SURN"_s);
  EXPECT_EQ(name.art, GridFilterList::kNone);
  EXPECT_FALSE(name.behandelt);
  // Columns without a list of their own keep the kind kNone, and the list stays empty.
  EXPECT_TRUE(name.liste.entries(GridFilterList::kFixed).empty());

  // With the event table gone and no address bank, Art and Gebiet still get a handled query list,
  // but an empty one.
  host.deleteTableDef(u"Ereignisdb"_s);
  Datenbankmodul_50::Adressenbank = {};
  for (const QString& schluessel : {u"Art"_s, u"Gebiet"_s}) {
    const Liste leer = fuellen(schluessel);
    EXPECT_EQ(leer.art, GridFilterList::kQuery);
    EXPECT_TRUE(leer.behandelt);
    EXPECT_TRUE(leer.texte().isEmpty());
  }
}

TEST(Filterhilfe, ExamplesForDatesSortKeysAndOtherColumns) {
  const QString anfang = u"Klicken Sie hier um einen Filter zu setzen.\r\n\r\nBeispiel:\r\n"_s;
  const QString ende = u"\r\n\r\nmit der rechten Maustaste können Sie Filter deaktivieren!"_s;
  // The day is passed in, so the expected examples do not depend on the clock.
  const QDate heute(2031, 3, 5);
  const struct {
    int datentyp;
    QString schluessel;
    QString beispiele;
  } faelle[] = {
      {3, u"erfasst"_s,
       u"05.03.2031\t (ein bestimmtes Datum)\r\nJahr\t\t (ein bestimmtes Jahr)\r\nJahr .. Jahr\t (vom Jahr bis Jahr)"_s},
      {0, u"gsort"_s, u"2031\t (ein bestimmtes Jahr)\r\n\r\n2021..2031\t (für die letzten 10 Jahre)"_s},
      {0, u"BSORT"_s, u"2031\t (ein bestimmtes Jahr)\r\n\r\n2021..2031\t (für die letzten 10 Jahre)"_s},
      {0, u"SURN"_s,
       u"a*\t\t (alle Einträge, die mit 'a' beginnen)\r\n*a\t\t (alle Einträge, welche ein 'a' enthalten)"_s},
      {1, u"Counter"_s,
       u"a*\t\t (alle Einträge, die mit 'a' beginnen)\r\n*a\t\t (alle Einträge, welche ein 'a' enthalten)"_s},
  };
  for (const auto& fall : faelle)
    EXPECT_EQ(Spaltenanzeige::Filterhilfetext(fall.datentyp, fall.schluessel, heute), anfang + fall.beispiele + ende);

  GridForm form;
  form.Datengrid.AddColumn(u"SSort"_s);
  QString text, titel;
  bool zeigen = false;
  int symbol = 0;
  // The clock is fixed so that Filterhilfe, which takes no date, uses 1 July 1990.
  const values::SetClock uhr(QDateTime(QDate(1990, 7, 1), QTime(12, 0)));
  // Asks for column 1, the only column, SSort, which is treated as a sort key.
  Spaltenanzeige::Filterhilfe(form.Datengrid, 1, text, zeigen, titel, symbol);
  EXPECT_EQ(titel, u"Auto-Filter"_s);
  EXPECT_TRUE(zeigen);
  EXPECT_EQ(symbol, 1);
  EXPECT_EQ(text, Spaltenanzeige::Filterhilfetext(0, u"SSort"_s, QDate(1990, 7, 1)));
  EXPECT_TRUE(text.contains(u"1980..1990"_s)) << text.toStdString();
  // Open year ranges of the filters end in the clock's year too.
  EXPECT_EQ(Filterbedingung::Regeln{}.laufendes_Jahr, 1990);
}

// The nine columns sit at positions 1 to 9: Counter, Druck, SURN, Gsort, GDatum, vsort, vDatum,
// bSort, Ssort.
TEST(Sortierspalte, TheSortedColumnOrWhatStandsForIt) {
  const struct {
    QString schluessel;
    int datentyp;
    bool sichtbar;
  } spalten[] = {
      {u"Counter"_s, 1, false}, {u"Druck"_s, 2, true}, {u"SURN"_s, 0, true},  {u"Gsort"_s, 0, true},
      {u"GDatum"_s, 0, false},  {u"vsort"_s, 0, true}, {u"vDatum"_s, 3, true}, {u"bSort"_s, 0, true},
      {u"Ssort"_s, 0, true},
  };
  const struct {
    QString sortierung;  // empty: not sorted
    int standard;
    int erwartet;
  } faelle[] = {
      {u"[SURN]"_s, 1, 3},
      {u"[SURN] DESC"_s, 1, 3},
      {u"[Gsort]"_s, 1, 5},    // the hidden sort key answers with its date column
      {u"[vsort]"_s, 2, 7},
      {u"[bSort]"_s, 2, 8},    // only the key in those very letters stands for a date
      {u"[Ssort]"_s, 2, 2},    // a sort key without its date column: the default
      {u"[Druck]"_s, 3, 3},    // a Boolean column answers with the default
      {u"[Counter]"_s, 3, 3},  // hidden: as if nothing were sorted
      {QString(), 4, 4},
      {QString(), 12, 12},     // a default the grid lacks has no width
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.sortierung.toStdString());
    // Each case builds a fresh grid, so no sort order carries over.
    GridForm form;
    controls::Grid& grid = form.Datengrid;
    for (const auto& spalte : spalten) {
      controls::GridColumn column = grid.AddColumn(spalte.schluessel, {}, 1500);
      column.setDataType(spalte.datentyp);
      column.setVisible(spalte.sichtbar);
    }
    // Only the two date columns get their own width; the others keep 1500.
    grid.Columns(u"GDatum"_s).setWidth(900);
    grid.Columns(u"vDatum"_s).setWidth(1000);
    // A single row with nine tab-separated values, one per column, so the grid has data to sort.
    grid.AddItem(u"1\t0\tBerg\t1850\t1850\t1850\t1850\t1850\t1850"_s);
    if (!fall.sortierung.isEmpty()) grid.DoSort(fall.sortierung);
    // The starting values 0 and -1 would show a result that was never written.
    int spalte = 0, breite = -1;
    Spaltenanzeige::Sortierspalte_ermitteln(grid, spalte, breite, fall.standard);
    EXPECT_EQ(spalte, fall.erwartet);
    // The width is the column's twips divided by twips per pixel and rounded; at 15 twips per
    // pixel, GDatum's 900 give 60. A default beyond the last column expects 0.
    const int pixel = fall.erwartet <= grid.Cols()
                          ? int(std::lround(grid.Columns(fall.erwartet).Width() / forms::Screen::TwipsPerPixelX()))
                          : 0;
    EXPECT_EQ(breite, pixel);
  }
}

TEST(Filter_deaktivieren, SwitchesEveryFilterOffAndKeepsTheTexts) {
  GridForm form;
  controls::Grid& grid = form.Datengrid;
  // Only SURN has a filter; the second column checks that a column without one is switched off
  // too.
  grid.AddColumn(u"SURN"_s).setFilter(u"Mü*"_s);
  grid.AddColumn(u"GIVN"_s);
  // Every column is switched off, and the filter texts are kept.
  AllgemeineModule::Filter_deaktivieren(grid);
  EXPECT_TRUE(grid.Columns(1).FilterShowDisabled());
  EXPECT_TRUE(grid.Columns(2).FilterShowDisabled());
  EXPECT_EQ(grid.Columns(1).Filter(), u"Mü*"_s);
}

}  // namespace
