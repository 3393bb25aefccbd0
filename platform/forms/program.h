#pragma once
// How the program runs and ends. Event handlers run under `dispatch`: a run-time error that
// no handler catches is shown with its number and text and ends the program with a non-zero
// status; it never ends the program silently. Code that skips a failing statement and goes
// on with the next runs that statement under `ignoreErrors`.

#include <QString>
#include <exception>
#include <functional>

namespace forms {

// Exit status of a program ended by an uncaught run-time error.
inline constexpr int kUncaughtErrorStatus = 1;

// Inside a catch block: reports the error being handled as the uncaught run-time error.
void reportCurrentException() noexcept;

// Runs work on behalf of the event loop (a user's action, a timer, a window event). An error
// escaping it is the program's uncaught run-time error.
template <class Work>
void dispatch(Work&& work) noexcept {
  try {
    work();
  } catch (...) {
    reportCurrentException();
  }
}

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

// Shows the error (through the dialog seam), writes it to standard error and ends the
// program with kUncaughtErrorStatus.
void reportUncaughtError(int number, const QString& text);

// Ends the program at once: no further event of any form runs. Tests install a handler of
// their own that records the status instead; the default flushes the standard streams and
// leaves the process.
void End(int status = 0);
using EndHandler = std::function<void(int status)>;
EndHandler setEndHandler(EndHandler handler);  // an empty handler brings back the default

// What must be done however the program leaves, just before: closing what would otherwise
// leave files behind. The default end handler runs it, and so does runProgram once the event
// loop is over. An error in it is dropped: the program leaves all the same. A second call
// replaces the work; an empty function removes it.
void setLeavingWork(std::function<void()> work);
void doLeavingWork() noexcept;

}  // namespace forms
