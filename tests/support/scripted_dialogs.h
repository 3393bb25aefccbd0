#pragma once
// The dialog seam for tests. Answers are queued in the order the dialogs are expected, and
// every dialog shown is recorded. A dialog without a queued answer of its kind fails the test
// with the dialog's text and is cancelled (a message box gets its Cancel button, else its
// default one). The seam is installed while the object lives.

#include "platform/forms/dialogs.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

class ScriptedDialogs : public forms::Dialogs {
 public:
  using MessageBoxScript =
      std::function<forms::MessageBoxAnswer(const forms::MessageBoxRequest& request)>;

  ScriptedDialogs();
  // Restores the seam installed before; answers that were never asked for fail the test.
  ~ScriptedDialogs() override;
  ScriptedDialogs(const ScriptedDialogs&) = delete;
  ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

  // The button's result code; the check box keeps its state unless one is given.
  void answerMessageBox(int button, std::optional<int> checkBoxState = std::nullopt);
  void answerMessageBox(MessageBoxScript script);
  void answerFileDialog(const QString& path, int filterIndex = 1);
  void cancelFileDialog();
  void answerFolderDialog(const QString& folder);
  void cancelFolderDialog();
  void answerInputBox(const QString& text);
  void cancelInputBox();
  void answerFontDialog(const forms::FontChoice& choice);
  void cancelFontDialog();
  void answerColorDialog(const QColor& color);
  void cancelColorDialog();

  int pendingAnswers() const { return static_cast<int>(answers_.size()); }

  // Every dialog in the order shown, as "kind: title: text".
  QStringList shown;
  std::vector<forms::MessageBoxRequest> messageBoxes;
  std::vector<forms::FileDialogRequest> fileDialogs;
  std::vector<forms::FolderDialogRequest> folderDialogs;
  std::vector<forms::InputBoxRequest> inputBoxes;
  std::vector<forms::FontDialogRequest> fontDialogs;
  std::vector<forms::ColorDialogRequest> colorDialogs;

  // What an unexpected dialog (or an unused answer) does; by default it fails the test.
  std::function<void(const QString& description)> onUnexpected;

  forms::MessageBoxAnswer messageBox(const forms::MessageBoxRequest& request) override;
  forms::FileDialogAnswer fileDialog(const forms::FileDialogRequest& request) override;
  std::optional<QString> folderDialog(const forms::FolderDialogRequest& request) override;
  std::optional<QString> inputBox(const forms::InputBoxRequest& request) override;
  std::optional<forms::FontChoice> fontDialog(const forms::FontDialogRequest& request) override;
  std::optional<QColor> colorDialog(const forms::ColorDialogRequest& request) override;

 private:
  enum class Kind { MessageBox, FileDialog, InputBox, FontDialog, ColorDialog, FolderDialog };
  struct Answer {
    Kind kind;
    MessageBoxScript message;
    forms::FileDialogAnswer file;
    std::optional<QString> text;  // the input box's text, the folder chosen
    std::optional<forms::FontChoice> font;
    std::optional<QColor> color;
  };

  // The next answer when it is of that kind; otherwise the dialog was not expected.
  std::optional<Answer> next(Kind kind, const QString& description);

  std::deque<Answer> answers_;
  forms::Dialogs* before_;
};

}  // namespace testing_support
