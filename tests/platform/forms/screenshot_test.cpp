// Runs under an X server of its own, as a ctest test of its own; offscreen it is skipped.
#include "platform/forms/check_box.h"
#include "platform/forms/form.h"
#include "platform/forms/frame.h"
#include "platform/forms/label.h"
#include "platform/forms/progress_bar.h"
#include "tests/support/screenshot.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::areaOf;
using testing_support::pixelsDifferingFrom;

namespace {

// A form with a label, a check box, and a frame holding a second label and a progress bar. Members
// are built in declaration order, so Rahmen must be declared before Schritt and Fortschritt, which
// are created inside it.
class ShowCase : public forms::Form {
 public:
  ShowCase()
      : forms::Form(u"Vorschau"_s),
        Titel(*this, u"Titel"_s),
        Auswahl(*this, u"Auswahl"_s),
        Rahmen(*this, u"Fortschrittframe"_s),
        Schritt(Rahmen, u"Fortschritttext"_s),
        Fortschritt(Rahmen, u"Fortschritt"_s) {
    setCaption(u"Formulare"_s);
    Move(0, 0, 6000, 4000);
    Titel.Move(240, 240, 5000, 400);
    Titel.setCaption(u"Datenaustausch zwischen Datenbanken"_s);
    Auswahl.Move(240, 800, 5000, 400);
    Auswahl.setCaption(u"Markierte Datensätze berücksichtigen"_s);
    Rahmen.Move(240, 1400, 5400, 2000);
    Rahmen.setCaption(u"verknüpfte Daten ermitteln"_s);
    Schritt.Move(240, 450, 4800, 400);
    Schritt.setCaption(u"Ereignisse werden gesucht"_s);
    Fortschritt.Move(240, 1100, 4800, 300);
    Fortschritt.setValue(60);
  }

  forms::Label Titel;
  forms::CheckBox Auswahl;
  forms::Frame Rahmen;
  forms::Label Schritt;
  forms::ProgressBar Fortschritt;
};

// Where a check box and a frame draw their captions.
QRect checkBoxText(const QCheckBox& box) {
  // The widget's own style is asked where it puts the text, using the box's state and text, so the
  // rectangle matches what is drawn. The rectangle is in the box's own coordinates.
  QStyleOptionButton option;
  option.initFrom(&box);
  option.text = box.text();
  return box.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &box);
}

QRect frameTitle(const QGroupBox& box) {
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  // Only the label subcontrol is asked for, with a one-pixel frame line, so the style gives the
  // caption's rectangle inside the group box.
  option.subControls = QStyle::SC_GroupBoxLabel;
  option.lineWidth = 1;
  return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

QRect within(const QRect& part, const QWidget& widget, const QWidget& window, const QImage& shot) {
  // The part is moved from widget coordinates into the screenshot by the widget's area there, then
  // clipped to that area.
  QRect whole = areaOf(widget, window, shot);
  return part.translated(whole.topLeft()).intersected(whole);
}

TEST(Screenshot, EveryControlShowsItsTextOnTheScreen) {
  // Only a real window system can show the form for a screenshot.
  if (QGuiApplication::platformName() != u"xcb"_s) GTEST_SKIP() << "needs a window system";
  ShowCase form;
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // The short wait lets painting finish after the window is exposed, before the shot is taken.
  QTest::qWait(200);
  QImage shot = testing_support::saveScreenshot(form, u"forms_controls"_s);
  ASSERT_FALSE(shot.isNull());
  QColor background = form.palette().color(QPalette::Window);
  auto* box = static_cast<QCheckBox*>(form.Auswahl.widget());
  auto* frame = static_cast<QGroupBox*>(form.Rahmen.widget());
  struct Area {
    const char* what;
    QRect rect;
  } areas[] = {
      {"label", areaOf(*form.Titel.widget(), form, shot)},
      {"check box text", within(checkBoxText(*box), *box, form, shot)},
      {"frame caption", within(frameTitle(*frame), *frame, form, shot)},
      {"label in the frame", areaOf(*form.Schritt.widget(), form, shot)},
      {"progress bar", areaOf(*form.Fortschritt.widget(), form, shot)},
  };
  for (const Area& area : areas) {
    // Each area must be non-empty and have more than 20 pixels unlike the background, which shows
    // something was drawn there.
    ASSERT_FALSE(area.rect.isEmpty()) << area.what;
    EXPECT_GT(pixelsDifferingFrom(shot, area.rect, background), 20) << area.what;
  }
  // Between the controls the form shows its background only.
  QRect gap = areaOf(*form.Titel.widget(), form, shot).translated(0, 28).adjusted(0, 0, 0, -20);
  // The gap is the title's area moved 28 pixels down and made 20 pixels shorter; not one pixel in
  // it may differ from the background.
  EXPECT_EQ(pixelsDifferingFrom(shot, gap, background), 0);
}

}  // namespace
