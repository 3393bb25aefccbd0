#include "platform/forms/application.h"

#include "platform/forms/form.h"
#include "platform/forms/program.h"

namespace forms {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  // A program ends when its last form unloads or when it ends itself, not when a window hides.
  setQuitOnLastWindowClosed(false);
}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  dispatch([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

int runProgram(const std::function<void()>& startUp) {
  setQuitAfterLastForm(true);
  dispatch(startUp);
  if (Forms().isEmpty()) return 0;
  return QApplication::exec();
}

}  // namespace forms
