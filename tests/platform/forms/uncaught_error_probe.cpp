// A small program whose button handler fails with an error that nothing catches. Run by the
// tests as a child process: the message box goes to the scripted seam, which prints what it
// was asked to show on standard output; the run-time error handling writes the error to
// standard error and ends the program with a non-zero status, after the work before leaving.
#include "platform/forms/application.h"
#include "platform/forms/command_button.h"
#include "platform/forms/errors.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "tests/support/scripted_dialogs.h"

#include <QTest>
#include <QTimer>
#include <iostream>

using namespace Qt::StringLiterals;

namespace {

class ProbeForm : public forms::Form {
 public:
  ProbeForm() : forms::Form(u"Auswahl"_s), Starten(*this, u"Starten"_s) {
    Starten.Move(0, 0, 1500, 400);
    Starten.Click = [] { forms::raiseError(forms::kFileNotFound, u"language.mdb"_s); };
  }
  forms::CommandButton Starten;
};

}  // namespace

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  app.setApplicationName(u"Probe"_s);
  testing_support::ScriptedDialogs dialogs;
  dialogs.onUnexpected = [](const QString& what) { std::cout << what.toStdString() << std::endl; };
  dialogs.answerMessageBox([](const forms::MessageBoxRequest& box) {
    std::cout << "shown: " << box.title.toStdString() << ": " << box.prompt.toStdString()
              << std::endl;
    return forms::MessageBoxAnswer{forms::kOK, 0};
  });
  forms::setLeavingWork([] { std::cout << "the leaving work ran" << std::endl; });
  return forms::runProgram([] {
    ProbeForm& form = forms::form<ProbeForm>();
    form.Show();
    QTimer::singleShot(0, &form, [&form] {
      QTest::mouseClick(form.Starten.widget(), Qt::LeftButton);
      std::cout << "the program went on after the error" << std::endl;
    });
  });
}
