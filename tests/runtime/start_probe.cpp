// A program that starts as every add-in does, run by the tests as a child process in the
// add-ins' folder given as its argument. Each message box goes to the scripted seam, which
// prints it on standard output with whether the splash was on the screen at that moment.
#include "platform/forms/application.h"
#include "platform/system/folders.h"
#include "runtime/add_in_50.h"
#include "runtime/start.h"
#include "tests/support/scripted_dialogs.h"

#include <iostream>

using namespace Qt::StringLiterals;

namespace {

class Probeform : public forms::Form {
 public:
  Probeform() : forms::Form(u"Auswahl"_s) {}

 protected:
  void Form_Load() override { std::cout << "main form loaded" << std::endl; }
};

}  // namespace

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  if (argc != 2) return 2;
  os::setProgramFolder(QString::fromLocal8Bit(argv[1]));
  testing_support::ScriptedDialogs dialogs;
  dialogs.onUnexpected = [](const QString& what) { std::cout << what.toStdString() << std::endl; };
  dialogs.answerMessageBox([](const forms::MessageBoxRequest& box) {
    Start* start = forms::loadedForm<Start>();
    std::cout << "splash visible: " << (start && start->isVisible() ? "yes" : "no") << std::endl
              << "shown: " << box.title.toStdString() << ": " << box.prompt.toStdString()
              << std::endl;
    return forms::MessageBoxAnswer{forms::kOK, 0};
  });
  return forms::runProgram([] { Add_in_50::Main<Probeform>(Add_in_50::Programm::Datenfusion); });
}
