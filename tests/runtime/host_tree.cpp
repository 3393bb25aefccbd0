/*
 * Prepares a host installation once per test executable and hands each HostTree test a copy of it
 * in its own temporary folder. Before and after each test, the runtime's program-wide state is
 * emptied. While a test runs, the form pause is swapped for one that returns at once, and the real
 * pause is put back afterwards.
 */
#include "tests/runtime/host_tree.h"

#include "platform/dao/engine.h"
#include "platform/forms/form.h"
#include "platform/system/folders.h"
#include "runtime/add_in_50.h"
#include "runtime/druckermodul.h"
#include "runtime/helpfiles.h"
#include "runtime/sprachemodul.h"
#include "tests/support/prepared_folder.h"
#include "tests/support/user_language.h"

#include <QCoreApplication>
#include <QTextBrowser>

using namespace Qt::StringLiterals;

namespace runtime_test {

const hostkit::HostFolders& preparedHostInstallation() {
  // The static local is built on the first call only. The callback writes the installation into
  // the folder that preparedFolder supplies.
  static const hostkit::HostFolders prepared =
      hostkit::hostFolders(testing_support::preparedFolder(u"host"_s, [](const QString& folder) {
        hostkit::writeHostInstallation(folder);
        // Closed, so that each database is one complete file that a plain copy takes along.
        dao::engine().defaultWorkspace().close();
      }));
  return prepared;
}

// Forms are unloaded and the help window deleted first. Pending deleteLater deletions are then
// flushed, so those objects are gone before the workspace closes and the globals are emptied.
void reset_runtime() {
  for (forms::Form* form : forms::Forms()) forms::Unload(*form);
  delete Helpfiles::Hilfefenster();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  dao::engine().defaultWorkspace().close();
  Sprachemodul::Sprachtabelle = {};
  Sprachemodul::Sprachdatenbank = {};
  Sprachemodul::Sprachtabelle2 = {};
  Sprachemodul::Sprachdatenbank2 = {};
  Sprachemodul::aktuelleSprache2.clear();
  for (QString* wert : {&Add_in_50::Programmname, &Add_in_50::Addinpfad, &Add_in_50::Programmpfad,
                        &Add_in_50::Datenpfad, &Add_in_50::aktuelleSprache, &Add_in_50::Inidatei})
    wert->clear();
  Add_in_50::Hauptform = nullptr;
  Add_in_50::Hooks = {};
  Druckermodul::Drucker_fuer_Tests.reset();
  Sprachemodul::Tooltips_anzeigen = 0;
  Add_in_50::laufendesProgramm = Add_in_50::Programm::Datenfusion;
  os::setProgramFolder({});
  testing_support::resetUserLanguage();
}

// The copy comes from the prepared installation into this test's tree. setPause installs a no-op
// and returns the previous pause, which is kept for the destructor.
HostTree::HostTree()
    : kit(hostkit::copyHostInstallation(preparedHostInstallation().root, tree.file(u"Host"_s))),
      realPause_(forms::setPause([](int) {})) {
  reset_runtime();
  os::setProgramFolder(kit.exchange);
}

// The runtime is emptied first, and only then is the saved pause restored.
HostTree::~HostTree() {
  reset_runtime();
  forms::setPause(realPause_);
}

}  // namespace runtime_test
