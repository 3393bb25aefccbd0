/*
 * Builds a request from the control's stored settings for each dialog, hands it to dialogs(), and
 * writes the answer back into those settings; a cancelled dialog writes nothing back and goes
 * through cancelled().
 */
#include "platform/forms/common_dialog.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/errors.h"

#include <QFileInfo>

namespace forms {

CommonDialog::CommonDialog(Parent parent, const QString& name, int index)
    : Control(parent, name, index) {}

// The name after the last folder separator: "C:/data/a.txt" gives "a.txt", an empty FileName the
// empty text.
QString CommonDialog::FileTitle() const { return QFileInfo(fileName_).fileName(); }

void CommonDialog::setFontSize(double points) {
  // Zero, negative or NaN sizes leave the font as it is.
  if (points > 0) font_.setPointSizeF(points);
}

void CommonDialog::cancelled() const {
  // The Show methods return this call's result, so nothing after it runs on a cancel.
  if (cancelError_) raiseError(kCancelled, Name());
}

void CommonDialog::showFileDialog(bool open) {
  FileDialogRequest request;
  request.kind = open ? FileDialogRequest::Kind::Open : FileDialogRequest::Kind::Save;
  request.title = title_;
  request.filter = filter_;
  request.filterIndex = filterIndex_;
  request.flags = flags_;
  request.initialFolder = initDir_;
  request.fileName = fileName_;
  FileDialogAnswer answer = dialogs().fileDialog(request);
  if (answer.cancelled) return cancelled();
  fileName_ = answer.fileName;
  filterIndex_ = answer.filterIndex;
}

void CommonDialog::ShowOpen() { showFileDialog(true); }
void CommonDialog::ShowSave() { showFileDialog(false); }

void CommonDialog::ShowFont() {
  std::optional<FontChoice> choice = dialogs().fontDialog({title_, {font_, color_}, flags_});
  if (!choice) return cancelled();
  font_ = choice->font;
  color_ = choice->color;
}

void CommonDialog::ShowColor() {
  std::optional<QColor> color = dialogs().colorDialog({title_, color_, flags_});
  if (!color) return cancelled();
  color_ = *color;
}

}  // namespace forms
