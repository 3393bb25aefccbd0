// The filter rows of the wizard's record grids: its own filter routine for the grids of the
// linked data, and the filter events that every grid of Datengrid shares.
#include "database/datenbankmodul_50.h"
#include "datenfusion/auswahl.h"
#include "presentation/allgemeinemodule_filter.h"
#include "presentation/filterbedingung.h"
#include "presentation/filterzeile.h"
#include "presentation/spaltenanzeige_filter.h"

void Auswahl::SetFilter2(controls::Grid& grid, const QString& grundabfrage, const dao::Database& datenbank,
                         bool leere_Geburtsschluessel, bool leere_Sterbeschluessel) {
  Filterbedingung::Regeln regeln;
  regeln.Woerter_uebersetzen = false;
  regeln.Ereignisart = false;
  regeln.leere_Geburtsschluessel = leere_Geburtsschluessel;
  regeln.leere_Sterbeschluessel = leere_Sterbeschluessel;
  regeln.nur_Markierte = true;
  regeln.erste_Zeile = false;
  Filterbedingung::Filter_setzen(grid, grundabfrage, datenbank, regeln);
}

void Auswahl::Filterereignisse_verbinden() {
  using controls::Grid;
  // Every record grid shows its filter row, also those whose filters do not change their rows.
  for (Grid* grid : Datengrid.elements()) grid->setFilterBar(true);
  Datengrid.on(&Grid::FilterChange, [this](int index, int spalte) { Datengrid_FilterChange(index, spalte); });
  Datengrid.on(&Grid::HeaderRightClick,
               [this](int index, int spalte, int taste) { Datengrid_HeaderRightClick(index, spalte, taste); });
  Datengrid.on(&Grid::FilterKeyDown,
               [this](int index, int spalte, int& tastencode) { Datengrid_FilterKeyDown(index, spalte, tastencode); });
  Datengrid.on(&Grid::FilterDropDown,
               [this](int index, int spalte, int& art, controls::GridFilterList& liste, bool& behandelt) {
                 Datengrid_FilterDropDown(index, spalte, art, liste, behandelt);
               });
  Datengrid.on(&Grid::FilterToolTip,
               [this](int index, int spalte, QString& text, bool& zeigen, QString& titel, int& symbol) {
                 Datengrid_FilterToolTip(index, spalte, text, zeigen, titel, symbol);
               });
  Datengrid.on(&Grid::FilterTextChange, [this](int index, int spalte, const QString& text, const dao::Value& wert) {
    Datengrid_FilterTextChange(index, spalte, text, wert);
  });
}

// Only the source persons follow their filters at once; the linked data's grids take theirs
// at the next scan, the similar records' grids never.
void Auswahl::Datengrid_FilterChange(int index, int /*spalte*/) {
  if (index != 0) return;
  AllgemeineModule::SetFilter(Datengrid[0], Grundabfrage[0], Datenbankmodul_50::aktuelleDatenbank, false, false,
                              false);
}

void Auswahl::Datengrid_HeaderRightClick(int index, int spalte, int taste) {
  if (Filterzeile::Filter_umschalten(Datengrid[index], spalte, taste)) Datengrid_FilterChange(index, spalte);
}

void Auswahl::Datengrid_FilterKeyDown(int index, int /*spalte*/, int& tastencode) {
  Filterzeile::Escape_pruefen(Datengrid[index], tastencode);
}

void Auswahl::Datengrid_FilterDropDown(int index, int spalte, int& art, controls::GridFilterList& liste,
                                       bool& behandelt) {
  Spaltenanzeige::Filterliste_fuellen(Datengrid[index], spalte, art, liste, behandelt);
}

void Auswahl::Datengrid_FilterToolTip(int index, int spalte, QString& text, bool& zeigen, QString& titel,
                                      int& symbol) {
  Spaltenanzeige::Filterhilfe(Datengrid[index], spalte, text, zeigen, titel, symbol);
}

void Auswahl::Datengrid_FilterTextChange(int index, int spalte, const QString& text, const dao::Value& wert) {
  Filterzeile::Filtertext_geaendert(Datengrid[index], spalte, text, wert);
}
