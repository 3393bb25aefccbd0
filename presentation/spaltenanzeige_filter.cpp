/*
 * Serves the filter row of a grid: it fills the drop-down list of a filter cell, builds the
 * year-range condition for sort-key columns, writes the help balloon text, and finds the column
 * the grid is sorted by along with its width in pixels. Query lists come from kAbfragelisten,
 * which is read from the current database or the address bank. Fixed lists come from kFestlisten,
 * which holds two language texts and a clearing entry. A query list is always tried before a fixed
 * list. Matching compares the column number found by key, while hat_Abfrageliste compares key
 * names without the grid.
 */
#include "presentation/spaltenanzeige_filter.h"

#include "database/datenbankmodul_50.h"
#include "platform/controls/grid/grid.h"
#include "platform/dao/recordset.h"
#include "platform/forms/screen.h"
#include "platform/values/clock.h"
#include "platform/values/text_rules.h"
#include "presentation/filterbedingung.h"
#include "runtime/sprachemodul.h"

#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;

namespace Spaltenanzeige {
namespace {

// Which open database a query list is read from.
enum class Datenbank { aktuelle, Adressenbank };

// A list served by an SQL query; it applies when any of its keys resolves in the grid to the
// cell's column number.
struct Abfrageliste {
  const char16_t* schluessel[4];  // the columns it serves; unused places are null
  const char16_t* abfrage;
  const char16_t* tabelle;  // a list whose table is missing stays empty
  Datenbank datenbank;
  bool zwei_Spalten;  // the key, hidden, then the name shown
};

// The first entry with a matching key wins. For a two-column list the query returns the stored key
// first and the shown name second.
const Abfrageliste kAbfragelisten[] = {
    {{u"Art"}, u"SELECT DISTINCT Index, Art FROM Ereignisdb ORDER BY Art", u"Ereignisdb", Datenbank::aktuelle, true},
    {{u"Gebiet"}, u"SELECT DISTINCT Gebiet FROM Adressen WHERE Gebiet <> '' ORDER BY Gebiet", u"Adressen",
     Datenbank::Adressenbank, false},
    {{u"Land"}, u"SELECT DISTINCT Land FROM Adressen WHERE Land <> '' ORDER BY Land", u"Adressen",
     Datenbank::Adressenbank, false},
    {{u"Notiz"}, u"SELECT Counter, Name FROM Notiz ORDER BY Name", u"Notiz", Datenbank::aktuelle, true},
    {{u"Obername"}, u"SELECT Counter, Namen FROM Namen ORDER BY Namen", u"Namen", Datenbank::aktuelle, true},
    {{u"Ort", u"OberOrt", u"GOrt", u"SOrt"}, u"SELECT Counter, Name FROM Ort ORDER BY Name", u"Ort",
     Datenbank::aktuelle, true},
    {{u"Status"}, u"SELECT Counter, Namen FROM Status ORDER BY Namen", u"Status", Datenbank::aktuelle, true},
};

// A fixed list: two language texts, looked up by number, then the clearing entry, shown at a set
// list width.
struct Festliste {
  const char16_t* schluessel;
  int texte[2];
  const char16_t* leer;  // the entry that clears the choice
  double breite;         // twips
};

const Festliste kFestlisten[] = {
    {u"lebt", {1266, 1265}, u"        ", 1000},
    {u"Geschlecht", {1136, 1137}, u"        ", 1000},
    {u"Markierung", {8214, 1267}, u"  ", 2500},
};

constexpr double kAbfragelistenbreite = 3000;  // twips
constexpr int kAbfragelistenzeilen = 10;

// A key the grid resolves to 0 is treated as absent, so it never matches, even when spalte is 0.
bool trifft(const controls::Grid& grid, int spalte, const char16_t* schluessel) {
  const int nummer = grid.GetCol(QString::fromUtf16(schluessel));
  return nummer != 0 && nummer == spalte;
}

// The layout is set before the database check, so a list whose table is missing still has its
// columns and width but no rows. Column 1 is always the value; in two-column lists it is hidden by
// width 0, and column 2 is shown.
void Abfrage_fuellen(const Abfrageliste& quelle, controls::GridFilterList& liste) {
  liste.ValueColumn = 1;
  liste.ShownColumn = quelle.zwei_Spalten ? 2 : 1;
  liste.ListWidth = kAbfragelistenbreite;
  liste.RowCount = kAbfragelistenzeilen;
  if (quelle.zwei_Spalten) liste.setColumnWidth(1, 0);
  const dao::Database& db = quelle.datenbank == Datenbank::aktuelle ? Datenbankmodul_50::aktuelleDatenbank
                                                                     : Datenbankmodul_50::Adressenbank;
  // An invalid database or a missing table leaves the list empty instead of running the query.
  if (!db.isValid() || !db.hasTable(QString::fromUtf16(quelle.tabelle))) return;
  dao::Recordset zeilen = db.openRecordset(QString::fromUtf16(quelle.abfrage));
  liste.setRecordset(zeilen);
  zeilen.close();  // the list keeps the rows
}

// Strips leading zeros, then left-pads to four digits: "01850" gives "1850", "42" gives "0042",
// and "" gives "0000". Longer values are not cut.
QString ohne_Jahrhundertnullen(QStringView ziffern) {
  qsizetype i = 0;
  while (i < ziffern.size() && ziffern[i] == u'0') ++i;
  return ziffern.mid(i).toString().rightJustified(4, u'0');
}

}  // namespace

// The lower year comes from the text's leading digits. The upper year is the same unless ".."
// follows. Appending "9999" makes an eight-character key beginning with the upper year compare at
// or below the bound, so "850" gives " between '0850' AND '08509999'".
QString Sortierfilter(const QString& text, int laufendes_Jahr) {
  const QString untere = ohne_Jahrhundertnullen(values::leadingDigits(text));
  QString obere = untere;
  // Everything after ".." is the upper year; a blank rest means the running year.
  const qsizetype punkte = text.indexOf(u".."_s);
  if (punkte >= 0) {
    const QStringView rest = QStringView(text).mid(punkte + 2);
    obere = values::trimBlanks(rest).isEmpty() ? ohne_Jahrhundertnullen(QString::number(laufendes_Jahr))
                                               : ohne_Jahrhundertnullen(values::leadingDigits(rest));
  }
  return u" between '"_s + untere + u"' AND '"_s + obere + u"9999'"_s;
}

// Compares by name without case and skips null places, so it needs no grid, unlike
// Filterliste_fuellen.
bool hat_Abfrageliste(const QString& schluessel) {
  for (const Abfrageliste& quelle : kAbfragelisten)
    for (const char16_t* s : quelle.schluessel)
      if (s != nullptr && schluessel.compare(QStringView(s), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Only a query list sets behandelt. A fixed list sets art but leaves behandelt as it was, and an
// unmatched column leaves art, liste and behandelt unchanged.
void Filterliste_fuellen(controls::Grid& grid, int spalte, int& art, controls::GridFilterList& liste,
                         bool& behandelt) {
  for (const Abfrageliste& quelle : kAbfragelisten) {
    for (const char16_t* schluessel : quelle.schluessel) {
      // Null places are skipped before their text is turned into a QString.
      if (schluessel == nullptr || !trifft(grid, spalte, schluessel)) continue;
      Abfrage_fuellen(quelle, liste);
      art = controls::GridFilterList::kQuery;
      behandelt = true;
      return;
    }
  }
  for (const Festliste& fest : kFestlisten) {
    if (!trifft(grid, spalte, fest.schluessel)) continue;
    // Two language texts and then the clearing entry, each with an empty second value.
    for (int text : fest.texte) liste.AddItem(Sprachemodul::Text_holen(text), u""_s);
    liste.AddItem(QString::fromUtf16(fest.leer), u""_s);
    liste.ListWidth = fest.breite;
    art = controls::GridFilterList::kFixed;
    return;
  }
}

// Date columns are checked before sort keys. For year Y the sort-key example reads Y, then
// (Y-10)..Y.
QString Filterhilfetext(int datentyp, const QString& schluessel, QDate heute) {
  QString beispiele;
  if (datentyp == controls::kGridDate) {
    beispiele = heute.toString(u"dd.MM.yyyy"_s) + u"\t (ein bestimmtes Datum)\r\n"_s +
                u"Jahr\t\t (ein bestimmtes Jahr)\r\n"_s + u"Jahr .. Jahr\t (vom Jahr bis Jahr)"_s;
  } else if (Filterbedingung::ist_Sortierschluessel(schluessel)) {
    const int jahr = heute.year();
    beispiele = QString::number(jahr) + u"\t (ein bestimmtes Jahr)\r\n\r\n"_s + QString::number(jahr - 10) +
                u".."_s + QString::number(jahr) + u"\t (für die letzten 10 Jahre)"_s;
  } else {
    beispiele = u"a*\t\t (alle Einträge, die mit 'a' beginnen)\r\n"_s +
                u"*a\t\t (alle Einträge, welche ein 'a' enthalten)"_s;
  }
  return u"Klicken Sie hier um einen Filter zu setzen.\r\n\r\nBeispiel:\r\n"_s + beispiele +
         u"\r\n\r\nmit der rechten Maustaste können Sie Filter deaktivieren!"_s;
}

// The balloon is always shown, with a fixed title and symbol 1; the text depends on the column's
// data type and key for today.
void Filterhilfe(controls::Grid& grid, int spalte, QString& text, bool& zeigen, QString& titel, int& symbol) {
  titel = u"Auto-Filter"_s;
  symbol = 1;
  zeigen = true;
  controls::GridColumn column = grid.Columns(spalte);
  text = Filterhilfetext(column.DataType(), column.Key(), values::today());
}

// Columns are scanned from 1 up to Cols, and the scan stops at the first visible sorted column. If
// that column is a sort key, its date column takes its place.
void Sortierspalte_ermitteln(controls::Grid& grid, int& spalte, int& breite, int standardspalte) {
  // A hidden sort key answers with the date column the user sees.
  static const std::pair<const char16_t*, const char16_t*> kDatumsspalten[] = {
      {u"Gsort", u"GDatum"}, {u"Ssort", u"SDatum"}, {u"vsort", u"vDatum"}, {u"bsort", u"bDatum"}};
  spalte = standardspalte;
  for (int i = 1; i <= grid.Cols(); ++i) {
    controls::GridColumn column = grid.Columns(i);
    if (!column.Visible() || column.SortDesc() == controls::kGridUnsorted) continue;
    int gefunden = i;
    for (const auto& [schluessel, datum] : kDatumsspalten)
      if (column.Key() == QStringView(schluessel)) gefunden = grid.GetCol(QString::fromUtf16(datum));
    // A missing date column (0) or a Boolean column falls back to the default. This check also
    // applies to columns with no date mapping.
    const bool brauchbar = gefunden != 0 && grid.Columns(gefunden).DataType() != controls::kGridBoolean;
    spalte = brauchbar ? gefunden : standardspalte;
    break;
  }
  // Twips are converted to pixels and rounded, so 1500 twips at 15 twips per pixel gives 100. A
  // column outside 1 to Cols gives 0.
  breite = spalte >= 1 && spalte <= grid.Cols()
               ? static_cast<int>(std::lround(grid.Columns(spalte).Width() / forms::Screen::TwipsPerPixelX()))
               : 0;
}

}  // namespace Spaltenanzeige
