#pragma once
// An event of a control: one handler, set by the form that owns the control. A control
// raises it for the user's actions (under `dispatch`, see program.h) and for changes made by
// code; in the second case an error in the handler reaches the code that made the change.
// Arguments that a handler may change, such as a cancel flag, are passed by reference.

#include <functional>
#include <utility>

namespace forms {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event& operator=(Handler handler) {
    handler_ = std::move(handler);
    return *this;
  }
  explicit operator bool() const { return static_cast<bool>(handler_); }

  void operator()(Args... args) const {
    if (handler_) handler_(std::forward<Args>(args)...);
  }

 private:
  Handler handler_;
};

}  // namespace forms
