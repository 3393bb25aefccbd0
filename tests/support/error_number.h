#pragma once
// The number of the run-time error that a statement raises; 0 when it raises none.

#include "platform/system/error.h"

#include <functional>

namespace testing_support {

inline int errorNumberOf(const std::function<void()>& statement) {
  try {
    statement();
  } catch (const os::Error& e) {
    return e.number();
  }
  return 0;
}

}  // namespace testing_support
