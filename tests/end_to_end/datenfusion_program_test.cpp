// The wizard's own program, started in a host kit: it opens its window and ends by the access
// key of its quit button, keeping its settings.
#include "hostkit/installation.h"
#include "platform/dao/engine.h"
#include "platform/system/ini.h"
#include "tests/support/temp_tree.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs xdotool; its standard output, trimmed.
QString xdotool(const QStringList& arguments, int* status = nullptr) {
  QProcess tool;
  tool.start(u"xdotool"_s, arguments);
  tool.waitForFinished(10000);
  if (status) *status = tool.exitCode();
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The window of that caption once it shows; empty when it does not within the time.
QString fensterMitTitel(const QString& titel, QProcess& programm, int millisekunden) {
  QElapsedTimer uhr;
  uhr.start();
  while (uhr.elapsed() < millisekunden && programm.state() == QProcess::Running) {
    const QString gefunden =
        xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^"_s + titel + u"$"_s});
    if (!gefunden.isEmpty()) return gefunden.split(u'\n').first();
    QThread::msleep(200);
  }
  return {};
}

TEST(DatenfusionProgram, OpensItsWindowAndEndsByAltB) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a virtual X server";
  testing_support::TempTree tree;
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(tree.file(u"Host"_s));
  dao::engine().defaultWorkspace().close();
  const QString programm = kit.exchange + u"/Datenfusion"_s;
  ASSERT_TRUE(QFile::copy(QStringLiteral(DATENFUSION_PROGRAM), programm));

  QProcess wizard;
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
  umgebung.insert(u"LC_ALL"_s, u"de_DE.UTF-8"_s);
  wizard.setProcessEnvironment(umgebung);  // HOME and the settings store point into the tree
  wizard.setProcessChannelMode(QProcess::ForwardedChannels);
  wizard.start(programm);
  ASSERT_TRUE(wizard.waitForStarted(10000));

  const QString fenster =
      fensterMitTitel(u"Datenaustausch zwischen Datenbanken von Kinvalo 5.0"_s, wizard, 60000);
  ASSERT_FALSE(fenster.isEmpty()) << "the wizard's window never showed";
  int status = -1;
  xdotool({u"windowfocus"_s, u"--sync"_s, fenster}, &status);
  EXPECT_EQ(status, 0);
  xdotool({u"key"_s, u"--clearmodifiers"_s, u"alt+b"_s});

  ASSERT_TRUE(wizard.waitForFinished(30000)) << "the wizard did not end";
  EXPECT_EQ(wizard.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(wizard.exitCode(), 0);
  const QString einstellungen = kit.ini + u"/Datenfusion.ini"_s;
  EXPECT_FALSE(os::iniRead(einstellungen, u"Fenster"_s, u"Links"_s, {}).isEmpty());
  EXPECT_EQ(os::iniRead(einstellungen, u"Datei"_s, u"Verzeichnis0"_s, {}), kit.daten);
}

}  // namespace
