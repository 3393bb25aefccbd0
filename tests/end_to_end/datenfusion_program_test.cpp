// The wizard's own program, started in a host kit: it opens its window, a target is chosen,
// and it ends each way a user or the desktop ends it. Every way keeps the settings and closes
// every database, so that no log or shared-memory file stays beside one.
#include "hostkit/installation.h"
#include "hostkit/language_tables.h"
#include "hostkit/older_databases.h"
#include "hostkit/target_sample.h"
#include "hostkit/version4_databases.h"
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

struct Ende {
  const char* name;
  std::function<void(const QString& fenster, QProcess& programm)> beenden;
};

// Where page 1 shows its list of files and, below the pages, the quit button, in the
// window's pixels (the layout the screenshots of the pages show).
constexpr int kZweiterEintragX = 60, kZweiterEintragY = 131;
constexpr int kBeendenX = 622, kBeendenY = 399;

const Ende kEnden[] = {
    {"AltB", [](const QString& fenster, QProcess&) { druecken(fenster, u"alt+b"_s); }},
    {"ClickOnBeenden", [](const QString& fenster, QProcess&) { klicken(fenster, kBeendenX, kBeendenY); }},
    {"FrameClose", [](const QString& fenster, QProcess&) { EXPECT_TRUE(rahmenSchliessen(fenster)); }},
    {"Sigterm", [](const QString&, QProcess& programm) { programm.terminate(); }},
};

class DatenfusionProgram : public ::testing::TestWithParam<Ende> {};

// The wizard's program started in a fresh host kit, its window shown and the kit's second
// family chosen as the target by a click.
class Lauf {
 public:
  Lauf() : kit(hostkit::writeHostInstallation(tree.file(u"Host"_s))) {}

  void starten() {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a virtual X server";
    dao::engine().defaultWorkspace().close();
    const QString programm = kit.exchange + u"/Datenfusion"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(DATENFUSION_PROGRAM), programm));
    const QString ziel = kit.daten + u'/' + hostkit::kTargetSampleName.toString();

    ASSERT_TRUE(programmStarten(wizard, programm));  // HOME and the settings store point into the tree

    fenster = fensterMitTitel(u"Datenaustausch zwischen Datenbanken von Kinvalo 5.0"_s, wizard, 60000);
    ASSERT_FALSE(fenster.isEmpty()) << "the wizard's window never showed";
    // An open host database keeps its log beside it. A click while the window still starts up
    // may go unseen: the user clicks again.
    EXPECT_TRUE(wartenBis([&] {
      klicken(fenster, kZweiterEintragX, kZweiterEintragY);
      return wartenBis([&] { return QFile::exists(ziel + u"-wal"_s); }, wizard, 3000);
    }, wizard, 30000)) << "the target never opened";
  }

  testing_support::TempTree tree;
  const hostkit::HostFolders kit;
  QProcess wizard;
  QString fenster;
};

TEST_P(DatenfusionProgram, EndsWithATargetOpenLeavingNoSideFileAndKeepingItsSettings) {
  Lauf lauf;
  lauf.starten();
  const hostkit::HostFolders& kit = lauf.kit;
  QProcess& wizard = lauf.wizard;
  const QString& fenster = lauf.fenster;

  // While the target still opens, the wizard takes no close; a user asks again.
  wartenBis([&] {
    GetParam().beenden(fenster, wizard);
    return wizard.waitForFinished(1000);
  }, wizard, 30000);
  ASSERT_EQ(wizard.state(), QProcess::NotRunning) << "the wizard did not end";
  EXPECT_EQ(wizard.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(wizard.exitCode(), 0);
  EXPECT_EQ(seitendateien(kit.root), QStringList());
  const QString einstellungen = kit.ini + u"/Datenfusion.ini"_s;
  EXPECT_FALSE(os::iniRead(einstellungen, u"Fenster"_s, u"Links"_s, {}).isEmpty());
  EXPECT_EQ(os::iniRead(einstellungen, u"Datei"_s, u"Verzeichnis0"_s, {}), kit.daten);
  EXPECT_EQ(os::iniRead(einstellungen, u"Datei"_s, u"File0"_s, {}), hostkit::kTargetSampleName.toString());
}

// A count of a host database, read beside the running program.
int zaehlen(const QString& datei_name, const QString& abfrage) {
  dao::Database datei = dao::engine().defaultWorkspace().openDatabase(datei_name, false, true);
  dao::Recordset zeilen = datei.openRecordset(abfrage);
  const int n = zeilen.value(0).toInt();
  zeilen.close();
  datei.close();
  return n;
}

// The source persons' ticks in the data folder's sample.
int gewaehlte(const QString& quelle) { return zaehlen(quelle, u"SELECT Count(*) FROM Daten WHERE Druck = True"_s); }

// Where page 2 shows the tick of its first person and the button "Markieren", and where the
// wizard's Next button has its caption.
constexpr int kErsterHakenX = 14, kErsterHakenY = 152;
constexpr int kMarkierenX = 40, kMarkierenY = 363;
constexpr int kWeiterX = 505, kWeiterY = 392, kWeiterBreite = 60, kWeiterHoehe = 14;

// Whether Next shows its caption enabled, read off the screen: an enabled button draws it
// dark, a disabled one in light grey.
bool weiterFrei(const QString& fenster) {
  return dunklePunkte(fenster, QRect(kWeiterX, kWeiterY, kWeiterBreite, kWeiterHoehe)) > 20;
}

// On page 2, the menu "Markieren" opened from its button; its first entry chooses every person.
void alle_waehlen(Lauf& lauf, const QString& quelle) {
  EXPECT_TRUE(wartenBis([&] {
    klicken(lauf.fenster, kMarkierenX, kMarkierenY);
    xdotool({u"key"_s, u"Down"_s, u"Return"_s});
    return wartenBis([&] { return gewaehlte(quelle) == 12; }, lauf.wizard, 3000);
  }, lauf.wizard, 30000)) << "the menu chose nobody";
}

// "518 &Beenden" by its key, until the program has ended.
void mit_AltB_beenden(const QString& fenster, QProcess& wizard) {
  wartenBis([&] {
    druecken(fenster, u"alt+b"_s);
    return wizard.waitForFinished(1000);
  }, wizard, 30000);
  ASSERT_EQ(wizard.state(), QProcess::NotRunning) << "the wizard did not end";
  EXPECT_EQ(wizard.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(wizard.exitCode(), 0);
}
void mit_AltB_beenden(Lauf& lauf) { mit_AltB_beenden(lauf.fenster, lauf.wizard); }

TEST(DatenfusionTicks, AllChosenByTheMenuAndOneUntickedByAClickAreInTheSourceAtTheEnd) {
  Lauf lauf;
  lauf.starten();
  const QString quelle = lauf.kit.daten + u"/Beispiel.KV5"_s;
  druecken(lauf.fenster, u"alt+w"_s);  // page 2
  // Nobody is chosen yet, and nothing else is marked: Next waits for a tick.
  EXPECT_TRUE(wartenBis([&] { return !weiterFrei(lauf.fenster); }, lauf.wizard, 10000)) << "Next is free at once";
  alle_waehlen(lauf, quelle);
  EXPECT_TRUE(wartenBis([&] {
    klicken(lauf.fenster, kErsterHakenX, kErsterHakenY);
    return wartenBis([&] { return gewaehlte(quelle) == 11; }, lauf.wizard, 3000);
  }, lauf.wizard, 30000)) << "the click unticked nobody";
  EXPECT_TRUE(wartenBis([&] { return weiterFrei(lauf.fenster); }, lauf.wizard, 10000)) << "Next stays disabled";

  mit_AltB_beenden(lauf);
  if (HasFatalFailure()) return;
  EXPECT_EQ(gewaehlte(quelle), 11);
}

INSTANTIATE_TEST_SUITE_P(EveryWayOfEnding, DatenfusionProgram, ::testing::ValuesIn(kEnden),
                         [](const ::testing::TestParamInfo<Ende>& info) { return std::string(info.param.name); });

// Where page 1 shows the rows of its database information, in the window's pixels.
constexpr int kInfozeileX = 450, kInfozeileY = 140;

// After a click in page 1's information grid, once the target is open, a single request of the
// frame's close button ends the program, every time.
TEST(DatenfusionClose, OneRequestOfTheFramesCloseButtonAfterAClickInTheInformationEndsTheProgram) {
  constexpr int kVersuche = 6;
  for (int versuch = 1; versuch <= kVersuche; ++versuch) {
    SCOPED_TRACE(versuch);
    Lauf lauf;
    lauf.starten();
    if (HasFatalFailure()) return;
    // Next follows the open target; until then the wizard takes no close.
    ASSERT_TRUE(wartenBis([&] { return weiterFrei(lauf.fenster); }, lauf.wizard, 30000)) << "the target never opened";
    klicken(lauf.fenster, kInfozeileX, kInfozeileY);
    EXPECT_TRUE(rahmenSchliessen(lauf.fenster));
    lauf.wizard.waitForFinished(30000);
    ASSERT_EQ(lauf.wizard.state(), QProcess::NotRunning) << "the wizard did not end on the request";
    EXPECT_EQ(lauf.wizard.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lauf.wizard.exitCode(), 0);
  }
}

// Rows of a table of the source that carry both flags of the linked-data scan.
int gescannt(const QString& quelle, const QString& tabelle) {
  return zaehlen(quelle, u"SELECT Count(*) FROM "_s + tabelle + u" WHERE Druck = True AND Marker = True"_s);
}

// Next to page 3, until its scan has marked the events of the chosen persons: every event but
// the one linked the old way ("D").
void seite3(Lauf& lauf, const QString& quelle) {
  EXPECT_TRUE(wartenBis([&] {
    druecken(lauf.fenster, u"alt+w"_s);
    return wartenBis([&] { return gescannt(quelle, u"Ereignis"_s) == 14; }, lauf.wizard, 3000);
  }, lauf.wizard, 30000)) << "page 3 marked no events";
}

TEST(DatenfusionScan, PageThreeMarksTheChosenPersonsEventsAndPlacesInTheSource) {
  Lauf lauf;
  lauf.starten();
  const QString quelle = lauf.kit.daten + u"/Beispiel.KV5"_s;
  druecken(lauf.fenster, u"alt+w"_s);  // page 2
  alle_waehlen(lauf, quelle);
  seite3(lauf, quelle);

  mit_AltB_beenden(lauf);
  if (HasFatalFailure()) return;
  EXPECT_EQ(gescannt(quelle, u"Ereignis"_s), 14);
  EXPECT_EQ(gescannt(quelle, u"Ort"_s), 9);  // every place with its parents
}

int personen(const QString& datei) { return zaehlen(datei, u"SELECT Count(*) FROM Daten"_s); }

// The caption of page 2's button "Markieren" around the point a click on it takes.
const QRect kMarkierenText(kMarkierenX - 30, kMarkierenY - 8, 80, 16);

// Page 2 of a wizard started on the kit, its language table first written by the function;
// the dark pixels of the button's caption once they show.
int markierenPunkte(const std::function<void(const hostkit::HostFolders&)>& sprachtabelle) {
  Lauf lauf;
  sprachtabelle(lauf.kit);
  lauf.starten();
  if (::testing::Test::HasFatalFailure()) return 0;
  druecken(lauf.fenster, u"alt+w"_s);  // page 2
  int punkte = 0;
  wartenBis([&] {
    punkte = dunklePunkte(lauf.fenster, kMarkierenText);
    return punkte > 40;
  }, lauf.wizard, 20000);
  const QString bilder = QCoreApplication::applicationDirPath() + u"/screenshots"_s;
  QDir().mkpath(bilder);
  fensterbild(lauf.fenster).save(bilder + u"/datenfusion_program_page2.png"_s);
  mit_AltB_beenden(lauf);
  return punkte;
}

// A new user's host, whose language table lacks our own texts (from 90000 up): the caption
// shows as on the kit's table, which carries them, and not as the three question marks of a
// missing text.
TEST(DatenfusionTexts, OnAHostTableWithoutOurTextsMarkierenShowsItsCaption) {
  const int mitKit = markierenPunkte([](const hostkit::HostFolders&) {});
  ASSERT_GT(mitKit, 40);
  const int ohne = markierenPunkte([](const hostkit::HostFolders& kit) {
    std::vector<hostkit::CatalogueEntry> hosttexte = hostkit::shippedCatalogue();
    std::erase_if(hosttexte, [](const hostkit::CatalogueEntry& e) { return e.counter >= 90000; });
    hostkit::writeLanguageTable(kit.programm + u"/language.mdb"_s, hosttexte);
  });
  EXPECT_EQ(ohne, mitKit);
}

TEST(DatenfusionTransfer, StartenCarriesTheTickedPersonsIntoTheTarget) {
  Lauf lauf;
  lauf.starten();
  const QString quelle = lauf.kit.daten + u"/Beispiel.KV5"_s;
  const QString ziel = lauf.kit.daten + u'/' + hostkit::kTargetSampleName.toString();
  ASSERT_EQ(personen(ziel), 4);
  druecken(lauf.fenster, u"alt+w"_s);  // page 2
  alle_waehlen(lauf, quelle);
  seite3(lauf, quelle);

  // Page 4, then "517 &Starten"; the offer of a backup copy is declined.
  const QString titel = u"Kinvalo 5.0"_s;
  QString angebot;
  EXPECT_TRUE(wartenBis([&] {
    druecken(lauf.fenster, u"alt+w"_s);
    druecken(lauf.fenster, u"alt+s"_s);
    angebot = fensterMitTitel(titel, lauf.wizard, 3000);
    return !angebot.isEmpty();
  }, lauf.wizard, 30000)) << "no backup offer";
  druecken(angebot, u"alt+n"_s);
  // Message 9733 follows the commit: once it shows, the target holds the persons.
  QString fertig;
  EXPECT_TRUE(wartenBis([&] {
    fertig = fensterMitTitel(titel, lauf.wizard, 1000);
    return !fertig.isEmpty() && fertig != angebot;
  }, lauf.wizard, 60000)) << "the transfer never ended";
  EXPECT_EQ(personen(ziel), 4 + 12);
  EXPECT_FALSE(QFile::exists(ziel + u"_Backup"_s));
  druecken(fertig, u"Return"_s);

  mit_AltB_beenden(lauf);
  if (HasFatalFailure()) return;
  EXPECT_EQ(personen(ziel), 4 + 12);
}

// A new user of a fresh host kit whose current database is `Alt.KV5` in the data folder, as
// `schreiben` writes it: the wizard's program started, the message it shows first answered
// with Enter.
class Neuer_Nutzer {
 public:
  explicit Neuer_Nutzer(const std::function<void(const hostkit::HostFolders& kit, const QString& alt)>& schreiben)
      : kit(hostkit::writeHostInstallation(tree.file(u"Host"_s))), alt(kit.daten + u"/Alt.KV5"_s) {
    schreiben(kit, alt);
  }

  void starten() {
    ASSERT_TRUE(os::iniWrite(kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, alt));
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "runs under a virtual X server";
    dao::engine().defaultWorkspace().close();
    const QString programm = kit.exchange + u"/Datenfusion"_s;
    ASSERT_TRUE(QFile::copy(QStringLiteral(DATENFUSION_PROGRAM), programm));
    ASSERT_TRUE(programmStarten(wizard, programm));
    const QString meldung = fensterMitTitel(u"Kinvalo 5.0"_s, wizard, 60000);
    ASSERT_FALSE(meldung.isEmpty()) << "no message before the upgrade";
    druecken(meldung, u"Return"_s);
  }
  // Once the wizard's window shows, ended with Alt+B.
  void beenden() {
    const QString fenster = fensterMitTitel(u"Datenaustausch zwischen Datenbanken von Kinvalo 5.0"_s, wizard, 60000);
    ASSERT_FALSE(fenster.isEmpty()) << "the wizard's window never showed";
    mit_AltB_beenden(fenster, wizard);
  }

  testing_support::TempTree tree;
  const hostkit::HostFolders kit;
  const QString alt;
  QProcess wizard;
};

// A new user whose current database is of an older structure: the message of the upgrade,
// answered with Enter, then the wizard on the upgraded file, ended with Alt+B.
TEST(DatenfusionUpgrade, TheCurrentOlderDatabaseIsBroughtUpToDateAtTheStart) {
  Neuer_Nutzer nutzer([](const hostkit::HostFolders& kit, const QString& alt) {
    hostkit::OlderDatabase aelter;
    aelter.stepsLeftOut = hostkit::oldestLayout();
    hostkit::writeOlderDatabase(kit.programm + u"/Beispiel.KV5"_s, alt, aelter);
  });
  nutzer.starten();
  if (HasFatalFailure()) return;
  nutzer.beenden();
  if (HasFatalFailure()) return;
  const QString& alt = nutzer.alt;
  EXPECT_EQ(zaehlen(alt, u"SELECT Count(*) FROM Daten WHERE Plausgeburt Is Null OR Lebt Is Null"_s), 0);
  EXPECT_EQ(zaehlen(alt, u"SELECT Count(*) FROM Navigation"_s), 0);
  EXPECT_EQ(personen(alt), 12);
}

// A new user whose current database is still of version 4: message 9951, the conversion,
// message 452 after it, each answered with Enter, then the wizard, ended with Alt+B; the file
// is of version 5 afterwards.
TEST(DatenfusionUpgrade, TheCurrentVersion4DatabaseIsConvertedAtTheStart) {
  Neuer_Nutzer nutzer([](const hostkit::HostFolders&, const QString& alt) { hostkit::writeVersion4Database(alt); });
  nutzer.starten();
  if (HasFatalFailure()) return;
  // An untitled message bears the program's name.
  const QString hinweis = fensterMitTitel(u"Datenfusion"_s, nutzer.wizard, 120000);
  ASSERT_FALSE(hinweis.isEmpty()) << "no message 452 after the conversion";
  druecken(hinweis, u"Return"_s);
  nutzer.beenden();
  if (HasFatalFailure()) return;
  const QString& alt = nutzer.alt;
  dao::Database datei = dao::engine().defaultWorkspace().openDatabase(alt, false, true);
  dao::Recordset version = datei.openRecordset(u"SELECT versionname FROM Version"_s);
  EXPECT_TRUE(version.value(0).toString().startsWith(u"5."_s)) << version.value(0).toString().toStdString();
  version.close();
  EXPECT_FALSE(datei.hasTable(u"Namen_DS"_s));
  datei.close();
  EXPECT_EQ(personen(alt), 4);
}

}  // namespace
