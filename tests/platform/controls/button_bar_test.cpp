/*
 * Exercises controls::ButtonBar as members of a forms::ControlArray on a shown form. The fixture
 * loads bars 1 and 3 and registers one handler per event on the array. Each handler stores every
 * click as "index key" text, so the tests compare plain string lists. Clicks go through the real
 * widgets and the real popup menu, with QTest. Error cases are checked as numbers through
 * errorNumberOf. The tests also cover layout by width, case-insensitive keys and the Buttons and
 * MenuButtons collections.
 */
#include "platform/controls/button_bar.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "tests/support/error_number.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using controls::BarButton;
using testing_support::errorNumberOf;

namespace {

// Two bars of a control array, as on the wizard's pages: bar 1 with the menu button
// "Markieren" and the check button "Markierung", bar 3 with "Kopie" and a spacer.
class ButtonBarTest : public ::testing::Test {
 protected:
  // The bars get indexes 1 and 3 with 2 left unused, so a recorded "3 Kopie" shows the array index
  // and not a position.
  ButtonBarTest() : form(u"Auswahl"_s) {
    controls::ButtonBar& marking = bars.load(form, 1);
    marking.Move(0, 0, 9000, 420);
    BarButton& menu = marking.addButton(u"Markieren"_s, u"Markieren"_s);
    // Each menu entry uses its caption as its key. The entry added next, with caption "-", later
    // shows up as a separator action.
    for (const char16_t* key : {u"Auswählen", u"Abwählen", u"Markierung"})
      menu.addMenuButton(QString::fromUtf16(key), QString::fromUtf16(key));
    menu.addMenuButton(u"Strich"_s, u"-"_s);
    // The check button starts pressed. Its key "Markierung" is also the key of a menu entry, which
    // lets the tests tell ButtonClick from MenuClick.
    marking.addButton(u"Markierung"_s, u"Markierte Datensätze berücksichtigen"_s, BarButton::kCheck)
        .setValue(true);
    controls::ButtonBar& copy = bars.load(form, 3);
    copy.Move(0, 600, 9000, 420);
    copy.addButton(u"Kopie"_s, u"Sicherheitskopie der Zieldatenbank erstellen"_s);
    copy.addButton(u"space"_s, {}, BarButton::kSpacer);
    // The handlers are registered on the array, so both loaded bars report through them with their
    // own index.
    bars.on(&controls::ButtonBar::ButtonClick,
            [this](int bar, const QString& key) { buttonClicks << u"%1 %2"_s.arg(bar).arg(key); });
    bars.on(&controls::ButtonBar::MenuClick,
            [this](int bar, const QString& key) { menuClicks << u"%1 %2"_s.arg(bar).arg(key); });
    form.resize(700, 200);
    form.show();
  }

  void click(int bar, const QString& key) {
    QTest::mouseClick(bars[bar].button(key).widget(), Qt::LeftButton);
  }
  // Opens the button's menu as the user does and clicks the entry.
  void choose(int bar, const QString& button, const QString& entry) {
    QAction* action = bars[bar].button(button).menuButton(entry).action();
    // The zero-delay timer runs inside the event loop while the popup is open. That way the entry
    // is clicked after the click below has opened the menu.
    QTimer::singleShot(0, [action] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // No active popup means no menu opened; nothing is clicked and no menu event is recorded.
      if (!menu) return;
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      if (menu->isVisible()) menu->close();  // a disabled entry keeps the menu open
    });
    QTest::mouseClick(bars[bar].button(button).widget(), Qt::LeftButton);
  }

  forms::Form form;
  forms::ControlArray<controls::ButtonBar> bars{u"Coolbar_Datengrid"_s};
  QStringList buttonClicks, menuClicks;
};

// The same key "Markierung" lands in buttonClicks for the check button and in menuClicks for the
// menu entry. The event decides the list, not the key.
TEST_F(ButtonBarTest, KeysReachTheEventsWithTheBarsIndex) {
  click(3, u"Kopie"_s);
  click(1, u"Markierung"_s);
  choose(1, u"Markieren"_s, u"Markierung"_s);  // the same key as the check button
  choose(1, u"Markieren"_s, u"Auswählen"_s);
  EXPECT_EQ(buttonClicks, (QStringList{u"3 Kopie"_s, u"1 Markierung"_s}));
  EXPECT_EQ(menuClicks, (QStringList{u"1 Markierung"_s, u"1 Auswählen"_s}));
}

TEST_F(ButtonBarTest, DisabledButtonsAndEntriesAndSpacersRaiseNothing) {
  bars[3].button(u"Kopie"_s).setEnabled(false);
  click(3, u"Kopie"_s);
  click(3, u"space"_s);
  bars[1].button(u"Markieren"_s).menuButton(u"Markierung"_s).setEnabled(false);
  choose(1, u"Markieren"_s, u"Markierung"_s);
  EXPECT_TRUE(buttonClicks.isEmpty());
  EXPECT_TRUE(menuClicks.isEmpty());
  EXPECT_FALSE(bars[3].button(u"Kopie"_s).Enabled());
  EXPECT_TRUE(bars[1].button(u"Markierung"_s).Enabled());  // the button of that key is not touched
}

// The added handler runs on each click and already sees the new state: true turns false, then true
// again. The later setValue(false) from code adds no third entry.
TEST_F(ButtonBarTest, ACheckButtonTurnsOverOnEachClickAndCodeSetsItQuietly) {
  BarButton& check = bars[1].button(u"Markierung"_s);
  std::vector<bool> pressedInHandler;
  bars.on(&controls::ButtonBar::ButtonClick,
          [&](int, const QString&) { pressedInHandler.push_back(check.Value()); });
  EXPECT_TRUE(check.Value());
  click(1, u"Markierung"_s);
  click(1, u"Markierung"_s);
  check.setValue(false);
  EXPECT_FALSE(check.Value());
  EXPECT_EQ(pressedInHandler, (std::vector<bool>{false, true}));
  BarButton& plain = bars[3].button(u"Kopie"_s);
  plain.setValue(true);
  EXPECT_FALSE(plain.Value());  // only check buttons keep a state
}

// Widths are in pixels. Each button starts where the one before ends, at copy.x + 120 after
// setWidth(120). A hidden button takes no room, so space moves to copy's x.
TEST_F(ButtonBarTest, ButtonsLieLeftToRightAtTheirWidths) {
  BarButton& copy = bars[3].button(u"Kopie"_s);
  BarButton& space = bars[3].button(u"space"_s);
  space.setWidth(300);
  copy.setBold(true);
  EXPECT_EQ(space.Width(), 300);
  EXPECT_EQ(space.widget()->x(), copy.widget()->geometry().right() + 1);
  EXPECT_EQ(space.widget()->width(), 300);
  copy.setWidth(120);
  EXPECT_EQ(copy.widget()->width(), 120);
  EXPECT_EQ(space.widget()->x(), copy.widget()->x() + 120);
  EXPECT_TRUE(copy.Bold());
  copy.setVisible(false);
  EXPECT_EQ(space.widget()->x(), copy.widget()->x());
}

// A duplicate key gives 35602 even in another letter case. An unknown key gives 35601. Index 3 on
// a bar of two buttons gives 9. Indexes are 1-based, since "MARKIEREN" finds the same object as
// index 1.
TEST_F(ButtonBarTest, KeysAreUniqueAndUnknownKeysAreErrors) {
  EXPECT_EQ(errorNumberOf([&] { bars[3].addButton(u"kopie"_s); }), 35602);
  EXPECT_EQ(errorNumberOf([&] { bars[3].button(u"Nichts"_s); }), 35601);
  EXPECT_EQ(errorNumberOf([&] { bars[3].button(3); }), 9);
  EXPECT_EQ(errorNumberOf([&] { bars[1].button(1).menuButton(u"Nichts"_s); }), 35601);
  EXPECT_EQ(errorNumberOf([&] { bars[1].button(1).addMenuButton(u"Abwählen"_s, {}); }), 35602);
  EXPECT_EQ(&bars[1].button(u"MARKIEREN"_s), &bars[1].button(1));
}

// Bar 1 counts 2 buttons, and its menu button counts 4 entries including the separator. A Caption
// written through the MenuButtons item becomes the QAction's text exactly as written.
TEST_F(ButtonBarTest, TextsAndTooltipsAreReachedThroughTheCollections) {
  controls::ButtonBar& bar = bars[1];
  EXPECT_EQ(bar.readProperty(u"ButtonCount"_s).toInt(), 2);
  forms::Item* menuButton = bar.item(u"Buttons"_s, 1);
  EXPECT_EQ(menuButton->readProperty(u"MenuButtonCount"_s).toInt(), 4);
  forms::Item* separator = menuButton->item(u"MenuButtons"_s, 4);
  EXPECT_EQ(separator->readProperty(u"Caption"_s).toString(), u"-"_s);
  EXPECT_TRUE(bar.button(u"Markieren"_s).menuButton(4).action()->isSeparator());
  menuButton->item(u"MenuButtons"_s, 1)->writeProperty(u"Caption"_s, u"229 Alle auswählen"_s);
  EXPECT_EQ(bar.button(1).menuButton(u"Auswählen"_s).action()->text(), u"229 Alle auswählen"_s);

  forms::Item* check = bar.item(u"Buttons"_s, 2);
  check->writeProperty(u"Text"_s, u"1215 Markierte Datensätze berücksichtigen"_s);
  check->writeProperty(u"ToolTipTitle"_s, u"Markierung"_s);
  check->writeProperty(u"ToolTipText"_s, u"Auch <markierte> Datensätze"_s);
  EXPECT_EQ(bar.button(2).Text(), u"1215 Markierte Datensätze berücksichtigen"_s);
  // The tooltip is rich text: the title in bold, a line break, then the text HTML-escaped so
  // "<markierte>" shows literally.
  EXPECT_EQ(bar.button(2).widget()->toolTip(),
            u"<qt><b>Markierung</b><br>Auch &lt;markierte&gt; Datensätze</qt>"_s);
  EXPECT_EQ(bar.typeName(), u"Coolbar"_s);
}

// A bar aligned to the bottom keeps the form's full width and its bottom edge. The set height of
// 420 becomes 28 pixels (420 / 15), so y is 400 - 28 = 372, and 472 after the resize.
TEST(ButtonBar, AlignedToTheBottomItFollowsItsParent) {
  forms::Form form(u"Auswahl"_s);
  controls::ButtonBar bar(form, u"Coolbar"_s);
  bar.setHeight(420);
  bar.setAlign(controls::ButtonBar::kAlignBottom);
  form.resize(600, 400);
  form.show();
  // The events are processed so that the layout from show and resize is applied before the
  // geometry is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(bar.widget()->geometry(), QRect(0, 372, 600, 28));
  form.resize(700, 500);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar.widget()->geometry(), QRect(0, 472, 700, 28));
}

}  // namespace
