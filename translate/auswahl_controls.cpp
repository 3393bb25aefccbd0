// The controls of the language editor's window, made from one table in the form's control
// order, and the items the table cannot carry: the bar's buttons and the empty picture.
#include "translate/auswahl.h"

#include "platform/forms/control_table.h"

#include <QFont>
#include <QImage>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Where a control sits: on the window, in the wizard (its pages), or on a wizard page (1, 2).
enum class Ort { Fenster, Assistent, Seite };
// Says where a control is placed and, for a wizard page, which one. nummer counts pages from 1 and
// is only read for Ort::Seite: the parent lambda in Steuerelemente_anlegen turns seite(2) into
// sevWizardPage[1].
struct Platz {
  Ort ort;
  int nummer = 0;
};

using Steuerelement = forms::ControlRow<Auswahl, Platz>;
using DesignRect = forms::TwipsRect;

// Loader for the sprachetxt rows, so that each of the three boxes is made multi-line. The element
// is picked by its index alone, so the name goes unused.
forms::Control& mehrzeilig(Auswahl& form, forms::Parent parent, const QString& /*name*/, int index) {
  return form.sprachetxt.load(parent, index, forms::TextBox::kMultiLine);
}

constexpr Platz kFenster{Ort::Fenster};
constexpr Platz kAssistent{Ort::Assistent};
constexpr Platz seite(int n) { return {Ort::Seite, n}; }

// The wizard's size in twips. The button bar's row starts at this height and is 100 wider, so the
// bar lies directly below the wizard.
constexpr double kAssistentenbreite = 7900, kAssistentenhoehe = 5900;

const std::vector<Steuerelement>& steuerelemente() {
  using A = Auswahl;
  using namespace controls;
  // The rows run in the form's control order, and the wizard and its pages come before the
  // controls placed on them, because the parent lambda dereferences sevWizard and sevWizardPage.
  // The boxes of page 2 go down the page as source (0, top 360), hint (2, top 1560) and
  // translation (1, top 2380), which is why index 2 comes before 1.
  static const std::vector<Steuerelement> tabelle{
      {forms::single<&A::sevWizard>, u"sevWizard", -1, kFenster, DesignRect{0, 0, kAssistentenbreite, kAssistentenhoehe},
       {{"HelpBtnText", u"523 &Hilfe"_s},
        {"BackBtnText", u"515 <&Zurück"_s},
        {"NextBtnText", u"516 &Weiter>"_s},
        {"FinishBtnText", u"518 &Beenden"_s},
        {"FinishOnEveryPage", true},
        {"CancelVisible", false},
        {"CancelEnabled", false},
        {"HeaderHeight", 1100.0}}},
      {forms::element<&A::sevWizardPage>, u"sevWizardPage", 0, kAssistent, std::nullopt,
       {{"HeaderTitle", u"1180 Sprache wählen"_s},
        {"HeaderDescr", u"1178 Bitte wählen Sie zuerst, aus welche Sprache Sie übersetzen möchten."_s}}},
      {forms::element<&A::sevWizardPage>, u"sevWizardPage", 1, kAssistent, std::nullopt,
       {{"HeaderTitle", u"1182 Sprache bearbeiten"_s},
        {"HeaderDescr", u"1189 Sie können hier nun alle Einträge übersetzen. Wählen Sie dazu einfach den "
                        u"gewünschten Eintrag in der Tabelle aus."_s}}},

      // Page 1: the languages.
      {forms::element<&A::Sprachegrid>, u"Sprachegrid", 0, seite(1), DesignRect{120, 120, 3700, 3000},
       {{"Caption", u"1184 Sprache"_s}}},
      {forms::element<&A::Sprachegrid>, u"Sprachegrid", 1, seite(1), DesignRect{4020, 120, 3700, 2500},
       {{"Caption", u"1179 Übersetzung"_s}}},
      {forms::single<&A::Label1>, u"Label1", -1, seite(1), DesignRect{4020, 2745, 700, 255},
       {{"Caption", u"112 Titel"_s}}},
      {forms::single<&A::Titel>, u"Titel", -1, seite(1), DesignRect{4740, 2700, 2980, 315},
       {{"MaxLength", 20}}},
      {forms::single<&A::NeueSprachecmd>, u"NeueSprachecmd", -1, seite(1),
       DesignRect{120, 3240, 3700, 375}, {{"Caption", u"Neue Sprache anlegen"_s}, {"Tag", u"1186"_s}}},

      // Page 2: the entries.
      {forms::element<&A::Spracheimg>, u"Spracheimg", 0, seite(2), DesignRect{120, 60, 240, 240}, {}},
      {forms::element<&A::Sprachelbl>, u"Sprachelbl", 0, seite(2), DesignRect{420, 60, 2300, 255}, {}},
      {forms::element<&A::Spracheimg>, u"Spracheimg", 1, seite(2), DesignRect{2920, 60, 240, 240}, {}},
      {forms::element<&A::Sprachelbl>, u"Sprachelbl", 1, seite(2), DesignRect{3220, 60, 2300, 255}, {}},
      {forms::element<&A::Sprachegrid>, u"Sprachegrid", 2, seite(2), DesignRect{120, 360, 5400, 3260}, {}},
      {mehrzeilig, u"sprachetxt", 0, seite(2), DesignRect{5640, 360, 2080, 1140},
       {{"Locked", true}, {"MaxLength", 255}}},
      {mehrzeilig, u"sprachetxt", 2, seite(2), DesignRect{5640, 1560, 2080, 760}, {{"Locked", true}}},
      {mehrzeilig, u"sprachetxt", 1, seite(2), DesignRect{5640, 2380, 2080, 1240}, {{"MaxLength", 255}}},

      {forms::single<&A::Coolbar>, u"Coolbar", -1, kFenster, DesignRect{0, kAssistentenhoehe, kAssistentenbreite + 100, 420},
       {{"Align", ButtonBar::kAlignBottom}}},
      {forms::single<&A::Icon16>, u"Icon16", -1, kFenster, std::nullopt,
       {{"ImageWidth", 16}, {"ImageHeight", 16}}},
  };
  return tabelle;
}

// A button of the bar: key is how it is found again later, text is its first caption, and stil
// makes it a normal button or a spacer.
struct Leistenknopf {
  const char16_t* key;
  const char16_t* text;
  int stil;
};

// Form_Load later replaces the caption of "Version" with the version text and widens "space" to
// fill the bar.
const Leistenknopf kLeistenknoepfe[] = {
    {u"Version", u"1001 Version ", controls::BarButton::kNormal},
    {u"space", u"", controls::BarButton::kSpacer},
};

// The picture of a language without an icon: fully transparent, of the icons' size.
QImage leeres_Bild() {
  // 16 by 16 to match the image size the table gives Icon16.
  QImage bild(16, 16, QImage::Format_ARGB32);
  bild.fill(Qt::transparent);
  return bild;
}

}  // namespace

void Auswahl::Steuerelemente_anlegen() {
  forms::makeControls<Auswahl, Platz>(
      *this, steuerelemente(),
      [this](Platz platz) -> forms::Parent {
        if (platz.ort == Ort::Assistent) return *sevWizard;
        if (platz.ort == Ort::Seite) return sevWizardPage[platz.nummer - 1];
        return *this;
      },
      [](Platz, forms::Control&) {});
  for (const Leistenknopf& k : kLeistenknoepfe)
    Coolbar->addButton(QString::fromUtf16(k.key), QString::fromUtf16(k.text), k.stil);
  Coolbar->button(u"Version"_s).setBold(true);
  // Added before Sprachicons_laden adds the language icons, so it already exists as the picture
  // sprachegrid2_einlesen shows first when a language has no icon.
  Icon16->Add(u"leer"_s, forms::Picture(leeres_Bild()));

  for (int i : {0, 1}) {
    Sprachegrid[i].setColumnHeaders(false);
    Sprachegrid[i].setAllowEdit(true);  // the tick column only: see Sprachegrid_BeforeEdit
  }
  // In the entries grid, Sprachegrid_BeforeEdit lets only the translation column be edited.
  // Autosort lets the user sort by a column, and Eintraege_vorbereiten makes the numbers sort as
  // numbers.
  controls::Grid& eintraege = Sprachegrid[2];
  eintraege.setAllowEdit(true);
  eintraege.setAutoSort(true);
  // The hint box's own font is copied and only made italic, so its family and size stay as they
  // were.
  QFont kursiv = sprachetxt[2].widget()->font();
  kursiv.setItalic(true);
  sprachetxt[2].widget()->setFont(kursiv);
}
