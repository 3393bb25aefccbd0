// The row change of the page-3 lists: the target records resembling the current source
// record, in grid 2, laid out like the source list, with the merge choice restored.
#include "datenfusion/auswahl.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "datenfusion/grid_columns.h"

using namespace Qt::StringLiterals;

namespace {

// The condition of the source record shown in the row; empty when the table does not hold it.
QString Bedingung_der_Zeile(int grid, const controls::Grid& liste, int zeile) {
  if (zeile < 1) return {};
  const Datensatzarten::Art& art = Datensatzarten::von_Grid(grid);
  dao::Recordset& tabelle = art.Quelle();
  tabelle.setIndex(u"Counter"_s);
  tabelle.seek(u"="_s, {liste.Value(zeile, u"Counter"_s)});
  if (tabelle.noMatch()) return {};
  return art.bedingung([&tabelle](const QString& feld) { return tabelle.value(feld); });
}

// Grid 2 takes the source list's column layout; its key column takes the room of the tick.
void Spalten_uebernehmen(controls::Grid& aehnliche, controls::Grid& liste, const Listen::Liste& spalten) {
  for (int c = 1; c <= liste.Cols() && c <= aehnliche.Cols(); ++c) {
    const controls::GridColumn von = liste.Columns(c);
    controls::GridColumn nach = aehnliche.Columns(c);
    nach.setAlignment(von.Alignment());
    nach.setWidth(von.Width());
    nach.setVisible(von.Visible());
    nach.setStyle(von.Style());
  }
  controls::GridColumn druck = aehnliche.Columns(u"Druck"_s);
  controls::GridColumn schluessel = aehnliche.Columns(QString::fromUtf16(spalten.schluesselspalte));
  schluessel.setWidth(schluessel.Width() + druck.Width());
  druck.setVisible(false);
}

}  // namespace

void Auswahl::Datensaetze_RowChange(int index, int zeile) {
  controls::Grid& liste = Datengrid[index];
  controls::Grid& aehnliche = Datengrid[2];
  const QString bedingung = Bedingung_der_Zeile(index, liste, zeile);
  if (bedingung.isEmpty() && zeile == 0) aehnliche.setVisible(false);

  const QString abfrage = bedingung.isEmpty() ? Grundabfrage[index] : Grundabfrage[index] + u" WHERE "_s + bedingung;
  dao::Recordset zeilen = Zieldatenbank.openRecordset(abfrage);
  aehnliche.LockUpdate(true);
  aehnliche.ClearColumns();
  aehnliche.setColumnHeaders(false);
  aehnliche.setRecordset(zeilen);
  zeilen.close();
  const Datensatzarten::Art& art = Datensatzarten::von_Grid(index);
  Spalten_uebernehmen(aehnliche, liste, Listen::Liste_von(art.grid));
  aehnliche.DoSort({});
  aehnliche.LockUpdate(false);
  aehnliche.Refresh();

  // The list's own kind: grid 2 shows records of it, whichever tab is in front.
  Partner_vorwaehlen(1, liste, zeile, art.fach);
}
