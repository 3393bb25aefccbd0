// The window keeps its minimum size and lays out the current page once, half a second after
// a resize; the page layouts follow the window's width and height.
#include "platform/forms/screen.h"
#include "tests/datenfusion/wizard_fixture.h"

#include <QTest>
#include <gtest/gtest.h>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Anordnung = wizard_test::Wizard;

// Values are in the form's units, the same ones that TwipsPerPixel converts pixel sizes into
// below.
struct Rechteck {
  double left, top, width, height;
};

// Places are whole pixels: a value read back may be one pixel off, a value computed from
// others read back two.
constexpr double kToleranz = 30;

// Only fields of 0 or more are checked. The trace names the control and its index, so a failure
// shows which member of a control array moved.
void erwarte(const forms::Control& control, const Rechteck& r) {
  SCOPED_TRACE(control.Name().toStdString() + "(" + std::to_string(control.Index()) + ")");
  if (r.left >= 0) {
    EXPECT_NEAR(control.Left(), r.left, kToleranz);
  }
  if (r.top >= 0) {
    EXPECT_NEAR(control.Top(), r.top, kToleranz);
  }
  if (r.width >= 0) {
    EXPECT_NEAR(control.Width(), r.width, kToleranz);
  }
  if (r.height >= 0) {
    EXPECT_NEAR(control.Height(), r.height, kToleranz);
  }
}

// A real coordinate of 0 is still checked, because erwarte skips only negative values.
constexpr double _ = -1;  // not checked

TEST_F(Anordnung, PagesFollowTheWindowsWidthAndHeight) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  // seite is passed to tabrefresh with the window size W by H; pruefen then reads the laid-out
  // controls.
  struct Fall {
    const char* name;
    qint16 seite;
    double W, H;
    std::function<void(Auswahl&)> pruefen;
  };
  const Fall faelle[] = {
      {"page1", 1, 10000, 8800,
       [](Auswahl& f) {
         erwarte(*f.Datei, {_, _, _, 5150});
         // The width depends on the grid's own left edge: it ends 350 before the window's right
         // edge, so a left of 120 gives 9530.
         erwarte(f.DBInfogrid[0], {_, _, 10000 - f.DBInfogrid[0].Left() - 350, 5530});
         erwarte(f.Coolbar_Datengrid[0], {_, 5720, 9880, _});
       }},
      // Below a height of 8800 the upper grid takes two thirds of what the page leaves.
      {"page2_below_8800", 2, 10000, 8799,
       [](Auswahl& f) {
         // The page leaves 8799 - 2700 = 6099, and two thirds of that is 4066.
         erwarte(f.Datengrid[0], {40, _, 9760, 4066});
         // The lower grid starts under the upper one and gets the rest less 400: 8799 - 2700 -
         // 4066 - 400 = 1633.
         erwarte(f.Datengrid[1], {40, f.Datengrid[0].Top() + 4066, 9760, 8799 - 2700 - 4066 - 400});
         erwarte(f.verschmelzencmd[0], {_, f.Datengrid[1].Top(), _, _});
         erwarte(f.Coolbar_Datengrid[1], {_, 5719, 9880, _});
       }},
      {"page2_at_8800", 2, 10000, 8800,
       [](Auswahl& f) {
         // From 8800 on, both heights are fixed at 4100 and 1600; the thirds rule would have given
         // 4067.
         erwarte(f.Datengrid[0], {40, _, 9760, 4100});
         erwarte(f.Datengrid[1], {40, f.Datengrid[0].Top() + 4100, 9760, 1600});
       }},
      {"page3_below_8800", 3, 10000, 8799,
       [](Auswahl& f) {
         erwarte(*f.sevTab, {40, 40, 9760, 4066});
         // TabRowHeight is in pixels. Converted, it is the top of the grid that sits inside the
         // tab control.
         const double reiter = f.sevTab->TabRowHeight() * forms::Screen::TwipsPerPixelY();
         erwarte(f.Datengrid[3], {20, reiter, 9680, 4066 - reiter - 60});
         // The lower grid starts at 40 + 4066 = 4106, and its height is 8799 - 3080 - 4066 = 1653.
         erwarte(f.Datengrid[2], {60, 40 + 4066, 9710, 8799 - 3080 - 4066});
         erwarte(f.verschmelzencmd[1], {_, 40 + 4066, _, _});
         erwarte(f.Coolbar_Datengrid[2], {_, 5719, 9880, _});
         EXPECT_TRUE(f.sevTab->Visible() && f.Datengrid[2].Visible() && f.verschmelzencmd[1].Visible());
       }},
      {"page3_at_8800", 3, 10000, 8800,
       [](Auswahl& f) {
         erwarte(*f.sevTab, {40, 40, 9760, 4100});
         // 4140 is 40 + 4100, and 1620 is 8800 - 3080 - 4100.
         erwarte(f.Datengrid[2], {60, 4140, 9710, 1620});
       }},
      // The status boxes keep 3187 below a width of 10000, else take the summary's width.
      {"page4_narrow", 4, 9000, 8000,
       [](Auswahl& f) {
         erwarte(f.DBInfogrid[1], {60, _, 2853, 3920});
         erwarte(f.Status[0], {_, f.DBInfogrid[1].Top() + 3920 + 100, 3187, _});
         erwarte(f.Status[1], {_, f.Status[0].Top() + f.Status[0].Height() + 40, 3187, _});
         // The protocol starts at 60 + 2853 + 140 = 3053 and is 5706 wide. The progress bar below
         // it has the same left edge and width and starts 20 above the protocol's bottom.
         erwarte(*f.Protokoll, {60 + 2853 + 140, _, 2 * 2853, 8000 - 3240 - f.Fortschritt[1].Height()});
         erwarte(*f.Protokolllbl, {60 + 2853 + 160, _, 2 * 2853 - 40, _});
         erwarte(f.Fortschritt[1], {3053, f.Protokoll->Top() + f.Protokoll->Height() - 20, 5706, _});
         erwarte(f.Coolbar_Datengrid[3], {_, 4920, 8880, _});
       }},
      {"page4_below_10000", 4, 9999, 8000, [](Auswahl& f) { erwarte(f.Status[0], {_, _, 3187, _}); }},
      {"page4_at_10000", 4, 10000, 8000,
       [](Auswahl& f) { EXPECT_NEAR(f.Status[0].Width(), f.DBInfogrid[1].Width(), 15); }},
      {"page4_wide", 4, 12000, 8000,
       [](Auswahl& f) {
         // At 12000, the grid is 1000 wider than at 9000, and both status boxes take its width.
         erwarte(f.DBInfogrid[1], {60, _, 3853, _});
         erwarte(f.Status[0], {_, _, 3853, _});
         erwarte(f.Status[1], {_, _, 3853, _});
       }},
  };
  // Every case lays out the same form again, so each one checks only what its own tabrefresh
  // produced.
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    form.tabrefresh(fall.seite, fall.W, fall.H);
    fall.pruefen(form);
  }
}

TEST_F(Anordnung, PageFourSpacerPushesTheBackupButtonToTheRightEnd) {
  Auswahl& form = starten();
  form.tabrefresh(4, 12000, 8000);
  controls::ButtonBar& leiste = form.Coolbar_Datengrid[3];
  // The window width in pixels. The spacer takes what the backup button and 35 pixels leave of it.
  const int pixel = qRound(12000 / forms::Screen::TwipsPerPixelX());
  EXPECT_EQ(leiste.button(u"space"_s).Width(), pixel - leiste.button(u"Kopie"_s).Width() - 35);
}

TEST_F(Anordnung, AnotherPageNumberLaysOutNothing) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  const QRect vorher = form.Datengrid[0].widget()->geometry();
  // No page number outside 1 to 4 moves the grid, not even at 20000 by 20000.
  for (qint16 seite : {0, 5, -1}) form.tabrefresh(seite, 20000, 20000);
  EXPECT_EQ(form.Datengrid[0].widget()->geometry(), vorher);
}

TEST_F(Anordnung, ASmallerWindowSnapsBackAndIsLaidOutOnceByTheTimer) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  // The timer is off after the first layout, so if it is enabled later, only the resize can have
  // started it.
  ASSERT_FALSE(form.Refreshtimer->Enabled());
  const double breite = form.sevWizard->Width(), hoehe = form.sevWizard->Height();

  form.Move(form.Left(), form.Top(), 5000, 4000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Refreshtimer->Enabled(); }, 5000));
  // 5000 by 4000 is raised to the minimum of 6500 by 6000.
  EXPECT_NEAR(form.Width(), 6500, 15);
  EXPECT_NEAR(form.Height(), 6000, 15);
  // Nothing is laid out inside the resize.
  EXPECT_NEAR(form.sevWizard->Width(), breite, 15);
  EXPECT_NEAR(form.sevWizard->Height(), hoehe, 15);

  // After firing, the timer is off again, so it lays out once per resize.
  ASSERT_TRUE(wizard_test::wartenAufZeitgeber(*form.Refreshtimer));
  EXPECT_FALSE(form.Refreshtimer->Enabled());
  // The wizard is 140 narrower and 1000 lower than the window: 6360 by 5000.
  EXPECT_NEAR(form.sevWizard->Width(), 6500 - 140, 15);
  EXPECT_NEAR(form.sevWizard->Height(), 6000 - 1000, 15);
  EXPECT_NEAR(form.Coolbar_Datengrid[0].Top(), 6000 - 3080, 15);  // page 1 is the current page
  // The Datei list gets the window height less 3650, which is 2350 here.
  EXPECT_NEAR(form.Datei->Height(), 6000 - 3650, 15);
}

TEST_F(Anordnung, ALargerWindowIsLaidOutWhenTheTimerFires) {
  Auswahl& form = starten();
  ersteAnordnungAbwarten(form);
  // Page 4 is made current before the resize, so the timer lays out page 4.
  form.sevWizard->setCurrentPage(4);
  form.Move(0, 0, 12000, 9000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form.Refreshtimer->Enabled(); }, 5000));
  ASSERT_TRUE(wizard_test::wartenAufZeitgeber(*form.Refreshtimer));
  EXPECT_NEAR(form.sevWizard->Width(), 12000 - 140, 15);
  // 9000 - 4080 gives 4920. At a width of 12000, the status boxes follow the grid's width.
  EXPECT_NEAR(form.DBInfogrid[1].Height(), 9000 - 4080, 15);
  EXPECT_NEAR(form.Status[0].Width(), form.DBInfogrid[1].Width(), 15);
}

}  // namespace
