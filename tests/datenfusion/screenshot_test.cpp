// Each page of the wizard as a person sees it, saved into the build folder.
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/screenshot.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Screenshot = wizard_test::Wizard;

TEST_F(Screenshot, EveryPageOfTheWizard) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  for (int seite = 1; seite <= 4; ++seite) {
    SCOPED_TRACE(seite);
    if (seite > 1) form.sevWizard->setCurrentPage(seite);
    const QImage bild = testing_support::saveScreenshot(form, u"datenfusion_page%1"_s.arg(seite));
    ASSERT_FALSE(bild.isNull());
  }
}

}  // namespace
