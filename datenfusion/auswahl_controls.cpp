// The controls of the wizard window, made from one table in the form's control order, and
// the items that the table cannot carry: bar buttons, tabs, their menus and pictures.
#include "datenfusion/auswahl.h"

#include "datenfusion/austausch/datensatzarten.h"
#include "datenfusion/reiterbilder.h"
#include "platform/forms/control_table.h"
#include "platform/forms/screen.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Where a control sits: on the window, in the wizard (its pages), on a wizard page (1 to 4),
// on a tab of sevTab (its number), or in the page-3 progress frame.
enum class Ort { Fenster, Assistent, Seite, Reiter, Fortschrittsrahmen };
struct Platz {
  Ort ort;
  int nummer = 0;
};

using Zeile = forms::ControlRow<Auswahl, Platz>;
using forms::TwipsRect;

// The tabs of page 3, one per record kind, each carrying the grid of its kind.
const char16_t* const kReiter[] = {
    u"2050 Ereignisse", u"6321 Namen",  u"4114 Orte",    u"4111 Dokumente",
    u"4115 Adressen",   u"2151 Bilder", u"4112 Notizen", u"620 Stichwörter",
};

// The image list comes with the tabs' pictures.
forms::Control& bildliste(Auswahl& form, forms::Parent parent, const QString& name, int /*index*/) {
  form.Images = new forms::ImageList(parent, name);
  for (const Reiterbild& bild : reiterbilder()) form.Images->Add(bild.key, bild.bild);
  return *form.Images;
}

// The tab strip comes with its tabs, so that the grids can go onto them.
forms::Control& reiterleiste(Auswahl& form, forms::Parent parent, const QString& name, int /*index*/) {
  form.sevTab = new controls::TabStrip(parent, name);
  form.sevTab->setImageList(form.Images);
  for (int n = 1; n <= static_cast<int>(std::size(kReiter)); ++n)
    form.sevTab->addTab(QString::fromUtf16(kReiter[n - 1])).setImage(n);
  return *form.sevTab;
}

forms::Control& mehrzeilig(Auswahl& form, forms::Parent parent, const QString& name, int /*index*/) {
  form.Protokoll = new forms::TextBox(parent, name, -1, forms::TextBox::kMultiLine);
  return *form.Protokoll;
}

constexpr Platz kFenster{Ort::Fenster};
constexpr Platz kAssistent{Ort::Assistent};
constexpr Platz seite(int n) { return {Ort::Seite, n}; }
constexpr Platz reiter(int n) { return {Ort::Reiter, n}; }
constexpr Platz kRahmen{Ort::Fortschrittsrahmen};

// Design-time places and sizes: the layout of the window at its size after loading, before
// the first re-layout after a resize.
const std::vector<Zeile>& steuerelemente() {
  using A = Auswahl;
  using namespace controls;
  static const std::vector<Zeile> tabelle = [] {
    std::vector<Zeile> t{
        {bildliste, u"Images", -1, kFenster, std::nullopt,
         {{"ImageWidth", 16}, {"ImageHeight", 16}}},
        {forms::single<&A::sevWizard>, u"sevWizard", -1, kFenster, TwipsRect{0, 0, 10095, 6285},
         {{"HelpBtnText", u"523 &Hilfe"_s},
          {"BackBtnText", u"515 <&Zurück"_s},
          {"NextBtnText", u"516 &Weiter>"_s},
          {"FinishBtnText", u"517 &Starten"_s},
          {"CancelBtnText", u"518 &Beenden"_s},
          {"HeaderHeight", 1100.0}}},
        {forms::element<&A::sevWizardPage>, u"sevWizardPage", 0, kAssistent, std::nullopt,
         {{"HeaderTitle", u"527 Datei öffnen"_s}, {"HeaderDescr", u"1199 Bitte wählen Sie die Datenbank ...."_s}}},
        {forms::element<&A::sevWizardPage>, u"sevWizardPage", 1, kAssistent, std::nullopt,
         {{"HeaderTitle", u"573 Personen"_s},
          {"HeaderDescr", u"1207 Bitte wählen SIe die Personen aus, welche Sie in die Zieldatenbank kopieren möchten."_s}}},
    };
    for (int i : {2, 3})
      t.push_back({forms::element<&A::sevWizardPage>, u"sevWizardPage", i, kAssistent, std::nullopt,
                   {{"HeaderTitle", u"1211 Weitere Daten"_s},
                    {"HeaderDescr",
                     u"1212 Hier können Sie weitere Daten für die Übertragung markieren. Beachten Sie "
                     u"bitte, das bei der Abwahl von Daten ggf. weitere Daten aus dem Zusammenhang "
                     u"gerissen werden können."_s}}});
    t.push_back({forms::single<&A::Coolbar>, u"Coolbar", -1, kFenster, TwipsRect{0, 6785, 10195, 420},
                 {{"Align", ButtonBar::kAlignBottom}}});
    for (int i = 0; i < 4; ++i)
      t.push_back({forms::element<&A::Coolbar_Datengrid>, u"Coolbar_Datengrid", i, seite(i + 1),
                   TwipsRect{0, 4125, 10075, 390}, {}});

    // Page 1: the target.
    t.push_back({forms::single<&A::Verzeichnis>, u"Verzeichnis", -1, seite(1),
                 TwipsRect{120, 120, 4800, 330}, {{"Caption", u"503 Verzeichnis"_s}, {"ButtonVisible", true}}});
    t.push_back({forms::single<&A::Datei>, u"Datei", -1, seite(1), TwipsRect{120, 500, 2400, 3555},
                 {{"Pattern", u"*.KV;*.KV5"_s}}});
    t.push_back({forms::single<&A::Neue_DB>, u"Neue_DB", -1, seite(1),
                 TwipsRect{2640, 500, 2280, 375}, {{"Caption", u"Neue Datenbank anlegen"_s}, {"Tag", u"228"_s}}});
    t.push_back({forms::element<&A::DBInfogrid>, u"DBInfogrid", 0, seite(1), TwipsRect{5040, 120, 4805, 3935},
                 {{"Caption", u"1198 Datenbank Informationen"_s}}});
    t.push_back({forms::single<&A::Label1>, u"Label1", -1, seite(1), TwipsRect{100, 30, 300, 240},
                 {{"Caption", u"1"_s}, {"Visible", false}}});

    // Page 2: the persons.
    t.push_back({forms::element<&A::Datengrid>, u"Datengrid", 0, seite(2), TwipsRect{40, 0, 9955, 3003}, {}});
    t.push_back({forms::element<&A::Datengrid>, u"Datengrid", 1, seite(2), TwipsRect{40, 3003, 9955, 1102}, {}});
    t.push_back({forms::element<&A::verschmelzencmd>, u"verschmelzencmd", 0, seite(2),
                 TwipsRect{60, 3003, 1700, 300}, {{"Caption", u"1208 verschmelzen"_s}, {"CheckButton", true}}});
    t.push_back({forms::single<&A::Label2>, u"Label2", -1, seite(2), TwipsRect{100, 30, 300, 240},
                 {{"Caption", u"2"_s}, {"BackStyle", forms::Label::kTransparent}}});

    // Page 3: the linked data, one tab per kind, each carrying its grid.
    t.push_back({reiterleiste, u"sevTab", -1, seite(3), TwipsRect{40, 40, 9955, 3003},
                 {{"MultiRow", true}, {"MinTabWidth", 110}}});
    t.push_back({forms::element<&A::Datengrid>, u"Datengrid", 2, seite(3), TwipsRect{60, 3043, 9905, 1122}, {}});
    for (const Datensatzarten::Art& art : Datensatzarten::Seite3())
      t.push_back({forms::element<&A::Datengrid>, u"Datengrid", art.grid, reiter(art.reiter),
                   TwipsRect{20, 600, 9875, 2343}, {}});
    t.push_back({forms::element<&A::verschmelzencmd>, u"verschmelzencmd", 1, seite(3),
                 TwipsRect{80, 3043, 1700, 300}, {{"Caption", u"1208 verschmelzen"_s}, {"CheckButton", true}}});
    t.push_back({forms::element<&A::Fortschrittframe>, u"Fortschrittframe", 0, seite(3),
                 TwipsRect{2397, 1475, 5400, 1850},
                 {{"Caption", u"1213 verknüpfte Daten ermitteln"_s}, {"Visible", false}}});
    t.push_back({forms::element<&A::Fortschritttext>, u"Fortschritttext", 0, kRahmen,
                 TwipsRect{450, 420, 4500, 255}, {}});
    t.push_back({forms::element<&A::Fortschritt>, u"Fortschritt", 0, kRahmen,
                 TwipsRect{450, 760, 4500, 255}, {}});
    t.push_back({forms::element<&A::Fortschritttext>, u"Fortschritttext", 1, kRahmen,
                 TwipsRect{450, 1040, 4500, 255}, {{"Alignment", forms::Label::kCenter}}});
    t.push_back({forms::element<&A::Abbruch_CMD>, u"Abbruch_CMD", 0, kRahmen, TwipsRect{2100, 1350, 1200, 345},
                 {{"Caption", u"57 Abbrechen"_s}}});
    t.push_back({forms::single<&A::Label3>, u"Label3", -1, seite(3), TwipsRect{100, 30, 300, 240},
                 {{"Caption", u"3"_s}, {"Visible", false}}});

    // Page 4: the summary and the protocol.
    t.push_back({forms::element<&A::DBInfogrid>, u"DBInfogrid", 1, seite(4), TwipsRect{60, 120, 3251, 3125},
                 {{"Caption", u"4670 Einstellungen"_s}}});
    const QString statusTip = u"1227 Kennzeichnet alle in der Zieldatenbank erstellten Datensätze mit diesem Status."_s;
    t.push_back({forms::element<&A::Status>, u"Status", 0, seite(4), TwipsRect{60, 3345, 3187, 330},
                 {{"Caption", u"8038 Status"_s}, {"UnitDescr", u"7904 neu erstellen"_s}, {"tooltip", statusTip}}});
    t.push_back({forms::element<&A::Status>, u"Status", 1, seite(4), TwipsRect{60, 3715, 3187, 330},
                 {{"Caption", u"8038 Status"_s}, {"UnitDescr", u"1223 verschmelzen"_s}, {"tooltip", statusTip}}});
    t.push_back({mehrzeilig, u"Protokoll", -1, seite(4), TwipsRect{3451, 120, 6502, 3710}, {{"Locked", true}}});
    t.push_back({forms::single<&A::Protokolllbl>, u"Protokolllbl", -1, seite(4),
                 TwipsRect{3471, 140, 6462, 260}, {{"Caption", u"1220 Protokoll"_s}}});
    t.push_back({forms::element<&A::Fortschritt>, u"Fortschritt", 1, seite(4),
                 TwipsRect{3451, 3810, 6502, 255}, {}});
    t.push_back({forms::single<&A::Label4>, u"Label4", -1, seite(4), TwipsRect{100, 30, 300, 240},
                 {{"Caption", u"4"_s}, {"Visible", false}}});

    t.push_back({forms::single<&A::Refreshtimer>, u"Refreshtimer", -1, kFenster, std::nullopt,
                 {{"Interval", 500}, {"Enabled", false}}});
    return t;
  }();
  return tabelle;
}

// The buttons of the bars, left to right.
struct Leistenknopf {
  int leiste;  // -1 the window's Coolbar, else the Coolbar_Datengrid of that index
  const char16_t* key;
  const char16_t* text;
  int stil;
  const char16_t* tooltip;
};

const Leistenknopf kLeistenknoepfe[] = {
    {-1, u"Version", u"1001 Version ", controls::BarButton::kNormal, u""},
    {-1, u"space", u"", controls::BarButton::kSpacer, u""},
    {1, u"Markieren", u"90500 Markieren", controls::BarButton::kNormal, u""},
    {1, u"space", u"", controls::BarButton::kSpacer, u""},
    {1, u"Markierung", u"1215 Markierte Datensätze berücksichtigen", controls::BarButton::kCheck,
     u"1216 Bezieht auch die in #PROGNAME# markierten Datensätze in die Übertragung ein."},
    {3, u"Kopie", u"1225 Sicherheitskopie der Zieldatenbank erstellen", controls::BarButton::kNormal, u""},
    {3, u"space", u"", controls::BarButton::kSpacer, u""},
};

// The menu "Markieren" of page 2, which chooses many persons at once: whom an entry ticks
// or unticks, and whether the choice then asks for a new scan. Unticking asks too, or the
// scan of the persons chosen before would be transferred.
struct Menueeintrag {
  const char16_t* key;
  const char16_t* caption;
  Auswahl::Markierumfang umfang;
  bool druck;
  bool Daten_geaendert;
};

using enum Auswahl::Markierumfang;
const Menueeintrag kMarkierenMenue[] = {
    {u"Auswählen", u"229 Alle auswählen", Alle, true, true},
    {u"Abwählen", u"232 Alle Abwählen", Alle, false, true},
    {u"Filter_auswählen", u"698 alle gefilterten auswählen", Gefilterte, true, true},
    {u"Filter_abwählen", u"699 Alle gefilterten abwählen", Gefilterte, false, true},
    {u"Markierung", u"143 Markierte Elemente", Host_markierte, true, true},
};

}  // namespace

void Auswahl::Steuerelemente_anlegen() {
  forms::makeControls<Auswahl, Platz>(
      *this, steuerelemente(),
      [this](Platz platz) -> forms::Parent {
        switch (platz.ort) {
          case Ort::Fenster: break;
          case Ort::Assistent: return *sevWizard;
          case Ort::Seite: return sevWizardPage[platz.nummer - 1];
          case Ort::Reiter: return *sevTab;
          case Ort::Fortschrittsrahmen: return Fortschrittframe[0];
        }
        return *this;
      },
      [this](Platz platz, forms::Control& control) {
        if (platz.ort == Ort::Reiter) sevTab->carry(platz.nummer, control);
      });

  for (const Leistenknopf& k : kLeistenknoepfe) {
    controls::ButtonBar& leiste = k.leiste < 0 ? *Coolbar : Coolbar_Datengrid[k.leiste];
    controls::BarButton& knopf = leiste.addButton(QString::fromUtf16(k.key), QString::fromUtf16(k.text), k.stil);
    knopf.setToolTipText(QString::fromUtf16(k.tooltip));
  }
  Coolbar->button(u"Version"_s).setBold(true);
  controls::BarButton& markieren = Coolbar_Datengrid[1].button(u"Markieren"_s);
  for (const Menueeintrag& m : kMarkierenMenue)
    markieren.addMenuButton(QString::fromUtf16(m.key), QString::fromUtf16(m.caption));
  // Marked records are taken into the transfer unless the user says otherwise.
  Coolbar_Datengrid[1].button(u"Markierung"_s).setValue(true);

  sevTab->setSelectedTab(1);

  DBInfogrid[0].setColumnHeaders(false);

  // The protocol's label lies across the box's top edge, as a grid's caption does; the text
  // starts below it.
  QFont fett = Protokolllbl->Font();
  fett.setBold(true);
  Protokolllbl->setFont(fett);
  Protokolllbl->setBackColor(QApplication::palette().color(QPalette::Mid));
  if (auto* editor = qobject_cast<QPlainTextEdit*>(Protokoll->widget()))
    editor->document()->setDocumentMargin(forms::pixelsY(Protokolllbl->Height()) + 2);
}

void Auswahl::Coolbar_Datengrid_MenuClick(int index, const QString& key) {
  if (index != 1) return;
  for (const Menueeintrag& m : kMarkierenMenue) {
    if (key != QString::fromUtf16(m.key)) continue;
    Personen_markieren(m.umfang, m.druck);
    if (m.Daten_geaendert) Daten_geaendert = true;
    return;
  }
}
