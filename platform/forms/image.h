#pragma once
// Image: shows a picture. Without Stretch the image takes the picture's natural size; with
// Stretch the picture fills the image's size.

#include "platform/forms/control.h"
#include "platform/forms/event.h"
#include "platform/forms/picture.h"

namespace forms {

class PictureView;

class Image : public Control {
  Q_OBJECT
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(bool Stretch READ Stretch WRITE setStretch)

 public:
  Image(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("Image"); }

  const forms::Picture& Picture() const { return picture_; }
  void setPicture(const forms::Picture& picture);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);
  bool Stretch() const { return stretch_; }
  void setStretch(bool on);

  Event<> Click;
  Event<> DblClick;

 private:
  void takeNaturalSize();

  PictureView* view_;
  forms::Picture picture_;
  bool stretch_ = false;
};

}  // namespace forms
