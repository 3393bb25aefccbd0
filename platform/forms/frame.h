#pragma once
// Frame: a captioned box that holds controls of its own; they are placed relative to the
// frame's top left corner and hide and show with it.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QGroupBox;

namespace forms {

class Frame : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)

 public:
  Frame(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("Frame"); }
  QWidget* childArea() const override;

  QString Caption() const;
  void setCaption(const QString& caption);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);

  Event<> Click;
  Event<> DblClick;

 private:
  QGroupBox* box_;
};

}  // namespace forms
