// The term grid's filter row: the lexicon's filter routine, the category list and the
// filter events.
#include "database/datenbankmodul_50.h"
#include "database/soundexmodul.h"
#include "presentation/filterzeile.h"
#include "presentation/spaltenanzeige_filter.h"
#include "runtime/sprachemodul.h"
#include "wortschatz/auswahl.h"
#include "wortschatz/kategorien.h"

using namespace Qt::StringLiterals;

namespace {

// The key of the category column, always compared without regard to case.
const QString kVorkommen = u"Vorkommen"_s;

}  // namespace

Filterbedingung::Regeln Auswahl::Filterregeln() const {
  Filterbedingung::Regeln regeln;
  regeln.Woerter_uebersetzen = false;
  regeln.Nachschlagen = false;
  regeln.Stern_voran = true;
  // Only a non-empty text in the `Vorkommen` column is turned into a pattern by
  // Kategorien::Filtermuster; every other column's text passes through unchanged.
  regeln.Textregel = [](const QString& schluessel, const QString& text) {
    if (schluessel.compare(kVorkommen, Qt::CaseInsensitive) != 0 || text.isEmpty()) return text;
    return Kategorien::Filtermuster(text);
  };
  // While the box is not ticked, Lautcode, Lautfeld and ohne_Laut keep the values a default Regeln
  // gives them.
  if (nachsoundex->Value() == forms::CheckBox::kChecked) {
    regeln.Lautcode = Soundexmodul::Soundex;
    regeln.Lautfeld = u"[Begriff].[Soundex]"_s;
    // A category keeps its own condition on the letters.
    regeln.ohne_Laut = {kVorkommen};
  }
  return regeln;
}

void Auswahl::SetFilter2(controls::Grid& grid, const QString& grundabfrage, const dao::Database& datenbank,
                         bool leere_Geburtsschluessel, bool leere_Sterbeschluessel, bool nur_Markierte) {
  // The explanation is cleared on every filter, whether or not the current row changes; the next
  // row change fills it again.
  Textfeld->setText({});
  Filterbedingung::Regeln regeln = Filterregeln();
  // The caller's switches are set after Filterregeln, so they override whatever it chose.
  regeln.leere_Geburtsschluessel = leere_Geburtsschluessel;
  regeln.leere_Sterbeschluessel = leere_Sterbeschluessel;
  regeln.nur_Markierte = nur_Markierte;
  Filterbedingung::Filter_setzen(grid, grundabfrage, datenbank, regeln);
  // The count is taken after the filter, from the term grid's rows.
  Satzzahl_zeigen();
}

void Auswahl::Datengrid_FilterChange(int index, int /*spalte*/) {
  // Only the term grid, index 0, is filtered; events from other indexes are ignored.
  if (index != 0) return;
  SetFilter2(Datengrid[0], Grundabfrage[0], Datenbankmodul_50::aktuelleDatenbank, false, false, false);
}

// The switch changes the rules Filterregeln returns, so the filter is applied again as if the
// filter row had changed.
void Auswahl::nachsoundex_Click() { Datengrid_FilterChange(0, 0); }

void Auswahl::Datengrid_HeaderRightClick(int index, int spalte, int taste) {
  // The grid is filtered again only when Filter_umschalten reports a change.
  if (Filterzeile::Filter_umschalten(Datengrid[index], spalte, taste)) Datengrid_FilterChange(index, spalte);
}

void Auswahl::Datengrid_FilterKeyDown(int index, int /*spalte*/, int& tastencode) {
  Filterzeile::Escape_pruefen(Datengrid[index], tastencode);
}

void Auswahl::Datengrid_FilterToolTip(int index, int spalte, QString& text, bool& zeigen, QString& titel,
                                      int& symbol) {
  Spaltenanzeige::Filterhilfe(Datengrid[index], spalte, text, zeigen, titel, symbol);
}

void Auswahl::Datengrid_FilterDropDown(int index, int spalte, int& art, controls::GridFilterList& liste,
                                       bool& /*behandelt*/) {
  // Only the category column gets a fixed list; every other column keeps the grid's default
  // drop-down.
  if (Datengrid[index].Columns(spalte).Key().compare(kVorkommen, Qt::CaseInsensitive) != 0) return;
  art = controls::GridFilterList::kFixed;
  // A blank first item with an empty value, then each category's translated name with its letter
  // as the value.
  liste.AddItem(u" "_s, QString());
  for (const Kategorien::Kategorie& k : Kategorien::alle())
    liste.AddItem(Sprachemodul::Text_holen(k.Text), QString(QChar(k.Buchstabe)));
}

void Auswahl::Datengrid_FilterTextChange(int index, int spalte, const QString& text, const dao::Value& wert) {
  Filterzeile::Filtertext_geaendert(Datengrid[index], spalte, text, wert);
}
