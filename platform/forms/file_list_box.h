#pragma once
// FileListBox: the files of one folder whose names match a pattern list such as
// "*.KV;*.KV5", without regard to case, sorted by name. A Path that is no existing folder
// empties the list. Selecting an entry by code raises Click, as the user's selection does.

#include "platform/forms/list_box.h"

namespace forms {

class FileListBox : public ListWidgetControl {
  Q_OBJECT
  Q_PROPERTY(QString Path READ Path WRITE setPath)
  Q_PROPERTY(QString Pattern READ Pattern WRITE setPattern)
  Q_PROPERTY(QString FileName READ FileName)

 public:
  FileListBox(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("FileListBox"); }

  QString Path() const { return path_; }
  void setPath(const QString& path);  // reads the folder again; raises PathChange
  QString Pattern() const { return pattern_; }
  void setPattern(const QString& pattern);  // reads the folder again; raises PatternChange
  QString FileName() const { return List(ListIndex()); }  // the selected file's name

  // Reads the folder again; the selected file stays selected while it is still there.
  void Refresh();

  Event<> PathChange;
  Event<> PatternChange;

 private:
  void readFolder();

  QString path_;
  QString pattern_ = QStringLiteral("*.*");
};

}  // namespace forms
