// The main of every test executable: the application object first, then GoogleTest. A test
// executable built with TEST_MAIN_WIDGETS starts a QApplication (widgets need one); the others
// start a QCoreApplication and so no window system at all. The platform plugin comes from
// QT_QPA_PLATFORM, which scripts/test sets to "offscreen".
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#ifdef TEST_MAIN_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests (how ctest learns them at build time) runs none, so it needs no
  // application and no display, whatever the environment of the build says.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No test reaches the real home folder, whatever it forgets to redirect.
  QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + u"/.config"_s));
  qunsetenv("XDG_DOCUMENTS_DIR");
  TestApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
