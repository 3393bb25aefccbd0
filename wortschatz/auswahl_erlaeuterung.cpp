// The explanation of the current term on the second tab: the layout template, its fill at each
// row change of the term grid, and the jump to a term selected in it.
#include "database/datenbankmodul_50.h"
#include "platform/dao/literal.h"
#include "platform/system/folders.h"
#include "presentation/allgemeinemodule_filter.h"
#include "runtime/add_in_50.h"
#include "wortschatz/auswahl.h"
#include "wortschatz/erlaeuterung.h"

using namespace Qt::StringLiterals;

namespace {

const QString kVorlage = u"Vorlage Lexikon.rtf"_s;

}  // namespace

void Auswahl::Vorlage_laden() {
  const QString datei = os::findIgnoringCase(Add_in_50::Addinpfad + u'/' + kVorlage);
  if (os::fileExists(datei)) Vorlagertf->LoadFile(datei);
}

void Auswahl::Erlaeuterung_zeigen(controls::Grid& grid, int zeile) {
  // Row 0 holds no term: a filter found none.
  if (&grid != &Datengrid[0] || zeile < 1) return;
  Begriffstabelle.setIndex(u"Counter"_s);
  Begriffstabelle.seek(u"="_s, {grid.Value(zeile, u"Counter"_s)});
  if (Begriffstabelle.noMatch()) return;
  const auto werte = Erlaeuterung::Platzhalterwerte(
      Erlaeuterung::lesen(Datenbankmodul_50::aktuelleDatenbank, Begriffstabelle, Quellentabelle, Schluessel));

  // Disabled, the selections of the fill offer no jump.
  Textfeld->setEnabled(false);
  Textfeld->setTextRTF(Vorlagertf->TextRTF());
  for (const auto& [platzhalter, wert] : werte) {
    Textfeld->setSelStart(0);
    Textfeld->setSelLength(0);
    if (Textfeld->Find(platzhalter, 0) >= 0) Textfeld->setSelText(wert);
  }
  Textfeld->setEnabled(true);
  // Nothing of the new text is selected: a term selected in the text before is no longer offered.
  markiertesWort->setVisible(false);
}

void Auswahl::Textfeld_SelChange() {
  if (!Textfeld->Enabled()) return;
  const QString markiert = Textfeld->SelText();
  if (!markiert.isEmpty()) {
    Begriffstabelle.setIndex(u"Namen"_s);
    Begriffstabelle.seek(u"="_s, {markiert});
    if (!Begriffstabelle.noMatch()) {
      markiertesWort->setTag(markiert);
      markiertesWort->setVisible(true);
      return;
    }
  }
  markiertesWort->setVisible(false);
}

void Auswahl::markiertesWort_Click() {
  controls::Grid& grid = Datengrid[0];
  AllgemeineModule::Filter_deaktivieren(grid);
  // Switched off by code, the filters query nothing: binding again brings every term back.
  SetFilter2(grid, Grundabfrage[0], Datenbankmodul_50::aktuelleDatenbank, false, false, false);
  grid.FindFirst(u"Namen = "_s + dao::quoteText(markiertesWort->Tag()));
  markiertesWort->setVisible(false);
}
