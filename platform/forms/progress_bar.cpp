/*
 * Wraps a progress bar that starts with range 0 to 100, empty and without its percentage text.
 * setValue clamps to the current range: with Min 0 and Max 100, 150 is stored as 100 and -5 as 0.
 */
#include "platform/forms/progress_bar.h"

#include <QProgressBar>
#include <algorithm>

namespace forms {

ProgressBar::ProgressBar(Parent parent, const QString& name, int index)
    : Control(parent, name, index), bar_(new QProgressBar(parent.widget())) {
  setWidget(bar_);
  bar_->setRange(0, 100);
  bar_->setValue(0);
  bar_->setTextVisible(false);
}

int ProgressBar::Min() const { return bar_->minimum(); }
void ProgressBar::setMin(int min) { bar_->setMinimum(min); }
int ProgressBar::Max() const { return bar_->maximum(); }
void ProgressBar::setMax(int max) { bar_->setMaximum(max); }
int ProgressBar::Value() const { return bar_->value(); }
void ProgressBar::setValue(int value) { bar_->setValue(std::clamp(value, Min(), Max())); }
QString ProgressBar::ToolTipText() const { return bar_->toolTip(); }
void ProgressBar::setToolTipText(const QString& text) { bar_->setToolTip(text); }

}  // namespace forms
