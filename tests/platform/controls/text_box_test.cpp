/*
 * Tests a captioned text box on a shown form, whose handlers record each `Change` with the text it
 * saw, count button clicks and count lost focus. The tests cover when `Change` fires, that an
 * exception thrown in it reaches the calling code, when the caption, side text and button appear
 * and in what order, the plain and balloon tooltips, the length limit, locking and leaving the
 * box.
 */
#include "platform/controls/captioned_text_box.h"
#include "platform/forms/control_array.h"
#include "platform/forms/form.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TextBoxTest : public ::testing::Test {
 protected:
  TextBoxTest() : form(u"Auswahl"_s), box(form, u"Verzeichnis"_s) {
    box.Move(120, 120, 6000, 330);
    box.Change = [this] { changes << box.Text(); };
    box.ButtonClick = [this] { ++buttonClicks; };
    box.LostFocus = [this] { ++lostFocus; };
    form.show();
  }

  forms::Form form;
  controls::CaptionedTextBox box;
  QStringList changes;
  int buttonClicks = 0, lostFocus = 0;
};

TEST_F(TextBoxTest, ChangeFollowsEveryChangeOfTheTextByCodeAndByTheUser) {
  // Setting the same text twice raises `Change` once.
  box.setText(u"/home/anna/Dokumente"_s);
  box.setText(u"/home/anna/Dokumente"_s);  // the same text is no change
  box.editor()->setFocus();
  // `end(false)` moves the cursor to the end without selecting, so typed keys append. Each of the
  // two keys raises its own `Change`.
  box.editor()->end(false);
  QTest::keyClicks(box.editor(), u"/x"_s);
  box.setText({});
  EXPECT_EQ(changes, (QStringList{u"/home/anna/Dokumente"_s, u"/home/anna/Dokumente/"_s,
                                  u"/home/anna/Dokumente/x"_s, u""_s}));
}

TEST_F(TextBoxTest, AnErrorInChangeRaisedByCodeReachesThatCode) {
  // The handler throws, and `setText` passes the exception on, but the new text is already in the
  // box.
  box.Change = [] { throw std::runtime_error("Pfad nicht gefunden"); };
  EXPECT_THROW(box.setText(u"x"_s), std::runtime_error);
  EXPECT_EQ(box.Text(), u"x"_s);
}

TEST_F(TextBoxTest, CaptionSideTextAndButtonShowOnlyWhenGiven) {
  // The test takes the first label found as the caption and the second as the side text.
  const auto* caption = box.widget()->findChildren<QLabel*>().at(0);
  const auto* unit = box.widget()->findChildren<QLabel*>().at(1);
  EXPECT_FALSE(caption->isVisible());
  EXPECT_FALSE(unit->isVisible());
  EXPECT_FALSE(box.ButtonVisible());
  box.writeProperty(u"Caption"_s, u"Status"_s);
  box.writeProperty(u"UnitDescr"_s, u"neu erstellen"_s);
  box.setButtonVisible(true);
  EXPECT_TRUE(caption->isVisible());
  EXPECT_TRUE(unit->isVisible());
  EXPECT_EQ(box.UnitDescr(), u"neu erstellen"_s);
  // Left to right, the order is caption, editor, button, then side text.
  EXPECT_LT(caption->geometry().right(), box.editor()->x());
  EXPECT_LT(box.editor()->geometry().right(), box.button()->x());
  EXPECT_LT(box.button()->geometry().right(), unit->x());
  QTest::mouseClick(box.button(), Qt::LeftButton);
  EXPECT_EQ(buttonClicks, 1);
  EXPECT_EQ(box.typeName(), u"sevText"_s);
}

TEST_F(TextBoxTest, TheBalloonShowsTitleAndTextAndThePlainTooltipOtherwise) {
  box.settooltip(u"Kennzeichnet alle erstellten Datensätze"_s);
  box.setToolTipTitle(u"Status"_s);
  box.setToolTipText(u"Name des Status"_s);
  // Until `BalloonTip` is set, the editor shows the plain tooltip. Afterwards it shows the title
  // in bold above the text.
  EXPECT_EQ(box.editor()->toolTip(), u"Kennzeichnet alle erstellten Datensätze"_s);
  box.setBalloonTip(true);
  EXPECT_EQ(box.editor()->toolTip(), u"<qt><b>Status</b><br>Name des Status</qt>"_s);
  for (const char* name :
       {"BalloonTip", "ToolTipIcon", "ToolTipText", "ToolTipTitle", "tooltip", "FontCharset"})
    EXPECT_TRUE(box.hasProperty(QString::fromLatin1(name))) << name;
}

TEST_F(TextBoxTest, LengthLimitLockAndLeavingTheBox) {
  box.setMaxLength(5);
  box.editor()->setFocus();
  // A limit of 5 keeps only the first five typed characters.
  QTest::keyClicks(box.editor(), u"Übersetzung"_s);
  EXPECT_EQ(box.Text(), u"Übers"_s);
  box.setLocked(true);
  QTest::keyClicks(box.editor(), u"x"_s);
  EXPECT_EQ(box.Text(), u"Übers"_s);
  // Focus changes reach the box only in an active window, so the test waits for activation. Focus
  // then moves to another editor, which raises `LostFocus` exactly once.
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  box.editor()->setFocus();
  QLineEdit elsewhere(&form);
  elsewhere.show();
  elsewhere.setFocus();
  EXPECT_EQ(lostFocus, 1);
}

}  // namespace
