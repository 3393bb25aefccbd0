#pragma once
// CommandButton: a push button whose Click is raised by the user and by code setting Value.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QPushButton;

namespace forms {

class CommandButton : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(bool Default READ Default WRITE setDefault)
  Q_PROPERTY(bool Value READ Value WRITE setValue)

 public:
  CommandButton(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("CommandButton"); }

  QString Caption() const;
  void setCaption(const QString& caption);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);
  bool Default() const;
  void setDefault(bool on);
  bool Value() const { return false; }  // reads false once the click has run
  void setValue(bool press);            // true clicks the button

  Event<> Click;

 private:
  QPushButton* button_;
};

}  // namespace forms
