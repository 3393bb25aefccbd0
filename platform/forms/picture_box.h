#pragma once
// PictureBox: shows a picture at its natural size in its top left corner and holds controls
// of its own. With AutoSize it takes the size of each picture it is given.

#include "platform/forms/control.h"
#include "platform/forms/event.h"
#include "platform/forms/picture.h"

namespace forms {

class PictureView;

class PictureBox : public Control {
  Q_OBJECT
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
  Q_PROPERTY(bool AutoRedraw READ AutoRedraw WRITE setAutoRedraw)

 public:
  PictureBox(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("PictureBox"); }
  QWidget* childArea() const override;

  const forms::Picture& Picture() const { return picture_; }
  void setPicture(const forms::Picture& picture);
  // The picture as the box shows it, on the box's background colour, as large as the
  // picture; the empty picture when the box holds none.
  forms::Picture Image() const;
  QString ToolTipText() const;
  void setToolTipText(const QString& text);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  // Our picture boxes always keep what they show; the switch is there for code that sets it.
  bool AutoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on) { autoRedraw_ = on; }
  QColor BackColor() const;
  void setBackColor(const QColor& color);

  Event<> Click;
  Event<> DblClick;

 private:
  void fitToPicture();

  PictureView* view_;
  forms::Picture picture_;
  bool autoSize_ = false;
  bool autoRedraw_ = false;
};

}  // namespace forms
