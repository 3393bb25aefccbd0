/*
 * Wraps a radio button as a form control. The user's click reaches Click through dispatch.
 * setValue changes the check state with the button's signals blocked, then raises Click itself
 * only when the button becomes chosen.
 */
#include "platform/forms/option_button.h"

#include "platform/forms/program.h"

#include <QRadioButton>
#include <QSignalBlocker>

namespace forms {

OptionButton::OptionButton(Parent parent, const QString& name, int index)
    : Control(parent, name, index), button_(new QRadioButton(parent.widget())) {
  setWidget(button_);
  QObject::connect(button_, &QRadioButton::clicked, this, [this] { dispatch([this] { Click(); }); });
}

QString OptionButton::Caption() const { return button_->text(); }
void OptionButton::setCaption(const QString& caption) { button_->setText(caption); }
QString OptionButton::ToolTipText() const { return button_->toolTip(); }
void OptionButton::setToolTipText(const QString& text) { button_->setToolTip(text); }
bool OptionButton::Value() const { return button_->isChecked(); }

void OptionButton::setValue(bool chosen) {
  if (chosen == Value()) return;
  {
    QSignalBlocker quiet(button_);
    if (chosen) {
      button_->setChecked(true);  // the others of the group clear themselves
    } else {
      // Qt will not uncheck an auto-exclusive button that is checked, so exclusivity is lifted
      // just while the check is cleared.
      button_->setAutoExclusive(false);
      button_->setChecked(false);
      button_->setAutoExclusive(true);
    }
  }
  if (chosen) Click();
}

}  // namespace forms
