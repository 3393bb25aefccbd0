// The language editor's own program, started in a host kit as a new user starts it: its
// first start copies the user's language table into the data folder, Next leads to the
// entries, a translation typed into the box is stored when the box is left, "Beenden" ends
// it at once, and the close box ends a second start.
#include "hostkit/installation.h"
#include "platform/dao/database.h"
#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "platform/system/ini.h"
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

// The first entry offered for translation in the host's table.
int erster_Eintrag(const QString& programmordner) {
  dao::Database tabelle =
      dao::engine().defaultWorkspace().openDatabase(programmordner + u"/language.mdb"_s, false, true);
  dao::Recordset zeile = tabelle.openRecordset(
      u"SELECT Counter FROM Languages WHERE Nichtuebersetzen = False ORDER BY Counter"_s);
  const int nummer = zeile.value(0).toInt();
  zeile.close();
  tabelle.close();
  return nummer;
}

// The user's translation of the entry in "language2.mdb", read from the file.
QString Uebersetzung(const QString& datei, int nummer) {
  dao::Database tabelle = dao::engine().defaultWorkspace().openDatabase(datei, false, true);
  dao::Recordset zeile =
      tabelle.openRecordset(u"SELECT Bairisch FROM Languages WHERE Counter = "_s + QString::number(nummer));
  const QString text = zeile.eof() ? QString() : zeile.value(0).toString();
  zeile.close();
  tabelle.close();
  return text;
}

// Two pictures of the window alike, a moment apart: what it shows has settled.
QImage ruhiges_Bild(const QString& fenster, QProcess& programm) {
  QImage bild;
  wartenBis([&] {
    const QImage vorher = fensterbild(fenster);
    QThread::msleep(300);
    bild = fensterbild(fenster);
    return !bild.isNull() && unterschiede(vorher, bild) == 0;
  }, programm, 30000);
  return bild;
}

TEST(TranslateProgram, TranslatesAnEntryEndsByBeendenAndByTheCloseBox) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a virtual X server";
  TempTree tree;
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(tree.file(u"Host"_s));
  dao::engine().defaultWorkspace().close();
  const QString sprachdatei = kit.daten + u"/language2.mdb"_s;
  const QString inidatei = kit.ini + u"/Translate.ini"_s;
  ASSERT_FALSE(QFile::exists(sprachdatei));
  ASSERT_FALSE(QFile::exists(inidatei));
  const int nummer = erster_Eintrag(kit.programm);
  const QString programm = kit.exchange + u"/Translate"_s;
  ASSERT_TRUE(QFile::copy(QStringLiteral(TRANSLATE_PROGRAM), programm));

  QProcess editor;
  ASSERT_TRUE(programmStarten(editor, programm));  // HOME and the settings store point into the tree
  QString fenster = fensterMitTitel(u"Sprache bearbeiten"_s, editor, 60000);
  ASSERT_FALSE(fenster.isEmpty()) << "the editor's window never showed";
  EXPECT_TRUE(QFile::exists(sprachdatei));

  const QImage seite1 = ruhiges_Bild(fenster, editor);
  ASSERT_FALSE(seite1.isNull()) << "page 1 never settled";
  speichern(seite1, u"translate_seite1"_s);
  EXPECT_GT(dunklePunkte(fenster, seite1.rect()), 500);  // texts, grid lines, icons

  // Next is free only while a source and a target are ticked: both were preselected.
  EXPECT_TRUE(wartenBis([&] {
    druecken(fenster, u"alt+w"_s);
    return wartenBis([&] {
      return unterschiede(seite1, fensterbild(fenster)) > seite1.width() * seite1.height() / 20;
    }, editor, 3000);
  }, editor, 30000)) << "Next did not lead to page 2";
  const QImage seite2 = ruhiges_Bild(fenster, editor);
  speichern(seite2, u"translate_seite2"_s);
  // The entries grid, left of the boxes, holds rows of text.
  EXPECT_GT(dunklePunkte(fenster, QRect(8, 100, 350, 120)), 300);

  // Into the translation box, at the right below the hint, and out again by Tab.
  const QString vorher = Uebersetzung(sprachdatei, nummer);
  klicken(fenster, 445, 280);
  druecken(fenster, u"ctrl+a"_s);
  xdotool({u"type"_s, u"--delay"_s, u"30"_s, u"Griass di"_s});
  druecken(fenster, u"Tab"_s);
  EXPECT_TRUE(wartenBis([&] { return Uebersetzung(sprachdatei, nummer) == u"Griass di"_s; }, editor, 10000))
      << "stored: " << Uebersetzung(sprachdatei, nummer).toStdString() << ", before: " << vorher.toStdString();

  druecken(fenster, u"alt+b"_s);
  EXPECT_TRUE(editor.waitForFinished(30000)) << "Beenden did not end the editor";
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(editor.exitCode(), 0);
  EXPECT_FALSE(QFile::exists(inidatei)) << "Beenden wrote the window's place";

  // A second start, closed by its frame, writes the place.
  QProcess zweiter;
  ASSERT_TRUE(programmStarten(zweiter, programm));
  fenster = fensterMitTitel(u"Sprache bearbeiten"_s, zweiter, 60000);
  ASSERT_FALSE(fenster.isEmpty()) << "the second start showed no window";
  ruhiges_Bild(fenster, zweiter);
  wartenBis([&] {
    rahmenSchliessen(fenster);
    return zweiter.waitForFinished(1000);
  }, zweiter, 30000);
  ASSERT_EQ(zweiter.state(), QProcess::NotRunning) << "the editor did not end";
  EXPECT_EQ(zweiter.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(zweiter.exitCode(), 0);
  EXPECT_FALSE(os::iniRead(inidatei, u"Fenster"_s, u"Links"_s, {}).isEmpty());
  EXPECT_FALSE(os::iniRead(inidatei, u"Fenster"_s, u"Top"_s, {}).isEmpty());
  EXPECT_EQ(Uebersetzung(sprachdatei, nummer), u"Griass di"_s);
  EXPECT_EQ(seitendateien(kit.root), QStringList());
}

}  // namespace
