#pragma once
// Checks that a file cannot be written must not run as root, who writes anywhere: as root the
// check runs as the user "nobody".

#include <QString>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

// The check's result (0 for success): run here, or as root in a forked child that has become
// "nobody" and must be able to read `reachable`. Empty, with the reason in *skipped, where no
// unprivileged child can run it. The child only runs plain code: a process with windows cannot
// go on in a fork.
std::optional<int> runUnprivileged(const std::function<int()>& check, const QString& reachable, std::string* skipped);

// A whole test as an unprivileged user, windows included: this test executable started again
// with only the test `suite`.`name` of UNPRIVILEGED_TEST_F, as "nobody" when this runs as root
// (else as this user), with a temporary and a runtime folder of its own. It must be able to
// read `reachable`. Its output goes to ours. Its exit status (0: passed); empty, with the reason
// in *skipped, where no unprivileged run is possible.
std::optional<int> runTestUnprivileged(const char* suite, const char* name, const QString& reachable,
                                       std::string* skipped);

// Whether this process is the run that runTestUnprivileged started for that test.
bool isUnprivilegedRunOf(const char* suite, const char* name);

template <class T>
bool registerUnprivilegedTest(const char* suite, const char* name, const char* file, int line) {
  if (!isUnprivilegedRunOf(suite, name)) return false;
  ::testing::RegisterTest(suite, name, nullptr, nullptr, file, line, []() -> ::testing::Test* { return new T; });
  return true;
}

}  // namespace testing_support

// A test of the fixture that exists only in the process runTestUnprivileged(suite, name) starts,
// so that neither a listing of the executable nor ctest ever runs it on its own. Its suite is
// its own: one suite holds the tests of one fixture class.
#define UNPRIVILEGED_TEST_F(fixture, suite, name)                                                            \
  class suite##_##name##_Test : public fixture {                                                          \
   public:                                                                                                \
    void TestBody() override;                                                                             \
  };                                                                                                      \
  [[maybe_unused]] const bool suite##_##name##_registered =                                               \
      ::testing_support::registerUnprivilegedTest<suite##_##name##_Test>(#suite, #name, __FILE__, __LINE__); \
  void suite##_##name##_Test::TestBody()
