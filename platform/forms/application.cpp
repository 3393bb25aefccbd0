#include "platform/forms/application.h"

#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/forms/termination.h"

namespace forms {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // A program ends when its last form unloads or when it ends itself, not when a window hides.
  setQuitOnLastWindowClosed(false);
  endOnTerminationRequest();
}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  dispatch([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

int runProgram(const std::function<void()>& startUp) {
  setQuitAfterLastForm(true);
  dispatch(startUp);
  const int status = Forms().isEmpty() ? 0 : QApplication::exec();
  doLeavingWork();
  return status;
}

}  // namespace forms
