// The progress form of long database operations and keeping a window above the others.
#include "database/importform.h"
#include "platform/forms/screen.h"
#include "runtime/add_in_50.h"
#include "runtime/dateienmodul.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Fortschrittsform : public database_test::HostDatabaseTree {
 protected:
  ~Fortschrittsform() override {
    if (Importform* form = forms::loadedForm<Importform>()) forms::Unload(*form);
  }
};

// The window system adds its frame once the window shows, after the load handler placed it:
// sizes and places are compared within a frame's width.
constexpr double kRahmen = 120;

// Centred within half a frame's width on each axis.
void erwarteMittig(const forms::Form& form) {
  EXPECT_NEAR(form.Left(), (forms::Screen::Width() - form.Width()) / 2, kRahmen / 2);
  EXPECT_NEAR(form.Top(), (forms::Screen::Height() - form.Height()) / 2, kRahmen / 2);
}

TEST_F(Fortschrittsform, TheFirstValueShowsItCentredOnTopAndTranslated) {
  for (const QString& sprache : {u"Deutsch"_s, u"English"_s}) {
    SCOPED_TRACE(sprache.toStdString());
    Add_in_50::aktuelleSprache = sprache;
    ASSERT_EQ(forms::loadedForm<Importform>(), nullptr);
    // Setting the bar's value through forms::form is what loads and shows the form.
    forms::form<Importform>().Update.setValue(50);
    Importform* form = forms::loadedForm<Importform>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->TopMost());
    EXPECT_EQ(form->Caption(), Sprachemodul::Text_holen(3502));
    // The caption must be the translated text, not one beginning with its number 3502.
    EXPECT_FALSE(form->Caption().startsWith(u"3502"_s));
    erwarteMittig(*form);
    // The client size is 6330 by 645, and the frame adds up to kRahmen.
    EXPECT_NEAR(form->Width(), 6330 + kRahmen / 2, kRahmen / 2);
    EXPECT_NEAR(form->Height(), 645 + kRahmen / 2, kRahmen / 2);
    EXPECT_EQ(form->BorderStyle(), forms::Form::Border::FixedToolWindow);
    EXPECT_FALSE(form->ControlBox());
    EXPECT_FALSE(form->ShowInTaskbar());
    EXPECT_EQ(form->Update.Min(), 0);
    EXPECT_EQ(form->Update.Max(), 100);
    EXPECT_EQ(form->Update.Value(), 50);
    EXPECT_EQ(form->Info.Alignment(), forms::Label::kCenter);

    // A caption the caller sets stays: the form is not loaded again.
    form->setCaption(u"Lese die Sprachdaten ein"_s);
    forms::form<Importform>().Info.setCaption(u"Zeile"_s);
    forms::form<Importform>().Update.setValue(60);
    EXPECT_EQ(forms::loadedForm<Importform>(), form);
    EXPECT_EQ(form->Caption(), u"Lese die Sprachdaten ein"_s);
    forms::Unload(*form);
    // Runs pending deferred deletions, so that the next language starts with no form loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Restored so that later tests read German texts.
  Add_in_50::aktuelleSprache = u"Deutsch"_s;
}

TEST_F(Fortschrittsform, KeepingAWindowOnTop) {
  forms::Form haupt(u"Auswahl"_s);
  haupt.Move(600, 600, 7000, 5000);
  haupt.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
  forms::Form oben(u"Fenster"_s);
  oben.Move(1200, 900, 4000, 2000);
  oben.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&oben));

  // modus -1 makes the window top-most, 0 makes it normal, and 5 changes nothing and returns
  // false. aktivieren -1 activates the window, while 0 and 1 leave the activation as it was.
  const struct {
    const char* name;
    qint16 modus;
    int aktivieren;
    bool ergebnis;
    bool obenauf;   // TopMost afterwards, having been so before
    bool aktiviert;  // `oben` is the active window afterwards, `haupt` having been
  } faelle[] = {
      {"top_most_and_activated", -1, -1, true, true, true},
      {"top_most_without_activating", -1, 0, true, true, false},
      {"normal_and_activated", 0, -1, true, false, true},
      {"normal_without_activating", 0, 0, true, false, false},
      {"another_flag_leaves_the_activation", -1, 1, true, true, false},
      {"mode_5_changes_nothing", 5, -1, false, true, false},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // Each case starts with oben top-most and haupt active, so obenauf and aktiviert show only
    // what the call changed.
    oben.setTopMost(true);
    haupt.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt));
    const QRect lage = oben.frameGeometry();
    EXPECT_EQ(Dateienmodul::Fenster_oben_halten(oben, fall.modus, fall.aktivieren), fall.ergebnis);
    EXPECT_EQ(oben.TopMost(), fall.obenauf);
    EXPECT_TRUE(oben.isVisible());
    if (fall.aktiviert) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&oben));
    } else {
      // The short wait gives a wrongly activated window time to take focus before the check.
      QTest::qWait(20);
      EXPECT_EQ(QApplication::activeWindow(), &haupt);
    }
    // The call must neither resize the window nor move it by more than 15 units.
    EXPECT_EQ(oben.frameGeometry().size(), lage.size());
    EXPECT_NEAR(oben.Left(), 1200, 15);
    EXPECT_NEAR(oben.Top(), 900, 15);
  }
}

// For a person to look at: the progress form over a main window, half-way, with a line.
TEST_F(Fortschrittsform, Screenshot) {
  forms::Form haupt(u"Auswahl"_s);
  haupt.setCaption(u"Sprache bearbeiten"_s);
  haupt.Move(0, 0, 9000, 6000);
  haupt.setLeft((forms::Screen::Width() - haupt.Width()) / 2);
  haupt.setTop((forms::Screen::Height() - haupt.Height()) / 2);
  haupt.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
  Importform& form = forms::form<Importform>();
  form.Info.setCaption(u"Eintrag 1190 von 6330"_s);
  form.Update.setValue(50);
  form.Refresh();
  const QImage bild = testing_support::saveScreenshot(form, u"importform"_s);
  ASSERT_FALSE(bild.isNull());
  // The bar is half filled: its left half differs from its right half.
  const QRect balken = testing_support::areaOf(*form.Update.widget(), form, bild);
  // The sample points lie a quarter of the width in from each end, at the bar's vertical centre.
  const QColor links = bild.pixelColor(balken.left() + balken.width() / 4, balken.center().y());
  const QColor rechts = bild.pixelColor(balken.right() - balken.width() / 4, balken.center().y());
  EXPECT_NE(links, rechts);
  const QRect zeile = testing_support::areaOf(*form.Info.widget(), form, bild);
  // More than 20 pixels differing from the label's corner colour show that its text was drawn.
  EXPECT_GT(testing_support::pixelsDifferingFrom(bild, zeile, bild.pixelColor(zeile.topLeft())), 20);
}

}  // namespace
