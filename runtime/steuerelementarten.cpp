/*
 * Declares, as constexpr tables, what the form translation does with each kind of control. Small
 * helpers build each Schritt with its condition and rule, and leave quelle, wert and posten at
 * their defaults unless the rule needs them. Step arrays are shared between kinds. A Jeder step
 * nests an item array under a collection name, so a kind such as Coolbar reaches two levels down:
 * Buttons, then each button's MenuButtons. kArten pairs each type name with a text array and a
 * tooltip array, kSonstige is the row for any other kind, and the two functions hand these static
 * tables out as read-only views.
 */
#include "runtime/steuerelementarten.h"

namespace Sprachemodul {
namespace {

// Wenn defaults to Immer; the remaining fields come from Schritt's default member initializers: no
// source, wert 0 and no items.
constexpr Schritt nachschlagen(const char16_t* eigenschaft, Wenn wenn = Wenn::Immer) {
  return {wenn, Regel::Nachschlagen, eigenschaft};
}
constexpr Schritt leeren(const char16_t* eigenschaft, Wenn wenn) {
  return {wenn, Regel::Leeren, eigenschaft};
}
// The only helper that fills wert; the source stays null because the value is fixed in the table.
constexpr Schritt setzen(const char16_t* eigenschaft, int wert, Wenn wenn) {
  return {wenn, Regel::Setzen, eigenschaft, nullptr, wert};
}
constexpr Schritt nachschlagenOhneTrenner(const char16_t* eigenschaft) {
  return {Wenn::Immer, Regel::NachschlagenOhneTrenner, eigenschaft};
}
constexpr Schritt ausEigenerZahl(const char16_t* eigenschaft, Wenn wenn = Wenn::Immer) {
  return {wenn, Regel::AusEigenerZahl, eigenschaft};
}
// Always reads the number from the control's Tag and always runs, since it takes no Wenn
// parameter.
constexpr Schritt ausTag(const char16_t* eigenschaft) {
  return {Wenn::Immer, Regel::AusTag, eigenschaft, u"Tag"};
}
// quelle names the item's own property that holds the number: Tag for tab and toolbar captions,
// ToolTipText for the item tooltips in kPostentooltip.
constexpr Schritt ausPostenzahl(const char16_t* eigenschaft, const char16_t* quelle,
                                Wenn wenn = Wenn::Immer) {
  return {wenn, Regel::AusPostenzahl, eigenschaft, quelle};
}
// The item array is held as a span, so it has to be declared above the array that nests it, as
// every table here is.
constexpr Schritt jeder(const char16_t* sammlung, std::span<const Schritt> posten) {
  return {Wenn::Immer, Regel::Jeder, sammlung, nullptr, 0, posten};
}

// --- Steps that several kinds share ---

// A tooltip holding a text number, kept only by the switch or on the host's main window.
constexpr Schritt kWieCheckBox[] = {
    ausEigenerZahl(u"ToolTipText", Wenn::SchalterOderHost),
    leeren(u"ToolTipText", Wenn::WederSchalterNochHost),
};
// The same for a tab, a toolbar button or a status panel, whose tooltip is a bare number.
constexpr Schritt kPostentooltip[] = {
    ausPostenzahl(u"ToolTipText", u"ToolTipText", Wenn::SchalterOderHost),
    leeren(u"ToolTipText", Wenn::WederSchalterNochHost),
};
// Menu button captions that leave separator entries as they are; Command buttons and coolbar
// buttons both use it.
constexpr Schritt kMenueknoepfe[] = {nachschlagenOhneTrenner(u"Caption")};
constexpr Schritt kNurCaption[] = {nachschlagen(u"Caption")};
// With the switch a tooltip shows the entry of its number, which is what the look-up gives.
constexpr Schritt kTooltipMitSchalter[] = {
    nachschlagen(u"ToolTipText", Wenn::Schalter),
    leeren(u"ToolTipText", Wenn::OhneSchalter),
};
// The pair for sevCheck: with the switch both texts are looked up, without it both are cleared.
constexpr Schritt kTooltipUndTitel[] = {
    nachschlagen(u"ToolTipText", Wenn::Schalter),  nachschlagen(u"ToolTipTitle", Wenn::Schalter),
    leeren(u"ToolTipText", Wenn::OhneSchalter),    leeren(u"ToolTipTitle", Wenn::OhneSchalter),
};

// --- The kinds ---

constexpr Schritt kCheckBox[] = {ausTag(u"Caption")};

constexpr Schritt kCommand[] = {nachschlagen(u"Caption"), jeder(u"MenuButtons", kMenueknoepfe)};
// Uses the lower-case property tooltip rather than ToolTipText, while the title keeps
// ToolTipTitle.
constexpr Schritt kCommandTooltip[] = {
    nachschlagen(u"tooltip", Wenn::Schalter),  nachschlagen(u"ToolTipTitle", Wenn::Schalter),
    leeren(u"tooltip", Wenn::OhneSchalter),    leeren(u"ToolTipTitle", Wenn::OhneSchalter),
};

constexpr Schritt kCoolbarknopf[] = {nachschlagen(u"Text"), jeder(u"MenuButtons", kMenueknoepfe)};
constexpr Schritt kCoolbar[] = {jeder(u"Buttons", kCoolbarknopf)};
// Unlike the Label tooltips, a coolbar button's tooltip and title are looked up whatever the
// switch says.
constexpr Schritt kCoolbarknopftooltip[] = {nachschlagen(u"ToolTipText"),
                                            nachschlagen(u"ToolTipTitle")};
constexpr Schritt kCoolbarTooltip[] = {jeder(u"Buttons", kCoolbarknopftooltip)};

// The caption carries its own number, and the Menu row has no tooltip steps.
constexpr Schritt kMenu[] = {ausEigenerZahl(u"Caption")};

constexpr Schritt kRoLabelTooltip[] = {nachschlagen(u"ToolTipText")};

// Steps run in array order. With the switch, the balloon style and the icon are set to 1 before
// the texts are looked up. Without it, the balloon is turned off and both texts are cleared.
// FontCharset is reset to 0 only in the lexicon, whatever the switch says.
constexpr Schritt kSevGridTooltip[] = {
    setzen(u"BalloonTip", 1, Wenn::Schalter),
    setzen(u"ToolTipIcon", 1, Wenn::Schalter),
    nachschlagen(u"ToolTipText", Wenn::Schalter),
    nachschlagen(u"ToolTipTitle", Wenn::Schalter),
    setzen(u"BalloonTip", 0, Wenn::OhneSchalter),
    leeren(u"ToolTipText", Wenn::OhneSchalter),
    leeren(u"ToolTipTitle", Wenn::OhneSchalter),
    setzen(u"FontCharset", 0, Wenn::NurImWortschatz),
};

constexpr Schritt kSevTabStripTab[] = {nachschlagen(u"Caption"), nachschlagen(u"ToolTipText"),
                                       nachschlagen(u"ToolTipTitle")};
constexpr Schritt kSevTabStrip[] = {jeder(u"Tabs", kSevTabStripTab)};

constexpr Schritt kSevText[] = {nachschlagen(u"Caption"), nachschlagen(u"UnitDescr")};
// Without the switch only the lower-case tooltip is cleared, and not in the editor; ToolTipText
// and ToolTipTitle keep their text.
constexpr Schritt kSevTextTooltip[] = {
    setzen(u"BalloonTip", 1, Wenn::Schalter),
    setzen(u"ToolTipIcon", 1, Wenn::Schalter),
    nachschlagen(u"ToolTipTitle", Wenn::Schalter),
    nachschlagen(u"ToolTipText", Wenn::Schalter),
    nachschlagen(u"tooltip", Wenn::Schalter),
    setzen(u"BalloonTip", 0, Wenn::OhneSchalter),
    leeren(u"tooltip", Wenn::OhneSchalterAusserInTranslate),
    setzen(u"FontCharset", 0, Wenn::NurImWortschatz),
};

constexpr Schritt kSevWizard[] = {
    nachschlagen(u"BackBtnText"),        nachschlagen(u"CancelBtnText"),
    nachschlagen(u"FinishBtnText"),      nachschlagen(u"HeaderDescrDefault"),
    nachschlagen(u"HeaderTitleDefault"), nachschlagen(u"NextBtnText"),
    nachschlagen(u"HelpBtnText"),
};
constexpr Schritt kSevWizardPage[] = {nachschlagen(u"HeaderDescr"), nachschlagen(u"HeaderTitle")};

// The caption comes from the whole of the tab's Tag read as a number; a Tag that is no such number
// leaves the caption unchanged.
constexpr Schritt kTabStripTab[] = {ausPostenzahl(u"Caption", u"Tag")};
constexpr Schritt kTabStrip[] = {jeder(u"Tabs", kTabStripTab)};
constexpr Schritt kTabStripTooltip[] = {jeder(u"Tabs", kPostentooltip)};

constexpr Schritt kToolbarmenue[] = {ausPostenzahl(u"Text", u"Tag")};
// Two levels: each button's caption comes from its own Tag, then the text of each of its
// ButtonMenus comes from that menu's Tag.
constexpr Schritt kToolbarknopf[] = {ausPostenzahl(u"Caption", u"Tag"),
                                     jeder(u"ButtonMenus", kToolbarmenue)};
constexpr Schritt kToolbar[] = {jeder(u"Buttons", kToolbarknopf)};
constexpr Schritt kToolbarTooltip[] = {jeder(u"Buttons", kPostentooltip)};

constexpr Schritt kStatusBarTooltip[] = {jeder(u"Panels", kPostentooltip)};

// A column header's text comes from the number at the start of its Tag.
constexpr Schritt kSpaltenkopf[] = {ausTag(u"Text")};
constexpr Schritt kListView[] = {jeder(u"ColumnHeaders", kSpaltenkopf)};

constexpr Schritt kSevMonthView[] = {nachschlagen(u"ToolTipText"), nachschlagen(u"Caption")};

// Each row names a type, its text steps and its tooltip steps. {} is an empty span, so TreeView
// has neither, and Menu, sevLabel, sevOption, sevTabStrip, sevWizard, sevWizardPage and
// sevMonthView have no tooltip steps. Frame and sevFrame are treated the same way.
constexpr Steuerelementart kArten[] = {
    {u"CheckBox", kCheckBox, kWieCheckBox},
    {u"Command", kCommand, kCommandTooltip},
    {u"Coolbar", kCoolbar, kCoolbarTooltip},
    {u"Label", kNurCaption, kTooltipMitSchalter},
    {u"Menu", kMenu, {}},
    {u"roLabel", kNurCaption, kRoLabelTooltip},
    {u"sevCheck", kNurCaption, kTooltipUndTitel},
    {u"sevFrame", kNurCaption, kWieCheckBox},
    {u"Frame", kNurCaption, kWieCheckBox},
    {u"sevGrid", kNurCaption, kSevGridTooltip},  // its columns keep their captions
    {u"sevLabel", kNurCaption, {}},
    {u"sevOption", kNurCaption, {}},
    {u"sevTabStrip", kSevTabStrip, {}},
    {u"sevText", kSevText, kSevTextTooltip},
    {u"sevWizard", kSevWizard, {}},
    {u"sevWizardPage", kSevWizardPage, {}},
    {u"RichTextBox", {}, kTooltipMitSchalter},
    {u"TabStrip", kTabStrip, kTabStripTooltip},
    {u"Toolbar", kToolbar, kToolbarTooltip},
    {u"TreeView", {}, {}},
    {u"StatusBar", {}, kStatusBarTooltip},
    {u"ListView", kListView, kWieCheckBox},
    {u"sevMonthView", kSevMonthView, {}},
};

// Treated like a CheckBox: the caption comes from the number at the start of Tag, and the tooltip
// from its own number with the switch or on the host's window, cleared otherwise.
constexpr Steuerelementart kSonstige{u"", kCheckBox, kWieCheckBox};

}  // namespace

// kArten has static storage, so the returned span stays valid for the whole run.
std::span<const Steuerelementart> Steuerelementarten() { return kArten; }

const Steuerelementart& Sonstige_Art() { return kSonstige; }

}  // namespace Sprachemodul
