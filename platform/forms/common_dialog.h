/*
 * Holds the setup of the open, save, font and colour dialogs as plain fields that persist between
 * shows: each Show call reads them into a request, and a confirmed answer overwrites them, so the
 * next show starts from the last choice and the form code reads the result through the same
 * properties it set. Font name, size and styles are all views onto one QFont, and the colour is
 * shared by the font and colour dialogs.
 */
#pragma once
// CommonDialog: the open, save, font and colour dialogs as the form code sets them up,
// shown through the dialog seam. With CancelError a cancelled dialog raises error 32755;
// without it the settings stay as they were.

#include "platform/forms/control.h"

#include <QColor>

namespace forms {

class CommonDialog : public Control {
  Q_OBJECT
  Q_PROPERTY(QString DialogTitle READ DialogTitle WRITE setDialogTitle)
  Q_PROPERTY(QString Filter READ Filter WRITE setFilter)
  Q_PROPERTY(int FilterIndex READ FilterIndex WRITE setFilterIndex)
  Q_PROPERTY(int Flags READ Flags WRITE setFlags)
  Q_PROPERTY(QString InitDir READ InitDir WRITE setInitDir)
  Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
  Q_PROPERTY(QString FileTitle READ FileTitle)
  Q_PROPERTY(bool CancelError READ CancelError WRITE setCancelError)
  Q_PROPERTY(QString FontName READ FontName WRITE setFontName)
  Q_PROPERTY(double FontSize READ FontSize WRITE setFontSize)
  Q_PROPERTY(bool FontBold READ FontBold WRITE setFontBold)
  Q_PROPERTY(bool FontItalic READ FontItalic WRITE setFontItalic)
  Q_PROPERTY(bool FontStrikethru READ FontStrikethru WRITE setFontStrikethru)
  Q_PROPERTY(bool FontUnderline READ FontUnderline WRITE setFontUnderline)

 public:
  CommonDialog(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("CommonDialog"); }

  QString DialogTitle() const { return title_; }
  void setDialogTitle(const QString& title) { title_ = title; }
  QString Filter() const { return filter_; }
  void setFilter(const QString& filter) { filter_ = filter; }
  int FilterIndex() const { return filterIndex_; }
  void setFilterIndex(int index) { filterIndex_ = index; }
  int Flags() const { return flags_; }
  void setFlags(int flags) { flags_ = flags; }
  QString InitDir() const { return initDir_; }
  void setInitDir(const QString& folder) { initDir_ = folder; }
  QString FileName() const { return fileName_; }
  void setFileName(const QString& name) { fileName_ = name; }
  QString FileTitle() const;  // the chosen file's name without its folder
  bool CancelError() const { return cancelError_; }
  void setCancelError(bool on) { cancelError_ = on; }

  QString FontName() const { return font_.family(); }
  void setFontName(const QString& name) { font_.setFamily(name); }
  double FontSize() const { return font_.pointSizeF(); }
  // Only positive sizes take effect; others leave the size as it was.
  void setFontSize(double points);
  bool FontBold() const { return font_.bold(); }
  void setFontBold(bool on) { font_.setBold(on); }
  bool FontItalic() const { return font_.italic(); }
  void setFontItalic(bool on) { font_.setItalic(on); }
  bool FontStrikethru() const { return font_.strikeOut(); }
  void setFontStrikethru(bool on) { font_.setStrikeOut(on); }
  bool FontUnderline() const { return font_.underline(); }
  void setFontUnderline(bool on) { font_.setUnderline(on); }
  // The colour that ShowFont and ShowColor both read and write back.
  QColor Color() const { return color_; }
  void setColor(const QColor& color) { color_ = color; }

  void ShowOpen();
  void ShowSave();
  void ShowFont();
  void ShowColor();

 private:
  void showFileDialog(bool open);
  void cancelled() const;

  QString title_;
  QString filter_;
  // Passed to the file dialog and replaced by the filter index the answer reports.
  int filterIndex_ = 0;
  // Handed unchanged to every dialog request.
  int flags_ = 0;
  QString initDir_;
  // Both the file dialog's starting name and, after a confirmed file dialog, the chosen name.
  QString fileName_;
  // Off by default, so a cancel leaves the settings unchanged.
  bool cancelError_ = false;
  QFont font_;
  QColor color_ = Qt::black;
};

}  // namespace forms
