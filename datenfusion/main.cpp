// The exchange wizard: copies chosen persons and their linked data from the host's current
// database into another host database.
#include "datenfusion/auswahl.h"
#include "platform/forms/application.h"
#include "runtime/add_in_50.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  QCoreApplication::setApplicationVersion(u"5.0.1"_s);
  return forms::runProgram([] { Add_in_50::Main<Auswahl>(Add_in_50::Programm::Datenfusion); });
}
