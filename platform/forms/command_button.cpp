/*
 * Wraps a QPushButton whose user clicks reach Click through dispatch; code that sets Value to true
 * raises Click directly.
 */
#include "platform/forms/command_button.h"

#include "platform/forms/program.h"

#include <QPushButton>

namespace forms {

CommandButton::CommandButton(Parent parent, const QString& name, int index)
    : Control(parent, name, index), button_(new QPushButton(parent.widget())) {
  setWidget(button_);
  QObject::connect(button_, &QPushButton::clicked, this, [this] { dispatch([this] { Click(); }); });
}

QString CommandButton::Caption() const { return button_->text(); }
void CommandButton::setCaption(const QString& caption) { button_->setText(caption); }
QString CommandButton::ToolTipText() const { return button_->toolTip(); }
void CommandButton::setToolTipText(const QString& text) { button_->setToolTip(text); }
bool CommandButton::Default() const { return button_->isDefault(); }
void CommandButton::setDefault(bool on) { button_->setDefault(on); }

void CommandButton::setValue(bool press) {
  // Setting false does nothing, and Value always reads false, so each true set clicks once.
  if (press) Click();
}

}  // namespace forms
