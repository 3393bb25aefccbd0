// The lexicon's own program, started in a fresh host kit as a new user starts it: its window
// shows, the term filter and the phonetic search change the number of terms in the status
// bar, the category list opens and Escape closes it, a double-click on a term shows its
// explanation, and closing by the frame keeps the window's position.
#include "hostkit/installation.h"
#include "platform/dao/engine.h"
#include "platform/system/ini.h"
#include "tests/support/desktop.h"
#include "tests/support/temp_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace testing_support;

namespace {

// Where the window shows the term column's filter cell, the arrow of the category column's,
// the box "nach Soundex", the status bar and the rows below the filter row, in its pixels (the
// layout the screenshots of the window show).
constexpr int kBegriffFilterX = 140, kBegriffFilterY = 62;
constexpr int kKategorienPfeilX = 506, kKategorienPfeilY = 62;
constexpr int kSoundexX = 14, kSoundexY = 413;
const QRect kStatusleiste(0, 476, 570, 20);
const QRect kZeilen(4, 76, 510, 200);
constexpr int kErsteZeileX = 140, kErsteZeileY = 86;
const QRect kReiterinhalt(4, 28, 550, 370);  // what a tab shows, below the tabs

// The pixels of the template's blue (anti-aliased edges aside).
int blauePunkte(const QImage& bild) {
  int anzahl = 0;
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      const QColor punkt = bild.pixelColor(x, y);
      if (punkt.blue() > 200 && punkt.red() < 60 && punkt.green() < 60) ++anzahl;
    }
  return anzahl;
}

// Whether the status bar's dark pixels differ from an earlier count.
bool statusleisteAndersAls(const QString& fenster, int vorher) {
  return dunklePunkte(fenster, kStatusleiste) != vorher;
}

TEST(WortschatzProgram, ANewUserFiltersTheTermsAndClosesTheWindow) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a virtual X server";
  TempTree tree;
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(tree.file(u"Host"_s));
  dao::engine().defaultWorkspace().close();
  const QString programm = kit.exchange + u"/Wortschatz"_s;
  QFile::remove(programm);
  ASSERT_TRUE(QFile::copy(QStringLiteral(WORTSCHATZ_PROGRAM), programm));

  // As scripts/run starts it: the kit's own settings store, a private runtime folder.
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
  umgebung.insert(u"LC_ALL"_s, u"de_DE.UTF-8"_s);
  umgebung.insert(u"XDG_CONFIG_HOME"_s, tree.file(u"Host/config"_s));
  const QString laufzeit = tree.file(u"laufzeit"_s);
  ASSERT_TRUE(QDir().mkpath(laufzeit));
  QFile::setPermissions(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  umgebung.insert(u"XDG_RUNTIME_DIR"_s, laufzeit);
  QProcess lexikon;
  lexikon.setProcessEnvironment(umgebung);
  lexikon.setProcessChannelMode(QProcess::ForwardedChannels);
  lexikon.start(programm);
  ASSERT_TRUE(lexikon.waitForStarted(10000));

  const QString fenster = fensterMitTitel(u"Wortschatz - Lexikon"_s, lexikon, 60000);
  ASSERT_FALSE(fenster.isEmpty()) << "the lexicon's window never showed";
  int satzzahl = 0;
  // The window draws itself once it is mapped; the count settles then.
  ASSERT_TRUE(wartenBis([&] {
    const int jetzt = dunklePunkte(fenster, kStatusleiste);
    const bool fest = jetzt > 0 && jetzt == satzzahl;
    satzzahl = jetzt;
    return fest;
  }, lexikon, 20000)) << "the status bar stays empty";
  const QImage start = fensterbild(fenster);
  ASSERT_FALSE(start.isNull());
  const QString bilder = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
  QDir().mkpath(bilder);
  EXPECT_TRUE(start.save(bilder + u"/wortschatz_program.png"_s));

  EXPECT_TRUE(wartenBis([&] {
    klicken(fenster, kBegriffFilterX, kBegriffFilterY);
    druecken(fenster, u"ctrl+a"_s);
    xdotool({u"type"_s, u"--delay"_s, u"20"_s, u"Maier"_s});
    druecken(fenster, u"Return"_s);
    return wartenBis([&] { return statusleisteAndersAls(fenster, satzzahl); }, lexikon, 3000);
  }, lexikon, 30000)) << "the term filter did not change the number of terms";
  const int gefiltert = dunklePunkte(fenster, kStatusleiste);

  EXPECT_TRUE(wartenBis([&] {
    klicken(fenster, kSoundexX, kSoundexY);
    return wartenBis([&] { return statusleisteAndersAls(fenster, gefiltert); }, lexikon, 3000);
  }, lexikon, 30000)) << "ticking the phonetic search did not filter again";

  const int zeilen = dunklePunkte(fenster, kZeilen);
  klicken(fenster, kKategorienPfeilX, kKategorienPfeilY);
  EXPECT_TRUE(wartenBis([&] { return dunklePunkte(fenster, kZeilen) != zeilen; }, lexikon, 10000))
      << "the category list did not open";
  xdotool({u"key"_s, u"Escape"_s});
  EXPECT_TRUE(wartenBis([&] { return dunklePunkte(fenster, kZeilen) == zeilen; }, lexikon, 10000))
      << "Escape left the category list open";

  // A double-click on a term shows its explanation on the "Info" tab.
  const QImage begriffe = fensterbild(fenster, kReiterinhalt);
  ASSERT_FALSE(begriffe.isNull());
  klicken(fenster, kErsteZeileX, kErsteZeileY, 2);
  QImage info;
  EXPECT_TRUE(wartenBis([&] {
    info = fensterbild(fenster, kReiterinhalt);
    return !info.isNull() && info != begriffe && blauePunkte(info) > 20;
  }, lexikon, 10000)) << "the double-click showed no explanation in the template's blue";
  EXPECT_TRUE(fensterbild(fenster).save(bilder + u"/wortschatz_program_info.png"_s));

  wartenBis([&] {
    rahmenSchliessen(fenster);
    return lexikon.waitForFinished(1000);
  }, lexikon, 30000);
  ASSERT_EQ(lexikon.state(), QProcess::NotRunning) << "the lexicon did not end";
  EXPECT_EQ(lexikon.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(lexikon.exitCode(), 0);
  EXPECT_FALSE(os::iniRead(kit.ini + u"/Lexikon.ini"_s, u"Fenster"_s, u"Links"_s, {}).isEmpty());
  EXPECT_FALSE(os::iniRead(kit.ini + u"/Lexikon.ini"_s, u"Fenster"_s, u"Top"_s, {}).isEmpty());
}

}  // namespace
