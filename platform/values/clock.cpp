/*
 * Keeps an optional set time in a static. now() returns it when it is set, else the local time.
 * SetClock saves the previous value and restores it on destruction, so nested clocks unwind in
 * order.
 */
#include "platform/values/clock.h"

namespace values {
namespace {

std::optional<QDateTime>& setTime() {
  static std::optional<QDateTime> time;
  return time;
}

}  // namespace

QDateTime now() { return setTime().value_or(QDateTime::currentDateTime()); }
QDate today() { return now().date(); }

SetClock::SetClock(const QDateTime& at) : before_(setTime()) { setTime() = at; }
SetClock::~SetClock() { setTime() = before_; }

}  // namespace values
