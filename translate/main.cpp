// The language editor: translates the host's user-interface texts into a language of the
// user's own, kept in "language2.mdb" of the data folder.
#include "platform/forms/application.h"
#include "runtime/add_in_50.h"
#include "translate/auswahl.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  QCoreApplication::setApplicationVersion(u"5.0.1"_s);
  return forms::runProgram([] { Add_in_50::Main<Auswahl>(Add_in_50::Programm::Translate); });
}
