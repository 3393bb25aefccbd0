// Page 1: the target chosen in the file list, refused when it is the source, a new target
// made from the template, the author data of a new target, the folder text, and the backup
// copy of page 4 with the key map it keeps.
#include "database/datenbankmodul_50.h"
#include "database/importform.h"
#include "hostkit/older_databases.h"
#include "hostkit/version4_databases.h"
#include "platform/system/settings_store.h"
#include "database/spaltenanzeige.h"
#include "database/umwandlung.h"
#include "hostkit/target_sample.h"
#include "platform/dao/engine.h"
#include "platform/system/ini.h"
#include "platform/values/clock.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/database/host_database_tree.h"
#include "tests/datenfusion/wizard_fixture.h"
#include "tests/support/qt_printers.h"
#include "tests/support/screenshot.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// The kit's target sample as a plain file name, so it can be compared with list entries and
// appended to the data folder by daten().
const QString kZiel = hostkit::kTargetSampleName.toString();

// Helpers for the page-1 tests; each test builds the wizard form itself through starten() and ends
// it with beenden() when it needs a fresh form for another case.
class Zielwahl : public wizard_test::Wizard {
 protected:
  // Builds a path in the kit's data folder with a forward slash: daten("Alt.KV5") gives kit.daten
  // + "/Alt.KV5", which is the form the tests compare with names the form reports.
  QString daten(const QString& name) const { return kit.daten + u'/' + name; }
  QString beispiel() const { return daten(u"Beispiel.KV5"_s); }
  void kopieren(const QString& von, const QString& nach) { dao::engine().copyDatabase(von, nach); }

  // The entry chosen as the user chooses it; the list is read again first.
  void waehlen(Auswahl& form, const QString& name) {
    // The list is read again first so that files the test copied or removed after the form started
    // are listed; without it a freshly copied entry would not be found.
    form.Datei->Refresh();
    for (int i = 0; i < form.Datei->ListCount(); ++i) {
      // The match is exact and case-sensitive, which is why the letter-case test copies a file
      // under the very name "BEISPIEL.kv5" before choosing it.
      if (form.Datei->List(i) != name) continue;
      form.Datei->setListIndex(i);
      return;
    }
    // With no matching entry the test records a failure but goes on, and nothing in the list is
    // selected.
    ADD_FAILURE() << "no entry " << name.toStdString();
  }

  // A message box is answered OK; its text is returned by meldungen().
  void bestaetigen(int anzahl = 1) {
    // Answers are prepared before the action that shows the boxes, one OK per expected box; every
    // test here calls this before the click or choice.
    for (int i = 0; i < anzahl; ++i) dialogs.answerMessageBox(forms::kOK);
  }
  // Collects the prompt of every box recorded since the last clear, in the order they were shown;
  // tests that loop clear dialogs.messageBoxes between cases.
  QStringList meldungen() const {
    QStringList texte;
    for (const auto& m : dialogs.messageBoxes) texte << m.prompt;
    return texte;
  }

  qint64 personen(const QString& pfad) {
    // Opens the file on its own connection and closes it before returning, so the count holds no
    // handle that could block a later copy or opening of the same file.
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(pfad);
    const qint64 n = datei.openRecordset(u"Daten"_s).recordCount();
    datei.close();
    return n;
  }

  // The seven rows of the author data as "label|value".
  static QStringList infozeilen(Auswahl& form) {
    // Grid rows run from 1 to Rows() inclusive. Each row's Caption cell must also carry the flag
    // checked here, reported with its row number. An empty value yields "label|".
    QStringList zeilen;
    controls::Grid& info = form.DBInfogrid[0];
    for (int r = 1; r <= info.Rows(); ++r) {
      zeilen << info.Text(r, u"Caption"_s) + u'|' + info.Text(r, u"Info"_s);
      EXPECT_TRUE(info.CellFlag(r, info.GetCol(u"Caption"_s))) << r;
    }
    return zeilen;
  }

  // Expected texts come from the language module by number, so the tests follow its tables instead
  // of fixed wording.
  static QString text(int nummer) { return Sprachemodul::Text_holen(nummer); }
};

TEST_F(Zielwahl, AChosenFileBecomesTheTargetAndTheSourceStaysAsItWas) {
  Auswahl& form = starten();
  // Cleared first, so that its being true afterwards shows the choice itself set it.
  form.Daten_geaendert = false;
  const dao::Database quelle = db::aktuelleDatenbank;
  const dao::Recordset quellpersonen = db::rsDaten;
  // Taken just before the choice, so the difference counts only databases the choice opened:
  // exactly one, the target.
  const qint64 geoeffnet = dao::engine().databasesOpened();
  waehlen(form, kZiel);

  EXPECT_EQ(dao::engine().databasesOpened() - geoeffnet, 1) << "the target, and nothing else";
  // Equality of the handles shows the source and its person recordset are the same objects as
  // before, not reopened.
  EXPECT_EQ(db::aktuelleDatenbank, quelle);
  EXPECT_EQ(db::rsDaten, quellpersonen);

  EXPECT_EQ(form.Zieldatenbank.name(), daten(kZiel));
  EXPECT_EQ(form.Datenbankpfad[2], daten(kZiel));
  // The target sample holds 4 persons, while the source Beispiel.KV5 holds 12, which keeps the two
  // sides apart in these checks.
  EXPECT_EQ(form.Ziel_Daten.recordCount(), 4);
  EXPECT_EQ(form.Ziel_Ort.database(), form.Zieldatenbank);
  EXPECT_EQ(form.Ziel_Version.database(), form.Zieldatenbank);
  EXPECT_EQ(db::aktuelleDatenbank.name(), beispiel());
  EXPECT_EQ(db::rsDaten.recordCount(), 12);
  // The person lists: every source person, and the target's persons similar to the first.
  EXPECT_EQ(form.Datengrid[0].Rows(), 12);
  EXPECT_GT(form.Datengrid[1].Cols(), 0);
  EXPECT_TRUE(form.Daten_geaendert);
  EXPECT_TRUE(form.sevWizard->NextEnabled());
  EXPECT_TRUE(form.Coolbar_Datengrid[3].button(u"Kopie"_s).Enabled());
  EXPECT_EQ(Add_in_50::Addinpfad, kit.exchange);
  // A target that holds persons keeps its author data.
  EXPECT_EQ(infozeilen(form), (QStringList{
                                  text(592) + u"|Robert Brenner"_s,
                                  text(7314) + u"|1200 N Water St  Milwaukee, WI 53202"_s,
                                  text(590) + u'|', text(596) + u'|',
                                  text(595) + u"|robert@brenner.example"_s,
                                  text(4133) + u'|', text(591) + u'|',
                              }));
  EXPECT_TRUE(meldungen().isEmpty());
}

TEST_F(Zielwahl, NoTargetOpensWhileALongOperationRunsAndTheListKeepsShowingTheOneInUse) {
  Auswahl& form = starten();
  {
    // While the guard lives, choosing is ignored: no target opens and the list selection stays at
    // -1. Once the scope ends, the same choice opens the target.
    forms::BusyGuard beschaeftigt(form);
    waehlen(form, kZiel);
    EXPECT_FALSE(form.Zieldatenbank.isValid());
    EXPECT_EQ(form.Datei->ListIndex(), -1);
  }
  waehlen(form, kZiel);
  ASSERT_TRUE(form.Zieldatenbank.isValid());

  // Another file clicked while busy: the target in use stays selected, so the backup and
  // the closing go on meaning it.
  kopieren(daten(kZiel), daten(u"Andere.KV5"_s));
  {
    forms::BusyGuard beschaeftigt(form);
    waehlen(form, u"Andere.KV5"_s);
  }
  EXPECT_EQ(form.Datei->FileName(), kZiel);
  EXPECT_EQ(form.Datenbankpfad[2], daten(kZiel));
}

// Page 1 with a target chosen, for a person to look at: the author data fill their grid.
TEST_F(Zielwahl, PageOneShowsTheChosenTargetsAuthorData) {
  Auswahl& form = starten();
  // The first layout is awaited so the screenshot shows the widgets at their real sizes.
  ersteAnordnungAbwarten(form);
  waehlen(form, kZiel);
  const QImage bild = testing_support::saveScreenshot(form, u"datenfusion_page1_target"_s);
  ASSERT_FALSE(bild.isNull());
  const QRect info = testing_support::areaOf(*form.DBInfogrid[0].widget(), form, bild);
  // The colour 3 pixels inside the grid's bottom-right corner is taken as its background; more
  // than 300 differing pixels means the author data were drawn in the grid.
  EXPECT_GT(testing_support::pixelsDifferingFrom(bild, info, bild.pixelColor(info.bottomRight() - QPoint(3, 3))), 300);
}

// The source under another name is still the source: refused with 1219, nothing selected.
TEST_F(Zielwahl, TheTargetsLookUpsReadTheTarget) {
  Auswahl& form = starten();
  waehlen(form, kZiel);
  // Rows with Counter 777 are written only into the target's Status, Notiz and Ort tables, their
  // values padded with spaces.
  for (const auto& [tabelle, feld] : {std::pair{u"Status"_s, u"Namen"_s}, {u"Notiz"_s, u"Name"_s}, {u"Ort"_s, u"Name"_s}})
    form.Zieldatenbank.execute(u"INSERT INTO %1 (Counter, %2) VALUES (777, ' im Ziel ')"_s.arg(tabelle, feld));
  const dao::Value schluessel(u"777"_s);
  // The status and note look-ups return the stored value unchanged, spaces included, while the
  // place look-up returns it trimmed.
  EXPECT_EQ(form.Statuszeigen2(schluessel), dao::Value(u" im Ziel "_s));
  EXPECT_EQ(form.Notizzeigen2(schluessel), dao::Value(u" im Ziel "_s));
  EXPECT_EQ(form.Ortzeigen2(schluessel), u"im Ziel"_s);
  // The source has no such rows.
  EXPECT_EQ(Spaltenanzeige::Statuszeigen(schluessel), dao::Value(u""_s));
  EXPECT_EQ(Spaltenanzeige::Ortzeigen(schluessel), QString());
  // A zero key, a null key and a non-numeric key each give an empty value from the target's
  // look-ups.
  for (const dao::Value& ohne : {dao::Value(0), dao::Value(), dao::Value(u"abc"_s)}) {
    EXPECT_EQ(form.Statuszeigen2(ohne), dao::Value(u""_s));
    EXPECT_EQ(form.Ortzeigen2(ohne), QString());
  }
}

TEST_F(Zielwahl, TheSourceUnderAnotherNameIsRefused) {
  // Each case names a source file, the entry then chosen, whether the folder text gets a trailing
  // slash, and how the entry is made beside the source.
  struct Fall {
    const char* name;
    QString quelle;     // the source's file name in the data folder
    QString eintrag;    // the entry chosen
    bool mit_Trenner;   // the folder text ends in a separator
    void (*anlegen)(const QString& quelle, const QString& eintrag);
  };
  // Three ways to make the entry: a database copy, a symbolic link whose creation must succeed, or
  // nothing when the entry is the source file itself.
  auto kopie = [](const QString& q, const QString& e) { dao::engine().copyDatabase(q, e); };
  auto verweis = [](const QString& q, const QString& e) { ASSERT_TRUE(QFile::link(q, e)); };
  auto nichts = [](const QString&, const QString&) {};
  const Fall faelle[] = {
      {"other letter case", u"Beispiel.KV5"_s, u"BEISPIEL.kv5"_s, false, kopie},
      {"old file beside its copy", u"Familie.KV5"_s, u"Familie.KV"_s, false, kopie},
      {"trailing separator", u"Beispiel.KV5"_s, u"Beispiel.KV5"_s, true, nichts},
      {"symbolic link", u"Beispiel.KV5"_s, u"Verweis.KV5"_s, false, verweis},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    const QString quelle = daten(fall.quelle);
    // A source missing from the data folder is copied from the program folder's Beispiel.KV5; this
    // also restores Beispiel.KV5 after an earlier case removed it.
    if (!QFile::exists(quelle)) kopieren(kit.programm + u"/Beispiel.KV5"_s, quelle);
    // The ini entry makes starten() open this file as the source.
    ASSERT_TRUE(os::iniWrite(kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, quelle));
    Auswahl& form = starten();
    fall.anlegen(quelle, daten(fall.eintrag));
    // The folder text is set with a trailing "/", so the listed entry's path differs from the
    // source's only by that separator.
    if (fall.mit_Trenner) form.Verzeichnis->setText(kit.daten + u'/');
    bestaetigen();
    waehlen(form, fall.eintrag);

    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen()[0], text(1219));
    EXPECT_EQ(dialogs.messageBoxes[0].icon, forms::MsgIcon::Information);
    EXPECT_EQ(form.Datei->ListIndex(), -1);
    EXPECT_FALSE(form.sevWizard->NextEnabled());
    EXPECT_FALSE(form.Zieldatenbank.isValid());
    EXPECT_EQ(db::aktuelleDatenbank.name(), quelle);
    EXPECT_TRUE(form.Coolbar_Datengrid[3].button(u"Kopie"_s).Enabled());
    dialogs.messageBoxes.clear();
    beenden();
    QFile::remove(daten(fall.eintrag));
  }
}

TEST_F(Zielwahl, AFileThatWentAwayIsNotOpenedAndNoTargetStays) {
  Auswahl& form = starten();
  waehlen(form, kZiel);
  const QString weg = daten(u"Weg.KV5"_s);
  // The copy is listed by the Refresh below and removed afterwards, so the list still shows a file
  // that no longer exists.
  kopieren(daten(kZiel), weg);
  form.Datei->Refresh();
  ASSERT_TRUE(QFile::remove(weg));
  bestaetigen();
  // The entry is selected directly, not through waehlen(), whose Refresh would drop the vanished
  // file from the list.
  for (int i = 0; i < form.Datei->ListCount(); ++i)
    if (form.Datei->List(i) == u"Weg.KV5"_s) form.Datei->setListIndex(i);

  // The message names the full path, not only the entry.
  EXPECT_EQ(meldungen(), QStringList{u"Die Datei %1 ist nicht mehr vorhanden."_s.arg(weg)});
  EXPECT_EQ(form.Datei->ListIndex(), -1);
  EXPECT_FALSE(form.sevWizard->NextEnabled());
  EXPECT_FALSE(form.Zieldatenbank.isValid());
  EXPECT_FALSE(form.Ziel_Daten.isValid());
  EXPECT_TRUE(form.Datenbankpfad[2].isEmpty());
  EXPECT_EQ(db::aktuelleDatenbank.name(), beispiel());
  EXPECT_FALSE(QFile::exists(weg));
}

TEST_F(Zielwahl, ATargetReadingBelowVersion5WithoutTheOldLayoutIsRefusedWithItsMessage) {
  Auswahl& form = starten();
  waehlen(form, kZiel);
  const QString alt = daten(u"Alt.KV5"_s);
  kopieren(daten(kZiel), alt);
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(alt);
    // The copy's version name is lowered to 4.9 so it reads below version 5; its bytes are taken
    // only afterwards, so the later comparison shows the refusal wrote nothing.
    datei.execute(u"UPDATE Version SET versionname = '4.9'"_s);
    datei.close();
  }
  const QByteArray vorher = database_test::bytes(alt);
  bestaetigen();
  waehlen(form, u"Alt.KV5"_s);

  ASSERT_EQ(meldungen().size(), 1);
  // The "###" placeholder in the language text is replaced by the file's full path.
  EXPECT_EQ(meldungen()[0], text(Datenbankmodul_50::Umwandlung::kKein_Version4_Layout).replace(u"###"_s, alt));
  EXPECT_EQ(database_test::bytes(alt), vorher);
  // beendet stays empty, so the refusal did not end the program.
  EXPECT_TRUE(beendet.empty()) << "the program goes on";
  EXPECT_EQ(form.Datei->ListIndex(), -1);
  EXPECT_FALSE(form.sevWizard->NextEnabled());
  EXPECT_FALSE(form.Zieldatenbank.isValid());
  EXPECT_EQ(db::aktuelleDatenbank.name(), beispiel());
  EXPECT_EQ(db::rsDaten.recordCount(), 12);
}

// An older target is brought up to date when it is chosen: the message, the progress form over
// the wizard while the run lets events through, and the target opens current.
TEST_F(Zielwahl, AnOlderTargetIsBroughtUpToDateOverTheWizard) {
  Auswahl& form = starten();
  const QString alt = daten(u"Alt.KV5"_s);
  hostkit::OlderDatabase aelter;
  // The copy is written with schema steps S1 and S10 left out, so choosing it triggers the upgrade
  // run.
  aelter.stepsLeftOut = {Datenbankschema::Step::S1, Datenbankschema::Step::S10};
  hostkit::writeOlderDatabase(daten(kZiel), alt, aelter);
  const dao::Database quelle = db::aktuelleDatenbank;
  const dao::Recordset quellpersonen = db::rsDaten;
  bestaetigen();
  struct {
    bool gesehen = false, fortschritt = false, wizard = false, weiter = false, zurueck = false;
  } waehrend;
  // Next and Back are read before the choice, to compare with their states during the run.
  const bool weiter = form.sevWizard->NextEnabled(), zurueck = form.sevWizard->BackEnabled();
  // The event-type completion is the first to let events through, the progress form still up.
  QTimer::singleShot(0, [&] {
    Importform* fortschritt = forms::loadedForm<Importform>();
    waehrend = {true, fortschritt && fortschritt->isVisible() && fortschritt->TopMost(), form.isEnabled(),
                form.sevWizard->NextEnabled(), form.sevWizard->BackEnabled()};
  });
  waehlen(form, u"Alt.KV5"_s);

  EXPECT_EQ(meldungen(), QStringList{text(9951)});
  ASSERT_TRUE(waehrend.gesehen);
  EXPECT_TRUE(waehrend.fortschritt);
  EXPECT_TRUE(waehrend.wizard) << "the wizard's window stays enabled";
  EXPECT_EQ(waehrend.weiter, weiter) << "Next stays as it was";
  EXPECT_EQ(waehrend.zurueck, zurueck) << "Back stays as it was";
  EXPECT_EQ(forms::loadedForm<Importform>(), nullptr);
  EXPECT_EQ(form.Zieldatenbank.name(), alt);
  EXPECT_TRUE(form.Ziel_Daten.hasField(u"Plausgeburt"_s));
  EXPECT_TRUE(form.Ziel_Adressen.hasField(u"Marker"_s));
  EXPECT_TRUE(form.sevWizard->NextEnabled());
  EXPECT_EQ(db::aktuelleDatenbank, quelle);
  EXPECT_EQ(db::rsDaten, quellpersonen);
  // The flag stays false after the target's upgrade.
  EXPECT_FALSE(db::Meldung9951_gezeigt);
}

// A version-4 target is converted when it is chosen, its conversion on the target's own
// handles: the message, the notice before the compaction with the progress form no longer on
// top, and the target opens current while the source stays.
TEST_F(Zielwahl, AVersion4TargetIsConvertedAndOpens) {
  Auswahl& form = starten();
  const QString alt = daten(u"Alt.KV5"_s);
  hostkit::writeVersion4Database(alt);
  const dao::Database quelle = db::aktuelleDatenbank;
  bestaetigen();
  // Left empty unless the callback runs, so a missing box fails the comparison below rather than
  // passing by default.
  std::optional<bool> oben_bei_452;
  QString titel_bei_452 = u"(none)"_s;
  // The first box is answered by the OK prepared above; this callback answers the next one, noting
  // whether the progress form is loaded and top-most at that moment, and the box's title.
  dialogs.answerMessageBox([&](const forms::MessageBoxRequest& box) {
    Importform* fortschritt = forms::loadedForm<Importform>();
    oben_bei_452 = fortschritt && fortschritt->TopMost();
    titel_bei_452 = box.title;
    return forms::MessageBoxAnswer{};
  });
  waehlen(form, u"Alt.KV5"_s);

  EXPECT_EQ(meldungen(), (QStringList{text(9951), text(452)}));
  EXPECT_EQ(oben_bei_452, std::optional<bool>(false));
  // Without a title of its own the box carries the platform's, not the program name.
  EXPECT_NE(titel_bei_452, Add_in_50::Programmname);
  EXPECT_EQ(forms::loadedForm<Importform>(), nullptr);
  EXPECT_EQ(form.Zieldatenbank.name(), alt);
  EXPECT_TRUE(form.Ziel_Daten.hasField(u"GIVN"_s));
  EXPECT_FALSE(form.Ziel_Daten.hasField(u"Vnamen"_s));
  EXPECT_TRUE(form.sevWizard->NextEnabled());
  EXPECT_EQ(db::aktuelleDatenbank, quelle);
  // No file with the "_V4" suffix is left beside the converted target.
  EXPECT_FALSE(QFile::exists(alt + u"_V4"_s));
}

// A step that fails leaves the target as it was: its message, nothing selected.
TEST_F(Zielwahl, ATargetWhoseUpgradeFailsIsLeftAsItWas) {
  Auswahl& form = starten();
  waehlen(form, kZiel);
  const QString alt = daten(u"Alt.KV5"_s);
  hostkit::OlderDatabase aelter;
  aelter.stepsLeftOut = {Datenbankschema::Step::S17};
  hostkit::writeOlderDatabase(daten(kZiel), alt, aelter);
  // An identifier longer than the field takes makes the step's value fail.
  os::settingWrite(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, QString(40, u'A'));
  // Two OKs: one for the first message and one for the failure notice.
  bestaetigen(2);
  waehlen(form, u"Alt.KV5"_s);

  ASSERT_EQ(meldungen().size(), 2);
  EXPECT_EQ(meldungen()[0], text(9951));
  // Only the start is compared, because the notice goes on past the language text with the
  // placeholder filled in.
  EXPECT_TRUE(meldungen()[1].startsWith(text(db::kNicht_aktualisiert).replace(u"###"_s, alt))) << meldungen()[1].toStdString();
  EXPECT_EQ(dialogs.messageBoxes[1].icon, forms::MsgIcon::Exclamation);
  EXPECT_TRUE(beendet.empty());
  EXPECT_EQ(form.Datei->ListIndex(), -1);
  EXPECT_FALSE(form.sevWizard->NextEnabled());
  EXPECT_FALSE(form.Zieldatenbank.isValid());
  EXPECT_EQ(forms::loadedForm<Importform>(), nullptr);
  EXPECT_EQ(db::aktuelleDatenbank.name(), beispiel());
  os::settingWrite(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, {});
  dao::Database datei = dao::engine().defaultWorkspace().openDatabase(alt);
  // The version table has no GUID_Anwender column, so the failed step left the file's schema as it
  // was.
  EXPECT_FALSE(datei.tableDef(u"Version"_s).hasField(u"GUID_Anwender"_s));
  datei.close();
}

TEST_F(Zielwahl, AFolderTextThatNamesNoFolderEmptiesTheListAndIsNotKept) {
  const QString anderer = kit.root + u"/Andere"_s;
  ASSERT_TRUE(QDir().mkpath(anderer));
  kopieren(daten(kZiel), anderer + u"/Zweit.KV5"_s);
  Auswahl& form = starten();
  waehlen(form, kZiel);

  // The other folder lists its one copy; Next turns off because nothing in the new list is chosen,
  // the folder text is saved under Datei/Verzeichnis0, and the open target stays open.
  form.Verzeichnis->setText(anderer);
  EXPECT_EQ(form.Datei->ListCount(), 1);
  EXPECT_FALSE(form.sevWizard->NextEnabled());
  EXPECT_EQ(os::iniRead(inidatei(), u"Datei"_s, u"Verzeichnis0"_s, {}), anderer);
  EXPECT_TRUE(form.Zieldatenbank.isValid());  // open until another file is chosen

  // Three texts that name no folder: a file, a missing path, and the folder's path cut by two
  // characters, ".../Andere" becoming ".../Ande". Each empties the list and leaves the saved
  // folder at the last real one.
  for (const QString& kein : {anderer + u"/Zweit.KV5"_s, anderer + u"/fehlt"_s, anderer.left(anderer.size() - 2)}) {
    form.Verzeichnis->setText(kein);
    EXPECT_EQ(form.Datei->ListCount(), 0) << kein.toStdString();
    EXPECT_FALSE(form.sevWizard->NextEnabled());
    EXPECT_EQ(os::iniRead(inidatei(), u"Datei"_s, u"Verzeichnis0"_s, {}), anderer);
  }
}

TEST_F(Zielwahl, TheFolderButtonChoosesFromTheFolderShownAndCancelChangesNothing) {
  const QString anderer = kit.root + u"/Andere"_s;
  ASSERT_TRUE(QDir().mkpath(anderer));
  kopieren(daten(kZiel), anderer + u"/Zweit.KV5"_s);
  Auswahl& form = starten();
  const QString vorher = form.Verzeichnis->Text();
  const int eintraege = form.Datei->ListCount();
  const QString gemerkt = os::iniRead(inidatei(), u"Datei"_s, u"Verzeichnis0"_s, {});

  // Cancelling first: the dialog must start in the folder shown and change nothing, not the text,
  // the list or the saved folder.
  dialogs.cancelFolderDialog();
  form.Verzeichnis->button()->click();
  ASSERT_EQ(dialogs.folderDialogs.size(), 1u);
  EXPECT_EQ(dialogs.folderDialogs[0].initialFolder, vorher);
  EXPECT_EQ(form.Verzeichnis->Text(), vorher);
  EXPECT_EQ(form.Datei->ListCount(), eintraege);
  EXPECT_EQ(os::iniRead(inidatei(), u"Datei"_s, u"Verzeichnis0"_s, {}), gemerkt);

  // The chosen folder is taken as a typed one: the list shows it and it is kept.
  dialogs.answerFolderDialog(anderer);
  form.Verzeichnis->button()->click();
  ASSERT_EQ(dialogs.folderDialogs.size(), 2u);
  EXPECT_EQ(dialogs.folderDialogs[1].initialFolder, vorher);
  EXPECT_EQ(form.Verzeichnis->Text(), anderer);
  EXPECT_EQ(form.Datei->ListCount(), 1);
  EXPECT_FALSE(form.sevWizard->NextEnabled());
  EXPECT_EQ(os::iniRead(inidatei(), u"Datei"_s, u"Verzeichnis0"_s, {}), anderer);
}

// A new, empty target takes the author data of "reg.dat", cut to the fields' sizes.
TEST_F(Zielwahl, ANewEmptyTargetTakesTheAuthorDataOfTheUserFile) {
  // Each case gives the bytes written to reg.dat, or none to keep the kit's file, with the author
  // fields expected from it.
  struct Fall {
    const char* name;
    QByteArray regdat;  // empty: the kit's own
    QString verfasser, adresse, email, telefon, fax;
  };
  // As the cases show, the first two items join into the name with a space, and the ninth is the
  // fax. With 300 x's, "A " plus 253 x's fills 255 characters, and the fax is cut to 255.
  const QString lang(300, u'x');
  const Fall faelle[] = {
      {"quoted items with commas", {}, u"Anna Brenner"_s, u"Lindenstraße 4, Hinterhaus  89073 Ulm Deutschland"_s,
       u"anna.brenner@example.org"_s, u"0731 123456"_s, u"0731 123457"_s},
      {"fewer than nine items", "Eva,\"Kraus\"\r\n\"Am Markt 1\"\r\n", u"Eva Kraus"_s, u"Am Markt 1"_s, {}, {}, {}},
      {"items longer than their fields", "A," + lang.toUtf8() + ",,,,,,," + lang.toUtf8(), u"A "_s + lang.left(253),
       {}, {}, {}, lang.left(255)},
  };
  // The clock is fixed, so the remark ends in a known timestamp, "04 ´März 2031 09:05".
  const values::SetClock uhr(QDateTime(QDate(2031, 3, 4), QTime(9, 5)));
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    if (!fall.regdat.isEmpty()) {
      QFile regdat(daten(u"reg.dat"_s));
      ASSERT_TRUE(regdat.open(QIODevice::WriteOnly | QIODevice::Truncate));
      regdat.write(fall.regdat);
    }
    // Each case copies the empty template afresh to Leer.KV5, so a new, empty target takes the
    // author data again.
    kopieren(kit.programm + u"/KV.MDB"_s, daten(u"Leer.KV5"_s));
    Auswahl& form = starten();
    waehlen(form, u"Leer.KV5"_s);

    dao::Recordset& version = form.Ziel_Version;
    version.moveFirst();
    EXPECT_EQ(version.value(u"Verfasser_Name"_s).toString(), fall.verfasser);
    EXPECT_EQ(version.value(u"Verfasser_Adresse"_s).toString(), fall.adresse);
    EXPECT_EQ(version.value(u"Verfasser_eMail"_s).toString(), fall.email);
    EXPECT_EQ(version.value(u"Verfasser_Telefon"_s).toString(), fall.telefon);
    EXPECT_EQ(version.value(u"Verfasser_Fax"_s).toString(), fall.fax);
    EXPECT_EQ(version.value(u"Verfasser_Anmerkung"_s).toString(), text(1068) + u"04 ´März 2031 09:05"_s);
    const QStringList zeilen = infozeilen(form);
    ASSERT_EQ(zeilen.size(), 7);
    EXPECT_EQ(zeilen[0], text(592) + u'|' + fall.verfasser);
    // Ending the form frees the target before the next case overwrites it.
    beenden();
  }
}

TEST_F(Zielwahl, AnAddressOverSeveralLinesShowsOnOneLine) {
  {
    dao::Database ziel = dao::engine().defaultWorkspace().openDatabase(daten(kZiel));
    // The address holds line breaks and the name is null. The grid shows each CRLF as two spaces
    // and the null name as an empty value.
    ziel.execute(u"UPDATE Version SET Verfasser_Adresse = ?, Verfasser_Name = ?"_s,
                 {u"1200 N Water St\r\nMilwaukee\r\nWI"_s, dao::Value()});
    ziel.close();
  }
  Auswahl& form = starten();
  waehlen(form, kZiel);
  const QStringList zeilen = infozeilen(form);
  ASSERT_EQ(zeilen.size(), 7);
  EXPECT_EQ(zeilen[0], text(592) + u'|');
  EXPECT_EQ(zeilen[1], text(7314) + u"|1200 N Water St  Milwaukee  WI"_s);
}

// --- A new target from the template ---

class NeueDatenbank : public Zielwahl {
 protected:
  // An existing database with persons, to be replaced.
  QString vorhanden() {
    const QString pfad = daten(u"Alt.KV5"_s);
    // A 12-person copy of the program's sample, whose count shows whether a cancelled replacement
    // left it untouched.
    kopieren(kit.programm + u"/Beispiel.KV5"_s, pfad);
    return pfad;
  }
  void abbrechen() { dialogs.cancelFileDialog(); }
};

TEST_F(NeueDatenbank, CancelAtEitherQuestionShowsTheDialogAgain) {
  // The file dialog is answered with the existing file. The run cancels at the first question, or
  // answers it OK and cancels at the second. In both runs the file dialog returns and is then
  // cancelled, giving exactly two dialogs.
  for (int abgebrochen_bei : {226, 227}) {
    SCOPED_TRACE(abgebrochen_bei);
    const QString alt = vorhanden();
    Auswahl& form = starten();
    dialogs.answerFileDialog(alt);
    if (abgebrochen_bei == 227) dialogs.answerMessageBox(forms::kOK);
    dialogs.answerMessageBox(forms::kCancel);
    abbrechen();
    form.Neue_DB->Click();

    ASSERT_EQ(dialogs.fileDialogs.size(), 2u);
    EXPECT_EQ(dialogs.fileDialogs[0].title, text(228));
    EXPECT_EQ(dialogs.fileDialogs[0].initialFolder, kit.daten);
    EXPECT_EQ(dialogs.fileDialogs[0].filter, u"Datenbank Version 5.0 (*.KV5)|*.KV5"_s);
    QStringList erwartet{text(226)};
    if (abgebrochen_bei == 227) erwartet << text(227);
    EXPECT_EQ(meldungen(), erwartet);
    for (const auto& frage : dialogs.messageBoxes) {
      EXPECT_EQ(frage.buttons, forms::MsgButtons::OKCancel);
      EXPECT_EQ(frage.icon, forms::MsgIcon::Critical);
      // The second button is the default, as it is for every question recorded here.
      EXPECT_EQ(frage.defaultButton, 2);
    }
    EXPECT_EQ(personen(alt), 12);
    EXPECT_FALSE(form.Zieldatenbank.isValid());
    dialogs.messageBoxes.clear();
    dialogs.fileDialogs.clear();
    beenden();
  }
}

TEST_F(NeueDatenbank, OkTwiceReplacesTheFileWithoutTheMessageOfANewOne) {
  const QString alt = vorhanden();
  Auswahl& form = starten();
  dialogs.answerFileDialog(alt);
  bestaetigen(2);
  form.Neue_DB->Click();

  EXPECT_EQ(meldungen(), (QStringList{text(226), text(227)}));
  EXPECT_EQ(form.Zieldatenbank.name(), alt);
  // The replaced file holds no persons, takes the kit's author data, and leaves no "*.copy-*" file
  // in the data folder.
  EXPECT_EQ(form.Ziel_Daten.recordCount(), 0);
  EXPECT_EQ(form.Datei->FileName(), u"Alt.KV5"_s);
  EXPECT_TRUE(form.sevWizard->NextEnabled());
  EXPECT_EQ(infozeilen(form).value(0), text(592) + u"|Anna Brenner"_s);
  EXPECT_FALSE(QDir(kit.daten).entryList({u"*.copy-*"_s}).size());
}

TEST_F(NeueDatenbank, ANewFileInAnotherFolderIsMadeChosenAndAnnounced) {
  const QString ordner = kit.root + u"/Neu"_s;
  ASSERT_TRUE(QDir().mkpath(ordner));
  Auswahl& form = starten();
  // The name is given without an extension; the created file gets ".KV5", and the form switches to
  // the new folder and saves it.
  dialogs.answerFileDialog(ordner + u"/Familie Neu"_s);  // the extension is added
  bestaetigen();
  form.Neue_DB->Click();

  EXPECT_EQ(meldungen(), QStringList{text(224)});
  EXPECT_EQ(form.Verzeichnis->Text(), ordner);
  EXPECT_EQ(form.Datei->Path(), ordner);
  EXPECT_EQ(form.Datei->FileName(), u"Familie Neu.KV5"_s);
  EXPECT_EQ(form.Zieldatenbank.name(), ordner + u"/Familie Neu.KV5"_s);
  EXPECT_EQ(os::iniRead(inidatei(), u"Datei"_s, u"Verzeichnis0"_s, {}), ordner);
  EXPECT_EQ(db::aktuelleDatenbank.name(), beispiel());
}

TEST_F(NeueDatenbank, TheSourceAndTheOpenTargetAreNeverReplaced) {
  Auswahl& form = starten();
  waehlen(form, kZiel);
  const QByteArray vorher = database_test::bytes(beispiel());
  // Two answers in turn: the source is refused, the dialog opens again, and the open target is
  // refused next. The final cancel ends the dialog with the source's bytes and the target's 4
  // persons unchanged.
  dialogs.answerFileDialog(beispiel());
  bestaetigen();
  dialogs.answerFileDialog(daten(kZiel));
  bestaetigen();
  abbrechen();
  form.Neue_DB->Click();

  EXPECT_EQ(meldungen(), (QStringList{
                             text(1219),
                             u"Die Datei %1 ist als Zieldatenbank geöffnet und kann nicht ersetzt werden."_s.arg(daten(kZiel)),
                         }));
  EXPECT_EQ(database_test::bytes(beispiel()), vorher);
  EXPECT_EQ(form.Ziel_Daten.recordCount(), 4);
}

TEST_F(NeueDatenbank, ATemplateThatCannotBeCopiedIsReportedAndNothingChanges) {
  // Removing the template makes the copy fail; no new file appears and the current target stays
  // open.
  ASSERT_TRUE(QFile::remove(kit.programm + u"/KV.MDB"_s));
  Auswahl& form = starten();
  waehlen(form, kZiel);
  dialogs.answerFileDialog(daten(u"Neu.KV5"_s));
  bestaetigen();
  form.Neue_DB->Click();

  ASSERT_EQ(meldungen().size(), 1);
  EXPECT_TRUE(meldungen()[0].startsWith(u"Die neue Datenbank %1 konnte nicht angelegt werden: "_s.arg(daten(u"Neu.KV5"_s))))
      << meldungen()[0].toStdString();
  EXPECT_FALSE(QFile::exists(daten(u"Neu.KV5"_s)));
  EXPECT_EQ(form.Zieldatenbank.name(), daten(kZiel));
}

// --- The backup copy and the key map ---

TEST_F(Zielwahl, TheBackupCopyKeepsTheKeyMapAndIsOfferedOncePerOpening) {
  const QString kopie = daten(kZiel) + u"_Backup"_s;
  {
    // A file that is not a database stands where the backup goes; afterwards it holds the target's
    // 4 persons, so it was replaced.
    QFile aelter(kopie);
    ASSERT_TRUE(aelter.open(QIODevice::WriteOnly));
    aelter.write("an older copy");
  }
  Auswahl& form = starten();
  waehlen(form, kZiel);
  // Two key-map entries are set and the person grid cleared, to show the backup keeps the map and
  // binds the person lists again.
  form.Zuordnung.setzen(1, 9, -3);
  form.Zuordnung.setzen(5, 7, -7);
  form.Datengrid[0].ClearRows();
  bestaetigen();
  form.Coolbar_Datengrid[3].ButtonClick(u"Kopie"_s);

  const QString meldung = u"Eine Kopie der Zieldatenbank wurde angelegt: "_s + kopie;
  EXPECT_EQ(meldungen(), QStringList{meldung});
  // The log receives two CRLFs and then the same text as the message box.
  EXPECT_EQ(form.Protokoll->Text(), u"\r\n\r\n"_s + meldung);
  EXPECT_EQ(personen(kopie), 4);  // the older copy is replaced
  EXPECT_EQ(form.Sicherungsziel, daten(kZiel));
  EXPECT_FALSE(form.Coolbar_Datengrid[3].button(u"Kopie"_s).Enabled());
  EXPECT_EQ(form.Zuordnung.Eintrag(1, 9), -3);
  EXPECT_EQ(form.Zuordnung.Eintrag(5, 7), -7);
  EXPECT_EQ(form.Datengrid[0].Rows(), 12);  // the person lists bound again
  EXPECT_EQ(form.Zieldatenbank.name(), daten(kZiel));
  EXPECT_EQ(form.Ziel_Daten.recordCount(), 4);
  EXPECT_EQ(db::aktuelleDatenbank.name(), beispiel());

  // Another bar or key does nothing.
  form.Coolbar_Datengrid[1].ButtonClick(u"Kopie"_s);
  form.Coolbar_Datengrid[3].ButtonClick(u"space"_s);

  // Every file click offers it again, a refused one too; choosing a target discards the choices.
  dialogs.messageBoxes.clear();
  // The click on the source is refused, but it offers the backup again and keeps the map.
  bestaetigen();
  waehlen(form, u"Beispiel.KV5"_s);
  EXPECT_EQ(meldungen(), QStringList{text(1219)});
  EXPECT_TRUE(form.Coolbar_Datengrid[3].button(u"Kopie"_s).Enabled());
  EXPECT_EQ(form.Zuordnung.Eintrag(1, 9), -3);
  // The list shows the target in use again, not the refused entry.
  EXPECT_EQ(form.Datei->FileName(), kZiel);
  EXPECT_TRUE(form.sevWizard->NextEnabled());
  // The selection is cleared first, so choosing the target becomes a new selection; choosing it
  // resets every map entry to 0 and its bound to 0.
  form.Datei->setListIndex(-1);
  waehlen(form, kZiel);
  EXPECT_EQ(form.Zuordnung.Eintrag(1, 9), 0);
  EXPECT_EQ(form.Zuordnung.Grenze(), 0);
}

TEST_F(Zielwahl, AFailingBackupIsReportedAndTheOlderCopyStays) {
  const QString kopie = daten(kZiel) + u"_Backup"_s;
  // The existing backup is a full copy of the target. The open connection below deletes one
  // person, so a backup still counting 3 persons shows the failed copy did not overwrite it.
  kopieren(daten(kZiel), kopie);
  Auswahl& form = starten();
  waehlen(form, kZiel);
  form.Zuordnung.setzen(1, 2, -1);
  // An older copy that someone has open cannot be replaced.
  dao::Database offen = dao::engine().defaultWorkspace().openDatabase(kopie);
  offen.execute(u"DELETE FROM Daten WHERE Counter = 4"_s);
  bestaetigen();
  form.Coolbar_Datengrid[3].ButtonClick(u"Kopie"_s);
  offen.close();

  ASSERT_EQ(meldungen().size(), 1);
  EXPECT_TRUE(meldungen()[0].startsWith(u"Die Kopie %1 der Zieldatenbank konnte nicht angelegt werden: "_s.arg(kopie)))
      << meldungen()[0].toStdString();
  EXPECT_EQ(personen(kopie), 3);
  EXPECT_TRUE(form.Coolbar_Datengrid[3].button(u"Kopie"_s).Enabled());
  // After the failure the log stays empty, no backup target is recorded, and the key map keeps its
  // entry.
  EXPECT_TRUE(form.Protokoll->Text().isEmpty());
  EXPECT_TRUE(form.Sicherungsziel.isEmpty());
  EXPECT_EQ(form.Zieldatenbank.name(), daten(kZiel));
  EXPECT_EQ(form.Zuordnung.Eintrag(1, 2), -1);
}

}  // namespace
