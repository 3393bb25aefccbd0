// The splash as a user sees it; saved for a person to look at. Runs offscreen with the other
// tests and under a virtual X server as a ctest test of its own.
#include "runtime/add_in_50.h"
#include "runtime/start.h"
#include "tests/runtime/host_tree.h"
#include "tests/support/screenshot.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Screenshot : public runtime_test::HostTree {};

int darkPixels(const QImage& picture, const QRect& area) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(picture.pixel(x, y)) < 60) ++count;
  return count;
}

TEST_F(Screenshot, TheSplashShowsItsPictureTitleAndProgress) {
  Add_in_50::Main(Add_in_50::Programm::Datenfusion, [] { return new forms::Form(u"Auswahl"_s); });
  Add_in_50::Hauptform->hide();
  Start* start = forms::loadedForm<Start>();
  ASSERT_NE(start, nullptr);
  start->Titel_setzen(u"Datenaustausch zwischen Datenbanken von Kinvalo 5.0"_s);
  start->Fortschritt.setValue(30);
  const QImage picture = testing_support::saveScreenshot(*start, u"splash"_s);
  ASSERT_FALSE(picture.isNull());
  // The black title lies above its light shadow, so its letters show dark.
  EXPECT_GT(darkPixels(picture, testing_support::areaOf(*start->Titel[0].widget(), *start, picture)), 50);
  // The built-in picture fills the form: its parchment ground shows in a corner.
  const QColor corner = picture.pixelColor(picture.width() / 2, picture.height() - 8);
  EXPECT_GT(corner.red(), corner.blue());
}

}  // namespace
