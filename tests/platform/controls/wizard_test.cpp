/*
 * Tests the wizard control on a four-page fixture. Each page holds a label, and the handlers
 * record each `PageChange` pair, along with the current page and the visibly shown page at that
 * moment. Clicks go through the real button widgets, so the tests check which buttons are offered
 * and when they act. They cover page moves, Finish placement, re-enabling Next on entry, header
 * texts with defaults, twip sizes, properties by name, access keys and the form's busy state. A
 * last free test checks that a page refuses any parent but a wizard.
 */
#include "platform/controls/wizard.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "tests/support/error_number.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Button = controls::Wizard::Button;
using testing_support::errorNumberOf;

namespace {

// A four-page wizard on a shown form, recording its events and what showed when they came.
class WizardTest : public ::testing::Test {
 protected:
  WizardTest() : form(u"Auswahl"_s), wizard(form, u"sevWizard"_s) {
    for (int i = 0; i < 4; ++i) {
      controls::WizardPage& page = pages.load(wizard, i);
      // Each label is loaded into the page with the same index, so it becomes a child of that
      // page.
      inside.load(page, i).setCaption(u"Seite %1"_s.arg(i + 1));
    }
    wizard.setNextBtnText(u"&Weiter>"_s);
    wizard.setBackBtnText(u"<&Zurück"_s);
    wizard.setFinishBtnText(u"&Starten"_s);
    // Position and size are in twips, at 15 twips per pixel.
    wizard.Move(0, 0, 10095, 6285);
    wizard.PageChange = [this](int oldPage, int newPage) {
      changes.push_back({oldPage, newPage});
      shownWhenChanged.push_back(wizard.CurrentPage());
      // If this matches `shownWhenChanged`, the new page already showed when the event came.
      visibleWhenChanged.push_back(shownPage());
    };
    wizard.FinishClick = [this] { ++finishes; };
    wizard.CancelClick = [this] { ++cancels; };
    wizard.HelpClick = [this] { ++helps; };
    form.show();
  }

  // The page whose widget the wizard shows, from 1.
  int shownPage() const {
    // Returns the first visible page from 1, or 0 when none shows.
    for (int i = 0; i < 4; ++i)
      if (pages[i].widget()->isVisible()) return i + 1;
    return 0;
  }
  void click(Button button) { QTest::mouseClick(wizard.buttonWidget(button), Qt::LeftButton); }
  bool offered(Button button) const {
    // A button counts as offered only when it both shows and is enabled.
    return wizard.buttonWidget(button)->isVisible() && wizard.buttonWidget(button)->isEnabled();
  }

  forms::Form form;
  controls::Wizard wizard;
  forms::ControlArray<controls::WizardPage> pages{u"sevWizardPage"_s};
  forms::ControlArray<forms::Label> inside{u"Label"_s};
  std::vector<std::pair<int, int>> changes;
  std::vector<int> shownWhenChanged, visibleWhenChanged;
  int finishes = 0, cancels = 0, helps = 0;
};

TEST_F(WizardTest, NextAndBackMoveOnePageAndRaisePageChangeOnceTheNewPageShows) {
  EXPECT_EQ(wizard.PageCount(), 4);
  EXPECT_EQ(wizard.CurrentPage(), 1);
  EXPECT_EQ(shownPage(), 1);
  click(Button::Next);
  click(Button::Next);
  click(Button::Back);
  click(Button::Next);
  click(Button::Next);
  using Change = std::pair<int, int>;
  // Each Next or Back moves exactly one page and raises one `PageChange` with the old and new
  // page.
  EXPECT_EQ(changes, (std::vector<Change>{{1, 2}, {2, 3}, {3, 2}, {2, 3}, {3, 4}}));
  EXPECT_EQ(shownWhenChanged, (std::vector<int>{2, 3, 2, 3, 4}));
  EXPECT_EQ(visibleWhenChanged, shownWhenChanged);
  EXPECT_EQ(wizard.CurrentPage(), 4);
}

TEST_F(WizardTest, DisabledOrHiddenButtonsDoNothing) {
  EXPECT_FALSE(offered(Button::Back));  // nothing before the first page
  click(Button::Back);
  wizard.setNextEnabled(false);
  click(Button::Next);
  wizard.setCancelEnabled(false);
  click(Button::Cancel);
  wizard.setHelpVisible(false);
  // `click()` emits the button's signal even when the button is hidden, so the wizard itself must
  // ignore it.
  wizard.buttonWidget(Button::Help)->click();  // even a click that reaches it
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(cancels + helps, 0);
  EXPECT_FALSE(wizard.NextEnabled());
  EXPECT_FALSE(wizard.buttonWidget(Button::Help)->isVisible());

  wizard.setCancelEnabled(true);
  wizard.setHelpVisible(true);
  click(Button::Cancel);
  click(Button::Help);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(helps, 1);
}

TEST_F(WizardTest, FinishIsOfferedOnTheLastPageOnly) {
  for (int page = 1; page < 4; ++page) {
    EXPECT_FALSE(wizard.buttonWidget(Button::Finish)->isVisible()) << page;
    click(Button::Finish);
    click(Button::Next);
  }
  EXPECT_TRUE(offered(Button::Finish));
  EXPECT_FALSE(wizard.buttonWidget(Button::Next)->isVisible());  // finish takes its place
  click(Button::Finish);
  EXPECT_EQ(finishes, 1);
  wizard.setFinishEnabled(false);  // as while a transfer runs
  click(Button::Finish);
  EXPECT_EQ(finishes, 1);
}

TEST_F(WizardTest, FinishOnEveryPageOffersItBesideNext) {
  wizard.setFinishOnEveryPage(true);
  EXPECT_TRUE(offered(Button::Finish));
  EXPECT_TRUE(offered(Button::Next));
  click(Button::Finish);
  EXPECT_EQ(finishes, 1);
  wizard.setCurrentPage(4);
  EXPECT_TRUE(wizard.buttonWidget(Button::Next)->isVisible());
  // On the last page with `FinishOnEveryPage`, Next stays in place but disabled.
  EXPECT_FALSE(wizard.buttonWidget(Button::Next)->isEnabled());  // there is no page after it
  wizard.setCancelVisible(false);
  EXPECT_FALSE(wizard.buttonWidget(Button::Cancel)->isVisible());
}

TEST_F(WizardTest, EnteringAPageEnablesNextBeforeThePageChangeHandlerDecides) {
  std::vector<bool> nextEnabledInHandler;
  // The handler sees `NextEnabled` already true on each entry: for 1→2, 2→1 and 1→2 again. It
  // disables Next on page 2 only.
  wizard.PageChange = [&](int, int newPage) {
    nextEnabledInHandler.push_back(wizard.NextEnabled());
    if (newPage == 2) wizard.setNextEnabled(false);  // no person chosen yet
  };
  click(Button::Next);
  EXPECT_FALSE(offered(Button::Next));
  click(Button::Back);
  EXPECT_TRUE(offered(Button::Next));  // page 1 keeps its choice of target
  wizard.setBackEnabled(false);
  click(Button::Next);
  EXPECT_FALSE(wizard.BackEnabled());  // the other buttons keep what code set
  EXPECT_EQ(nextEnabledInHandler, (std::vector<bool>{true, true, true}));
}

TEST_F(WizardTest, CurrentPageFromCodeShowsThePageAndRaisesPageChange) {
  wizard.setCurrentPage(3);
  wizard.setCurrentPage(3);  // no change, no event
  using Change = std::pair<int, int>;
  EXPECT_EQ(changes, (std::vector<Change>{{1, 3}}));
  EXPECT_EQ(shownPage(), 3);
  // Pages 0 and 5 are outside 1 to 4, both give error number 5, and page 3 stays current.
  for (int wrong : {0, 5}) EXPECT_EQ(errorNumberOf([&] { wizard.setCurrentPage(wrong); }), 5) << wrong;
  EXPECT_EQ(wizard.CurrentPage(), 3);
}

TEST_F(WizardTest, HeaderShowsThePagesTextsOrTheWizardsDefaults) {
  wizard.setHeaderTitleDefault(u"Datenaustausch"_s);
  wizard.setHeaderDescrDefault(u"Bitte folgen Sie den Schritten."_s);
  pages[0].setHeaderTitle(u"Datei öffnen"_s);
  pages[0].setHeaderDescr(u"Bitte wählen Sie die Datenbank ...."_s);
  pages[1].setHeaderTitle(u"Personen"_s);
  EXPECT_EQ(wizard.shownTitle(), u"Datei öffnen"_s);
  EXPECT_EQ(wizard.shownDescription(), u"Bitte wählen Sie die Datenbank ...."_s);
  click(Button::Next);
  EXPECT_EQ(wizard.shownTitle(), u"Personen"_s);
  // Page 2 sets a title but no description, so the default fills only the missing field.
  EXPECT_EQ(wizard.shownDescription(), u"Bitte folgen Sie den Schritten."_s);
  click(Button::Next);
  EXPECT_EQ(wizard.shownTitle(), u"Datenaustausch"_s);
  pages[2].setHeaderTitle(u"Weitere Daten"_s);  // a change shows at once
  EXPECT_EQ(wizard.shownTitle(), u"Weitere Daten"_s);
}

TEST_F(WizardTest, SizesAreTwipsAndThePagesFillTheRoomBetweenHeaderAndButtons) {
  wizard.setHeaderHeight(1100);
  // 1100 twips rounds to 73 whole pixels, which reads back as 73 × 15 = 1095 twips.
  EXPECT_DOUBLE_EQ(wizard.HeaderHeight(), 1095);  // whole pixels: 73
  wizard.setWidth(8000);
  wizard.setHeight(7000);
  // 8000 / 15 = 533.3 rounds to 533, and 7000 / 15 = 466.7 rounds to 467.
  EXPECT_EQ(wizard.widget()->size(), QSize(533, 467));
  // The page layout is applied through the event loop, so events are processed before geometry is
  // read.
  QCoreApplication::processEvents();
  const QRect page = pages[0].widget()->geometry();
  const QWidget* stack = wizard.childArea();
  EXPECT_EQ(page.size(), stack->size());
  EXPECT_GT(stack->y(), 73);
  EXPECT_LT(stack->y() + stack->height(), wizard.buttonWidget(Button::Next)->y());
  EXPECT_EQ(inside[0].widget()->parentWidget(), pages[0].widget());
}

TEST_F(WizardTest, TheTextsAreReachedByTheirNames) {
  const std::pair<const char16_t*, const char16_t*> texts[] = {
      {u"BackBtnText", u"515 <&Zurück"},    {u"CancelBtnText", u"518 &Beenden"},
      {u"FinishBtnText", u"517 &Starten"},  {u"HeaderDescrDefault", u"1199 Bitte"},
      {u"HeaderTitleDefault", u"527 Datei"}, {u"NextBtnText", u"516 &Weiter>"},
      {u"HelpBtnText", u"523 &Hilfe"}};
  // Each text written by name reads back unchanged.
  for (const auto& [name, text] : texts) {
    wizard.writeProperty(QString::fromUtf16(name), QString::fromUtf16(text));
    EXPECT_EQ(wizard.readProperty(QString::fromUtf16(name)).toString(), QString::fromUtf16(text));
  }
  EXPECT_EQ(wizard.buttonWidget(Button::Cancel)->text(), u"518 &Beenden"_s);
  pages[1].writeProperty(u"HeaderDescr"_s, u"1207 Bitte"_s);
  pages[1].writeProperty(u"HeaderTitle"_s, u"573 Personen"_s);
  EXPECT_EQ(pages[1].HeaderTitle(), u"573 Personen"_s);
  EXPECT_EQ(wizard.typeName(), u"sevWizard"_s);
  EXPECT_EQ(pages[1].typeName(), u"sevWizardPage"_s);
  QList<forms::Control*> order = form.controls();
  // In the form's control list, the wizard comes first, and each page comes before the controls it
  // holds.
  EXPECT_EQ(order.indexOf(&pages[0]), 1);  // right after the wizard, each before its controls
  EXPECT_EQ(order.indexOf(&inside[0]), 2);
}

TEST_F(WizardTest, AccessKeysOfTheButtonTextsWork) {
  wizard.setCancelBtnText(u"&Beenden"_s);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // A button pressed by its access key shows itself pressed for a moment, then clicks.
  QTest::keyClick(&form, Qt::Key_W, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !changes.empty(); }));
  QTest::keyClick(&form, Qt::Key_B, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return cancels > 0; }));
  using Change = std::pair<int, int>;
  EXPECT_EQ(changes, (std::vector<Change>{{1, 2}}));
  EXPECT_EQ(cancels, 1);
}

TEST_F(WizardTest, BackAndNextDoNothingWhileTheFormIsBusy) {
  click(Button::Next);
  ASSERT_EQ(wizard.CurrentPage(), 2);
  {
    // While the guard lives, Back and Next are ignored, but Help and Cancel still act. Once the
    // guard's scope ends, Back works again.
    forms::BusyGuard busy(form);
    click(Button::Next);
    click(Button::Back);
    EXPECT_EQ(wizard.CurrentPage(), 2);
    click(Button::Help);
    click(Button::Cancel);
    EXPECT_EQ(helps, 1);
    EXPECT_EQ(cancels, 1);
  }
  click(Button::Back);
  EXPECT_EQ(wizard.CurrentPage(), 1);
  using Change = std::pair<int, int>;
  EXPECT_EQ(changes, (std::vector<Change>{{1, 2}, {2, 1}}));
}

TEST(WizardPage, NeedsAWizardAsParent) {
  forms::Form form(u"F"_s);
  // A page built on a plain form fails with error 5 and leaves nothing in the form's control list.
  EXPECT_EQ(errorNumberOf([&] { controls::WizardPage page(form, u"sevWizardPage"_s, 0); }), 5);
  EXPECT_TRUE(form.controls().isEmpty());
}

}  // namespace
