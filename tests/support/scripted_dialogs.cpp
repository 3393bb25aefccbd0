/*
 * Stands in for the runtime's dialogs for the lifetime of one object: the constructor installs it
 * with forms::setDialogs and keeps the previous handler, which the destructor restores. Tests
 * queue answers in order with the answer and cancel methods. Each dialog the code under test opens
 * records its request and then takes the front answer through next, which must be of the same
 * kind. A dialog without a matching answer is reported through onUnexpected and gets a default;
 * answers still queued at destruction are reported as well.
 */
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace testing_support {
namespace {

QString kindName(int kind) {
  static const QStringList names{u"message box"_s, u"file dialog"_s, u"input box"_s,
                                 u"font dialog"_s, u"colour dialog"_s, u"folder dialog"_s};
  // kind is the numeric value of a Kind; a number outside the list gives an empty string.
  return names.value(kind);
}

}  // namespace

ScriptedDialogs::ScriptedDialogs()
    : onUnexpected([](const QString& description) {
        // By default an unexpected dialog fails the current test without stopping it; a test may
        // replace this handler.
        ADD_FAILURE() << description.toStdString();
      }),
      before_(forms::setDialogs(this)) {}

ScriptedDialogs::~ScriptedDialogs() {
  forms::setDialogs(before_);
  for (const Answer& answer : answers_)
    onUnexpected(u"an answer was never asked for: "_s + kindName(int(answer.kind)));
}

void ScriptedDialogs::answerMessageBox(int button, std::optional<int> checkBoxState) {
  answerMessageBox([button, checkBoxState](const forms::MessageBoxRequest& request) {
    // The check-box state stays as the request had it unless one was given.
    return forms::MessageBoxAnswer{button, checkBoxState.value_or(request.checkBoxState)};
  });
}

void ScriptedDialogs::answerMessageBox(MessageBoxScript script) {
  // Only the field for its kind is filled; the others stay empty.
  answers_.push_back({Kind::MessageBox, std::move(script), {}, {}, {}, {}});
}

void ScriptedDialogs::answerFileDialog(const QString& path, int filterIndex) {
  answers_.push_back({Kind::FileDialog, {}, {false, path, filterIndex}, {}, {}, {}});
}

void ScriptedDialogs::cancelFileDialog() {
  // A cancel sets the first field to true, with an empty path and filter index 1.
  answers_.push_back({Kind::FileDialog, {}, {true, QString(), 1}, {}, {}, {}});
}

void ScriptedDialogs::answerFolderDialog(const QString& folder) {
  answers_.push_back({Kind::FolderDialog, {}, {}, folder, {}, {}});
}

void ScriptedDialogs::cancelFolderDialog() {
  answers_.push_back({Kind::FolderDialog, {}, {}, std::nullopt, {}, {}});
}

void ScriptedDialogs::answerInputBox(const QString& text) {
  answers_.push_back({Kind::InputBox, {}, {}, text, {}, {}});
}

void ScriptedDialogs::cancelInputBox() {
  answers_.push_back({Kind::InputBox, {}, {}, std::nullopt, {}, {}});
}

void ScriptedDialogs::answerFontDialog(const forms::FontChoice& choice) {
  answers_.push_back({Kind::FontDialog, {}, {}, {}, choice, {}});
}

void ScriptedDialogs::cancelFontDialog() {
  answers_.push_back({Kind::FontDialog, {}, {}, {}, std::nullopt, {}});
}

void ScriptedDialogs::answerColorDialog(const QColor& color) {
  answers_.push_back({Kind::ColorDialog, {}, {}, {}, {}, color});
}

void ScriptedDialogs::cancelColorDialog() {
  answers_.push_back({Kind::ColorDialog, {}, {}, {}, {}, std::nullopt});
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::next(Kind kind,
                                                             const QString& description) {
  // Every dialog is logged in shown, unexpected ones included.
  shown << description;
  // Answers are taken strictly in order; on a mismatch the queue is left as it was, so the waiting
  // answer is later reported by the destructor unless a dialog of its kind takes it.
  if (answers_.empty() || answers_.front().kind != kind) {
    onUnexpected(u"unexpected "_s + description);
    return std::nullopt;
  }
  Answer answer = std::move(answers_.front());
  answers_.pop_front();
  return answer;
}

forms::MessageBoxAnswer ScriptedDialogs::messageBox(const forms::MessageBoxRequest& request) {
  messageBoxes.push_back(request);
  auto answer = next(Kind::MessageBox, u"message box: %1: %2"_s.arg(request.title, request.prompt));
  if (answer) return answer->message(request);
  QList<int> codes = forms::buttonCodes(request.buttons);
  // Without an answer: Cancel if the box offers it, else the 1-based default button, else the
  // first button; for Yes/No with defaultButton 2 that is No, and defaultButton 0 falls back to
  // the first.
  int button = codes.contains(forms::kCancel) ? int(forms::kCancel)
                                              : codes.value(request.defaultButton - 1, codes[0]);
  return {button, request.checkBoxState};
}

forms::FileDialogAnswer ScriptedDialogs::fileDialog(const forms::FileDialogRequest& request) {
  fileDialogs.push_back(request);
  auto answer = next(Kind::FileDialog, u"file dialog: %1: %2"_s.arg(request.title, request.filter));
  // An unanswered file dialog gets a default-constructed answer.
  return answer ? answer->file : forms::FileDialogAnswer{};
}

std::optional<QString> ScriptedDialogs::inputBox(const forms::InputBoxRequest& request) {
  inputBoxes.push_back(request);
  auto answer = next(Kind::InputBox, u"input box: %1: %2"_s.arg(request.title, request.prompt));
  return answer ? answer->text : std::nullopt;
}

std::optional<QString> ScriptedDialogs::folderDialog(const forms::FolderDialogRequest& request) {
  folderDialogs.push_back(request);
  auto answer = next(Kind::FolderDialog, u"folder dialog: %1: %2"_s.arg(request.title, request.initialFolder));
  return answer ? answer->text : std::nullopt;
}

std::optional<forms::FontChoice> ScriptedDialogs::fontDialog(
    const forms::FontDialogRequest& request) {
  fontDialogs.push_back(request);
  auto answer = next(Kind::FontDialog, u"font dialog: "_s + request.title);
  return answer ? answer->font : std::nullopt;
}

std::optional<QColor> ScriptedDialogs::colorDialog(const forms::ColorDialogRequest& request) {
  colorDialogs.push_back(request);
  auto answer = next(Kind::ColorDialog, u"colour dialog: "_s + request.title);
  return answer ? answer->color : std::nullopt;
}

}  // namespace testing_support
