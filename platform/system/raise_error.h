#pragma once
// Raising and dropping run-time errors below the windows, so that an engine that raises one
// includes no widget header.

#include "platform/system/error.h"

#include <QString>
#include <exception>

namespace os {

// Raises the error with its text; a detail (a name, a path) follows the text.
[[noreturn]] void raiseError(int number, const QString& detail = {});

// Runs one statement; a run-time error in it is dropped. True when it ran without error.
template <class Statement>
bool ignoreErrors(Statement&& statement) {
  try {
    statement();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace os
