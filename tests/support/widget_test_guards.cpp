// Guards for every test that links the forms layer, installed before main runs:
// - a dialog that no test scripted fails the test with the dialog's text instead of waiting
//   for a user who is not there;
// - a test that ends the program by mistake fails instead of leaving the test run early
//   with the status it gives, which may be 0.
// A program without a running test (a child program of a test) ends as programs do.
#include "platform/forms/program.h"
#include "tests/support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

bool inATest() { return ::testing::UnitTest::GetInstance()->current_test_info() != nullptr; }

testing_support::ScriptedDialogs& unscriptedDialogs() {
  static testing_support::ScriptedDialogs dialogs;
  return dialogs;
}

const bool installed = [] {
  unscriptedDialogs();
  forms::setEndHandler([](int status) {
    if (inATest()) {
      ADD_FAILURE() << "the program was ended with status " << status;
      return;
    }
    forms::setEndHandler({});
    forms::End(status);
  });
  return true;
}();

}  // namespace
