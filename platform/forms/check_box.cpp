/*
 * Wraps a QCheckBox as a three-state control: user clicks reach Click through dispatch, while code
 * that sets Value changes the box with its signals held back and raises Click itself.
 */
#include "platform/forms/check_box.h"

#include "platform/forms/program.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace forms {

CheckBox::CheckBox(Parent parent, const QString& name, int index)
    : Control(parent, name, index), box_(new QCheckBox(parent.widget())) {
  setWidget(box_);
  QObject::connect(box_, &QCheckBox::clicked, this, [this] {
    box_->setTristate(false);  // the user only ticks and clears
    dispatch([this] { Click(); });
  });
}

QString CheckBox::Caption() const { return box_->text(); }
void CheckBox::setCaption(const QString& caption) { box_->setText(caption); }
QString CheckBox::ToolTipText() const { return box_->toolTip(); }
void CheckBox::setToolTipText(const QString& text) { box_->setToolTip(text); }

int CheckBox::Value() const {
  switch (box_->checkState()) {
    case Qt::Checked: return kChecked;
    case Qt::PartiallyChecked: return kGrayed;
    case Qt::Unchecked: break;
  }
  return kUnchecked;
}

void CheckBox::setValue(int value) {
  // Setting the value already shown raises no Click.
  if (value == Value()) return;
  {
    QSignalBlocker quiet(box_);
    // Only a greyed value leaves the box three-state; any value other than 1 or 2 clears it.
    box_->setTristate(value == kGrayed);
    box_->setCheckState(value == kChecked  ? Qt::Checked
                        : value == kGrayed ? Qt::PartiallyChecked
                                           : Qt::Unchecked);
  }
  Click();
}

}  // namespace forms
