#pragma once
// CheckBox: Value 0 (cleared), 1 (ticked) or 2 (greyed). Click is raised by the user's click
// and by code that changes Value.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QCheckBox;

namespace forms {

class CheckBox : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(int Value READ Value WRITE setValue)

 public:
  enum State { kUnchecked = 0, kChecked = 1, kGrayed = 2 };

  CheckBox(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("CheckBox"); }

  QString Caption() const;
  void setCaption(const QString& caption);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);
  int Value() const;
  void setValue(int value);

  Event<> Click;

 private:
  QCheckBox* box_;
};

}  // namespace forms
