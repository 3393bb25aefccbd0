#pragma once
// What the benchmarks of windows share before they register anything: the platform they draw
// on, and a set-up whose failure ends the program with a message instead of a wrong figure.

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <exception>

namespace bench_support {

// Offscreen unless the caller chose a platform, so a benchmark runs without a display.
inline void useOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Runs the set-up; a failure is reported and gives false.
template <class SetUp>
bool setUp(SetUp&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "setup failed: %s\n", e.what());
    return false;
  }
}

}  // namespace bench_support
