#pragma once
// The wizard started as the program starts it, on a host kit in a temporary folder. Ending
// the program is recorded instead of done, and the window goes with the test.

#include "datenfusion/auswahl.h"
#include "platform/forms/program.h"
#include "tests/runtime/host_tree.h"

#include <QSizeF>
#include <QString>
#include <vector>

namespace wizard_test {

class Wizard : public runtime_test::HostTree {
 protected:
  Wizard();
  ~Wizard() override;

  // Add_in_50::Main with the wizard as the main form; returns once the window shows.
  Auswahl& starten();
  // The end of one run: the window goes, the program-wide values are emptied.
  void beenden();
  // Lets the first layout after showing pass, so that a test starts from a quiet window.
  void ersteAnordnungAbwarten(Auswahl& form);

  QString inidatei() const { return kit.ini + QStringLiteral("/Datenfusion.ini"); }

  std::vector<int> beendet;  // the status of each end of the program

 private:
  forms::EndHandler vorher_;
};

// What the window system's frame adds to the window, in twips: the window was sized and
// centred before it showed, when its frame was not yet known.
QSizeF rahmen(const forms::Form& form);

// Chooses the kit's second family as the target in page 1's file list, as the user does.
void zweite_Familie_waehlen(Auswahl& form);

// Waits for the timer's next event; false when none came within the time.
bool wartenAufZeitgeber(forms::Timer& timer);

}  // namespace wizard_test
