// A wizard page as the user sees it, grabbed from a real window system: the test runs under
// a virtual X server (ctest's test_platform_controls_screenshot) and is skipped everywhere else.
#include "platform/controls/button_bar.h"
#include "platform/controls/tab_strip.h"
#include "platform/controls/wizard.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/label.h"
#include "tests/support/screenshot.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::areaOf;
using testing_support::pixelsDifferingFrom;

namespace {

// Draws a filled circle with a darker outline on a transparent square of size pixels, to serve as
// a picture with visible ink.
forms::Picture drawnPicture(QColor colour, int size) {
  QImage picture(size, size, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(colour.darker());
  // The circle is inset by one pixel so that its antialiased outline is not cut at the square's
  // edges.
  painter.drawEllipse(1, 1, size - 2, size - 2);
  return forms::Picture(picture);
}

// The wizard's page with the linked data: header, a tab strip of eight kinds, a button bar.
class LinkedDataPage : public forms::Form {
 public:
  // Builds the page the test photographs: the wizard with its header and button texts, four loaded
  // pages, the tab strip and button bar on page 2, and a bottom bar on the form.
  LinkedDataPage()
      : forms::Form(u"Auswahl"_s), Images(*this, u"Images"_s), sevWizard(*this, u"sevWizard"_s),
        Coolbar(*this, u"Coolbar"_s) {
    setCaption(u"Datenaustausch zwischen Datenbanken"_s);
    Move(0, 0, 10400, 7500);
    sevWizard.Move(0, 0, 10095, 6285);
    sevWizard.setHeaderHeight(1100);
    sevWizard.setPicture(drawnPicture(QColor(200, 140, 40), 64));
    sevWizard.setHelpBtnText(u"&Hilfe"_s);
    sevWizard.setBackBtnText(u"<&Zurück"_s);
    sevWizard.setNextBtnText(u"&Weiter>"_s);
    sevWizard.setFinishBtnText(u"&Starten"_s);
    sevWizard.setCancelBtnText(u"&Beenden"_s);
    // Four pages are loaded at indexes 0 to 3. Pages 2 and 3 both get the header title and
    // description that the test checks.
    for (int i = 0; i < 4; ++i) sevWizardPage.load(sevWizard, i);
    for (int i = 2; i < 4; ++i) {
      sevWizardPage[i].setHeaderTitle(u"Weitere Daten"_s);
      sevWizardPage[i].setHeaderDescr(
          u"Hier können Sie weitere Daten für die Übertragung markieren. Beachten Sie bitte, "
          "dass bei der Abwahl von Daten ggf. weitere Daten aus dem Zusammenhang gerissen "
          "werden können."_s);
    }
    controls::WizardPage& page = sevWizardPage[2];

    // The strip is reached later through sevTab, which is how the test gets at its tabs.
    controls::TabStrip& tabs = *new controls::TabStrip(page, u"sevTab"_s);
    sevTab = &tabs;
    // Several rows and a minimum tab width are set because the test expects the eight tabs to need
    // at least two rows.
    tabs.setMultiRow(true);
    tabs.setMinTabWidth(110);
    tabs.Move(40, 40, 9855, 3000);
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue, Qt::darkYellow,
                              Qt::magenta, Qt::darkCyan, Qt::gray, Qt::darkRed};
    tabs.setImageList(&Images);
    for (int i = 0; i < 8; ++i) {
      // Pictures are added in the same pass as the tabs, so the tab's image number i + 1 names the
      // picture added in that pass.
      Images.Add(QString::fromUtf16(kKinds[i]), drawnPicture(colours[i], 16));
      controls::TabStripTab& tab = tabs.addTab(QString::fromUtf16(kKinds[i]));
      tab.setImage(i + 1);
      tab.setToolTipTitle(QString::fromUtf16(kKinds[i]));
      // Each tab's label is loaded at index i + 3 and handed to tab number i + 1 through carry.
      forms::Label& grid = Datengrid.load(tabs, i + 3);
      grid.setCaption(u"Gewählte %1 Ihrer Datenbank"_s.arg(QString::fromUtf16(kKinds[i])));
      grid.setBackColor(Qt::white);
      tabs.carry(i + 1, grid);
    }
    // Only Datengrid[3], the label of the first tab, gets a place and size. The test looks for its
    // ink in the screenshot.
    Datengrid[3].Move(20, tabs.TabRowHeight() * 15, tabs.Width() - 80, 1500);

    // The bar is loaded at index 2. Its button 1 gets a menu entry and a picture, and button 2 is
    // a check button that is switched on.
    controls::ButtonBar& bar = Coolbar_Datengrid.load(page, 2);
    bar.Move(0, 3300, 9975, 420);
    controls::BarButton& marking = bar.addButton(u"Markieren"_s, u"Markieren"_s);
    marking.addMenuButton(u"Auswählen"_s, u"Alle auswählen"_s);
    marking.setPicture(drawnPicture(Qt::darkGreen, 16));
    bar.addButton(u"Markierung"_s, u"Markierte Datensätze berücksichtigen"_s,
                  controls::BarButton::kCheck)
        .setValue(true);

    // The form's own bar sits at the bottom with a bold version button and a spacer 300 wide.
    Coolbar.setHeight(420);
    Coolbar.setAlign(controls::ButtonBar::kAlignBottom);
    Coolbar.addButton(u"Version"_s, u"Version 5.0.12"_s).setBold(true);
    Coolbar.addButton(u"space"_s, {}, controls::BarButton::kSpacer).setWidth(300);
    sevWizard.setCurrentPage(3);
  }

  // The eight kinds serve both as tab captions and as picture keys. The test reads them back to
  // compare captions.
  static constexpr const char16_t* kKinds[] = {u"Ereignisse", u"Namen",   u"Orte",
                                               u"Dokumente",  u"Adressen", u"Bilder",
                                               u"Notizen",    u"Stichwörter"};
  forms::ImageList Images;
  controls::Wizard sevWizard;
  forms::ControlArray<controls::WizardPage> sevWizardPage{u"sevWizardPage"_s};
  controls::TabStrip* sevTab = nullptr;
  forms::ControlArray<forms::Label> Datengrid{u"Datengrid"_s};
  forms::ControlArray<controls::ButtonBar> Coolbar_Datengrid{u"Coolbar_Datengrid"_s};
  controls::ButtonBar Coolbar;
};

// Pixels that differ from the colour at `blank`, a place inside the area without text.
int inkIn(const QImage& picture, const QRect& area, QPoint blank) {
  // Counts the pixels in area that differ from the colour found at blank.
  return pixelsDifferingFrom(picture, area, picture.pixelColor(blank));
}

TEST(Screenshot, AWizardPageWithHeaderButtonBarAndATabStripOfSeveralRows) {
  // Skipped unless the platform is xcb, since the test needs a real window system to grab from.
  if (QGuiApplication::platformName() != u"xcb"_s)
    GTEST_SKIP() << "needs a window system; runs as test_platform_controls_screenshot";
  LinkedDataPage window;
  const QImage picture = testing_support::saveScreenshot(window, u"wizard_page"_s);
  ASSERT_FALSE(picture.isNull());
  // The factor from form pixels to screenshot pixels. Tab rectangles are not widgets, so they are
  // mapped and scaled by hand.
  const qreal scale = picture.width() / qreal(window.width());

  // Every text is the one given.
  controls::Wizard& wizard = window.sevWizard;
  EXPECT_EQ(wizard.shownTitle(), u"Weitere Daten"_s);
  EXPECT_TRUE(wizard.shownDescription().startsWith(u"Hier können Sie"_s));
  controls::TabStrip& tabs = *window.sevTab;
  ASSERT_EQ(tabs.tabCount(), 8);
  EXPECT_GE(tabs.rows(), 2);
  for (int number = 1; number <= 8; ++number)
    EXPECT_EQ(tabs.tab(number).Caption(), QString::fromUtf16(LinkedDataPage::kKinds[number - 1]));

  // The header's texts and picture, each tab, each bar button and wizard button show ink.
  const auto header = wizard.header()->findChildren<QLabel*>();
  // The header is expected to hold exactly three labels, and each of them must show more than 20
  // pixels of ink.
  ASSERT_EQ(header.size(), 3);
  for (QLabel* part : header) {
    const QRect area = areaOf(*part, window, picture);
    EXPECT_GT(inkIn(picture, area, area.topLeft()), 20) << part->text().toStdString();
  }
  for (int number = 1; number <= 8; ++number) {
    // Each tab's rectangle is shrunk by 3 pixels on every side so its border does not count as
    // ink. The background is sampled just inside its top right.
    const QRect tab = tabs.tabRect(number).adjusted(3, 3, -3, -3);
    const QRect area(tabs.widget()->mapTo(&window, tab.topLeft()) * scale, tab.size() * scale);
    EXPECT_GT(inkIn(picture, area, area.topRight() + QPoint(-2, 2)), 40) << number;
  }
  // Both buttons of the bar on page 2 and the version button on the form's bar must have text and
  // show ink.
  std::vector<controls::BarButton*> barButtons{&window.Coolbar_Datengrid[2].button(1),
                                               &window.Coolbar_Datengrid[2].button(2),
                                               &window.Coolbar.button(u"Version"_s)};
  for (controls::BarButton* button : barButtons) {
    EXPECT_FALSE(button->Text().isEmpty());
    const QRect area = areaOf(*button->widget(), window, picture);
    EXPECT_GT(inkIn(picture, area, area.topLeft() + QPoint(1, 1)), 40) << button->Key().toStdString();
  }
  // The help, back, next and cancel buttons must be visible.
  for (auto which : {controls::Wizard::Button::Help, controls::Wizard::Button::Back,
                     controls::Wizard::Button::Next, controls::Wizard::Button::Cancel}) {
    QPushButton* button = wizard.buttonWidget(which);
    EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
    // Inset by 4 pixels so that the button's frame is left out of the count.
    const QRect area = areaOf(*button, window, picture).adjusted(4, 4, -4, -4);
    EXPECT_GT(inkIn(picture, area, area.topLeft()), 20) << button->text().toStdString();
  }
  // The white label's colour is sampled near its bottom right, away from the caption.
  const QRect grid = areaOf(*window.Datengrid[3].widget(), window, picture);
  EXPECT_GT(inkIn(picture, grid, grid.bottomRight() - QPoint(2, 2)), 20);
}

}  // namespace
