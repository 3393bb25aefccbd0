// The lexicon's own program, started in a fresh host kit as a new user starts it: its window
// shows, the term filter and the phonetic search change the number of terms in the status
// bar, the category list opens and Escape closes it, a double-click on a term shows its
// explanation, and closing by the frame keeps the window's position. One request to close ends
// it whatever the user did before.
#include "hostkit/installation.h"
#include "platform/dao/engine.h"
#include "platform/system/ini.h"
#include "tests/support/desktop.h"
#include "tests/support/temp_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <functional>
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

// The lexicon's program in a fresh host kit, started as scripts/run starts it: the kit's own
// settings store, a private runtime folder. Each start is a new run of the program in the same
// kit.
class Lexikonlauf {
 public:
  Lexikonlauf() : kit(hostkit::writeHostInstallation(tree.file(u"Host"_s))), programm(kit.exchange + u"/Wortschatz"_s) {
    dao::engine().defaultWorkspace().close();
    QFile::remove(programm);
    copied = QFile::copy(QStringLiteral(WORTSCHATZ_PROGRAM), programm);
  }

  // Starts the program; once its window shows and its status bar has settled, `fenster` names
  // the window and `satzzahl` holds the status bar's dark pixels.
  void starten() {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a virtual X server";
    ASSERT_TRUE(copied);
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    umgebung.insert(u"LC_ALL"_s, u"de_DE.UTF-8"_s);
    umgebung.insert(u"XDG_CONFIG_HOME"_s, tree.file(u"Host/config"_s));
    const QString laufzeit = tree.file(u"laufzeit"_s);
    ASSERT_TRUE(QDir().mkpath(laufzeit));
    QFile::setPermissions(laufzeit, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    umgebung.insert(u"XDG_RUNTIME_DIR"_s, laufzeit);
    lexikon.setProcessEnvironment(umgebung);
    lexikon.setProcessChannelMode(QProcess::ForwardedChannels);
    lexikon.start(programm);
    ASSERT_TRUE(lexikon.waitForStarted(10000));

    fenster = fensterMitTitel(u"Wortschatz - Lexikon"_s, lexikon, 60000);
    ASSERT_FALSE(fenster.isEmpty()) << "the lexicon's window never showed";
    satzzahl = 0;
    // The window draws itself once it is mapped; the count settles then.
    ASSERT_TRUE(wartenBis([&] {
      const int jetzt = dunklePunkte(fenster, kStatusleiste);
      const bool fest = jetzt > 0 && jetzt == satzzahl;
      satzzahl = jetzt;
      return fest;
    }, lexikon, 20000)) << "the status bar stays empty";
  }

  // Whether the program ended with status 0 after one request of the frame's close button.
  bool endetAufEinSchliessen() {
    EXPECT_TRUE(rahmenSchliessen(fenster));
    // Generous: a busy machine may take its time, but one request must do.
    lexikon.waitForFinished(30000);
    return lexikon.state() == QProcess::NotRunning && lexikon.exitStatus() == QProcess::NormalExit &&
           lexikon.exitCode() == 0;
  }

  QString einstellung(const QString& schluessel) const {
    return os::iniRead(kit.ini + u"/Lexikon.ini"_s, u"Fenster"_s, schluessel, {});
  }

  TempTree tree;
  const hostkit::HostFolders kit;
  const QString programm;
  bool copied = false;
  QProcess lexikon;
  QString fenster;
  int satzzahl = 0;
};

TEST(WortschatzProgram, ANewUserFiltersTheTermsAndClosesTheWindow) {
  Lexikonlauf lauf;
  lauf.starten();
  if (HasFatalFailure()) return;
  const hostkit::HostFolders& kit = lauf.kit;
  QProcess& lexikon = lauf.lexikon;
  const QString& fenster = lauf.fenster;
  const int satzzahl = lauf.satzzahl;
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

// What a user did just before closing the window, as each leaves the window.
struct Vorher {
  const char* name;
  std::function<void(Lexikonlauf& lauf)> tun;
};

const Vorher kVorher[] = {
    {"CategoryChosen", [](Lexikonlauf& lauf) {
       // The list's second entry, the first category (the first is the blank one).
       EXPECT_TRUE(wartenBis([&] {
         klicken(lauf.fenster, kKategorienPfeilX, kKategorienPfeilY);
         xdotool({u"key"_s, u"--delay"_s, u"80"_s, u"Down"_s, u"Down"_s, u"Return"_s});
         return wartenBis([&] { return statusleisteAndersAls(lauf.fenster, lauf.satzzahl); }, lauf.lexikon, 3000);
       }, lauf.lexikon, 30000)) << "choosing a category did not filter the terms";
     }},
    {"FilterTyped", [](Lexikonlauf& lauf) {
       EXPECT_TRUE(wartenBis([&] {
         klicken(lauf.fenster, kBegriffFilterX, kBegriffFilterY);
         druecken(lauf.fenster, u"ctrl+a"_s);
         xdotool({u"type"_s, u"--delay"_s, u"20"_s, u"Maier"_s});
         druecken(lauf.fenster, u"Return"_s);
         return wartenBis([&] { return statusleisteAndersAls(lauf.fenster, lauf.satzzahl); }, lauf.lexikon, 3000);
       }, lauf.lexikon, 30000)) << "the typed filter did not filter the terms";
     }},
};

class WortschatzClose : public ::testing::TestWithParam<Vorher> {};

// The window has no other way out than its frame's close button: a single request ends the
// program every time, whatever the user did before.
TEST_P(WortschatzClose, OneRequestOfTheFramesCloseButtonEndsTheProgramEveryTime) {
  Lexikonlauf lauf;
  constexpr int kVersuche = 6;
  for (int versuch = 1; versuch <= kVersuche; ++versuch) {
    SCOPED_TRACE(versuch);
    lauf.starten();
    if (HasFatalFailure()) return;
    GetParam().tun(lauf);
    if (!lauf.endetAufEinSchliessen()) {
      ADD_FAILURE() << "the lexicon did not end on the request";
      lauf.lexikon.kill();
      lauf.lexikon.waitForFinished(10000);
      return;
    }
  }
  EXPECT_FALSE(lauf.einstellung(u"Links"_s).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(AfterEachAction, WortschatzClose, ::testing::ValuesIn(kVorher),
                         [](const ::testing::TestParamInfo<Vorher>& info) { return std::string(info.param.name); });

}  // namespace
