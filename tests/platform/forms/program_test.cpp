/*
 * Tests how the forms layer handles errors nothing catches, how the program ends, and the scripted
 * dialog seam. EndRecorder installs its own end handler, so ending the program only records the
 * status. ScriptedDialogs answers message, file and input boxes from queued answers, and fails the
 * test for an unexpected dialog or an answer never used. Two tests run probe programs as child
 * processes on the offscreen platform and check their exit code and output. The last test checks
 * how MessageBoxRequest::fromStyle turns a style code into buttons, icon and default button.
 */
#include "platform/forms/command_button.h"
#include "platform/forms/errors.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/system/error.h"
#include "tests/support/qt_printers.h"
#include "tests/support/scripted_dialogs.h"

#include <QProcess>
#include <QTest>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::ScriptedDialogs;

namespace {

// Records how the program would have ended.
class EndRecorder {
 public:
  // setEndHandler hands back the handler it replaced, and the destructor puts that one back, so
  // the recording lasts only as long as the recorder.
  EndRecorder() : before_(forms::setEndHandler([this](int status) { statuses << status; })) {}
  ~EndRecorder() { forms::setEndHandler(before_); }
  QList<int> statuses;

 private:
  forms::EndHandler before_;
};

TEST(RunTimeErrors, AnUncaughtErrorInAnEventShowsNumberAndTextAndEndsTheProgram) {
  ScriptedDialogs dialogs;
  // The one queued answer is for the error box that the uncaught error brings up.
  dialogs.answerMessageBox(forms::kOK);
  EndRecorder end;
  forms::Form form(u"Auswahl"_s);
  forms::CommandButton button(form, u"Starten"_s);
  button.Click = [] { forms::raiseError(forms::kFileNotFound, u"language.mdb"_s); };
  form.show();
  button.widget()->resize(80, 20);
  // The click runs the Click handler from a mouse event, where no test code can catch the raised
  // error. The forms layer therefore shows its error box and calls the end handler.
  QTest::mouseClick(button.widget(), Qt::LeftButton);
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  QString prompt = dialogs.messageBoxes[0].prompt;
  // The prompt has the number in quotes, then a blank line, then the error text for 53 followed by
  // the detail given to raiseError after a colon.
  EXPECT_TRUE(prompt.contains(u" '53':\n\n"_s)) << prompt.toStdString();
  EXPECT_TRUE(prompt.endsWith(forms::errorText(53) + u": language.mdb"_s)) << prompt.toStdString();
  EXPECT_EQ(dialogs.messageBoxes[0].icon, forms::MsgIcon::Critical);
  // The status is recorded exactly once, and the test process goes on.
  EXPECT_EQ(end.statuses, QList<int>{forms::kUncaughtErrorStatus});
}

TEST(RunTimeErrors, AnErrorInAHandlerRaisedByCodeReachesThatCode) {
  ScriptedDialogs dialogs;  // no message expected
  forms::Form form(u"F"_s);
  forms::CommandButton button(form, u"Starten"_s);
  button.Click = [] { throw os::Error(3024, u"Datei nicht gefunden"_s); };
  // setValue(true) runs Click from code, so the os::Error reaches the caller and no box is shown.
  // No answer is queued, so any box would fail the test. ignoreErrors returns false when the
  // action threw and true when it finished.
  EXPECT_THROW(button.setValue(true), os::Error);
  EXPECT_FALSE(forms::ignoreErrors([&] { button.setValue(true); }));
  EXPECT_TRUE(forms::ignoreErrors([] {}));
}

TEST(RunTimeErrors, AChildProgramEndsWithANonZeroStatusAndReportsTheError) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
  // The expected error text is German, so the child runs in a German locale.
  environment.insert(u"LC_ALL"_s, u"de_DE.UTF-8"_s);
  child.setProcessEnvironment(environment);
  // UNCAUGHT_ERROR_PROBE is the probe program's path, defined for the build, and the child gets 30
  // seconds to finish.
  child.start(QStringLiteral(UNCAUGHT_ERROR_PROBE), {});
  ASSERT_TRUE(child.waitForFinished(30000));
  QString out = QString::fromUtf8(child.readAllStandardOutput());
  QString err = QString::fromUtf8(child.readAllStandardError());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), forms::kUncaughtErrorStatus) << out.toStdString() << err.toStdString();
  // Standard error holds the error report and standard output holds the scripted box. The missing
  // "went on" line shows the program ended inside the click, and the leaving work still ran before
  // it ended.
  EXPECT_TRUE(err.contains(u"Laufzeitfehler '53': Datei nicht gefunden: language.mdb"_s))
      << err.toStdString();
  EXPECT_TRUE(out.contains(u"shown: Probe: Laufzeitfehler '53':"_s)) << out.toStdString();
  EXPECT_FALSE(out.contains(u"went on"_s));
  EXPECT_TRUE(out.contains(u"the leaving work ran"_s)) << out.toStdString();
}

TEST(Termination, ARequestFromOutsideUnloadsTheFormsOnceTheLongOperationIsOverAndLeavesAsUsual) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
  child.setProcessEnvironment(environment);
  child.start(QStringLiteral(TERMINATION_PROBE), {});
  ASSERT_TRUE(child.waitForFinished(30000));
  // A normal exit with status 0 shows that the termination signal went through the program's usual
  // way of leaving, not the signal's default action.
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0);
  // The last loaded form first, each as the desktop's task manager asks.
  EXPECT_EQ(QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            (QStringList{u"unload Dialog 3"_s, u"operation over"_s, u"unload Haupt 3"_s,
                         u"the leaving work ran"_s}));
}

TEST(ScriptedDialogSeam, AnswersAMessageBoxAndAFileDialogInOrder) {
  ScriptedDialogs dialogs;
  // Answers of each kind are used in the order they were queued; here there is one message box
  // answer and one file dialog answer.
  dialogs.answerMessageBox(forms::kCancel);
  dialogs.answerFileDialog(u"/daten/Ziel.KV5"_s);
  // Style 273 gives OK/Cancel with a critical icon and the second button as default, as the
  // MessageBoxStyle table also lists.
  EXPECT_EQ(forms::MsgBox(u"226 Datei ersetzen?"_s, 273, u"Kinvalo 5.0"_s), forms::kCancel);
  forms::FileDialogRequest open;
  open.title = u"228 Datenbank wählen"_s;
  open.filter = u"Datenbank Version 5.0 (*.KV5)|*.KV5"_s;
  open.flags = 14348;
  forms::FileDialogAnswer answer = forms::dialogs().fileDialog(open);
  EXPECT_FALSE(answer.cancelled);
  EXPECT_EQ(answer.fileName, u"/daten/Ziel.KV5"_s);
  ASSERT_EQ(dialogs.messageBoxes.size(), 1u);
  const forms::MessageBoxRequest& box = dialogs.messageBoxes[0];
  EXPECT_EQ(box.buttons, forms::MsgButtons::OKCancel);
  EXPECT_EQ(box.icon, forms::MsgIcon::Critical);
  EXPECT_EQ(box.defaultButton, 2);
  EXPECT_EQ(box.title, u"Kinvalo 5.0"_s);
  EXPECT_EQ(dialogs.fileDialogs.at(0).flags, 14348);
  // Zero pending answers shows that both queued answers were asked for.
  EXPECT_EQ(dialogs.pendingAnswers(), 0);
}

TEST(ScriptedDialogSeam, AnUnexpectedDialogFailsTheTestWithItsText) {
  // EXPECT_NONFATAL_FAILURE passes only if the block reports exactly one nonfatal failure
  // containing the given text. The seam reports the unscripted box and still returns an answer, so
  // the inner check holds.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        // Without Cancel in the set the default button answers, as Enter would.
        EXPECT_EQ(forms::MsgBox(u"9733 Fertig"_s, 4, u"Kinvalo 5.0"_s), forms::kYes);
      },
      "unexpected message box: Kinvalo 5.0: 9733 Fertig");
}

TEST(ScriptedDialogSeam, UnusedAnswersFailTheTest) {
  // The failure comes when the block ends and the ScriptedDialogs object is destroyed, because the
  // queued cancel was never used.
  EXPECT_NONFATAL_FAILURE(
      {
        ScriptedDialogs dialogs;
        dialogs.cancelFileDialog();
      },
      "an answer was never asked for: file dialog");
}

TEST(ScriptedDialogSeam, WithoutAScriptEveryDialogAndEndingTheProgramFailTheTest) {
  // With no ScriptedDialogs in scope, a message box or End is reported as a failure instead of
  // opening a window or ending the test process.
  EXPECT_NONFATAL_FAILURE(forms::MsgBox(u"1219 identisch"_s, 64, u"Kinvalo 5.0"_s),
                          "unexpected message box: Kinvalo 5.0: 1219 identisch");
  EXPECT_NONFATAL_FAILURE(forms::End(0), "the program was ended with status 0");
}

TEST(ScriptedDialogSeam, InputBoxIsEmptyOnCancel) {
  ScriptedDialogs dialogs;
  // The answers are used in order. The cancel gives an empty string even though a default text was
  // passed, and the request still records that default.
  dialogs.cancelInputBox();
  dialogs.answerInputBox(u"Plattdeutsch"_s);
  EXPECT_EQ(forms::InputBox(u"1185 Name?"_s, QString(), u"vorgabe"_s), u""_s);
  EXPECT_EQ(forms::InputBox(u"1185 Name?"_s), u"Plattdeutsch"_s);
  EXPECT_EQ(dialogs.inputBoxes.at(0).defaultText, u"vorgabe"_s);
}

// One row per style code, with the buttons, icon and default button that fromStyle must give.
struct StyleCase {
  int style;
  forms::MsgButtons buttons;
  forms::MsgIcon icon;
  int defaultButton;
};

TEST(MessageBoxStyle, StyleCodesGiveButtonsIconAndDefault) {
  using B = forms::MsgButtons;
  using I = forms::MsgIcon;
  // The codes 71 and 512 check values that still give plain OK with the first button as default.
  const StyleCase cases[] = {
      {0, B::OK, I::None, 1},           {16, B::OK, I::Critical, 1},
      {20, B::YesNo, I::Critical, 1},   {22, B::CancelTryContinue, I::Critical, 1},
      {48, B::OK, I::Exclamation, 1},   {64, B::OK, I::Information, 1},
      {71, B::OK, I::Information, 1},   {273, B::OKCancel, I::Critical, 2},
      {292, B::YesNo, I::Question, 2},  {305, B::OKCancel, I::Exclamation, 2},
      {308, B::YesNo, I::Exclamation, 2}, {512, B::OK, I::None, 1},
  };
  for (const StyleCase& c : cases) {
    forms::MessageBoxRequest r = forms::MessageBoxRequest::fromStyle(u"x"_s, c.style, u"t"_s);
    EXPECT_EQ(r.buttons, c.buttons) << c.style;
    EXPECT_EQ(r.icon, c.icon) << c.style;
    EXPECT_EQ(r.defaultButton, c.defaultButton) << c.style;
  }
}

}  // namespace
