/*
 * Tests the tab strip: first the pure row layout from `placeTabs`, then a shown strip whose tabs
 * each carry a label. The fixture builds an eight-tab, several-row strip with a `TabClick`
 * recorder, and its tests check which carried controls show, which clicks raise events, how rows
 * and row height follow the width, how tabs are reached through the `Tabs` collection, and tab
 * pictures. The later free tests build their own small strips. Tab numbers start at 1 throughout.
 */
#include "platform/controls/tab_rows.h"
#include "platform/controls/tab_strip.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "tests/support/error_number.h"

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::errorNumberOf;

namespace {

// Each case gives the natural tab widths, the least width, the available width and whether several
// rows are allowed, and expects a row, left edge and width per tab. A single row keeps natural
// widths, as in the first case, where 50 + 70 stays short of 300. With several rows, each row is
// stretched to the strip. With 250 available, two 100-wide tabs fit in row 0 and get 125 each, and
// the third fills row 1 alone at 250. With 201 available, row 0 has one spare pixel, and the
// expected result puts it on the second tab.
TEST(TabRows, PlacesTabsInRowsOfTheAvailableWidth) {
  // One layout case; `what` labels the failure output.
  struct Case {
    const char* what;
    std::vector<int> natural;
    int least, available;
    bool severalRows;
    std::vector<controls::TabPlace> expected;
  } cases[] = {
      {"one row, natural widths", {50, 70}, 0, 300, true, {{0, 0, 50}, {0, 50, 70}}},
      {"least width widens", {50, 130}, 110, 300, true, {{0, 0, 110}, {0, 110, 130}}},
      {"a second row, both stretched",
       {100, 100, 100},
       0,
       250,
       true,
       {{0, 0, 125}, {0, 125, 125}, {1, 0, 250}}},
      {"spare pixels handed out from the left", {100, 100, 100}, 0, 201, true,
       {{0, 0, 100}, {0, 100, 101}, {1, 0, 201}}},
      {"a tab wider than the strip gets a row of its own", {300, 50}, 0, 200, true,
       {{0, 0, 300}, {1, 0, 200}}},
      {"one row only: cut off", {100, 100, 100}, 0, 250, false,
       {{0, 0, 100}, {0, 100, 100}, {0, 200, 100}}},
  };
  for (const Case& c : cases) {
    // Every other tab is checked by index, so the size must match first.
    std::vector<controls::TabPlace> got = controls::placeTabs(c.natural, c.least, c.available, c.severalRows);
    ASSERT_EQ(got.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].row, c.expected[i].row) << c.what << " tab " << i;
      EXPECT_EQ(got[i].left, c.expected[i].left) << c.what << " tab " << i;
      EXPECT_EQ(got[i].width, c.expected[i].width) << c.what << " tab " << i;
    }
  }
  // No tabs gives no rows, even when the least width is above the available width.
  EXPECT_EQ(controls::rowCount(controls::placeTabs({}, 110, 100, true)), 0);
}

// A strip of eight tabs in several rows, each tab carrying a label, on a shown form.
class TabStripTest : public ::testing::Test {
 protected:
  // The form is constructed before the strip because the strip is built on it, matching the member
  // order below.
  TabStripTest() : form(u"Auswahl"_s), strip(form, u"sevTab"_s) {
    strip.setMultiRow(true);
    strip.setMinTabWidth(110);
    // The width is 6000 twips, which is 400 pixels at 15 twips each. With at least 110 pixels per
    // tab, three tabs need 330 and four need 440, so eight tabs make rows of 3, 3 and 2.
    strip.Move(600, 600, 6000, 4000);  // 400 pixels: three tabs to a row
    const char16_t* captions[] = {u"Ereignisse", u"Namen",  u"Orte",   u"Dokumente",
                                  u"Adressen",   u"Bilder", u"Notizen", u"Stichwörter"};
    for (int i = 0; i < 8; ++i) {
      strip.addTab(QString::fromUtf16(captions[i]));
      // The labels take control-array indexes 3 to 10, so tab n carries `grids[n + 2]`.
      forms::Label& grid = grids.load(strip, i + 3);
      grid.Move(300, 900, 3000, 1500);
      strip.carry(i + 1, grid);
    }
    // The handler reads `SelectedTab` at event time, so it records the newly chosen tab.
    strip.TabClick = [this] { clicks.push_back(strip.SelectedTab()); };
    form.resize(800, 600);
    form.show();
  }

  // The numbers of the carried controls that show, by their tab.
  std::vector<int> shownTabs() const {
    std::vector<int> shown;
    for (int i = 0; i < 8; ++i)
      if (grids[i + 3].widget()->isVisible()) shown.push_back(i + 1);
    return shown;
  }
  void clickTab(int number) {
    // The tab sits on a child row widget, so the click goes to that child, in its own coordinates.
    // A failed `ASSERT_NE` leaves only this helper, not the test.
    const QPoint centre = strip.tabRect(number).center();
    QWidget* row = strip.widget()->childAt(centre);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton, {}, row->mapFrom(strip.widget(), centre));
  }

  forms::Form form;
  controls::TabStrip strip;
  forms::ControlArray<forms::Label> grids{u"Datengrid"_s};
  std::vector<int> clicks;
};

TEST_F(TabStripTest, ShowsOnlyTheSelectedTabsControls) {
  EXPECT_EQ(strip.SelectedTab(), 1);
  EXPECT_EQ(shownTabs(), std::vector<int>{1});
  clickTab(7);
  EXPECT_EQ(shownTabs(), std::vector<int>{7});
  strip.setSelectedTab(4);
  EXPECT_EQ(shownTabs(), std::vector<int>{4});
}

// The second click on tab 2 and the code's `setSelectedTab(5)` both add nothing, so only the
// user's real changes, 2 and 8, are recorded.
TEST_F(TabStripTest, TheUsersClickRaisesTabClickAndCodeRaisesNothing) {
  clickTab(2);
  clickTab(2);  // the selected tab again: no other tab chosen
  strip.setSelectedTab(5);
  clickTab(8);
  EXPECT_EQ(clicks, (std::vector<int>{2, 8}));
  EXPECT_EQ(strip.SelectedTab(), 8);
}

TEST_F(TabStripTest, CarriedControlsKeepTheirPlaceAndTheirOwnVisible) {
  // The label was moved to (300, 900) twips, which is (20, 60) pixels inside the strip.
  EXPECT_EQ(grids[3].widget()->mapTo(strip.widget(), QPoint(0, 0)), QPoint(20, 60));
  grids[3].setVisible(false);  // hidden by code while its tab is selected
  strip.setSelectedTab(2);
  strip.setSelectedTab(1);
  // Switching tabs must not overwrite a visibility that code set itself.
  EXPECT_FALSE(grids[3].Visible());
  EXPECT_TRUE(grids[4].Visible());  // not shown, but not hidden by code either
  EXPECT_EQ(grids[3].container(), &strip);
  // Tab 9 does not exist among eight, and carrying onto it gives error number 9.
  EXPECT_EQ(errorNumberOf([&] { strip.carry(9, grids[3]); }), 9);
}

TEST_F(TabStripTest, TabsTakeSeveralRowsAndTheTabRowHeightCoversThem) {
  EXPECT_EQ(strip.rows(), 3);
  const int oneRow = strip.tabRect(1).height();
  EXPECT_EQ(strip.TabRowHeight(), 3 * oneRow + 2);
  for (int number = 1; number <= 8; ++number) {
    EXPECT_GE(strip.tabRect(number).width(), 110) << number;
    // The strip is 400 pixels wide, so the last usable column is 399.
    EXPECT_LE(strip.tabRect(number).right(), 399) << number;
  }
  // Tab 4 opens the second row directly below tab 1.
  EXPECT_EQ(strip.tabRect(4).top(), strip.tabRect(1).bottom() + 1);
  strip.setWidth(15000);  // 1000 pixels: one row
  EXPECT_EQ(strip.rows(), 1);
  EXPECT_EQ(strip.TabRowHeight(), oneRow + 2);
  // With several rows off, even a narrow strip keeps a single row.
  strip.setMultiRow(false);
  strip.setWidth(3000);
  EXPECT_EQ(strip.rows(), 1);
}

TEST_F(TabStripTest, TabTextsAreReachedThroughTheTabsCollection) {
  ASSERT_EQ(strip.itemCount(u"Tabs"_s), 8);
  // Tab 3 of the `Tabs` collection is the same tab as `strip.tab(3)`.
  forms::Item* third = strip.item(u"Tabs"_s, 3);
  third->writeProperty(u"Caption"_s, u"4114 Orte"_s);
  third->writeProperty(u"ToolTipText"_s, u"Orte der Personen"_s);
  third->writeProperty(u"ToolTipTitle"_s, u"Orte"_s);
  EXPECT_EQ(strip.tab(3).Caption(), u"4114 Orte"_s);
  EXPECT_EQ(strip.typeName(), u"sevTabStrip"_s);

  const QPoint centre = strip.tabRect(3).center();
  QWidget* row = strip.widget()->childAt(centre);
  // A tooltip event is sent straight to the row widget under tab 3. The shown text joins the bold
  // title and the text.
  QHelpEvent help(QEvent::ToolTip, row->mapFrom(strip.widget(), centre),
                  row->mapToGlobal(row->mapFrom(strip.widget(), centre)));
  QCoreApplication::sendEvent(row, &help);
  EXPECT_EQ(QToolTip::text(), u"<qt><b>Orte</b><br>Orte der Personen</qt>"_s);
  // The tooltip is global, so it is hidden to keep it out of later tests.
  QToolTip::hideText();
}

TEST(TabStrip, TabPicturesComeFromTheImageList) {
  forms::Form form(u"F"_s);
  forms::ImageList images(form, u"Images"_s);
  controls::TabStrip strip(form, u"sevTab"_s);
  strip.Move(0, 0, 6000, 3000);
  // Image indexes are set before any image list exists and are resolved once the list is set.
  strip.addTab(u"Ereignisse"_s).setImage(1);
  // Index 2 is beyond the one-image list, so the tab gets an empty picture.
  strip.addTab(u"Namen"_s).setImage(2);  // beyond the list
  strip.addTab(u"Orte"_s);
  const int without = strip.tabRect(1).width();
  QImage red(16, 16, QImage::Format_ARGB32);
  red.fill(Qt::red);
  images.Add(u"Ereignisse"_s, forms::Picture(red));
  strip.setImageList(&images);
  EXPECT_EQ(strip.tabPicture(1).image(), red);
  EXPECT_TRUE(strip.tabPicture(2).isEmpty());
  EXPECT_TRUE(strip.tabPicture(3).isEmpty());
  // A picture adds 20 pixels to the tab's width.
  EXPECT_EQ(strip.tabRect(1).width(), without + 20);  // room for the picture
  // Writing `Image` through the collection takes effect at once.
  strip.item(u"Tabs"_s, 3)->writeProperty(u"Image"_s, 1);
  EXPECT_EQ(strip.tabPicture(3).image(), red);
}

TEST(TabStrip, SelectingATabThatDoesNotExistIsAnError) {
  forms::Form form(u"F"_s);
  controls::TabStrip strip(form, u"sevTab"_s);
  // A strip with no tabs reports 0. After the first tab is added, that tab is selected.
  EXPECT_EQ(strip.SelectedTab(), 0);
  strip.addTab(u"Ereignisse"_s);
  // Both 0 and one past the last tab fail with error number 5, and the selection stays unchanged.
  for (int wrong : {0, 2}) EXPECT_EQ(errorNumberOf([&] { strip.setSelectedTab(wrong); }), 5) << wrong;
  EXPECT_EQ(strip.SelectedTab(), 1);
}

}  // namespace
