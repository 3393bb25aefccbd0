#pragma once
// The program's application object and its run: start-up, then the event loop until the
// program ends or its last form unloads; a request from outside to end it closes its forms
// (termination.h). A run-time error that nothing catches, in the
// start-up or in any event, is shown with its number and text and ends the program with a
// non-zero status.

#include <QApplication>
#include <functional>

namespace forms {

class Application : public QApplication {
  Q_OBJECT

 public:
  Application(int& argc, char** argv);

  // The last resort for an error that escapes an event outside the form code's handlers.
  bool notify(QObject* receiver, QEvent* event) override;
};

// Runs the start-up under the run-time error handling, then the event loop, then the work
// before leaving (program.h). Returns the program's exit status.
int runProgram(const std::function<void()>& startUp);

}  // namespace forms
