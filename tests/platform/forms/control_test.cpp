/*
 * Tests for the controls that sit on a form. They cover converting between twips and pixels at 15
 * twips to the pixel, and reading and writing properties by their text names, with the error
 * numbers for refused names. They also cover the order in which a form lists its nested controls,
 * and control arrays whose one shared handler receives the index of the element that raised the
 * event. Each control names its form or container in its constructor, which is what places it in
 * that form's list and parents its widget.
 */
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/screen.h"
#include "tests/support/error_number.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::errorNumberOf;

namespace {

TEST(Twips, FifteenTwipsToThePixelAt96Dpi) {
  EXPECT_DOUBLE_EQ(forms::Screen::TwipsPerPixelX(), 15.0);
  EXPECT_DOUBLE_EQ(forms::Screen::TwipsPerPixelY(), 15.0);
  // 4470 twips divided by 15 is exactly 298 pixels, and 181 pixels times 15 is 2715 twips.
  EXPECT_EQ(forms::pixelsX(4470), 298);
  EXPECT_DOUBLE_EQ(forms::twipsY(181), 2715.0);
}

TEST(Twips, PositionsAndSizesRoundTripAndSnapToWholePixels) {
  forms::Form form(u"Start"_s);
  forms::Label label(form, u"Titel"_s, 0);
  label.Move(45, 240, 4320, 795);
  // Each twip value divided by 15 gives the pixel geometry: 45→3, 240→16, 4320→288, 795→53.
  // Reading the properties back multiplies by 15 again, so these values round-trip exactly.
  EXPECT_EQ(label.widget()->geometry(), QRect(3, 16, 288, 53));
  EXPECT_DOUBLE_EQ(label.Left(), 45);
  EXPECT_DOUBLE_EQ(label.Top(), 240);
  EXPECT_DOUBLE_EQ(label.Width(), 4320);
  EXPECT_DOUBLE_EQ(label.Height(), 795);
  // 100 twips is 6.67 pixels, which rounds to 7 pixels; reading back gives 7 × 15 = 105 twips, not
  // the 100 that was written.
  label.setLeft(100);  // 6.67 pixels
  EXPECT_DOUBLE_EQ(label.Left(), 105);
  form.Move(0, 0, 4470, 2715);
  EXPECT_DOUBLE_EQ(form.Width(), 4470);
  EXPECT_DOUBLE_EQ(form.ScaleHeight(), 2715);
}

TEST(PropertiesByName, ReadAndWriteTheKindsOwnNames) {
  forms::Form form(u"F"_s);
  forms::Label label(form, u"Label1"_s);
  label.writeProperty(u"Caption"_s, u"112 Titel"_s);
  // The number 485 is stored as text, and the text "1500" written to Width is converted to a
  // number. The reads below check both directions of this conversion.
  label.writeProperty(u"Tag"_s, 485);  // converted to the property's text
  label.writeProperty(u"Width"_s, u"1500"_s);
  EXPECT_EQ(label.Caption(), u"112 Titel"_s);
  EXPECT_EQ(label.readProperty(u"Tag"_s).toString(), u"485"_s);
  EXPECT_DOUBLE_EQ(label.readProperty(u"Width"_s).toDouble(), 1500);
  EXPECT_EQ(label.readProperty(u"Name"_s).toString(), u"Label1"_s);
  // A control made without an index reports Index as -1.
  EXPECT_EQ(label.readProperty(u"Index"_s).toInt(), -1);
}

TEST(PropertiesByName, RefusesWhatTheKindLacksAndCreatesNothing) {
  forms::Form form(u"F"_s);
  forms::Label label(form, u"Label1"_s);
  struct Case {
    const char* what;
    std::function<void()> statement;
    int error;
  } cases[] = {
      {"misspelt", [&] { label.writeProperty(u"Captoin"_s, u"x"_s); }, 438},
      {"wrong case", [&] { label.readProperty(u"caption"_s); }, 438},
      {"another kind's", [&] { label.writeProperty(u"UnitDescr"_s, u"x"_s); }, 438},
      {"Qt's own", [&] { label.readProperty(u"objectName"_s); }, 438},
      {"read-only", [&] { label.writeProperty(u"Name"_s, u"x"_s); }, 383},
      {"wrong type", [&] { label.writeProperty(u"Width"_s, u"breit"_s); }, 13},
  };
  // Every statement must raise the given error number. Property names must match exactly,
  // including case, and Qt's own properties such as objectName are not reachable by name.
  for (const Case& c : cases) EXPECT_EQ(errorNumberOf(c.statement), c.error) << c.what;
  EXPECT_FALSE(label.hasProperty(u"Captoin"_s));
  // No refused write may leave a Qt dynamic property behind, and none may change the caption.
  EXPECT_TRUE(label.dynamicPropertyNames().isEmpty());
  EXPECT_EQ(label.Caption(), u""_s);
}

TEST(PropertiesByName, NamesOfAKindIncludeTheCommonOnes) {
  forms::Form form(u"F"_s);
  forms::Label label(form, u"Label1"_s);
  QStringList names = label.propertyNames();
  for (const char* name : {"Name", "Index", "Tag", "Enabled", "Visible", "Left", "Top", "Width",
                           "Height", "Caption", "ToolTipText"})
    EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
  EXPECT_FALSE(names.contains(u"objectName"_s));
}

TEST(ControlOrder, NestedControlsAreListedInTheOrderTheyWereMade) {
  forms::Form form(u"Auswahl"_s);
  forms::Label first(form, u"Label1"_s);
  forms::Frame frame(form, u"Fortschrittframe"_s, 0);
  forms::Label inside(frame, u"Fortschritttext"_s, 0);
  forms::CommandButton button(frame, u"Abbruch_CMD"_s, 0);
  forms::Label last(form, u"Label2"_s);
  QList<forms::Control*> expected{&first, &frame, &inside, &button, &last};
  // The list is depth-first in creation order, so the frame's children come right after the frame
  // and before the later Label2.
  EXPECT_EQ(form.controls(), expected);
  EXPECT_EQ(inside.widget()->parentWidget(), frame.widget());
  EXPECT_EQ(inside.container(), &frame);
  // Name lookup ignores case. Index 1 was never made, so the lookup returns null rather than
  // raising an error.
  EXPECT_EQ(form.control(u"fortschritttext"_s, 0), &inside);
  EXPECT_EQ(form.control(u"Fortschritttext"_s, 1), nullptr);
}

TEST(ControlOrder, ADestroyedControlLeavesTheList) {
  forms::Form form(u"F"_s);
  auto* label = new forms::Label(form, u"Label1"_s);
  forms::Label other(form, u"Label2"_s);
  // Deleting a control must remove it from the form's list; otherwise the form would keep a
  // dangling pointer.
  delete label;
  EXPECT_EQ(form.controls(), QList<forms::Control*>{&other});
}

TEST(ControlArray, TheSharedHandlerReceivesTheIndex) {
  forms::Form form(u"F"_s);
  forms::ControlArray<forms::CommandButton> buttons(u"Knopf"_s);
  buttons.load(form, 0);
  QList<int> clicked;
  buttons.on(&forms::CommandButton::Click, [&](int index) { clicked << index; });
  // Element 2 is loaded after the handler was set, and it must still be wired to that handler.
  buttons.load(form, 2);  // loaded after the handler was set
  form.show();
  for (forms::CommandButton* b : buttons.elements()) b->widget()->resize(80, 20);
  QTest::mouseClick(buttons[2].widget(), Qt::LeftButton);
  QTest::mouseClick(buttons[0].widget(), Qt::LeftButton);
  buttons[2].setValue(true);
  // Two mouse clicks and then setValue(true) each raise Click, so code that presses the button
  // counts the same as the user.
  EXPECT_EQ(clicked, (QList<int>{2, 0, 2}));
  EXPECT_EQ(buttons.count(), 2);
  // With elements 0 and 2 loaded, count is 2 but ubound is 2. The gap at 1 raises error 340, and
  // loading 0 a second time raises error 360.
  EXPECT_EQ(buttons.ubound(), 2);
  EXPECT_EQ(errorNumberOf([&] { buttons[1]; }), 340);
  EXPECT_EQ(errorNumberOf([&] { buttons.load(form, 0); }), 360);
  buttons.unload(0);
  EXPECT_FALSE(buttons.contains(0));
  EXPECT_EQ(form.controls().size(), 1);
}

}  // namespace
