// The main of every test executable: a QApplication first (widgets need one, and plain code
// does not mind it), then GoogleTest. The platform plugin comes from QT_QPA_PLATFORM, which
// scripts/test sets to "offscreen".
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // No test reaches the real home folder, whatever it forgets to redirect.
  QTemporaryDir home;
  qputenv("HOME", QFile::encodeName(home.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + u"/.config"_s));
  qunsetenv("XDG_DOCUMENTS_DIR");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
