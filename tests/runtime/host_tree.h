#pragma once
// A host installation in a temporary folder, copied from the one the host kit laid out, with the running
// program placed in its add-ins' folder; the runtime's program-wide state starts empty and
// is emptied again afterwards. Dialogs are scripted: one that a test did not expect fails it.
// A pause meant for a person's eye (the splash's last look at its full progress) passes at
// once: no one watches a test.

#include "hostkit/installation.h"
#include "platform/forms/app.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>

namespace runtime_test {

// The host installation that the kit lays out, laid out once for all tests of the executable;
// a test works on a copy of it, never on it.
const hostkit::HostFolders& preparedHostInstallation();

// Unloads every form, closes every database and empties the program-wide values.
void reset_runtime();

class HostTree : public ::testing::Test {
 protected:
  HostTree();
  ~HostTree() override;

  testing_support::TempTree tree;
  hostkit::HostFolders kit;
  testing_support::ScriptedDialogs dialogs;

 private:
  forms::Pause realPause_;
};

}  // namespace runtime_test
