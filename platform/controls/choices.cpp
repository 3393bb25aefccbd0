#include "platform/controls/choices.h"

#include "platform/controls/tool_tip.h"
#include "platform/forms/program.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScopedValueRollback>

namespace controls {

// Raises Click after every change of a button's checked state: under `dispatch` for the
// user's change, directly for one made by code, whose caller then sees the handler's errors.
class ClickOnToggle : public QObject {
 public:
  ClickOnToggle(QAbstractButton& button, forms::Event<>& click) : QObject(&button), button_(button) {
    QObject::connect(&button, &QAbstractButton::toggled, this, [this, &click](bool on) {
      // An option that loses its choice to another raises nothing; the chosen one does.
      if (!on && button_.autoExclusive()) return;
      if (byCode_)
        click();
      else
        forms::dispatch([&click] { click(); });
    });
  }

  void setByCode(bool checked) {
    const QScopedValueRollback<bool> byCode(byCode_, true);
    button_.setChecked(checked);
  }

 private:
  QAbstractButton& button_;
  bool byCode_ = false;
};

ThemedCheck::ThemedCheck(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index), box_(new QCheckBox(parent.widget())),
      clicks_(new ClickOnToggle(*box_, Click)) {
  setWidget(box_);
}

QString ThemedCheck::Caption() const { return box_->text(); }
void ThemedCheck::setCaption(const QString& caption) { box_->setText(caption); }
bool ThemedCheck::Value() const { return box_->isChecked(); }
void ThemedCheck::setValue(bool ticked) { clicks_->setByCode(ticked); }

void ThemedCheck::setToolTipText(const QString& text) {
  toolTipText_ = text;
  box_->setToolTip(titledToolTip(toolTipTitle_, toolTipText_));
}

void ThemedCheck::setToolTipTitle(const QString& title) {
  toolTipTitle_ = title;
  box_->setToolTip(titledToolTip(toolTipTitle_, toolTipText_));
}

ThemedOption::ThemedOption(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index), option_(new QRadioButton(parent.widget())),
      clicks_(new ClickOnToggle(*option_, Click)) {
  setWidget(option_);
}

QString ThemedOption::Caption() const { return option_->text(); }
void ThemedOption::setCaption(const QString& caption) { option_->setText(caption); }
bool ThemedOption::Value() const { return option_->isChecked(); }
void ThemedOption::setValue(bool chosen) { clicks_->setByCode(chosen); }

}  // namespace controls
