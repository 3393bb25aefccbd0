/*
 * Carries out the dialog requests with Qt's own dialogs, each parented to the active window and
 * run modally. messageBox builds buttons from the request's codes with German or English captions,
 * then maps the pressed button, or a close without one, back to a code. fileDialog turns the
 * filter string into case-free name filters and reopens until the choice passes the folder and
 * create checks or is cancelled. The other dialogs give nothing on cancel.
 */
#include "platform/forms/qt_dialogs.h"

#include "platform/system/user_language.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace forms {
namespace {

// The ampersand marks the access key; a code not listed gets an empty caption.
QString buttonText(int code) {
  bool de = os::germanUser();
  switch (code) {
    case kOK: return u"OK"_s;
    case kCancel: return de ? u"Abbrechen"_s : u"Cancel"_s;
    case kAbort: return de ? u"&Abbrechen"_s : u"&Abort"_s;
    case kRetry: return de ? u"&Wiederholen"_s : u"&Retry"_s;
    case kIgnore: return de ? u"&Ignorieren"_s : u"&Ignore"_s;
    case kYes: return de ? u"&Ja"_s : u"&Yes"_s;
    case kNo: return de ? u"&Nein"_s : u"&No"_s;
    case kTryAgain: return de ? u"&Erneut versuchen"_s : u"&Try Again"_s;
    case kContinue: return de ? u"&Fortsetzen"_s : u"&Continue"_s;
  }
  return {};
}

// The answer of a box closed without a button (by its owner, or by Escape where it has a
// Cancel button): the refusing button, never the first one, which may be Yes.
int escapeAnswer(const QList<int>& codes) {
  // Preference order: with Yes, No and Cancel, Cancel wins; with only Yes and No, No does. The
  // first-button fallback needs a non-empty list.
  for (int code : {kCancel, kNo, kAbort})
    if (codes.contains(code)) return code;
  return codes.first();
}

QMessageBox::Icon qtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Each letter with two cases becomes a bracket class of both, so "*.Kv" gives "*.[kK][vV]";
// digits, wildcards and letters without case pass unchanged.
QString caseFreePattern(const QString& pattern) {
  QString out;
  for (QChar c : pattern) {
    if (c.isLetter() && c.toLower() != c.toUpper())
      out += u'[' + QString(c.toLower()) + QString(c.toUpper()) + u']';
    else
      out += c;
  }
  return out;
}

constexpr int kYesNoExclamation = 4 + 48;
constexpr int kOkExclamation = 48;

// Asks whether a file that does not exist shall be made; the user may choose again.
bool confirmCreate(QtDialogs& dialogs, const QString& title, const QString& path) {
  QString name = QFileInfo(path).fileName();
  QString text = os::germanUser()
                     ? u"%1 existiert nicht.\nSoll die Datei erstellt werden?"_s.arg(name)
                     : u"%1 does not exist.\nDo you want to create it?"_s.arg(name);
  // Only Yes makes the file; No or closing the box sends the user back to the file dialog.
  return dialogs.messageBox(MessageBoxRequest::fromStyle(text, kYesNoExclamation, title)).button ==
         kYes;
}

// Tells that the folder of a typed name does not exist; the user chooses again.
void refuseMissingFolder(QtDialogs& dialogs, const QString& title, const QString& path) {
  QString folder = QFileInfo(path).absolutePath();
  QString text = os::germanUser() ? u"Der Pfad %1 existiert nicht.\nÜberprüfen Sie den Pfad."_s.arg(folder)
                              : u"The path %1 does not exist.\nCheck the path."_s.arg(folder);
  dialogs.messageBox(MessageBoxRequest::fromStyle(text, kOkExclamation, title));
}

}  // namespace

QStringList qtNameFilters(const QString& filter) {
  QStringList parts = filter.split(u'|');
  QStringList filters;
  // Parts come in label and pattern pairs, and a trailing label without a pattern is dropped:
  // "Data|*.KV;*.kv5|All|*.*" gives "Data (*.[kK][vV] *.[kK][vV]5)" and "All (*.*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts.at(i + 1).split(u';', Qt::SkipEmptyParts))
      patterns << caseFreePattern(p.trimmed());
    filters << parts.at(i) + u" ("_s + patterns.join(u' ') + u')';
  }
  return filters;
}

MessageBoxAnswer QtDialogs::messageBox(const MessageBoxRequest& request) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(request.title);
  box.setText(request.prompt);
  box.setIcon(qtIcon(request.icon));
  QList<int> codes = buttonCodes(request.buttons);
  QList<QPushButton*> buttons;
  for (int code : codes) {
    // Only a Cancel button (or a lone OK) closes the box by Escape or by its frame; other
    // roles keep Qt from picking a No button for that.
    auto role = code == kCancel ? QMessageBox::RejectRole : QMessageBox::ActionRole;
    buttons << box.addButton(buttonText(code), role);
  }
  // defaultButton counts from 1; a value naming no button, such as 0 or one past the end, makes
  // the first button the default.
  box.setDefaultButton(buttons.value(request.defaultButton - 1, buttons.first()));
  QCheckBox* check = nullptr;
  if (request.checkBoxShown) {
    check = new QCheckBox(request.checkBoxCaption, &box);
    check->setChecked(request.checkBoxState == 1);
    box.setCheckBox(check);
  }
  box.exec();
  MessageBoxAnswer answer;
  // When the box was closed by Escape or its frame, clickedButton is none of ours; indexOf then
  // gives -1 and the escape answer is used.
  qsizetype pressed = buttons.indexOf(qobject_cast<QPushButton*>(box.clickedButton()));
  answer.button = pressed >= 0 ? codes.at(pressed) : escapeAnswer(codes);
  // Without a shown check box, the request's state is handed back unchanged.
  answer.checkBoxState = check ? (check->isChecked() ? 1 : 0) : request.checkBoxState;
  return answer;
}

FileDialogAnswer QtDialogs::fileDialog(const FileDialogRequest& request) {
  bool open = request.kind == FileDialogRequest::Kind::Open;
  QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  bool createPrompt = request.flags & kCreatePrompt;
  // With the create prompt, an open dialog accepts names that do not exist so that confirmCreate
  // can ask about them.
  bool mustExist = open && (request.flags & kFileMustExist) && !createPrompt;
  dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // Qt's overwrite question appears only for a save dialog whose request asks for it.
  if (open || !(request.flags & kOverwritePrompt))
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  QStringList filters = qtNameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    // filterIndex counts from 1, and values below 1 select the first filter.
    dialog.selectNameFilter(filters.value(std::max(request.filterIndex, 1) - 1));
  }
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  FileDialogAnswer answer;
  // Each refusal below reopens the dialog through continue. The loop ends on a choice that passes,
  // on cancel or on an empty selection; the last two leave answer as it was constructed.
  while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
    QString chosen = dialog.selectedFiles().first();
    // The check is on the chosen file's folder, not the file: "/missing/a.txt" is refused when
    // "/missing" is no folder.
    if ((request.flags & kPathMustExist) && !QFileInfo(QFileInfo(chosen).absolutePath()).isDir()) {
      refuseMissingFolder(*this, dialog.windowTitle(), chosen);
      continue;
    }
    if (createPrompt && !QFileInfo::exists(chosen) &&
        !confirmCreate(*this, dialog.windowTitle(), chosen))
      continue;
    answer.cancelled = false;
    answer.fileName = chosen;
    // The chosen filter's position counts from 1; indexOf gives -1 when no filter matches, which
    // the next line turns into 1.
    answer.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (answer.filterIndex < 1) answer.filterIndex = 1;
    break;
  }
  return answer;
}

std::optional<QString> QtDialogs::folderDialog(const FolderDialogRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialFolder);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

std::optional<QString> QtDialogs::inputBox(const InputBoxRequest& request) {
  bool ok = false;
  QString text = QInputDialog::getText(QApplication::activeWindow(), request.title,
                                       request.prompt, QLineEdit::Normal, request.defaultText,
                                       &ok);
  if (!ok) return std::nullopt;
  return text;
}

std::optional<FontChoice> QtDialogs::fontDialog(const FontDialogRequest& request) {
  bool ok = false;
  QFont font = QFontDialog::getFont(&ok, request.initial.font, QApplication::activeWindow(),
                                    request.title);
  if (!ok) return std::nullopt;
  // The dialog chooses only the font; the colour comes back as the request gave it.
  return FontChoice{font, request.initial.color};
}

std::optional<QColor> QtDialogs::colorDialog(const ColorDialogRequest& request) {
  QColor color = QColorDialog::getColor(request.initial, QApplication::activeWindow(),
                                        request.title);
  // getColor returns an invalid colour when the user cancels.
  if (!color.isValid()) return std::nullopt;
  return color;
}

}  // namespace forms
