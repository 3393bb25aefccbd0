#include "platform/forms/program.h"

#include "platform/forms/dialogs.h"
#include "platform/forms/errors.h"
#include "platform/system/error.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>

using namespace Qt::StringLiterals;

namespace forms {
namespace {

// Errors that are not the platform's own still get a number, as the platform gives them.
constexpr int kOutOfMemory = 7;
constexpr int kInternalError = 51;

EndHandler& endHandler() {
  static EndHandler handler;
  return handler;
}

void leaveProcess(int status) {
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // Immediately: running the destructors of static objects while forms are alive is not safe.
  std::_Exit(status);
}

void reportCurrentException() {
  try {
    throw;
  } catch (const os::Error& e) {
    reportUncaughtError(e.number(), e.text());
  } catch (const std::bad_alloc&) {
    reportUncaughtError(kOutOfMemory, errorText(kOutOfMemory));
  } catch (const std::exception& e) {
    reportUncaughtError(kInternalError, QString::fromUtf8(e.what()));
  } catch (...) {
    reportUncaughtError(kInternalError, errorText(kInternalError));
  }
}

QString runTimeErrorHeading(int number) {
  return QLocale().language() == QLocale::German ? u"Laufzeitfehler '%1':"_s.arg(number)
                                                 : u"Run-time error '%1':"_s.arg(number);
}

}  // namespace

void dispatch(const std::function<void()>& work) noexcept {
  try {
    work();
  } catch (...) {
    reportCurrentException();
  }
}

bool ignoreErrors(const std::function<void()>& statement) {
  try {
    statement();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void reportUncaughtError(int number, const QString& text) {
  QString heading = runTimeErrorHeading(number);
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
  End(kUncaughtErrorStatus);
}

void End(int status) {
  if (endHandler()) {
    endHandler()(status);
    return;
  }
  leaveProcess(status);
}

EndHandler setEndHandler(EndHandler handler) {
  EndHandler previous = std::move(endHandler());
  endHandler() = std::move(handler);
  return previous;
}

}  // namespace forms
