#pragma once
// The themed check box ("sevCheck") and option button ("sevOption"): the check box and option
// button of the forms layer under their own type names; the check box's tooltip also has a
// title, shown in bold above its text.

#include "platform/forms/check_box.h"
#include "platform/forms/option_button.h"

namespace controls {

class ThemedCheck : public forms::CheckBox {
  Q_OBJECT
  Q_PROPERTY(QString ToolTipTitle READ ToolTipTitle WRITE setToolTipTitle)

 public:
  ThemedCheck(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevCheck"); }

  QString ToolTipTitle() const { return toolTipTitle_; }
  void setToolTipTitle(const QString& title) { toolTipTitle_ = title; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QString toolTipTitle_;
};

class ThemedOption : public forms::OptionButton {
  Q_OBJECT

 public:
  ThemedOption(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevOption"); }
};

}  // namespace controls
