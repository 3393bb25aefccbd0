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
  // The bar would paint itself at once wherever the new value moves a pixel; a value set for
  // every row of a long run is drawn at the next paint instead (Refresh, or the event loop).
  bar_->setUpdatesEnabled(false);
  bar_->setValue(clamped);
  bar_->setUpdatesEnabled(true);
  if (clamped == value_) return;
  value_ = clamped;
  Change(value_);
}

}  // namespace controls
