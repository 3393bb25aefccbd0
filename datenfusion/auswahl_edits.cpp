// What the user may change in the record grids: the tick column of the source persons and of
// the linked data, what a removed tick of a person undoes, the person lists' mirrored column
// widths and order, and the menu "Markieren" that ticks many persons at once.
#include "datenfusion/auswahl.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "datenfusion/grid_columns.h"

#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

const QString kDruck = u"Druck"_s;
const QString kCounter = u"Counter"_s;
const QString kTick = u"UPDATE Daten SET Druck = ? WHERE Counter = ?"_s;
constexpr int kTickspalte = 2;

// The grids whose tick column the user may change: the source persons and the linked data.
// The similar persons' column 2 is the target's `erfasst`, and a tick there would write
// into the target before any transfer.
bool bearbeitbar(int index) { return index == 0 || index >= 3; }

bool Personen_gewaehlt() {
  dao::Recordset gewaehlte =
      Datenbankmodul_50::aktuelleDatenbank.openRecordset(u"SELECT Counter FROM Daten WHERE Druck = True"_s);
  const bool gefunden = !gewaehlte.eof();
  gewaehlte.close();
  return gefunden;
}

}  // namespace

void Auswahl::Bearbeitung_verbinden() {
  using controls::Grid;
  for (Grid* grid : Datengrid.elements()) grid->setAllowEdit(bearbeitbar(grid->Index()));
  Datengrid.on(&Grid::BeforeEdit, [this](int index, int zeile, int spalte, bool& abbrechen) {
    Datengrid_BeforeEdit(index, zeile, spalte, abbrechen);
  });
  Datengrid.on(&Grid::CellChange, [this](int index, int zeile, int spalte, const QString& text) {
    Datengrid_CellChange(index, zeile, spalte, text);
  });
  Datengrid.on(&Grid::AfterUpdate, [this](int index, int zeile, int spalte) { Datengrid_AfterUpdate(index, zeile, spalte); });
  Datengrid.on(&Grid::ColumnResize, [this](int index, int spalte, double breite) { Datengrid_ColumnResize(index, spalte, breite); });
  Datengrid.on(&Grid::ColumnMove, [this](int index, int spalte, int position, bool& abbrechen) {
    Datengrid_ColumnMove(index, spalte, position, abbrechen);
  });
  Coolbar_Datengrid.on(&controls::ButtonBar::MenuClick,
                       [this](int index, const QString& key) { Coolbar_Datengrid_MenuClick(index, key); });
}

void Auswahl::Datengrid_BeforeEdit(int index, int /*zeile*/, int spalte, bool& abbrechen) {
  abbrechen = !bearbeitbar(index) || spalte != kTickspalte;
  if (abbrechen) return;
  // A tick is written through the database the grid was bound from; one closed since then
  // would fail, so the list is read again from the database open now, and the user ticks
  // the row he sees then.
  if (!Datengrid[index].BoundDatabase().isValid()) {
    abbrechen = true;
    neu_binden(index);
  }
}

void Auswahl::neu_binden(int index) {
  if (index == 0) {
    personenliste_refresh();
    return;
  }
  const Datensatzarten::Art& art = Datensatzarten::von_Grid(index);
  Liste_binden(art.grid, Listen::Grundabfrage(Listen::Liste_von(art.grid)));
  Liste_filtern(art.grid);
}

void Auswahl::Datengrid_CellChange(int index, int zeile, int spalte, const QString& /*text*/) {
  if (index != 0) return;
  const controls::Grid& personen = Datengrid[0];
  if (!personen.Value(zeile, spalte).toBool()) {
    // A person no longer chosen is merged into nobody.
    const qint64 counter = Zuordnungstabelle::Counter_aus(personen.Value(zeile, kCounter).toDouble());
    if (counter <= Zuordnung.Grenze()) {
      Zuordnung.setzen(Datensatzarten::Personen().fach, counter, 0);
      verschmelzencmd[0].setValue(false);
      verschmelzen_Aussehen(0, false);
    }
  }
  Daten_geaendert = true;
}

void Auswahl::Datengrid_AfterUpdate(int index, int /*zeile*/, int /*spalte*/) {
  if (index == 0) sevWizard->setNextEnabled(Personen_gewaehlt());
}

void Auswahl::Datengrid_ColumnResize(int index, int spalte, double breite) {
  if (index == 0) Datengrid[1].Columns(spalte).setWidth(breite);
}

void Auswahl::Datengrid_ColumnMove(int index, int spalte, int position, bool& abbrechen) {
  if (index != 0) return;
  abbrechen = spalte == kTickspalte;
  if (!abbrechen) Datengrid[1].Columns(spalte).setPosition(position);
}

void Auswahl::Personen_markieren(Markierumfang umfang, bool druck) {
  const dao::Database& quelle = Datenbankmodul_50::aktuelleDatenbank;
  const QString wert = druck ? u"True"_s : u"False"_s;
  switch (umfang) {
    case Markierumfang::Alle:
      quelle.execute(u"UPDATE Daten SET Druck = "_s + wert);
      Ticks_zeigen();
      break;
    case Markierumfang::Host_markierte:
      quelle.execute(u"UPDATE Daten SET Druck = "_s + wert + u" WHERE Markierung = True"_s);
      Ticks_zeigen();
      break;
    case Markierumfang::Gefilterte: Gefilterte_markieren(druck); break;
  }
  sevWizard->setNextEnabled(Personen_gewaehlt());
}

void Auswahl::Gefilterte_markieren(bool druck) {
  controls::Grid& personen = Datengrid[0];
  const dao::Database& quelle = Datenbankmodul_50::aktuelleDatenbank;
  const dao::Value wert(druck);
  const int counter = personen.GetCol(kCounter);
  std::vector<dao::Value> werte{wert, {}};
  std::vector<bool> geschrieben(static_cast<std::size_t>(personen.Rows()) + 1, false);
  // Every shown person or none: a failure halfway would leave half the list ticked. One
  // prepared update a person; a table recordset would read and compare the whole row.
  dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
  arbeitsbereich.beginTrans();
  try {
    for (int zeile = 1; zeile <= personen.Rows(); ++zeile) {
      werte[1] = personen.Value(zeile, counter);
      geschrieben[static_cast<std::size_t>(zeile)] = quelle.execute(kTick, werte) > 0;
    }
  } catch (...) {
    arbeitsbereich.rollback();
    throw;
  }
  arbeitsbereich.commitTrans();
  // What was written is what the list shows; a person deleted meanwhile keeps its old tick.
  const int tick = personen.GetCol(kDruck);
  if (tick == 0) return;
  personen.LockUpdate(true);  // one repaint for the whole list
  for (int zeile = 1; zeile <= personen.Rows(); ++zeile)
    if (geschrieben[static_cast<std::size_t>(zeile)]) personen.setValue(zeile, tick, wert);
  personen.LockUpdate(false);
  personen.Refresh();
}

void Auswahl::Ticks_zeigen() {
  // The grid keeps its own copies of the rows: its ticks are set to what the table holds,
  // leaving its rows, filters, order, current row and scroll position as they are.
  controls::Grid& personen = Datengrid[0];
  if (personen.GetCol(kDruck) == 0) return;
  QHash<qint64, dao::Value> druck;
  dao::Recordset zeilen = Datenbankmodul_50::aktuelleDatenbank.openRecordset(u"SELECT Counter, Druck FROM Daten"_s);
  for (; !zeilen.eof(); zeilen.moveNext()) druck.insert(zeilen.value(0).toLongLong(), zeilen.value(1));
  zeilen.close();
  for (int zeile = 1; zeile <= personen.Rows(); ++zeile)
    personen.setValue(zeile, kDruck, druck.value(personen.Value(zeile, kCounter).toLongLong()));
  personen.Refresh();
}
