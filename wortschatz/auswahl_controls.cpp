// The controls of the lexicon window, made from one table in the form's control order, and
// the items the table cannot carry: the tabs and the status bar's buttons.
#include "wortschatz/auswahl.h"

#include "platform/forms/control_table.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The tab of Tabulator that carries a control; 0: the window.
using Reiter = int;
using Zeile = forms::ControlRow<Auswahl, Reiter>;

// The tab strip comes with its tabs, so that the controls can go onto them.
forms::Control& reiterleiste(Auswahl& form, forms::Parent parent, const QString& name, int /*index*/) {
  form.Tabulator = new controls::TabStrip(parent, name);
  form.Tabulator->addTab(u"1394 Wortschatz - Lexikon"_s);
  form.Tabulator->addTab(u"1221 Info"_s);
  return *form.Tabulator;
}

const std::vector<Zeile>& steuerelemente() {
  using A = Auswahl;
  using forms::element;
  using forms::single;
  using forms::TwipsRect;
  static const std::vector<Zeile> tabelle{
      {reiterleiste, u"Tabulator", -1, 0, TwipsRect{0, 0, 8430, 6540}, {}},
      {element<&A::Datengrid>, u"Datengrid", 0, 1, TwipsRect{60, 420, 8250, 5535}, {}},
      {single<&A::nachsoundex>, u"nachsoundex", -1, 1, TwipsRect{120, 6060, 3000, 300},
       {{"Caption", u"6335 nach Soundex"_s}}},
      {single<&A::Textfeld>, u"Textfeld", -1, 2, TwipsRect{60, 420, 8250, 5535}, {{"Locked", true}}},
      {single<&A::markiertesWort>, u"markiertesWort", -1, 2, TwipsRect{120, 6030, 3000, 360},
       {{"Caption", u"1532 markiertes Wort anzeigen"_s}, {"Visible", false}}},
      {single<&A::Coolbar>, u"Coolbar", -1, 0, TwipsRect{0, 6540, 8430, 420},
       {{"Align", controls::ButtonBar::kAlignBottom}}},
      {single<&A::Vorlagertf>, u"Vorlagertf", -1, 0, TwipsRect{0, 0, 1200, 600}, {{"Visible", false}}},
  };
  return tabelle;
}

struct Leistenknopf {
  const char16_t* key;
  const char16_t* text;
  int stil;
};

const Leistenknopf kLeistenknoepfe[] = {
    {u"Version", u"1001 Version ", controls::BarButton::kNormal},
    {u"space", u"", controls::BarButton::kSpacer},
    {u"Satzzahl", u"", controls::BarButton::kNormal},
};

}  // namespace

void Auswahl::Steuerelemente_anlegen() {
  forms::makeControls<Auswahl, Reiter>(
      *this, steuerelemente(),
      [this](Reiter reiter) -> forms::Parent {
        if (reiter > 0) return *Tabulator;
        return *this;
      },
      [this](Reiter reiter, forms::Control& control) {
        if (reiter > 0) Tabulator->carry(reiter, control);
      });
  for (const Leistenknopf& k : kLeistenknoepfe)
    Coolbar->addButton(QString::fromUtf16(k.key), QString::fromUtf16(k.text), k.stil);
  Coolbar->button(u"Version"_s).setBold(true);
  Tabulator->setSelectedTab(1);
  Datengrid[0].setFilterBar(true);
}
