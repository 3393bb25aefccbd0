#pragma once
// The dialog seam as the programs use it: Qt's message box, file, folder, input, font and
// colour dialogs, above the active window, worded in the user's language.

#include "platform/forms/dialogs.h"

namespace forms {

class QtDialogs : public Dialogs {
 public:
  MessageBoxAnswer messageBox(const MessageBoxRequest& request) override;
  FileDialogAnswer fileDialog(const FileDialogRequest& request) override;
  std::optional<QString> folderDialog(const FolderDialogRequest& request) override;
  std::optional<QString> inputBox(const InputBoxRequest& request) override;
  std::optional<FontChoice> fontDialog(const FontDialogRequest& request) override;
  std::optional<QColor> colorDialog(const ColorDialogRequest& request) override;
};

// "label|pattern|label|pattern" as Qt name filters. Patterns match without regard to case,
// as file names do on the host; "*.KV;*.KV5" becomes "*.[kK][vV] *.[kK][vV]5".
QStringList qtNameFilters(const QString& filter);

}  // namespace forms
