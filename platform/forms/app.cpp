/*
 * Answers the program's folder, name and version, counts DoEvents calls and routes Sleep through a
 * replaceable pause; the version and the pause live in function-local statics that tests overwrite
 * and that every reader checks first.
 */
#include "platform/forms/app.h"

#include "platform/system/folders.h"

#include <QCoreApplication>
#include <QStringList>
#include <QThread>
#include <optional>

namespace forms {
namespace {

struct Version {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

Pause& pauseOverride() {
  static Pause pause;
  return pause;
}

std::optional<Version>& setVersionOverride() {
  static std::optional<Version> version;
  return version;
}

Version version() {
  // A set version wins; otherwise "5.0.12" splits into 5, 0 and 12, and a missing or non-numeric
  // part reads as 0.
  if (setVersionOverride()) return *setVersionOverride();
  QStringList parts = QCoreApplication::applicationVersion().split(u'.');
  return {parts.value(0).toInt(), parts.value(1).toInt(), parts.value(2).toInt()};
}

}  // namespace

namespace App {

QString Path() { return os::programFolder(); }
QString Title() { return QCoreApplication::applicationName(); }
QString EXEName() { return QCoreApplication::applicationName(); }
int Major() { return version().major; }
int Minor() { return version().minor; }
int Revision() { return version().revision; }
void setVersion(int major, int minor, int revision) {
  setVersionOverride() = Version{major, minor, revision};
}

}  // namespace App

namespace {
quint64 doEventsCalls = 0;
}

void DoEvents() {
  ++doEventsCalls;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

quint64 DoEventsCalls() { return doEventsCalls; }

void Sleep(int milliseconds) {
  // An installed pause gets every request, zero and negative ones included; the blocking one skips
  // those.
  if (pauseOverride()) pauseOverride()(milliseconds);
  else if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

Pause setPause(Pause pause) {
  // The previous pause is handed back so that a test can put it in place again when it ends.
  Pause previous = std::move(pauseOverride());
  pauseOverride() = std::move(pause);
  return previous;
}

}  // namespace forms
