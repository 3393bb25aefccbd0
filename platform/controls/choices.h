#pragma once
// The themed check box ("sevCheck") and option button ("sevOption"). Click follows every
// change of Value, the user's and that of code; a change to the value it has raises nothing.
// Options in the same container exclude each other.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QCheckBox;
class QRadioButton;

namespace controls {

class ClickOnToggle;

class ThemedCheck : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(bool Value READ Value WRITE setValue)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(QString ToolTipTitle READ ToolTipTitle WRITE setToolTipTitle)

 public:
  ThemedCheck(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevCheck"); }

  QString Caption() const;
  void setCaption(const QString& caption);
  bool Value() const;
  void setValue(bool ticked);
  QString ToolTipText() const { return toolTipText_; }
  void setToolTipText(const QString& text);
  QString ToolTipTitle() const { return toolTipTitle_; }
  void setToolTipTitle(const QString& title);

  forms::Event<> Click;

 private:
  QCheckBox* box_;
  ClickOnToggle* clicks_;
  QString toolTipText_;
  QString toolTipTitle_;
};

class ThemedOption : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(bool Value READ Value WRITE setValue)

 public:
  ThemedOption(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevOption"); }

  QString Caption() const;
  void setCaption(const QString& caption);
  bool Value() const;
  void setValue(bool chosen);

  forms::Event<> Click;

 private:
  QRadioButton* option_;
  ClickOnToggle* clicks_;
};

}  // namespace controls
