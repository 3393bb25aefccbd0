#pragma once
// OptionButton: one choice among the option buttons of its form, frame or picture box.
// Click is raised by the user's click and by code that sets Value to true.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QRadioButton;

namespace forms {

class OptionButton : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(bool Value READ Value WRITE setValue)

 public:
  OptionButton(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("OptionButton"); }

  QString Caption() const;
  void setCaption(const QString& caption);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);
  bool Value() const;
  void setValue(bool chosen);

  Event<> Click;

 private:
  QRadioButton* button_;
};

}  // namespace forms
