// A small program that is asked from outside to end while a long operation runs: it sends
// itself SIGTERM from inside the operation. Run by the tests as a child process; it prints on
// standard output when the operation is over, each form's unload with its mode, and the work
// before leaving.
#include "platform/forms/app.h"
#include "platform/forms/application.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"

#include <QTimer>
#include <csignal>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

class ProbeForm : public forms::Form {
 public:
  using forms::Form::Form;
  void Form_QueryUnload(int&, int UnloadMode) override {
    std::cout << "unload " << Name().toStdString() << ' ' << UnloadMode << std::endl;
  }
  void longOperation() {
    forms::BusyGuard busy(*this);
    std::raise(SIGTERM);
    for (int i = 0; i < 20; ++i) forms::DoEvents();
    std::cout << "operation over" << std::endl;
  }
};

struct Haupt : ProbeForm {
  Haupt() : ProbeForm(u"Haupt"_s) {}
};
struct Dialog : ProbeForm {
  Dialog() : ProbeForm(u"Dialog"_s) {}
};

}  // namespace

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  forms::setLeavingWork([] { std::cout << "the leaving work ran" << std::endl; });
  return forms::runProgram([] {
    Haupt& haupt = forms::form<Haupt>();
    forms::form<Dialog>();
    QTimer::singleShot(0, &haupt, [&haupt] { haupt.longOperation(); });
  });
}
