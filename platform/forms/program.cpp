/*
 * Ends the program and reports uncaught run-time errors. reportCurrentException maps the active
 * exception to a number and text; reportUncaughtError logs and shows it, then End passes the
 * status to a replaceable handler or leaves the process after the leaving work. Both the handler
 * and the leaving work live in function-local statics, so they exist from first use whatever the
 * order of static initialisation.
 */
#include "platform/forms/program.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/errors.h"
#include "platform/system/error.h"
#include "platform/system/user_language.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

using namespace Qt::StringLiterals;

namespace forms {
namespace {

EndHandler& endHandler() {
  static EndHandler handler;
  return handler;
}

std::function<void()>& leavingWork() {
  static std::function<void()> work;
  return work;
}

void leaveProcess(int status) {
  doLeavingWork();
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // Immediately: running the destructors of static objects while forms are alive is not safe.
  std::_Exit(status);
}

QString runTimeErrorHeading(int number) {
  return os::germanUser() ? u"Laufzeitfehler '%1':"_s.arg(number) : u"Run-time error '%1':"_s.arg(number);
}

}  // namespace

void reportCurrentException() noexcept {
  try {
    // Rethrowing the exception in flight lets each catch clause pick its kind. It must be called
    // inside a catch block, since a bare throw with no active exception calls std::terminate.
    throw;
  } catch (const os::Error& e) {
    reportUncaughtError(e.number(), e.text());
  } catch (const std::bad_alloc&) {
    reportUncaughtError(kOutOfMemory, errorText(kOutOfMemory));
  } catch (const std::exception& e) {
    // Not the platform's own error: it gets the number the platform gives such errors.
    reportUncaughtError(kInternalError, QString::fromUtf8(e.what()));
  } catch (...) {
    reportUncaughtError(kInternalError, errorText(kInternalError));
  }
}

void reportUncaughtError(int number, const QString& text) {
  QString heading = runTimeErrorHeading(number);
  // Standard error gets the message before the dialog is tried, so it is kept even when the box
  // cannot be shown.
  std::cerr << heading.toStdString() << ' ' << text.toStdString() << std::endl;
  try {
    MessageBoxRequest box;
    box.prompt = heading + u"\n\n"_s + text;
    box.title = QCoreApplication::applicationName();
    box.icon = MsgIcon::Critical;
    dialogs().messageBox(box);
  } catch (...) {
    // The message could not be shown; standard error has it.
  }
  // With a test's end handler installed, End returns, and so does this function.
  End(kUncaughtErrorStatus);
}

void End(int status) {
  if (endHandler()) {
    endHandler()(status);
    return;
  }
  leaveProcess(status);
}

void setLeavingWork(std::function<void()> work) { leavingWork() = std::move(work); }

void doLeavingWork() noexcept {
  if (leavingWork()) ignoreErrors(leavingWork());
}

EndHandler setEndHandler(EndHandler handler) {
  EndHandler previous = std::move(endHandler());
  endHandler() = std::move(handler);
  return previous;
}

}  // namespace forms
