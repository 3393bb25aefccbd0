#include "platform/controls/themed_progress_bar.h"

#include <QProgressBar>
#include <algorithm>

namespace controls {

ThemedProgressBar::ThemedProgressBar(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index), bar_(new QProgressBar(parent.widget())) {
  setWidget(bar_);
  bar_->setTextVisible(false);
  bar_->setRange(min_, max_);
  bar_->setValue(value_);
}

void ThemedProgressBar::setMin(int value) {
  min_ = value;
  max_ = std::max(max_, min_);
  bar_->setRange(min_, max_);
  show(value_);
}

void ThemedProgressBar::setMax(int value) {
  max_ = value;
  min_ = std::min(min_, max_);
  bar_->setRange(min_, max_);
  show(value_);
}

void ThemedProgressBar::setValue(int value) { show(value); }

void ThemedProgressBar::show(int value) {
  const int clamped = std::clamp(value, min_, max_);
  bar_->setValue(clamped);
  if (clamped == value_) return;
  value_ = clamped;
  Change(value_);
}

}  // namespace controls
