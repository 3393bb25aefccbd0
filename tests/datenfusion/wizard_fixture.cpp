/*
 * Test helpers for the wizard. The constructor sends every program end into `beendet` instead of
 * ending the program. `starten` runs the program's `Main` with `Auswahl` as the main form.
 * `beenden` deletes the window and resets database and runtime state. The destructor ends the last
 * run first, then restores the end handler it replaced.
 */
#include "tests/datenfusion/wizard_fixture.h"

#include "hostkit/target_sample.h"
#include "platform/forms/screen.h"
#include "platform/system/folders.h"
#include "runtime/add_in_50.h"
#include "tests/database/host_database_tree.h"

#include <QSignalSpy>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace wizard_test {

Wizard::Wizard() {
  // The previous handler is kept so that the destructor can put it back.
  vorher_ = forms::setEndHandler([this](int status) { beendet.push_back(status); });
}

Wizard::~Wizard() {
  // Ends the run while the recording handler is still installed, and only then restores the
  // previous one.
  beenden();
  forms::setEndHandler(vorher_);
}

void Wizard::beenden() {
  // The wizard refuses to unload (closing ends the program), so it goes directly.
  delete forms::loadedForm<Auswahl>();
  database_test::reset_database();
  runtime_test::reset_runtime();
  // Points the program folder back at the kit's exchange folder for the next run.
  os::setProgramFolder(kit.exchange);
}

Auswahl& Wizard::starten() {
  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Datenfusion);
  return *forms::loadedForm<Auswahl>();
}

void Wizard::ersteAnordnungAbwarten(Auswahl& form) {
  if (form.Refreshtimer->Enabled()) {
    ASSERT_TRUE(wartenAufZeitgeber(*form.Refreshtimer));
  }
}

void zweite_Familie_waehlen(Auswahl& form) {
  const QString ziel = hostkit::kTargetSampleName.toString();
  form.Datei->setListIndex(-1);  // a click on the target in use opens it again
  for (int i = 0; i < form.Datei->ListCount(); ++i)
    if (form.Datei->List(i) == ziel) form.Datei->setListIndex(i);
}

QSizeF rahmen(const forms::Form& form) {
  // The frame's extra size in pixels, converted to twips on each axis.
  const QSize extra = form.frameGeometry().size() - form.geometry().size();
  return {forms::twipsX(extra.width()), forms::twipsY(extra.height())};
}

bool wartenAufZeitgeber(forms::Timer& timer) {
  QTimer* uhr = timer.findChild<QTimer*>();
  if (!uhr) return false;
  QSignalSpy spy(uhr, &QTimer::timeout);
  // Waits at most 5000 ms for one timeout.
  return spy.wait(5000);
}

}  // namespace wizard_test
