/*
 * Tests QtDialogs, which opens real Qt windows, by driving those windows from a polling timer.
 * whenShown is set up before each blocking dialog call and acts on the window once it becomes
 * visible, usually by pressing keys or buttons. The tests cover message box buttons with Enter and
 * Escape, closing a box without a button, the check box, and the file and folder dialogs with
 * their confirmation boxes. They also cover button texts in the user's language and turning filter
 * strings into case-insensitive Qt name filters.
 */
#include "platform/forms/dialogs.h"
#include "platform/forms/qt_dialogs.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"
#include "tests/support/user_language.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Does something with the first visible top-level window of that kind, as soon as one shows.
template <class Window>
void whenShown(std::function<void(Window&)> act) {
  // The dialog call blocks in its own event loop, and that loop is what runs this timer. Parenting
  // the timer to qApp keeps it alive there, and it checks every 10 ms.
  auto* poll = new QTimer(qApp);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<Window*>(w); window && window->isVisible()) {
        // The timer stops before act runs, because act may open a nested dialog. That dialog's
        // event loop would otherwise fire this timer again on the same window.
        poll->deleteLater();
        poll->stop();
        act(*window);
        return;
      }
  });
  poll->start(10);
}

// The texts come in the order that box.buttons() lists them.
QStringList buttonTexts(const QMessageBox& box) {
  QStringList texts;
  for (QAbstractButton* b : box.buttons()) texts << b->text();
  return texts;
}

TEST(QtMessageBox, ButtonsInOrderEnterPressesTheDefault) {
  forms::QtDialogs dialogs;
  QStringList shown;
  whenShown<QMessageBox>([&](QMessageBox& box) {
    shown = buttonTexts(box);
    // Return presses the default, which for style 273 is the second button, so the answer is
    // Cancel.
    QTest::keyClick(&box, Qt::Key_Return);
  });
  auto request = forms::MessageBoxRequest::fromStyle(u"226 Ersetzen?"_s, 273, u"Kinvalo 5.0"_s);
  EXPECT_EQ(dialogs.messageBox(request).button, forms::kCancel);
  EXPECT_EQ(shown.size(), 2);
}

TEST(QtMessageBox, EscapeCancelsOnlyWhereThereIsACancelButton) {
  forms::QtDialogs dialogs;
  whenShown<QMessageBox>([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  // Style 1 has a Cancel button, so Escape answers Cancel.
  EXPECT_EQ(dialogs.messageBox(forms::MessageBoxRequest::fromStyle(u"x"_s, 1, u""_s)).button,
            forms::kCancel);
  // A Yes/No box ignores Escape; Enter then answers with its default.
  whenShown<QMessageBox>([](QMessageBox& box) {
    // Style 292 is Yes/No with the second button as default, so after the ignored Escape, Return
    // gives No.
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::keyClick(&box, Qt::Key_Return);
  });
  EXPECT_EQ(dialogs.messageBox(forms::MessageBoxRequest::fromStyle(u"x"_s, 292, u""_s)).button,
            forms::kNo);
}

TEST(QtMessageBox, ABoxClosedWithoutAButtonAnswersWithItsRefusal) {
  forms::QtDialogs dialogs;
  struct Case {
    int style;
    int answer;
  };
  const Case cases[] = {
      {4, forms::kNo}, {3, forms::kCancel}, {1, forms::kCancel}, {2, forms::kAbort}, {5, forms::kCancel}, {0, forms::kOK},
  };
  for (const Case& c : cases) {
    // reject() closes the box without pressing any button. The answer depends on the style: No for
    // 4, Abort for 2, Cancel for 1, 3 and 5, and OK for 0, where OK is the only button.
    whenShown<QMessageBox>([](QMessageBox& box) { box.reject(); });
    EXPECT_EQ(dialogs.messageBox(forms::MessageBoxRequest::fromStyle(u"x"_s, c.style, u""_s)).button, c.answer)
        << "style " << c.style;
  }
}

TEST(QtMessageBox, CheckBoxStateComesBack) {
  forms::QtDialogs dialogs;
  forms::MessageBoxRequest request = forms::MessageBoxRequest::fromStyle(u"454"_s, 71, u"t"_s);
  // The box shows a check box only when checkBoxShown is set. The request starts it checked with
  // state 1, unchecking it in the box gives back 0, and so the answer carries the box's state.
  request.checkBoxShown = true;
  request.checkBoxCaption = u"485 Meldung weiterhin anzeigen"_s;
  request.checkBoxState = 1;
  QString caption;
  whenShown<QMessageBox>([&](QMessageBox& box) {
    caption = box.checkBox()->text();
    box.checkBox()->setChecked(false);
    QTest::keyClick(&box, Qt::Key_Return);
  });
  forms::MessageBoxAnswer answer = dialogs.messageBox(request);
  EXPECT_EQ(answer.button, forms::kOK);
  EXPECT_EQ(answer.checkBoxState, 0);
  EXPECT_EQ(caption, u"485 Meldung weiterhin anzeigen"_s);
}

void typeFileName(QFileDialog& dialog, const QString& name) {
  // The line edit is found by its object name, which works only in Qt's widget-based file dialog;
  // findChild returns null otherwise.
  auto* edit = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
  edit->setText(name);
  QTest::keyClick(edit, Qt::Key_Return);
}

TEST(QtFileDialog, ANewNameIsConfirmedBeforeItIsTaken) {
  testing_support::TempTree tree;
  tree.write(u"Alt.KV5"_s, "x");
  forms::QtDialogs dialogs;
  forms::FileDialogRequest request;
  request.filter = u"Datenbank Version 5.0 (*.KV5)|*.KV5"_s;
  request.flags = 14348;  // the file must exist, unless the user confirms a new one
  request.initialFolder = tree.path();
  QString asked;
  // The message box watcher is set up before typing. Return on a new name opens the confirmation
  // box, whose event loop keeps typeFileName from returning until the box is answered.
  whenShown<QFileDialog>([&](QFileDialog& d) {
    whenShown<QMessageBox>([&](QMessageBox& box) {
      asked = box.text();
      QTest::keyClick(&box, Qt::Key_Return);
    });
    typeFileName(d, u"Neu.KV5"_s);
  });
  forms::FileDialogAnswer answer = dialogs.fileDialog(request);
  EXPECT_FALSE(answer.cancelled);
  // After the confirmation, the answer is the full path of the new name inside the starting
  // folder.
  EXPECT_EQ(answer.fileName, tree.file(u"Neu.KV5"_s));
  EXPECT_TRUE(asked.startsWith(u"Neu.KV5"_s)) << asked.toStdString();
}

TEST(QtFileDialog, CancelIsReportedToTheCaller) {
  forms::QtDialogs dialogs;
  whenShown<QFileDialog>([](QFileDialog& d) { d.reject(); });
  // With a default request, a rejected dialog gives cancelled set and an empty file name.
  forms::FileDialogAnswer answer = dialogs.fileDialog({});
  EXPECT_TRUE(answer.cancelled);
  EXPECT_EQ(answer.fileName, u""_s);
}

TEST(QtFolderDialog, StartsAtTheFolderGivenAndGivesTheChosenOneOrNoneOnCancel) {
  testing_support::TempTree tree;
  tree.write(u"Daten/Alt.KV5"_s, "x");
  forms::QtDialogs dialogs;
  QString started;
  whenShown<QFileDialog>([&](QFileDialog& d) {
    started = d.directory().absolutePath();
    typeFileName(d, u"Daten"_s);
  });
  // The second member of the request is the starting folder. Typing a subfolder's name and
  // pressing Return chooses it and gives its full path, and rejecting the dialog gives nullopt.
  EXPECT_EQ(dialogs.folderDialog({{}, tree.path()}), std::optional(tree.file(u"Daten"_s)));
  EXPECT_EQ(started, tree.path());
  whenShown<QFileDialog>([](QFileDialog& d) { d.reject(); });
  EXPECT_EQ(dialogs.folderDialog({{}, tree.path()}), std::nullopt);
}

QStringList sorted(QStringList texts) {
  texts.sort();
  return texts;
}

TEST(QtDialogsLanguage, QuestionsAndTheFileDialogWithItsOverwriteQuestionSpeakTheUsersLanguage) {
  testing_support::TempTree tree;
  tree.write(u"Alt.KV5"_s, "x");
  // Each row lists the expected texts for one language. Button lists are compared after sorting,
  // so only the texts are checked, not their order.
  const struct {
    QLocale::Language language;
    QStringList questionButtons;
    QString save;
    QString cancel;
    QStringList overwriteButtons;
  } cases[] = {
      {QLocale::German, {u"&Ja"_s, u"&Nein"_s, u"Abbrechen"_s}, u"S&peichern"_s, u"Abbrechen"_s, {u"&Ja"_s, u"&Nein"_s}},
      {QLocale::English, {u"&Yes"_s, u"&No"_s, u"Cancel"_s}, u"&Save"_s, u"Cancel"_s, {u"&Yes"_s, u"&No"_s}},
  };
  QStringList overwriteQuestions;
  for (const auto& c : cases) {
    SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
    // A fresh QtDialogs is made while the user language is switched, so its windows pick up that
    // language.
    testing_support::InUserLanguage language(c.language);
    forms::QtDialogs dialogs;
    QStringList buttons;
    whenShown<QMessageBox>([&](QMessageBox& box) {
      buttons = buttonTexts(box);
      box.reject();
    });
    // Style 3 gives three buttons, and rejecting the box only ends it once the texts are read.
    dialogs.messageBox(forms::MessageBoxRequest::fromStyle(u"Speichern?"_s, 3, u"t"_s));
    EXPECT_EQ(sorted(buttons), sorted(c.questionButtons));

    forms::FileDialogRequest request;
    request.kind = forms::FileDialogRequest::Kind::Save;
    // A save dialog with the overwrite prompt asks before taking Alt.KV5, which already exists.
    // Clicking Yes accepts the name, so the answer is not cancelled.
    request.flags = forms::kOverwritePrompt;
    request.initialFolder = tree.path();
    QString save, cancel, question;
    whenShown<QFileDialog>([&](QFileDialog& d) {
      save = d.labelText(QFileDialog::Accept);
      cancel = d.labelText(QFileDialog::Reject);
      whenShown<QMessageBox>([&](QMessageBox& box) {
        question = box.text();
        buttons = buttonTexts(box);
        box.button(QMessageBox::Yes)->click();
      });
      typeFileName(d, u"Alt.KV5"_s);
    });
    EXPECT_FALSE(dialogs.fileDialog(request).cancelled);
    EXPECT_EQ(save, c.save);
    EXPECT_EQ(cancel, c.cancel);
    EXPECT_EQ(sorted(buttons), sorted(c.overwriteButtons));
    EXPECT_TRUE(question.contains(u"Alt.KV5"_s)) << question.toStdString();
    overwriteQuestions << question;
  }
  // The two overwrite questions differ, showing that the question itself is translated and not
  // only the buttons.
  EXPECT_NE(overwriteQuestions.first(), overwriteQuestions.last());
}

TEST(QtFileDialog, FiltersBecomeCaseFreeQtFilters) {
  // Each "text|patterns" pair becomes one Qt filter: the text, then the patterns in parentheses,
  // separated by spaces where the input used ';'. Every letter becomes a bracket of both cases and
  // digits stay as they are, so *.KV5 becomes *.[kK][vV]5. An empty string gives no filters.
  EXPECT_EQ(forms::qtNameFilters(u"Datenbank (*.KV5)|*.KV5"_s),
            QStringList{u"Datenbank (*.KV5) (*.[kK][vV]5)"_s});
  EXPECT_EQ(forms::qtNameFilters(u"Alle Texte|*.txt;*.RTF|RTF (*.rtf)|*.rtf"_s),
            (QStringList{u"Alle Texte (*.[tT][xX][tT] *.[rR][tT][fF])"_s,
                         u"RTF (*.rtf) (*.[rR][tT][fF])"_s}));
  EXPECT_TRUE(forms::qtNameFilters(u""_s).isEmpty());
}

}  // namespace
