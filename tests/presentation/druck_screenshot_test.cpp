// The print preview as a person sees it: a heading, three entries with icons (one of them
// rich text) and a separator, grabbed from a real window system (ctest's
// test_presentation_druck_screenshot runs it under a virtual X server; elsewhere it is skipped).
#include "presentation/druck.h"
#include "tests/presentation/druck_fixture.h"
#include "tests/support/screenshot.h"

#include <QGuiApplication>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace presentation_test {
namespace {

class DruckScreenshot : public DruckFixture {};

TEST_F(DruckScreenshot, PreviewOfHeadingEntriesIconsAndSeparator) {
  if (QGuiApplication::platformName() != u"xcb"_s)
    GTEST_SKIP() << "needs a window system; runs as test_presentation_druck_screenshot";
  container.setCaption(u"Druckvorschau"_s);
  p().setHeader(u"Familie Meier||Seite #PAGE#"_s);
  QString header = u"Personen"_s;
  Add_in_50::Druck_Eintrag(1, u"Mann"_s, header, 1, u"Hans Meier, geb. 12.03.1850 in Hamburg"_s, 0,
                           u"Kaufmann"_s, 1);
  Add_in_50::Druck_Eintrag(2, u"Frau"_s, header, 1,
                           uR"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs20 Anna Meier geb. \b Schulz\b0 , \i verheiratet\par})"_s,
                           0, {}, 0);
  Add_in_50::Druck_Eintrag(3, u"Bild2"_s, header, 1, u"Ein Bild der Familie"_s, 0, {}, 0);
  Add_in_50::Druck_Trennzeile(1, 3);
  p().EndDoc();
  p().setZoom(75);
  const QImage picture = testing_support::saveScreenshot(container, u"druck_vorschau"_s);
  ASSERT_FALSE(picture.isNull());
  const QWidget& page = *static_cast<QScrollArea*>(p().widget())->widget();
  const QRect area = testing_support::areaOf(page, container, picture);
  // The body's first rows: heading, the entries and their icons draw ink on the white page.
  const QRect rows(area.left(), area.top() + area.height() / 12, area.width(), area.height() / 10);
  EXPECT_GT(testing_support::pixelsDifferingFrom(picture, rows.intersected(picture.rect()), Qt::white), 500);
}

}  // namespace
}  // namespace presentation_test
