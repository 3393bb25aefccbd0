// The form translation over a form with one control of each kind it knows, against a small
// language table in English.
#include "platform/forms/command_button.h"
#include "platform/forms/image.h"
#include "platform/forms/timer.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "runtime/steuerelementarten.h"
#include "tests/runtime/form_translation_form.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using runtime_test::Uebersetzungsformular;

namespace {

// These are the English texts of kEintraege, each with its number in the trailing comment.
const QString kTitle = u"Title"_s;                                 // 112
const QString kSeven = u"Seven"_s;                                 // 7
const QString kKeepShowing = u"Keep showing this message"_s;       // 485
const QString kMarked = u"Also includes marked records."_s;        // 1216
const QString kFollowing = u"The following data:"_s;               // 1229
const QString kLargest = u"Largest number"_s;                      // 32767

// uebersetzen runs one translation pass over the current form. f() dereferences formular, which
// some tests replace with a differently named form before translating.
class Formularuebersetzung : public runtime_test::Formularuebersetzung {
 protected:
  void uebersetzen() { Sprachemodul::Formular_uebersetzen(*formular); }
  Uebersetzungsformular& f() { return *formular; }
};

// Reads any property by its name and returns it as a QString. The name is the one that
// writeProperty uses.
QString text(const forms::Element& element, const QString& eigenschaft) {
  return element.readProperty(eigenschaft).toString();
}

TEST_F(Formularuebersetzung, CaptionsThatStartWithANumberShowTheirEntryAndOthersNothing) {
  f().setCaption(u"1229 Folgende Daten"_s);
  f().label->setCaption(u"112 Titel"_s);       // in a frame
  f().sevLabel->setCaption(u"Nur Worte"_s);
  f().roLabel->setCaption(u"112"_s);
  f().sevCheck->setCaption(u"485 Meldung"_s);  // on a wizard page
  f().sevOption->setCaption(u"  7 Sieben"_s);  // on a tab
  f().sevFrame->setCaption(u"999 Fehlt"_s);    // no such entry
  uebersetzen();
  EXPECT_EQ(f().Caption(), kFollowing);
  EXPECT_EQ(f().label->Caption(), kTitle);
  EXPECT_EQ(f().sevLabel->Caption(), QString());
  EXPECT_EQ(f().roLabel->Caption(), kTitle);
  EXPECT_EQ(f().sevCheck->Caption(), kKeepShowing);
  EXPECT_EQ(f().sevOption->Caption(), kSeven);
  EXPECT_EQ(f().sevFrame->Caption(), u"???"_s);
  // The caller resets the pointer once its own loading is done.
  EXPECT_EQ(f().MousePointer(), forms::Form::kHourglass);
}

// A check box reads a leading number from its Tag, where leading spaces, leading zeros and
// trailing words are allowed. Only 1 to 32767 looks anything up. 0, -7, 32768, 40000, a
// twenty-digit number and a plain word all leave the caption untouched.
TEST_F(Formularuebersetzung, ACheckBoxTakesItsCaptionFromTheNumberInItsTag) {
  const struct {
    const char16_t* tag;
    QString caption;
  } faelle[] = {
      {u"", u"Entwurf"_s},
      {u"0", u"Entwurf"_s},
      {u"485", kKeepShowing},
      {u"485 Meldung", kKeepShowing},
      {u" 7", kSeven},
      {u"00000000000000000000485", kKeepShowing},
      {u"32767", kLargest},
      {u"32768", u"Entwurf"_s},
      {u"40000", u"Entwurf"_s},
      {u"99999999999999999999", u"Entwurf"_s},
      {u"-7", u"Entwurf"_s},
      {u"Sieben", u"Entwurf"_s},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(QString::fromUtf16(fall.tag).toStdString());
    // The caption is reset before every case, so a text from the case before cannot pass as this
    // case's result.
    f().checkBox->setCaption(u"Entwurf"_s);
    f().checkBox->setTag(QString::fromUtf16(fall.tag));
    uebersetzen();
    EXPECT_EQ(f().checkBox->Caption(), fall.caption);
  }
}

// Unlike a label, a menu entry without a number keeps its caption ("&Datei", "-"), and so does
// zero in any spelling ("0", "000"). A leading nonzero number is translated.
TEST_F(Formularuebersetzung, AMenuEntryShowsTheEntryOfItsNumberUnlessThatIsZero) {
  const struct {
    const char16_t* entwurf;
    QString caption;
  } faelle[] = {
      {u"0", u"0"_s}, {u"1229", kFollowing}, {u"1229 Folgende Daten", kFollowing},
      {u"&Datei", u"&Datei"_s}, {u"-", u"-"_s}, {u"000", u"000"_s},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(QString::fromUtf16(fall.entwurf).toStdString());
    f().menu->setCaption(QString::fromUtf16(fall.entwurf));
    uebersetzen();
    EXPECT_EQ(f().menu->Caption(), fall.caption);
  }
}

// The command's own caption and its numbered menu button are looked up, while its "-" stays. On
// the coolbar button, the text "112 Titel" is translated, the "-" menu button stays and still acts
// as a separator, and the bare "1229" is translated.
TEST_F(Formularuebersetzung, ButtonsAndTheirMenusKeepTheirSeparators) {
  f().command->setCaption(u"112 Titel"_s);
  controls::BarButton& knopf = f().coolbar->button(1);
  uebersetzen();
  EXPECT_EQ(f().command->Caption(), kTitle);
  EXPECT_EQ(f().command->menuButton(1).Caption(), kFollowing);
  EXPECT_EQ(f().command->menuButton(2).Caption(), u"-"_s);
  EXPECT_EQ(knopf.Text(), kTitle);
  EXPECT_EQ(knopf.menuButton(1).Caption(), u"-"_s);
  EXPECT_TRUE(knopf.menuButton(1).action()->isSeparator());
  EXPECT_EQ(knopf.menuButton(2).Caption(), kFollowing);
}

// Every wizard text starting with a number is translated, while "Hilfe", which has none, becomes
// empty. The page headers are translated too. The last check pins the sevWizard row of
// Steuerelementarten(): its steps must name exactly these properties in this order.
TEST_F(Formularuebersetzung, TheWizardsButtonAndHeaderTextsInTheirOrderAndItsPages) {
  const struct {
    const char16_t* eigenschaft;
    const char16_t* entwurf;
    QString ergebnis;
  } texte[] = {
      {u"BackBtnText", u"7 < Zurück", kSeven},
      {u"CancelBtnText", u"112", kTitle},
      {u"FinishBtnText", u"485 Fertig", kKeepShowing},
      {u"HeaderDescrDefault", u"1216", kMarked},
      {u"HeaderTitleDefault", u"1229", kFollowing},
      {u"NextBtnText", u"32767 Weiter >", kLargest},
      {u"HelpBtnText", u"Hilfe", QString()},
  };
  QStringList reihenfolge;
  // Writing by name while recording the names gives the expected order of steps for the check at
  // the end.
  for (const auto& eintrag : texte) {
    f().sevWizard->writeProperty(QString::fromUtf16(eintrag.eigenschaft),
                                 QString::fromUtf16(eintrag.entwurf));
    reihenfolge << QString::fromUtf16(eintrag.eigenschaft);
  }
  f().sevWizardPage->setHeaderDescr(u"112 Beschreibung"_s);
  f().sevWizardPage->setHeaderTitle(u"7"_s);
  uebersetzen();
  for (const auto& eintrag : texte)
    EXPECT_EQ(text(*f().sevWizard, QString::fromUtf16(eintrag.eigenschaft)), eintrag.ergebnis)
        << QString::fromUtf16(eintrag.eigenschaft).toStdString();
  EXPECT_EQ(f().sevWizardPage->HeaderDescr(), kTitle);
  EXPECT_EQ(f().sevWizardPage->HeaderTitle(), kSeven);

  QStringList tabelle;
  // The row is picked by its type name, and the property names of its steps are collected in their
  // order.
  for (const Sprachemodul::Steuerelementart& art : Sprachemodul::Steuerelementarten())
    if (QStringView(art.typname) == u"sevWizard")
      for (const Sprachemodul::Schritt& schritt : art.texte)
        tabelle << QString::fromUtf16(schritt.eigenschaft);
  EXPECT_EQ(tabelle, reihenfolge);
}

// On tab 1 of the themed strip, the caption, tooltip text and tooltip title are each looked up. A
// second tab with no number in its caption ends up empty.
TEST_F(Formularuebersetzung, ThemedTabsLookUpTheirCaptionsAndTooltips) {
  controls::TabStripTab& erster = f().sevTabStrip->tab(1);
  erster.setCaption(u"112 Titel"_s);
  erster.setToolTipText(u"1216"_s);
  erster.setToolTipTitle(u"7"_s);
  controls::TabStripTab& zweiter = f().sevTabStrip->addTab(u"Ohne Nummer"_s);
  uebersetzen();
  EXPECT_EQ(erster.Caption(), kTitle);
  EXPECT_EQ(erster.ToolTipText(), kMarked);
  EXPECT_EQ(erster.ToolTipTitle(), kSeven);
  EXPECT_EQ(zweiter.Caption(), QString());
}

// Tabs, toolbar buttons and their menus hold the bare number of their text in the Tag; a
// column header holds it as a check box does.
TEST_F(Formularuebersetzung, ItemsOfTheCommonControlsTakeTheirTextsFromTheirTags) {
  // Items take their text from the Tag only when it is a bare number, spaces around it allowed. "7
  // Sieben" and 40000 leave the text as it was, while 0 and -7 empty it. The column header reads a
  // leading number instead, so "7 Sieben" gives Seven and 0 or -7 leave it.
  const struct {
    const char16_t* tag;
    QString posten;       // tab, button, button menu
    QString spaltenkopf;  // column header
  } faelle[] = {
      {u"7", kSeven, kSeven},
      {u" 7 ", kSeven, kSeven},
      {u"7 Sieben", u"Entwurf"_s, kSeven},
      {u"0", QString(), u"Entwurf"_s},
      {u"-7", QString(), u"Entwurf"_s},
      {u"32767", kLargest, kLargest},
      {u"40000", u"Entwurf"_s, u"Entwurf"_s},
      {u"", u"Entwurf"_s, u"Entwurf"_s},
      {u"Sieben", u"Entwurf"_s, u"Entwurf"_s},
  };
  forms::Element& tab = *f().tabStrip->item(u"Tabs"_s, 1);
  forms::Element& knopf = *f().toolbar->item(u"Buttons"_s, 1);
  forms::Element& menue = *knopf.item(u"ButtonMenus"_s, 1);
  forms::Element& kopf = *f().listView->item(u"ColumnHeaders"_s, 1);
  // This pairs each item with the property that holds its text: Caption for the tab and the
  // button, Text for the button menu.
  const std::pair<forms::Element*, QString> posten[] = {
      {&tab, u"Caption"_s}, {&knopf, u"Caption"_s}, {&menue, u"Text"_s}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(QString::fromUtf16(fall.tag).toStdString());
    // Each text is reset to Entwurf and the Tag rewritten before every pass, so each case starts
    // from the same draft.
    for (auto [element, eigenschaft] : posten) {
      element->writeProperty(eigenschaft, u"Entwurf"_s);
      element->writeProperty(u"Tag"_s, QString::fromUtf16(fall.tag));
    }
    kopf.writeProperty(u"Text"_s, u"Entwurf"_s);
    kopf.writeProperty(u"Tag"_s, QString::fromUtf16(fall.tag));
    uebersetzen();
    for (auto [element, eigenschaft] : posten)
      EXPECT_EQ(text(*element, eigenschaft), fall.posten) << eigenschaft.toStdString();
    EXPECT_EQ(text(kopf, u"Text"_s), fall.spaltenkopf);
  }
}

// Every tooltip starts as the bare number 1216; what it shows after the translation depends
// on the switch and on whether the form is the host's main window.
struct Lage {
  // This name also becomes the test's name. schalter goes into Tooltips_anzeigen, and formular
  // names the form to create.
  const char* name;
  int schalter;
  const char16_t* formular;
  int spalte;  // 0: switch off, 1: switch on, 2: the host's main window
};

class Tooltips : public Formularuebersetzung, public ::testing::WithParamInterface<Lage> {};

// The table gives, for each control and tooltip property, what the number 1216 becomes in each of
// the three columns. spalte picks the column.
TEST_P(Tooltips, AreEmptiedTranslatedOrKeptByKind) {
  const QString nummer = u"1216"_s;
  const struct {
    const char16_t* steuerelement;
    const char16_t* sammlung;  // its first item's tooltip, when given
    const char16_t* eigenschaft;
    QString ergebnis[3];  // switch off, on, host
  } faelle[] = {
      {u"Label1", nullptr, u"ToolTipText", {"", kMarked, ""}},
      {u"Info", nullptr, u"ToolTipText", {kMarked, kMarked, kMarked}},  // roLabel
      {u"Check1", nullptr, u"ToolTipText", {"", kMarked, kMarked}},
      {u"Frame1", nullptr, u"ToolTipText", {"", kMarked, kMarked}},
      {u"Rahmen", nullptr, u"ToolTipText", {"", kMarked, kMarked}},     // sevFrame
      {u"Liste", nullptr, u"ToolTipText", {"", kMarked, kMarked}},      // ListView
      {u"Markierte", nullptr, u"ToolTipText", {"", kMarked, ""}},       // sevCheck
      {u"Markierte", nullptr, u"ToolTipTitle", {"", kMarked, ""}},
      {u"Neue_DB", nullptr, u"tooltip", {"", kMarked, ""}},             // Command
      {u"Neue_DB", nullptr, u"ToolTipTitle", {"", kMarked, ""}},
      {u"Datengrid", nullptr, u"ToolTipText", {"", kMarked, ""}},
      {u"Datengrid", nullptr, u"ToolTipTitle", {"", kMarked, ""}},
      {u"Jahr", nullptr, u"tooltip", {"", kMarked, ""}},                // sevText
      {u"Jahr", nullptr, u"ToolTipText", {nummer, kMarked, nummer}},
      {u"Jahr", nullptr, u"ToolTipTitle", {nummer, kMarked, nummer}},
      {u"RTFtext", nullptr, u"ToolTipText", {"", kMarked, ""}},
      {u"Kalender", nullptr, u"ToolTipText", {kMarked, kMarked, kMarked}},  // sevMonthView
      {u"Coolbar", u"Buttons", u"ToolTipText", {kMarked, kMarked, kMarked}},
      {u"Coolbar", u"Buttons", u"ToolTipTitle", {kMarked, kMarked, kMarked}},
      {u"sevTab", u"Tabs", u"ToolTipText", {kMarked, kMarked, kMarked}},
      {u"sevTab", u"Tabs", u"ToolTipTitle", {kMarked, kMarked, kMarked}},
      {u"TabStrip1", u"Tabs", u"ToolTipText", {"", kMarked, kMarked}},
      {u"Toolbar1", u"Buttons", u"ToolTipText", {"", kMarked, kMarked}},
      {u"Status", u"Panels", u"ToolTipText", {"", kMarked, kMarked}},
  };
  // This finds the control by name on the current form, and when a collection is named, that
  // collection's first item. A missing control is not checked for.
  auto element = [this](const auto& fall) -> forms::Element& {
    forms::Control* steuerelement = f().control(QString::fromUtf16(fall.steuerelement));
    if (!fall.sammlung) return *steuerelement;
    return *steuerelement->item(QString::fromUtf16(fall.sammlung), 1);
  };
  const Lage& lage = GetParam();
  // The fixture's form is replaced by one with this case's name, so "Container" gives the host's
  // main window.
  formular = std::make_unique<Uebersetzungsformular>(QString::fromUtf16(lage.formular));
  Sprachemodul::Tooltips_anzeigen = lage.schalter;
  for (const auto& fall : faelle)
    element(fall).writeProperty(QString::fromUtf16(fall.eigenschaft), nummer);
  // A toolbar button's emptied tooltip reads back as its caption, so this one has none.
  f().toolbar->button(1).setCaption(QString());
  // The balloons start the other way round, so that the translation is seen to set them.
  f().sevGrid->setBalloonTip(lage.spalte != 1);
  f().sevText->setBalloonTip(lage.spalte != 1);
  uebersetzen();
  for (const auto& fall : faelle)
    EXPECT_EQ(text(element(fall), QString::fromUtf16(fall.eigenschaft)), fall.ergebnis[lage.spalte])
        << QString::fromUtf16(fall.steuerelement).toStdString() << " "
        << QString::fromUtf16(fall.eigenschaft).toStdString();
  // Balloon tips, and icon 1, must be on only in column 1. In every other column they are off and
  // the icon is 0.
  const bool balloon = lage.spalte == 1;
  EXPECT_EQ(f().sevGrid->BalloonTip(), balloon);
  EXPECT_EQ(f().sevText->BalloonTip(), balloon);
  EXPECT_EQ(f().sevGrid->ToolTipIcon(), balloon ? 1 : 0);
  EXPECT_EQ(f().sevText->ToolTipIcon(), balloon ? 1 : 0);
}

// Switch value 2 expects column 0, like 0, so only 1 turns tooltips on. An empty prefix and the
// case names make up the test names.
INSTANTIATE_TEST_SUITE_P(
    , Tooltips,
    ::testing::Values(Lage{"SwitchOff", 0, u"Auswahl", 0}, Lage{"SwitchOn", 1, u"Auswahl", 1},
                      Lage{"SwitchTwoIsOff", 2, u"Auswahl", 0},
                      Lage{"HostMainWindow", 0, u"Container", 2}),
    [](const ::testing::TestParamInfo<Lage>& info) { return std::string(info.param.name); });

// On the host's main window, a tooltip without a number stays, and so does "0" on the frame. The
// tab's "0" is emptied instead.
TEST_F(Formularuebersetzung, OnTheHostsMainWindowATooltipWithoutANumberStays) {
  formular = std::make_unique<Uebersetzungsformular>(u"Container"_s);
  f().checkBox->setToolTipText(u"Hinweis"_s);
  f().frame->setToolTipText(u"0"_s);
  f().tabStrip->tab(1).setToolTipText(u"0"_s);
  f().toolbar->button(1).setToolTipText(u"Hinweis"_s);
  uebersetzen();
  EXPECT_EQ(f().checkBox->ToolTipText(), u"Hinweis"_s);
  EXPECT_EQ(f().frame->ToolTipText(), u"0"_s);
  EXPECT_EQ(f().tabStrip->tab(1).ToolTipText(), QString());  // the entry of 0
  EXPECT_EQ(f().toolbar->button(1).ToolTipText(), u"Hinweis"_s);
}

// The text box's caption and unit description, the grid's caption and the month view's caption are
// looked up. The grid column's caption "112" is left as it is.
TEST_F(Formularuebersetzung, TextBoxAndGridLookUpTheirOwnTextsButNotTheColumns) {
  f().sevText->setCaption(u"112 Titel"_s);
  f().sevText->setUnitDescr(u"7"_s);
  f().sevGrid->setCaption(u"1229"_s);
  f().sevGrid->AddColumn(u"Name"_s, u"112"_s);
  f().monthView->setCaption(u"485"_s);
  uebersetzen();
  EXPECT_EQ(f().sevText->Caption(), kTitle);
  EXPECT_EQ(f().sevText->UnitDescr(), kSeven);
  EXPECT_EQ(f().sevGrid->Caption(), kFollowing);
  EXPECT_EQ(f().sevGrid->Columns(1).Caption(), u"112"_s);
  EXPECT_EQ(f().monthView->Caption(), kKeepShowing);
}

// The lexicon sets the Western character set on its text boxes' and grids' fonts; the
// language-table editor keeps a text box's own tooltip when the switch is off.
TEST_F(Formularuebersetzung, TheProgramsDifferInFontsAndInTheTextBoxTooltip) {
  // These are the font character set on the text box and the grid, and the text box's "tooltip"
  // property, for each program. It is emptied except under Translate, which keeps 1216 with the
  // switch off and translates it with the switch on. The balloon stays on only with switch 1.
  const struct {
    Add_in_50::Programm programm;
    int schalter;
    int zeichensatz;
    QString tooltip;
  } faelle[] = {
      {Add_in_50::Programm::Datenfusion, 0, 1, QString()},
      {Add_in_50::Programm::Wortschatz, 0, 0, QString()},
      {Add_in_50::Programm::Translate, 0, 1, u"1216"_s},
      {Add_in_50::Programm::Translate, 1, 1, kMarked},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(Add_in_50::Programmkennung(fall.programm).toStdString() + " switch " +
                 std::to_string(fall.schalter));
    // Each case gets a fresh form, so no case sees the results of the pass before it. The program
    // and the switch are set after the form is created and before it is translated.
    formular = std::make_unique<Uebersetzungsformular>();
    Add_in_50::laufendesProgramm = fall.programm;
    Sprachemodul::Tooltips_anzeigen = fall.schalter;
    f().sevText->settooltip(u"1216"_s);
    f().sevText->setBalloonTip(true);
    uebersetzen();
    EXPECT_EQ(f().sevText->tooltip(), fall.tooltip);
    EXPECT_EQ(f().sevText->BalloonTip(), fall.schalter == 1);
    EXPECT_EQ(f().sevText->FontCharset(), fall.zeichensatz);
    EXPECT_EQ(f().sevGrid->FontCharset(), fall.zeichensatz);
  }
}

// The first pass replaces texts that held their number with bare English text. After switching to
// German, those texts hold no number any more and come out empty. The Tag-based texts still hold
// their number and come out in German.
TEST_F(Formularuebersetzung, ASecondPassEmptiesLookedUpTextsAndTranslatesTagsAgain) {
  f().setCaption(u"112"_s);
  f().label->setCaption(u"112 Titel"_s);
  f().sevWizard->setNextBtnText(u"7"_s);
  f().coolbar->button(1).setToolTipText(u"1216"_s);
  f().checkBox->setTag(u"485"_s);
  f().tabStrip->tab(1).setTag(u"7"_s);
  f().menu->setCaption(u"1229"_s);
  uebersetzen();
  ASSERT_EQ(f().label->Caption(), kTitle);
  ASSERT_EQ(f().checkBox->Caption(), kKeepShowing);

  // Changing the language value alone is enough for the next pass to read the German texts. The
  // table is not opened again.
  Add_in_50::aktuelleSprache = u"Deutsch"_s;
  uebersetzen();
  EXPECT_EQ(f().Caption(), QString());
  EXPECT_EQ(f().label->Caption(), QString());
  EXPECT_EQ(f().sevWizard->NextBtnText(), QString());
  EXPECT_EQ(f().coolbar->button(1).ToolTipText(), QString());
  EXPECT_EQ(f().checkBox->Caption(), u"Meldung weiterhin anzeigen"_s);
  EXPECT_EQ(f().tabStrip->tab(1).Caption(), u"Sieben"_s);
  EXPECT_EQ(f().menu->Caption(), kFollowing);  // no number left, so it stays
}

// Every kind without a row of its own takes its caption from its Tag and treats its tooltip
// as a check box does; where it has no caption (or no tooltip) that step is passed over and
// the next one runs.
TEST_F(Formularuebersetzung, OtherKindsAndKindsWithoutACaption) {
  // The timer's Tag and interval are left alone. The image keeps its Tag, and its tooltip is
  // emptied because reset_runtime set the switch to 0. The command button's caption comes from Tag
  // 485. The label added last shows that the pass runs on past these kinds.
  auto* uhr = new forms::Timer(f(), u"Refreshtimer"_s);
  uhr->setTag(u"485"_s);
  uhr->setInterval(500);
  auto* bild = new forms::Image(f(), u"Bild"_s);
  bild->setTag(u"485"_s);
  bild->setToolTipText(u"1216"_s);
  auto* knopf = new forms::CommandButton(f(), u"Neu"_s);
  knopf->setCaption(u"Neu"_s);
  knopf->setTag(u"485"_s);
  knopf->setToolTipText(u"1216"_s);
  auto* danach = new forms::Label(f(), u"Danach"_s);
  danach->setCaption(u"112"_s);
  uebersetzen();
  EXPECT_EQ(uhr->Tag(), u"485"_s);
  EXPECT_EQ(uhr->Interval(), 500);
  EXPECT_EQ(bild->Tag(), u"485"_s);
  EXPECT_EQ(bild->ToolTipText(), QString());
  EXPECT_EQ(knopf->Caption(), kKeepShowing);
  EXPECT_EQ(knopf->ToolTipText(), QString());
  EXPECT_EQ(danach->Caption(), kTitle);
}

}  // namespace
