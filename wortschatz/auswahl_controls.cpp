// The controls of the lexicon window, made from one table in the form's control order, and
// the items the table cannot carry: the tabs and the status bar's buttons.
#include "wortschatz/auswahl.h"

#include <QVariant>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Einstellung {
  const char* eigenschaft;  // as the form code reads it by name
  QVariant wert;
};

struct Steuerelement;
using Bau = forms::Control& (*)(Auswahl&, forms::Parent, const Steuerelement&);

struct Steuerelement {
  Bau bau;
  const char16_t* name;
  int index;
  int reiter;  // the tab of Tabulator that carries it; 0: the window
  struct {
    double left, top, width, height;  // twips
  } rechteck;
  std::vector<Einstellung> einstellungen;
};

template <class C, C* Auswahl::*Feld>
forms::Control& einzeln(Auswahl& form, forms::Parent parent, const Steuerelement& s) {
  form.*Feld = new C(parent, QString::fromUtf16(s.name));
  return *(form.*Feld);
}

template <class C, forms::ControlArray<C> Auswahl::*Feld>
forms::Control& element(Auswahl& form, forms::Parent parent, const Steuerelement& s) {
  return (form.*Feld).load(parent, s.index);
}

// The tab strip comes with its tabs, so that the controls can go onto them.
forms::Control& reiterleiste(Auswahl& form, forms::Parent parent, const Steuerelement& s) {
  form.Tabulator = new controls::TabStrip(parent, QString::fromUtf16(s.name));
  form.Tabulator->addTab(u"1394 Wortschatz - Lexikon"_s);
  form.Tabulator->addTab(u"1221 Info"_s);
  return *form.Tabulator;
}

const std::vector<Steuerelement>& steuerelemente() {
  using A = Auswahl;
  using namespace controls;
  static const std::vector<Steuerelement> tabelle{
      {reiterleiste, u"Tabulator", -1, 0, {0, 0, 8430, 6540}, {}},
      {element<Grid, &A::Datengrid>, u"Datengrid", 0, 1, {60, 420, 8250, 5535}, {}},
      {einzeln<ThemedCheck, &A::nachsoundex>, u"nachsoundex", -1, 1, {120, 6060, 3000, 300},
       {{"Caption", u"6335 nach Soundex"_s}}},
      {einzeln<RichTextBox, &A::Textfeld>, u"Textfeld", -1, 2, {60, 420, 8250, 5535}, {}},
      {einzeln<Command, &A::markiertesWort>, u"markiertesWort", -1, 2, {120, 6030, 3000, 360},
       {{"Caption", u"1532 markiertes Wort anzeigen"_s}, {"Visible", false}}},
      {einzeln<ButtonBar, &A::Coolbar>, u"Coolbar", -1, 0, {0, 6540, 8430, 420},
       {{"Align", ButtonBar::kAlignBottom}}},
      {einzeln<RichTextBox, &A::Vorlagertf>, u"Vorlagertf", -1, 0, {0, 0, 1200, 600}, {{"Visible", false}}},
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
  for (const Steuerelement& s : steuerelemente()) {
    forms::Parent parent = *this;
    if (s.reiter > 0) parent = *Tabulator;
    forms::Control& control = s.bau(*this, parent, s);
    if (s.reiter > 0) Tabulator->carry(s.reiter, control);
    control.Move(s.rechteck.left, s.rechteck.top, s.rechteck.width, s.rechteck.height);
    for (const Einstellung& e : s.einstellungen) control.writeProperty(QString::fromLatin1(e.eigenschaft), e.wert);
  }
  for (const Leistenknopf& k : kLeistenknoepfe)
    Coolbar->addButton(QString::fromUtf16(k.key), QString::fromUtf16(k.text), k.stil);
  Coolbar->button(u"Version"_s).setBold(true);
  Tabulator->setSelectedTab(1);
  Datengrid[0].setFilterBar(true);
}
