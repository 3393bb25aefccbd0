// The language editor's own program, started in a host kit as a new user starts it: its
// first start copies the user's language table into the data folder, Next leads to the
// entries, and the close box ends it.
#include "hostkit/installation.h"
#include "platform/dao/engine.h"
#include "tests/support/desktop.h"
#include "tests/support/temp_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace testing_support;

namespace {

// How many pixels two pictures of one window differ in.
int unterschiede(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height();
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

void speichern(const QImage& bild, const QString& name) {
  const QString ordner = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
  QDir().mkpath(ordner);
  EXPECT_TRUE(bild.save(ordner + u'/' + name + u".png"_s)) << name.toStdString();
}

TEST(TranslateProgram, ShowsTheLanguagesGoesToTheEntriesAndEndsByTheCloseBox) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a virtual X server";
  TempTree tree;
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(tree.file(u"Host"_s));
  dao::engine().defaultWorkspace().close();
  ASSERT_FALSE(QFile::exists(kit.daten + u"/language2.mdb"_s));
  const QString programm = kit.exchange + u"/Translate"_s;
  ASSERT_TRUE(QFile::copy(QStringLiteral(TRANSLATE_PROGRAM), programm));

  QProcess editor;
  ASSERT_TRUE(programmStarten(editor, programm));  // HOME and the settings store point into the tree

  const QString fenster = fensterMitTitel(u"Sprache bearbeiten"_s, editor, 60000);
  ASSERT_FALSE(fenster.isEmpty()) << "the editor's window never showed";
  EXPECT_TRUE(QFile::exists(kit.daten + u"/language2.mdb"_s));

  // Page 1 once it has settled: two pictures in a row alike.
  QImage seite1;
  EXPECT_TRUE(wartenBis([&] {
    const QImage vorher = fensterbild(fenster);
    QThread::msleep(300);
    seite1 = fensterbild(fenster);
    return !seite1.isNull() && unterschiede(vorher, seite1) == 0;
  }, editor, 30000)) << "page 1 never settled";
  speichern(seite1, u"translate_seite1"_s);
  EXPECT_GT(dunklePunkte(fenster, seite1.rect()), 500);  // texts, grid lines, icons

  // Next is free only while a source and a target are ticked: both were preselected.
  QImage seite2;
  EXPECT_TRUE(wartenBis([&] {
    druecken(fenster, u"alt+w"_s);
    return wartenBis([&] {
      seite2 = fensterbild(fenster);
      return unterschiede(seite1, seite2) > seite1.width() * seite1.height() / 20;
    }, editor, 3000);
  }, editor, 30000)) << "Next did not lead to page 2";
  QThread::msleep(500);
  seite2 = fensterbild(fenster);
  speichern(seite2, u"translate_seite2"_s);

  wartenBis([&] {
    rahmenSchliessen(fenster);
    return editor.waitForFinished(1000);
  }, editor, 30000);
  ASSERT_EQ(editor.state(), QProcess::NotRunning) << "the editor did not end";
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(editor.exitCode(), 0);
  EXPECT_TRUE(QFile::exists(kit.daten + u"/language2.mdb"_s));
  EXPECT_EQ(seitendateien(kit.root), QStringList());
}

}  // namespace
