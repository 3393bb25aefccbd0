/*
 * Blocks some keys and completes text boxes from a table of the host database as the user types.
 * The four namespace globals hold one search, shared by every box. An ordinary key drops it
 * through Suche_vergessen, opens a dynaset on the source table and finds the first row matching
 * the criterion, while the arrow keys move through that same recordset. A first match sets the Tag
 * to "NoAction" and selects the completed part; an empty box or no match forgets the search and
 * sets the Tag to 0.
 */
#include "presentation/allgemeinemodule_eingabe.h"

#include "database/datenbankmodul_50.h"
#include "platform/dao/database.h"
#include "platform/dao/literal.h"
#include "platform/forms/text_box.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"

using namespace Qt::StringLiterals;

namespace AllgemeineModule {

QString Suchkriterium;
int Sucheinfuegepunkt = 0;
QString Suchquelle;
dao::Recordset Suchergebnis;

namespace {

constexpr int kRuecktaste = 8;
constexpr int kPfeilHoch = 38;
constexpr int kPfeilRunter = 40;

bool Vervollstaendigung_an() {
  const QString wert =
      INI::Wert_lesen(Add_in_50::Datenpfad + u"/programm.ini"_s, u"Ansicht"_s, u"Refortcomplete"_s, u"1"_s);
  // A value that is not a whole number counts as off, as 0 does.
  return values::wholeNumber(wert).value_or(0) != 0;
}

void Suche_vergessen() {
  // Only a valid recordset is closed. The empty recordset left behind makes isValid() false, so
  // the arrow keys start no step.
  if (Suchergebnis.isValid()) Suchergebnis.close();
  Suchergebnis = {};
  Suchkriterium.clear();
  Suchquelle.clear();
  Sucheinfuegepunkt = 0;
}

// Selects what the completion added, so that typing on replaces it.
void Ergaenzung_markieren(forms::TextBox& feld) {
  feld.setSelStart(Sucheinfuegepunkt);
  // With the text "Berlin" and an insertion point of 3, "lin" is selected.
  feld.setSelLength(static_cast<int>(feld.Text().size()) - Sucheinfuegepunkt);
}

void Treffer_zeigen(forms::TextBox& feld) {
  feld.setText(Suchergebnis.value(u"Name"_s).toString());
  feld.setTag(Suchergebnis.value(u"Counter"_s).toString());
}

bool zeigt_Namen(const QString& quelle) {
  // "Ort" is compared ignoring case and "Notiz" exactly; any case of NOTIZ has already become
  // "Notiz".
  return quelle.compare(u"Ort"_s, Qt::CaseInsensitive) == 0 || quelle == u"Notiz"_s;
}

}  // namespace

int Sonderzeichen_sperren(int& tastencode) {
  if (tastencode == u'\'' || tastencode == u'{' || tastencode == u'}') tastencode = 0;
  return tastencode;
}

void Eingabe_vervollstaendigen(forms::TextBox& feld, const QString& quelle, const QString& kriterium_anfang,
                               int tastencode) {
  if (!Vervollstaendigung_an()) return;
  if (tastencode == kRuecktaste) {
    // Backspace empties the whole box, so the check below finds it empty and forgets the search.
    if (!feld.Text().isEmpty()) feld.setText(QString());
  } else if (tastencode < 32) {
    return;
  }
  const QString tabelle = quelle.compare(u"NOTIZ"_s, Qt::CaseInsensitive) == 0 ? u"Notiz"_s : quelle;
  if (values::trimBlanks(feld.Text()).isEmpty()) {
    feld.setTag(u"0"_s);
    Suche_vergessen();
    return;
  }

  // Without a remembered search the arrow keys go to the else branch and start a new one.
  if ((tastencode == kPfeilRunter || tastencode == kPfeilHoch) && Suchergebnis.isValid()) {
    if (tastencode == kPfeilRunter) Suchergebnis.findNext(Suchkriterium);
    else Suchergebnis.findPrevious(Suchkriterium);
    // A failed step leaves the box and its selection unchanged.
    if (!Suchergebnis.noMatch() && !Suchergebnis.eof()) {
      Treffer_zeigen(feld);
      Ergaenzung_markieren(feld);
    }
  } else {
    Suche_vergessen();
    // Read before the box is filled, so it marks where the user's own typing ends.
    Sucheinfuegepunkt = feld.SelStart();
    // What the user typed matches only itself, pattern characters included.
    Suchkriterium = kriterium_anfang + dao::escapeLikePattern(feld.Text()).replace(u"'"_s, u"''"_s) + u"*'"_s;
    Suchquelle = tabelle;
    Suchergebnis = Datenbankmodul_50::aktuelleDatenbank.openRecordset(tabelle, dao::RecordsetType::Dynaset);
    Suchergebnis.findFirst(Suchkriterium);
    if (Suchergebnis.noMatch()) {
      feld.setTag(u"0"_s);
      Suche_vergessen();
    } else {
      feld.setTag(u"NoAction"_s);
      // Other sources keep the text as typed.
      if (zeigt_Namen(tabelle)) Treffer_zeigen(feld);
      Ergaenzung_markieren(feld);
    }
  }
  // Reported for every key that gets this far, the no-match path included.
  Add_in_50::Hook_Formularstatus(true);
}

}  // namespace AllgemeineModule
