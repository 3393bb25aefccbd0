#pragma once
// The lexicon started as the program starts it, on a host kit in a temporary folder. Ending
// the program is recorded instead of done, and the window goes with the test.

#include "platform/forms/program.h"
#include "tests/runtime/host_tree.h"
#include "wortschatz/auswahl.h"

#include <vector>

namespace lexikon_test {

class Lexikon : public runtime_test::HostTree {
 protected:
  Lexikon();
  ~Lexikon() override;

  // Add_in_50::Main with the lexicon as the main form; null when it did not stay loaded.
  Auswahl* starten();
  void beenden();

  std::vector<int> beendet;  // the status of each end of the program

 private:
  forms::EndHandler vorher_;
};

// The terms the grid shows, in its order.
QStringList Begriffe(Auswahl& form);

}  // namespace lexikon_test
