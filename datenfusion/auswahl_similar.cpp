// The row change of the page-3 lists: the target records resembling the current source
// record, in grid 2, laid out like the source list, with the merge choice restored.
#include "datenfusion/aehnlichkeit.h"
#include "datenfusion/auswahl.h"
#include "datenfusion/grid_columns.h"

#include "database/datenbankmodul_50.h"

using namespace Qt::StringLiterals;

namespace {

// The source table of page-3 grid 3 to 10.
dao::Recordset& Quelltabelle(int grid) {
  namespace db = Datenbankmodul_50;
  dao::Recordset* const tabellen[] = {&db::rsEreignis, &db::rsNamen,  &db::rsOrt,   &db::rsDokument,
                                      &db::rsAdressen, &db::rsBilder, &db::rsNotiz, &db::rsStichwort};
  return *tabellen[grid - 3];
}

// The condition of the source record shown in the row; empty when the table does not hold it.
QString Bedingung_der_Zeile(int grid, const controls::Grid& liste, int zeile) {
  if (zeile < 1) return {};
  dao::Recordset& tabelle = Quelltabelle(grid);
  tabelle.setIndex(u"Counter"_s);
  tabelle.seek(u"="_s, {liste.Value(zeile, u"Counter"_s)});
  if (tabelle.noMatch()) return {};
  return Aehnlichkeit::Bedingung(grid, [&tabelle](const QString& feld) { return tabelle.value(feld); });
}

// Grid 2 takes the source list's column layout; its key column takes the room of the tick.
void Spalten_uebernehmen(controls::Grid& aehnliche, controls::Grid& liste, const Listen::Liste& art) {
  for (int c = 1; c <= liste.Cols() && c <= aehnliche.Cols(); ++c) {
    const controls::GridColumn von = liste.Columns(c);
    controls::GridColumn nach = aehnliche.Columns(c);
    nach.setAlignment(von.Alignment());
    nach.setWidth(von.Width());
    nach.setVisible(von.Visible());
    nach.setStyle(von.Style());
  }
  controls::GridColumn druck = aehnliche.Columns(u"Druck"_s);
  controls::GridColumn schluessel = aehnliche.Columns(QString::fromUtf16(art.schluesselspalte));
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
  Spalten_uebernehmen(aehnliche, liste, Listen::Liste_von(index));
  aehnliche.DoSort({});
  aehnliche.LockUpdate(false);
  aehnliche.Refresh();

  // The list's own kind: grid 2 shows records of it, whichever tab is in front.
  Partner_vorwaehlen(1, liste, zeile, index);
}
