/*
 * Tests the smaller controls on a form that is shown. They cover the type name each kind reports,
 * the command button's check behaviour, menu and wrapping caption, and when checks, options and
 * progress bars raise their events. They also cover when a progress bar and a framed label get
 * painted, and how items of the common controls are reached by collection name and number. Most
 * tests mix calls made by code with clicks made through QTest and compare the events raised.
 */
#include "platform/controls/button_bar.h"
#include "platform/controls/captioned_text_box.h"
#include "platform/controls/choices.h"
#include "platform/controls/command.h"
#include "platform/controls/common_tab_strip.h"
#include "platform/controls/labels.h"
#include "platform/controls/list_view.h"
#include "platform/controls/month_view.h"
#include "platform/controls/rich_text_box.h"
#include "platform/controls/status_bar.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/themed_frame.h"
#include "platform/controls/themed_progress_bar.h"
#include "platform/controls/toolbar.h"
#include "platform/controls/tree_view.h"
#include "platform/controls/wizard.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QHelpEvent>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture that shows a 600 by 400 form, so that the controls on it are painted and take mouse
// events.
class ShownForm : public ::testing::Test {
 protected:
  ShownForm() : form(u"Auswahl"_s) {
    form.resize(600, 400);
    form.show();
  }
  forms::Form form;
};

// form.controls() lists the controls in the order they were made, the wizard and its page first.
// The type names checked differ from the C++ class names.
TEST_F(ShownForm, EachKindReportsItsTypeName) {
  controls::Wizard wizard(form, u"sevWizard"_s);
  controls::WizardPage page(wizard, u"sevWizardPage"_s, 0);
  // The controls are held in unique_ptrs so they are destroyed at the end of the test.
  std::vector<std::unique_ptr<forms::Control>> made;
  made.emplace_back(new controls::TabStrip(form, u"a"_s));
  made.emplace_back(new controls::ButtonBar(form, u"b"_s));
  made.emplace_back(new controls::Command(form, u"c"_s));
  made.emplace_back(new controls::ReadOnlyLabel(form, u"d"_s));
  made.emplace_back(new controls::ThemedLabel(form, u"e"_s));
  made.emplace_back(new controls::ThemedCheck(form, u"f"_s));
  made.emplace_back(new controls::ThemedOption(form, u"g"_s));
  made.emplace_back(new controls::ThemedFrame(form, u"h"_s));
  made.emplace_back(new controls::CaptionedTextBox(form, u"i"_s));
  made.emplace_back(new controls::ThemedProgressBar(form, u"j"_s));
  made.emplace_back(new controls::CommonTabStrip(form, u"k"_s));
  made.emplace_back(new controls::Toolbar(form, u"l"_s));
  made.emplace_back(new controls::StatusBar(form, u"m"_s));
  made.emplace_back(new controls::ListView(form, u"n"_s));
  made.emplace_back(new controls::TreeView(form, u"o"_s));
  made.emplace_back(new controls::MonthView(form, u"p"_s));
  made.emplace_back(new controls::RichTextBox(form, u"q"_s));
  QStringList names;
  for (const forms::Control* control : form.controls()) names << control->typeName();
  EXPECT_EQ(names, (QStringList{u"sevWizard"_s, u"sevWizardPage"_s, u"sevTabStrip"_s, u"Coolbar"_s,
                                u"Command"_s, u"roLabel"_s, u"sevLabel"_s, u"sevCheck"_s,
                                u"sevOption"_s, u"sevFrame"_s, u"sevText"_s, u"sevProgress"_s,
                                u"TabStrip"_s, u"Toolbar"_s, u"StatusBar"_s, u"ListView"_s,
                                u"TreeView"_s, u"sevMonthView"_s, u"RichTextBox"_s}));
}

// A check command turns over and raises Click with its new value only on the user's click. The two
// setValue calls raise nothing, so only the two clicks are recorded: true, then false.
TEST_F(ShownForm, ACheckCommandTurnsOverOnTheUsersClickAndCodeSetsItQuietly) {
  forms::ControlArray<controls::Command> merge(u"verschmelzencmd"_s);
  merge.load(form, 0).setCheckButton(true);
  merge[0].Move(0, 0, 2000, 400);
  std::vector<std::pair<int, bool>> clicks;
  merge.on(&controls::Command::Click,
           [&](int index) { clicks.push_back({index, merge[index].Value()}); });
  QTest::mouseClick(merge[0].widget(), Qt::LeftButton);
  merge[0].setValue(false);
  merge[0].setValue(true);
  QTest::mouseClick(merge[0].widget(), Qt::LeftButton);
  EXPECT_EQ(clicks, (std::vector<std::pair<int, bool>>{{0, true}, {0, false}}));

  // A command that is not a check button ignores setValue(true) and stays false.
  controls::Command plain(form, u"Neue_DB"_s);
  plain.setValue(true);
  EXPECT_FALSE(plain.Value());
}

TEST_F(ShownForm, CommandLooksAndMenuButtons) {
  controls::Command command(form, u"markiertesWort"_s);
  command.Move(0, 0, 3000, 400);
  // A caption written by property name reaches the tool button's text. The tooltip puts the title
  // in bold above the text.
  command.writeProperty(u"Caption"_s, u"markiertes Wort anzeigen"_s);
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  command.setPicture(forms::Picture(picture));
  command.settooltip(u"zeigt den Begriff"_s);
  command.setToolTipTitle(u"Sprung"_s);
  auto* button = static_cast<QToolButton*>(command.widget());
  EXPECT_EQ(button->text(), u"markiertes Wort anzeigen"_s);
  EXPECT_FALSE(button->icon().isNull());
  EXPECT_EQ(button->toolTip(), u"<qt><b>Sprung</b><br>zeigt den Begriff</qt>"_s);

  // A "-" caption makes a separator that still counts as a menu button. The numbers start at 1, so
  // number 2 is the separator.
  command.addMenuButton(u"Erster"_s);
  command.addMenuButton(u"-"_s);
  command.addMenuButton(u"Dritter"_s);
  EXPECT_EQ(command.readProperty(u"MenuButtonCount"_s).toInt(), 3);
  EXPECT_TRUE(command.menuButton(2).action()->isSeparator());
  // item("MenuButtons", 3) reaches the same button as menuButton(3). MenuClick receives that
  // 1-based number.
  command.item(u"MenuButtons"_s, 3)->writeProperty(u"Caption"_s, u"Letzter"_s);
  std::vector<int> chosen;
  command.MenuClick = [&](int number) { chosen.push_back(number); };
  command.menuButton(3).action()->trigger();
  EXPECT_EQ(chosen, std::vector<int>{3});
  EXPECT_EQ(command.menuButton(3).action()->text(), u"Letzter"_s);
}

// The command keeps the width and position it was given. The caption wraps, a single word too wide
// breaks as well, and the height grows to fit.
TEST_F(ShownForm, ACommandShowsItsWholeCaptionBreakingItAndGrowingAsItNeeds) {
  controls::Command command(form, u"verschmelzencmd"_s);
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  command.setPicture(forms::Picture(picture));
  QWidget& button = *command.widget();
  const int line = button.fontMetrics().height();
  const struct {
    const char16_t* caption;
    double width;
    int lines;  // 1: the height given stands
  } cases[] = {
      {u"ja", 1700, 1},
      {u"wird verscholzen", 1700, 2},  // the wizard's merge button
      {u"Donaudampfschifffahrtsgesellschaft", 1700, 2},  // one word wider than the button
      {u"wird verscholzen", 4000, 1},
  };
  for (const auto& c : cases) {
    const QString caption = QString::fromUtf16(c.caption);
    SCOPED_TRACE(caption.toStdString() + " " + std::to_string(c.width));
    // Each case starts again from a height of 300 before its caption is set.
    command.Move(60, 90, c.width, 300);
    const QRect given = button.geometry();
    command.setCaption(caption);
    EXPECT_EQ(command.Caption(), caption);
    EXPECT_EQ(button.pos(), given.topLeft());
    EXPECT_EQ(button.width(), given.width());
    if (c.lines == 1) {
      EXPECT_EQ(button.height(), given.height());
      continue;
    }
    // Two lines need at least twice the font's line height.
    EXPECT_GE(button.height(), c.lines * line);
    // The lower line is drawn: rows of the lower half hold text, told from the ground at the
    // right end of the same row, which the left-aligned lines do not reach.
    const QImage shown = button.grab().toImage();
    // The ground is sampled 5 pixels from the right edge, which the left-aligned text never
    // reaches.
    const int ground = shown.width() - 5;
    int ink = 0;
    for (int y = shown.height() / 2; y < shown.height() - 4; ++y)
      for (int x = 4; x < ground - 4; ++x) ink += shown.pixel(x, y) != shown.pixel(ground, y);
    EXPECT_GT(ink, 10);
  }
  // A caption that fits again gives the height back, as the caption comes translated after
  // its number.
  command.Move(60, 90, 1700, 300);
  // A caption that is too long makes the button taller, and a short one restores the height it was
  // given.
  const int given = button.height();
  command.setCaption(u"1208 wird verscholzen"_s);
  EXPECT_GT(button.height(), given);
  command.setCaption(u"ja"_s);
  EXPECT_EQ(button.height(), given);
}

// A check or an option raises Click for each change of value, whether made by the user or by code.
// Setting the value it already has raises nothing. Choosing option 1 clears option 0.
TEST_F(ShownForm, CheckAndOptionRaiseClickForEachChangeOfValue) {
  controls::ThemedCheck soundex(form, u"nachsoundex"_s);
  soundex.Move(0, 0, 2000, 300);
  forms::ControlArray<controls::ThemedOption> options(u"Option"_s);
  options.load(form, 0).Move(0, 400, 2000, 300);
  options.load(form, 1).Move(0, 800, 2000, 300);
  for (controls::ThemedOption* option : options.elements()) option->setCaption(u"Option"_s);
  QStringList clicks;
  soundex.Click = [&] { clicks << u"soundex %1"_s.arg(soundex.Value()); };
  options.on(&controls::ThemedOption::Click, [&](int index) { clicks << u"option %1"_s.arg(index); });

  QTest::mouseClick(soundex.widget(), Qt::LeftButton, {}, QPoint(8, 10));
  soundex.setValue(true);  // no change
  soundex.setValue(false);
  options[0].setValue(true);
  QTest::mouseClick(options[1].widget(), Qt::LeftButton, {}, QPoint(8, 10));  // on its circle
  EXPECT_EQ(clicks, (QStringList{u"soundex 1"_s, u"soundex 0"_s, u"option 0"_s, u"option 1"_s}));
  EXPECT_FALSE(options[0].Value());  // options of one container exclude each other
  EXPECT_TRUE(options[1].Value());

  soundex.writeProperty(u"ToolTipTitle"_s, u"Soundex"_s);
  soundex.writeProperty(u"ToolTipText"_s, u"phonetische Suche"_s);
  EXPECT_EQ(soundex.ToolTipText(), u"phonetische Suche"_s);
  // The help event is sent directly so the tooltip shows without hovering. It is hidden afterwards
  // so it does not carry over into later tests.
  QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), soundex.widget()->mapToGlobal(QPoint(4, 4)));
  QCoreApplication::sendEvent(soundex.widget(), &help);
  EXPECT_EQ(QToolTip::text(), u"<qt><b>Soundex</b><br>phonetische Suche</qt>"_s);
  QToolTip::hideText();
}

// The paints a widget gets.
struct PaintCounter : QObject {
  int paints = 0;
  // Counts the paint events and returns false so that the widget still paints.
  bool eventFilter(QObject*, QEvent* event) override {
    paints += event->type() == QEvent::Paint;
    return false;
  }
};

// A value set row by row is drawn at the next paint; only Refresh paints at once.
TEST_F(ShownForm, AProgressBarDrawsANewValueAtTheNextPaint) {
  controls::ThemedProgressBar bar(form, u"Fortschritt"_s, 1);
  bar.Move(0, 0, 3000, 300);
  bar.setVisible(true);
  bar.setMax(50);
  // Waits for the form to be exposed and handles pending events, so the paints from showing are
  // done before counting starts.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QCoreApplication::processEvents();
  PaintCounter counter;
  bar.widget()->installEventFilter(&counter);
  // Fifty values set in a row cause no paint. Refresh paints exactly once, at once, and the next
  // value is painted when events are processed.
  for (int value = 1; value <= 50; ++value) bar.setValue(value);
  EXPECT_EQ(counter.paints, 0);
  bar.Refresh();
  EXPECT_EQ(counter.paints, 1);
  bar.setValue(10);
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, 2);
}

// The value is kept between Min and Max, and Change reports the array index and each new value. 10
// is reported once, 400 becomes 250 and -5 becomes 0. A minimum of 20 pulls the value up to 20,
// and a maximum of 5 pulls both the minimum and the value down to 5.
TEST_F(ShownForm, AProgressBarKeepsItsValueInRangeAndReportsEachChange) {
  forms::ControlArray<controls::ThemedProgressBar> bars(u"Fortschritt"_s);
  bars.load(form, 1);
  std::vector<std::pair<int, int>> changes;
  bars.on(&controls::ThemedProgressBar::Change,
          [&](int index, int value) { changes.push_back({index, value}); });
  controls::ThemedProgressBar& bar = bars[1];
  bar.setMax(250);
  bar.setValue(10);
  bar.setValue(10);
  bar.setValue(400);
  bar.setValue(-5);
  bar.setMin(20);   // the range moves past the value
  bar.setMax(5);    // a maximum below the minimum takes the minimum with it
  EXPECT_EQ(bar.Min(), 5);
  EXPECT_EQ(bar.Value(), 5);
  using Change = std::pair<int, int>;
  EXPECT_EQ(changes, (std::vector<Change>{{1, 10}, {1, 250}, {1, 0}, {1, 20}, {1, 5}}));
}

TEST_F(ShownForm, LabelsAndFrameKeepTheirTexts) {
  controls::ReadOnlyLabel readOnly(form, u"Info"_s);
  // The read-only label's text can be selected with the mouse, and ToolTipText written by name
  // reaches the widget.
  readOnly.writeProperty(u"Caption"_s, u"1216 Hinweis"_s);
  readOnly.writeProperty(u"ToolTipText"_s, u"1216"_s);
  auto* label = static_cast<QLabel*>(readOnly.widget());
  EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
  EXPECT_EQ(label->toolTip(), u"1216"_s);

  controls::ThemedFrame frame(form, u"Fortschrittframe"_s, 0);
  frame.Move(0, 0, 4000, 2000);
  // The label made on the frame becomes a child of the frame's widget, so repainting the frame
  // repaints the label.
  controls::ThemedLabel percent(frame, u"Fortschritttext"_s, 1);
  percent.Move(100, 300, 1000, 300);
  frame.writeProperty(u"Caption"_s, u"verknüpfte Daten ermitteln"_s);
  frame.setVisible(true);  // made after the form showed, so hidden until shown
  percent.setVisible(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QCoreApplication::processEvents();
  PaintCounter counter;
  percent.widget()->installEventFilter(&counter);
  // The new caption alone is not painted at once. The frame's Refresh paints the label exactly
  // once.
  percent.setCaption(u"75%"_s);
  frame.Refresh();  // at once, with the label inside, as a long scan does between its steps
  EXPECT_EQ(counter.paints, 1);
  EXPECT_EQ(percent.widget()->parentWidget(), frame.widget());
  EXPECT_EQ(frame.readProperty(u"Caption"_s).toString(), u"verknüpfte Daten ermitteln"_s);
}

TEST_F(ShownForm, TheCommonControlsOfferTheirItemsTexts) {
  controls::CommonTabStrip tabs(form, u"TabStrip1"_s);
  // Items are reached as item(collection, number), counted from 1, and they read and write the
  // same values as the typed accessors.
  tabs.addTab(u"Allgemein"_s).setTag(u"4670"_s);
  tabs.addTab(u"Info"_s);
  tabs.item(u"Tabs"_s, 1)->writeProperty(u"ToolTipText"_s, u"Einstellungen"_s);
  EXPECT_EQ(tabs.item(u"Tabs"_s, 1)->readProperty(u"Tag"_s).toString(), u"4670"_s);
  EXPECT_EQ(static_cast<QTabBar*>(tabs.widget())->tabToolTip(0), u"Einstellungen"_s);
  int tabClicks = 0;
  tabs.Click = [&] { ++tabClicks; };
  // Selecting a tab by code raises no Click.
  tabs.setSelectedTab(2);
  EXPECT_EQ(tabClicks, 0);
  EXPECT_EQ(tabs.SelectedTab(), 2);

  controls::Toolbar toolbar(form, u"Toolbar1"_s);
  controls::ToolbarButton& print = toolbar.addButton(u"Druck"_s, u"Drucken"_s);
  print.addButtonMenu(u"Vorschau"_s, u"Vorschau"_s).setTag(u"611"_s);
  // Items nest: a toolbar button's menu entries are reached through its own item call.
  forms::Item* button = toolbar.item(u"Buttons"_s, 1);
  button->writeProperty(u"Tag"_s, u"610"_s);
  button->writeProperty(u"ToolTipText"_s, u"612"_s);
  EXPECT_EQ(button->item(u"ButtonMenus"_s, 1)->readProperty(u"Tag"_s).toString(), u"611"_s);
  button->item(u"ButtonMenus"_s, 1)->writeProperty(u"Text"_s, u"Seitenansicht"_s);
  EXPECT_EQ(print.buttonMenu(1).Text(), u"Seitenansicht"_s);
  QStringList keys;
  toolbar.ButtonClick = [&](const QString& key) { keys << key; };
  toolbar.ButtonMenuClick = [&](const QString& key) { keys << key; };
  // Triggering the actions raises ButtonClick with the button's key and ButtonMenuClick with the
  // menu entry's key.
  print.action()->trigger();
  print.buttonMenu(1).action()->trigger();
  EXPECT_EQ(keys, (QStringList{u"Druck"_s, u"Vorschau"_s}));
  // An emptied tooltip stays empty instead of falling back to the caption.
  button->writeProperty(u"ToolTipText"_s, QString());
  EXPECT_EQ(button->readProperty(u"ToolTipText"_s).toString(), QString());

  controls::StatusBar status(form, u"StatusBar1"_s);
  status.addPanel(u"Bereit"_s);
  status.item(u"Panels"_s, 1)->writeProperty(u"ToolTipText"_s, u"Zustand"_s);
  EXPECT_EQ(status.panel(1).ToolTipText(), u"Zustand"_s);

  controls::ListView list(form, u"ListView1"_s);
  list.addColumnHeader(u"Name"_s).setTag(u"744"_s);
  list.addColumnHeader(u"Ort"_s);
  list.addRow({u"Anna"_s, u"Köln"_s});
  list.item(u"ColumnHeaders"_s, 2)->writeProperty(u"Text"_s, u"Wohnort"_s);
  EXPECT_EQ(list.columnHeader(2).Text(), u"Wohnort"_s);
  EXPECT_EQ(list.rowCount(), 1);
  // The list view offers ToolTipText, while the tree view has no Caption property.
  EXPECT_TRUE(list.hasProperty(u"ToolTipText"_s));

  controls::MonthView month(form, u"Kalender"_s);
  month.writeProperty(u"Caption"_s, u"Datum"_s);
  month.writeProperty(u"ToolTipText"_s, u"Tag wählen"_s);
  EXPECT_EQ(month.Caption(), u"Datum"_s);

  controls::TreeView tree(form, u"Baum"_s);
  tree.addNode(u"Kind"_s, tree.addNode(u"Eltern"_s));
  EXPECT_EQ(tree.topLevelCount(), 1);
  EXPECT_FALSE(tree.hasProperty(u"Caption"_s));

  controls::RichTextBox rich(form, u"Textfeld"_s);
  rich.setToolTipText(u"Erläuterung"_s);
  auto* view = new QTextEdit;
  // setContent makes the new view a child of the box's widget and hands it the tooltip that was
  // set before.
  rich.setContent(view);
  EXPECT_EQ(view->parentWidget(), rich.widget());
  EXPECT_EQ(view->toolTip(), u"Erläuterung"_s);
}

}  // namespace
