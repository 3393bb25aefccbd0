/*
 * Tests how form settings reach the Qt window behind the form. Border style, taskbar and top-most
 * settings become window flags, the caption becomes the window title, the mouse pointer becomes
 * the cursor, and placement is given in twips against the screen size. Further tests cover resize
 * events once the form is shown, a modal Show that blocks until the form is hidden, the program's
 * version and folder, and DoEvents running the event loop while a busy form refuses to start its
 * operation again or to close.
 */
#include "platform/forms/app.h"
#include "platform/forms/command_button.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(FormWindow, BorderTaskBarAndTopMostBecomeWindowFlags) {
  forms::Form splash(u"Start"_s);
  splash.setBorderStyle(forms::Form::Border::None);
  splash.setShowInTaskbar(false);
  Qt::WindowFlags flags = splash.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
  // A borderless form kept out of the taskbar becomes a frameless tool window.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);

  forms::Form progress(u"Importform"_s);
  progress.Move(0, 0, 6330, 645);
  progress.setBorderStyle(forms::Form::Border::FixedToolWindow);
  progress.setControlBox(false);
  progress.setTopMost(true);
  flags = progress.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
  // A fixed border pins the minimum size to the maximum size. Even so, setWidth from code must
  // still resize the window, as the next two lines check.
  EXPECT_EQ(progress.minimumSize(), progress.maximumSize());
  progress.setWidth(7500);  // code still resizes a fixed window
  EXPECT_DOUBLE_EQ(progress.Width(), 7500);
  progress.setTopMost(false);
  EXPECT_FALSE(progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

  forms::Form main(u"Auswahl"_s);
  main.setMinButton(false);
  flags = main.windowFlags();
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window);
}

TEST(FormWindow, CaptionPointerAndPlaceInTwips) {
  forms::Form form(u"Auswahl"_s);
  form.setCaption(u"Datenaustausch"_s);
  EXPECT_EQ(form.windowTitle(), u"Datenaustausch"_s);
  form.setMousePointer(forms::Form::kHourglass);
  EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
  form.setMousePointer(forms::Form::kDefault);
  EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
  // Centred as the host centres a form: half the difference to the screen, in twips.
  form.Move(0, 0, 13125, 11490);
  // 13125 twips is 875 pixels, so the left edge lands at half of the screen width minus 875
  // pixels. Rounding twips to pixels allows a difference of one pixel.
  form.setLeft((forms::Screen::Width() - form.Width()) / 2);
  form.setTop((forms::Screen::Height() - form.Height()) / 2);
  QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_LE(std::abs(form.x() - (screen.width() - 875) / 2), 1);  // within a pixel
  EXPECT_DOUBLE_EQ(forms::Screen::Width(), screen.width() * 15.0);
}

TEST(FormWindow, ResizeEventsReachTheFormOnceLoaded) {
  struct Sized : forms::Form {
    Sized() : forms::Form(u"Auswahl"_s) {}
    int resizes = 0;
    void Form_Resize() override { ++resizes; }
  } form;
  form.resize(200, 200);
  form.Show();
  int afterShow = form.resizes;
  form.setWidth(6500);
  // Only changes after Show are counted. Setting the width of a shown form raises Form_Resize
  // exactly once.
  EXPECT_EQ(form.resizes, afterShow + 1);
  forms::Unload(form);
}

TEST(FormWindow, ModalShowReturnsWhenTheFormIsHidden) {
  forms::Form dialog(u"Bildwahlform"_s);
  QTimer::singleShot(20, &dialog, [&] { dialog.Hide(); });
  // The call runs its own event loop and only returns once the timer 20 ms later hides the dialog;
  // the form is then no longer modal.
  dialog.Show(forms::Form::kModal);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(dialog.isModal());
  forms::Unload(dialog);
}

TEST(Program, VersionAndOwnFolder) {
  QCoreApplication::setApplicationVersion(u"5.0.12"_s);
  // The dotted application version "5.0.12" supplies Major 5 and Revision 12, while setVersion(1,
  // 2, 3) sets Minor to 2.
  EXPECT_EQ(forms::App::Major(), 5);
  EXPECT_EQ(forms::App::Revision(), 12);
  forms::App::setVersion(1, 2, 3);
  EXPECT_EQ(forms::App::Minor(), 2);
  EXPECT_EQ(forms::App::Path(), QCoreApplication::applicationDirPath());
}

// A long operation that lets events through refuses a second start and the closing of its
// form; a timer still fires meanwhile.
TEST(Program, DoEventsDeliversWhileABusyFormRefusesASecondRun) {
  struct Wizard : forms::Form {
    Wizard() : forms::Form(u"Auswahl"_s), Starten(*this, u"Starten"_s), Takt(*this, u"Takt"_s) {
      Starten.Move(0, 0, 1500, 400);
      Starten.Click = [this] { run(); };
      Takt.setInterval(10);
      Takt.Tick = [this] { ++ticks; };
    }
    void run() {
      forms::BusyGuard busy(*this);
      if (!busy) {
        ++refused;
        return;
      }
      ++runs;
      // Both calls are queued and only delivered by DoEvents inside this run. The click re-enters
      // run, and the close asks the busy form to close.
      QTimer::singleShot(0, this, [this] { QTest::mouseClick(Starten.widget(), Qt::LeftButton); });
      QTimer::singleShot(0, this, [this] { close(); });
      // About twenty rounds of DoEvents with a 3 ms sleep, roughly 60 ms in all, give the 10 ms
      // timer room to tick several times.
      for (int i = 0; i < 20; ++i) {
        forms::DoEvents();
        forms::Sleep(3);
      }
    }
    forms::CommandButton Starten;
    forms::Timer Takt;
    int runs = 0, refused = 0, ticks = 0;
  };
  Wizard& wizard = forms::form<Wizard>();
  wizard.Show();
  QTest::mouseClick(wizard.Starten.widget(), Qt::LeftButton);
  EXPECT_EQ(wizard.runs, 1);
  // The re-entrant click was refused by the guard rather than run twice. The queued close was
  // refused too, so the form is still visible.
  EXPECT_EQ(wizard.refused, 1);
  EXPECT_GT(wizard.ticks, 0);
  EXPECT_TRUE(wizard.isVisible());
  EXPECT_TRUE(forms::Unload(wizard));
}

}  // namespace
