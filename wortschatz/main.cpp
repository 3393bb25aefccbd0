// The lexicon of old terms and measures: its terms filtered by text and category and
// searched by sound.
#include "platform/forms/application.h"
#include "runtime/add_in_50.h"
#include "wortschatz/auswahl.h"

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
  forms::Application app(argc, argv);
  QCoreApplication::setApplicationVersion(u"5.0.1"_s);
  return forms::runProgram([] { Add_in_50::Main<Auswahl>(Add_in_50::Programm::Wortschatz); });
}
