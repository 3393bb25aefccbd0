#pragma once
// Today and now as the programs read them: the system's local time, unless a test has set the
// clock for a scope, so that dates written into records and the current year of filters are
// fixed under test.

#include <QDate>
#include <QDateTime>

#include <optional>

namespace values {

QDateTime now();
QDate today();

// While it lives, today and now read the time it was given; the clock set before comes back
// when it ends.
class SetClock {
 public:
  explicit SetClock(const QDateTime& at);
  ~SetClock();
  SetClock(const SetClock&) = delete;
  SetClock& operator=(const SetClock&) = delete;

 private:
  std::optional<QDateTime> before_;
};

}  // namespace values
