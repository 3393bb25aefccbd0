// New and renamed target languages: the button that creates one and the title box that
// renames the chosen one. A name the tables cannot take is refused and changes nothing.
#include "translate/auswahl.h"

#include "platform/forms/dialogs.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"
#include "translate/sprachverwaltung.h"

using namespace Qt::StringLiterals;

namespace {

// The value Msgboxmodul::Meldung returns when OK was chosen; any other answer to the question
// cancels the new language.
constexpr int kVbOK = 1;
constexpr int kOKCancel_Stop_zweiterKnopf = 273;
constexpr int kName_vergeben_Stil = 22;
constexpr int kStop = 16;
constexpr int kName_ungueltig = 90700;

const QString kErsatztitel = u"Übersetzung"_s;

// Tells why the name was refused; true when it was.
bool abgelehnt(Sprachverwaltung::Ergebnis ergebnis, const QString& name) {
  using enum Sprachverwaltung::Ergebnis;
  if (ergebnis == Vergeben) {
    Msgboxmodul::Meldung(Sprachemodul::Text_holen(u"1188 SPrache vergeben"_s), kName_vergeben_Stil,
                         Add_in_50::Programmname);
    return true;
  }
  if (ergebnis == Ungueltig) {
    Msgboxmodul::Meldung(Sprachemodul::Text_holen(kName_ungueltig).replace(u"###"_s, name), kStop,
                         Add_in_50::Programmname);
    return true;
  }
  return false;
}

}  // namespace

// A new language needs OK to the question, a name that is not blank after trimming, and
// Sprachverwaltung::anlegen accepting it. Then the target grid is read again, which clears and
// preselects the target, and nextcheck follows the new ticks.
void Auswahl::NeueSprachecmd_Click() {
  if (Msgboxmodul::Meldung(Sprachemodul::Text_holen(u"1187 Neue Sprache...:"_s), kOKCancel_Stop_zweiterKnopf,
                           Add_in_50::Programmname) != kVbOK)
    return;
  const QString name =
      values::trimBlanks(forms::InputBox(Sprachemodul::Text_holen(1185), QString(), QString())).toString();
  if (name.isEmpty()) return;
  if (abgelehnt(Sprachverwaltung::anlegen(name), name)) return;
  sprachegrid1_einlesen();
  nextcheck();
}

// Mirrors each keystroke into the target row whose number the grid's tag holds; for example, tag
// "3" writes row 3. An empty title tag means no target is chosen, as while sprachegrid1_einlesen
// reads the rows again.
void Auswahl::Titel_Change() {
  if (Titel->Tag().isEmpty()) return;
  controls::Grid& grid = Sprachegrid[1];
  bool gelesen = false;
  const int zeile = grid.Tag().toInt(&gelesen);
  if (!gelesen || zeile < 1 || zeile > grid.Rows()) return;
  grid.setValue(zeile, u"Sprache"_s, Titel->Text());
}

// The title's tag holds the name stored in the tables, so the rename goes from it to the typed
// text. A blank title becomes kErsatztitel first.
void Auswahl::Titel_LostFocus() {
  const QString alt = Titel->Tag();
  if (alt.isEmpty()) return;
  if (values::trimBlanks(Titel->Text()).isEmpty()) Titel->setText(kErsatztitel);
  const QString neu = Titel->Text();
  const Sprachverwaltung::Ergebnis ergebnis = Sprachverwaltung::umbenennen(alt, neu);
  if (abgelehnt(ergebnis, neu)) {
    // Setting the text raises Titel_Change, which also puts the old name back into the grid row.
    Zielname_zuruecksetzen();
    return;
  }
  Titel->setTag(neu);
  Zielsprache = neu;
}

void Auswahl::Zielname_zuruecksetzen() {
  Titel->setText(Titel->Tag());
  Zielsprache = Titel->Tag();
}
