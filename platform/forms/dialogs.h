#pragma once
// Every modal dialog that the user answers goes through one seam: the message box, the open
// and save file dialogs, the folder chooser, the input box, the font and the colour dialog. The programs use the
// Qt dialogs; a test installs scripted answers in their place.

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

namespace forms {

// Button sets, icons and result codes of the standard message-box style values.
enum class MsgButtons { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4,
                        RetryCancel = 5, CancelTryContinue = 6 };
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum MsgResult : int { kOK = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6,
                       kNo = 7, kTryAgain = 10, kContinue = 11 };

// The result codes of the buttons of a set, in the order they are shown.
QList<int> buttonCodes(MsgButtons buttons);

struct MessageBoxRequest {
  QString prompt;
  QString title;
  MsgButtons buttons = MsgButtons::OK;
  MsgIcon icon = MsgIcon::None;
  int defaultButton = 1;  // 1 to 3, counted in the order the buttons are shown
  bool checkBoxShown = false;
  QString checkBoxCaption;
  int checkBoxState = 0;  // 1 ticked, 0 cleared

  // Buttons from the lowest bits (a set beyond 6 shows OK), icon from 16/32/48/64, default
  // button from 256 and 512.
  static MessageBoxRequest fromStyle(const QString& prompt, int style, const QString& title);
};

struct MessageBoxAnswer {
  int button = kOK;  // a MsgResult
  int checkBoxState = 0;
};

// Flags of the file dialogs, as the standard dialog flags number them.
enum FileDialogFlag : int {
  kOverwritePrompt = 0x2,
  kHideReadOnly = 0x4,
  kNoChangeDir = 0x8,
  kPathMustExist = 0x800,
  kFileMustExist = 0x1000,
  kCreatePrompt = 0x2000,
};

struct FileDialogRequest {
  enum class Kind { Open, Save };
  Kind kind = Kind::Open;
  QString title;
  QString filter;       // "label|pattern|label|pattern", a pattern may list "*.a;*.b"
  int filterIndex = 1;  // from 1; 0 counts as 1
  int flags = 0;        // FileDialogFlag values
  QString initialFolder;
  QString fileName;
};

struct FileDialogAnswer {
  bool cancelled = true;
  QString fileName;     // full path
  int filterIndex = 1;  // the filter chosen, from 1
};

struct FolderDialogRequest {
  QString title;  // empty: the dialog's own title
  QString initialFolder;
};

struct InputBoxRequest {
  QString prompt;
  QString title;
  QString defaultText;
};

struct FontChoice {
  QFont font;
  QColor color;
};

struct FontDialogRequest {
  QString title;
  FontChoice initial;
  int flags = 0;
};

struct ColorDialogRequest {
  QString title;
  QColor initial;
  int flags = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MessageBoxAnswer messageBox(const MessageBoxRequest& request) = 0;
  virtual FileDialogAnswer fileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<QString> folderDialog(const FolderDialogRequest& request) = 0;  // none: Cancel
  virtual std::optional<QString> inputBox(const InputBoxRequest& request) = 0;  // none: Cancel
  virtual std::optional<FontChoice> fontDialog(const FontDialogRequest& request) = 0;
  virtual std::optional<QColor> colorDialog(const ColorDialogRequest& request) = 0;
};

// The seam in use: the Qt dialogs unless something else was installed.
Dialogs& dialogs();
// Installs a seam (null brings back the Qt dialogs); returns the one installed before.
Dialogs* setDialogs(Dialogs* seam);

// The platform's message box and input box on top of the seam. The title defaults to the
// application's name; the input box gives an empty text on Cancel.
int MsgBox(const QString& prompt, int style = 0, const QString& title = {});
QString InputBox(const QString& prompt, const QString& title = {},
                 const QString& defaultText = {});

}  // namespace forms
