/*
 * Drives the Timer control with a QTimer. restart() stops it and starts it again only while
 * enabled_ holds and interval_ is positive, and each timeout raises Tick through dispatch.
 */
#include "platform/forms/timer.h"

#include "platform/forms/program.h"

#include <QMetaProperty>
#include <QTimer>
#include <cstring>

namespace forms {

Timer::Timer(Parent parent, const QString& name, int index)
    : Control(parent, name, index), timer_(new QTimer(this)) {
  QObject::connect(timer_, &QTimer::timeout, this, [this] { dispatch([this] { Tick(); }); });
}

bool Timer::offersProperty(const QMetaProperty& property) const {
  // Enabled is offered in addition to whatever Control offers.
  return std::strcmp(property.name(), "Enabled") == 0 || Control::offersProperty(property);
}

void Timer::setEnabled(bool enabled) {
  // An unchanged Enabled returns before restart, so a running count goes on.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  restart();
}

void Timer::setInterval(int milliseconds) {
  interval_ = std::max(milliseconds, 0);
  restart();
}

void Timer::restart() {
  timer_->stop();
  if (enabled_ && interval_ > 0) timer_->start(interval_);
}

}  // namespace forms
