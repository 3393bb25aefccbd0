// The record lists: how each grid is bound to its base query, the page-2 person lists after
// a target was opened, the page-3 lists after the scan, and the row change of the source
// persons, which looks for similar persons in the target.
#include "datenfusion/auswahl.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "datenfusion/grid_columns.h"

#include "database/datenbankmodul_50.h"
#include "presentation/allgemeinemodule_filter.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

namespace {

const QString kLayoutdatei = u"/columns.ini"_s;
const QString kLayoutanwendung = u"Kinvalo"_s;

// The progress of the scan after each of the page-3 grids 3 to 8 is bound.
constexpr int kFortschritt[] = {75, 80, 85, 90, 95, 100};

void Spalten_einstellen(controls::Grid& grid, const Listen::Liste& liste) {
  for (const Listen::Spalte& s : liste.spalten) {
    const int nummer = grid.GetCol(QString::fromUtf16(s.key));
    if (nummer == 0) continue;  // a field this grid's query leaves out
    controls::GridColumn spalte = grid.Columns(nummer);
    if (s.verborgen) spalte.setVisible(false);
    if (s.caption) spalte.setCaption(Listen::Spaltentitel(s.caption));
    if (s.mindestbreite != Listen::kNicht) spalte.setMinWidth(s.mindestbreite);
    if (s.breite != Listen::kNicht) spalte.setWidth(s.breite);
    if (s.ausrichtung != Listen::kKeine) spalte.setAlignment(s.ausrichtung);
    if (s.stil != Listen::kKeine) spalte.setStyle(s.stil);
    if (s.format) spalte.setFormat(QString::fromUtf16(s.format));
  }
}

// What the user set in a filter cell: its text, the key of a name chosen from its list
// (the column's Tag), and whether it is switched off.
struct Filtereinstellung {
  QString key, text, schluessel;
  bool abgeschaltet, aktiv;
};

std::vector<Filtereinstellung> Filter_merken(controls::Grid& grid) {
  std::vector<Filtereinstellung> filter;
  for (int i = 1; i <= grid.Cols(); ++i) {
    const controls::GridColumn spalte = grid.Columns(i);
    if (!spalte.Filter().isEmpty())
      filter.push_back(
          {spalte.Key(), spalte.Filter(), spalte.Tag(), spalte.FilterShowDisabled(), spalte.FilterActive()});
  }
  return filter;
}

void Filter_wiederherstellen(controls::Grid& grid, const std::vector<Filtereinstellung>& filter) {
  for (const Filtereinstellung& f : filter) {
    if (grid.GetCol(f.key) == 0) continue;
    controls::GridColumn spalte = grid.Columns(f.key);
    spalte.setFilter(f.text);
    spalte.setTag(f.schluessel);
    spalte.setFilterShowDisabled(f.abgeschaltet);
    spalte.setFilterActive(f.aktiv);
  }
}

}  // namespace

void Auswahl::Liste_binden(int index, const QString& abfrage) {
  const Listen::Liste& liste = Listen::Liste_von(index);
  Grundabfrage[index] = Listen::Grundabfrage(liste);
  const dao::Database& datenbank = index == 1 ? Zieldatenbank : Datenbankmodul_50::aktuelleDatenbank;
  dao::Recordset zeilen = datenbank.openRecordset(abfrage);

  controls::Grid& grid = Datengrid[index];
  grid.LockUpdate(true);
  // Every setting of the columns is made anew, but the user's filters stay: the filter
  // routine that follows a binding reads them.
  const std::vector<Filtereinstellung> filter = Filter_merken(grid);
  grid.ClearColumns();
  grid.setRecordset(zeilen);
  Filter_wiederherstellen(grid, filter);
  Spalten_einstellen(grid, liste);
  grid.LoadLayout(Add_in_50::Datenpfad + kLayoutdatei, QString::fromUtf16(liste.layoutkey),
                  QString::fromUtf16(liste.layoutgruppe), kLayoutanwendung);
  grid.setColumnHeaders(index != 1);
  grid.DoSort(QString::fromUtf16(liste.sortierung));
  grid.LockUpdate(false);
  grid.Refresh();
  if (index == 1 && grid.Rows() > 0) grid.setRow(1);
  zeilen.close();

  if (index == 0 || index == 9 || index == 10) Filtertext = QStringList(grid.Cols() + 10);
}

void Auswahl::Liste_filtern(int index) {
  const dao::Database& quelle = Datenbankmodul_50::aktuelleDatenbank;
  if (index == 0)
    AllgemeineModule::SetFilter(Datengrid[0], Grundabfrage[0], quelle, false, false, false);
  else
    SetFilter2(Datengrid[index], Grundabfrage[index], quelle, false, false);
}

void Auswahl::personenliste_refresh() {
  // The host's marked persons first; the filter then lists every person.
  Liste_binden(0, Listen::Grundabfrage(Listen::Liste_von(0)) + u" WHERE Markierung = true "_s);
  Liste_binden(1, Listen::Grundabfrage(Listen::Liste_von(1)));
  Liste_filtern(0);
}

void Auswahl::Seite3_Listen_aufbauen() {
  for (const Datensatzarten::Art& art : Datensatzarten::Seite3()) {
    Liste_binden(art.grid, Listen::Grundabfrage(Listen::Liste_von(art.grid)));
    Liste_filtern(art.grid);
    const int stufe = art.reiter - 1;
    if (stufe < static_cast<int>(std::size(kFortschritt))) {
      Fortschritt[0].setValue(kFortschritt[stufe]);
      Fortschrittframe[0].Refresh();
    }
  }
}

void Auswahl::Personen_RowChange(int zeile) {
  const Datensatzarten::Art& personen = Datensatzarten::Personen();
  const controls::Grid& quelle = Datengrid[personen.grid];
  controls::Grid& aehnliche = Datengrid[1];
  // Without a current person there is nothing to resemble: empty cells would find everyone.
  if (zeile < 1) {
    aehnliche.ClearRows();
    Partner_vorwaehlen(0, quelle, zeile, personen.fach);
    return;
  }
  const QString bedingung = personen.bedingung(
      [&](const QString& key) { return quelle.Value(zeile, key); });
  dao::Recordset zeilen = Zieldatenbank.openRecordset(Grundabfrage[1] + u" WHERE "_s + bedingung);
  aehnliche.LockUpdate(true);
  aehnliche.setRecordset(zeilen);
  aehnliche.DoSort({});
  aehnliche.LockUpdate(false);
  aehnliche.Refresh();
  zeilen.close();

  Partner_vorwaehlen(0, quelle, zeile, personen.fach);
}
