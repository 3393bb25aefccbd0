// The start-up of an add-in on a host installation laid out by the kit.
#include "hostkit/language_tables.h"
#include "platform/forms/errors.h"
#include "platform/forms/screen.h"
#include "platform/system/folders.h"
#include "platform/system/ini.h"
#include "platform/system/settings_store.h"
#include "platform/system/user_language.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "runtime/start.h"
#include "tests/runtime/host_tree.h"
#include "tests/support/qt_printers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;
using Add_in_50::Programm;

namespace {

// What the main form's load handler found when it ran.
struct BeimLaden {
  // Whether the splash form was loaded and visible when the main form's load handler ran.
  bool startSichtbar = false;
  // The splash's mouse pointer at that moment, or -1 when no splash form was loaded.
  int startMauszeiger = -1;
  // Whether Hauptform already pointed at the form being loaded.
  bool istHauptform = false;
};

class Probeform : public forms::Form {
 public:
  // This form stands in as the add-in's main form; its load handler records what it finds into
  // gesehen.
  Probeform() : forms::Form(u"Auswahl"_s) {}
  // Shared by every start in a test; starten clears it, so an empty value means the load handler
  // never ran.
  static inline std::optional<BeimLaden> gesehen;

 protected:
  void Form_Load() override {
    Start* start = forms::loadedForm<Start>();
    gesehen = BeimLaden{start && start->isVisible(), start ? start->MousePointer() : -1,
                        Add_in_50::Hauptform == this};
  }
};

class Startup : public runtime_test::HostTree {
 protected:
  // Starts the program afresh, as a new run would.
  void starten(Programm programm = Programm::Datenfusion) {
    // This clears what an earlier start left in the runtime's globals, so each start begins as a
    // fresh run. The program folder is then set to the kit's exchange folder before Main runs.
    runtime_test::reset_runtime();
    os::setProgramFolder(kit.exchange);
    Probeform::gesehen.reset();
    Add_in_50::Main<Probeform>(programm);
  }

  void setEditionFlag(std::optional<QString> wert) {
    // The Rizoz section is deleted first, so a case without a flag leaves none behind from an
    // earlier case.
    os::iniDeleteSection(os::settingsFile(u"Sippenarchiv"_s), u"Rizoz"_s);
    if (wert) {
      ASSERT_TRUE(os::settingWrite(u"Sippenarchiv"_s, u"Rizoz"_s, u"Daten"_s, *wert));
    }
  }

  QString documents() const { return tree.file(u"home/Documents"_s); }
  QString datenpfadIni() const { return kit.programm + u"/datenpfad.ini"_s; }
};

TEST_F(Startup, TheEditionFlagDecidesProgramNameAndDataFolder) {
  // Without datenpfad.ini, the data folder falls back to the default under Documents, named after
  // the edition.
  QFile::remove(datenpfadIni());
  const struct {
    std::optional<QString> flag;
    bool zweite;
  } faelle[] = {{u"1"_s, true},      {u" 1 "_s, true},    {u"0"_s, false},    {u"2"_s, false},
                {std::nullopt, false}, {u"abc"_s, false}, {u"1abc"_s, false}, {u"01"_s, true}};
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.flag.value_or(u"(none)"_s).toStdString());
    setEditionFlag(fall.flag);
    starten();
    EXPECT_EQ(Add_in_50::Programmname, fall.zweite ? u"Linnaro 5.0"_s : u"Kinvalo 5.0"_s);
    EXPECT_EQ(Add_in_50::Datenpfad, documents() + (fall.zweite ? u"/Linnaro"_s : u"/Kinvalo"_s));
  }
}

TEST_F(Startup, TheProgramsOwnFolderLiesInTheHostProgramFolder) {
  starten();
  // The add-in's folder is the exchange folder it was started from, and Programmpfad is the host's
  // program folder that holds it.
  EXPECT_EQ(Add_in_50::Addinpfad, kit.exchange);
  EXPECT_EQ(Add_in_50::Programmpfad, kit.programm);
  EXPECT_EQ(Add_in_50::Datenpfad, kit.daten);  // named by the kit's datenpfad.ini
  EXPECT_EQ(Add_in_50::laufendesProgramm, Programm::Datenfusion);
}

// Only the first line is read, and only its first comma-separated item. Quotes let a comma stay in
// the path, backslashes come back as forward slashes, and a trailing separator stays. An empty or
// blank item keeps the default under Documents.
TEST_F(Startup, DatenpfadIniNamesTheDataFolderByItsFirstItem) {
  const QString vorgabe = documents() + u"/Kinvalo"_s;
  const struct {
    const char* name;
    std::optional<QByteArray> datei;
    QString datenpfad;
  } faelle[] = {
      {"plain", "D:\\Familie\\Daten\r\n", u"D:/Familie/Daten"_s},
      {"quoted_with_comma", "\"D:\\Familie, alt\"\r\n", u"D:/Familie, alt"_s},
      {"unquoted_comma_ends_it", "D:\\Familie, alt\r\n", u"D:/Familie"_s},
      {"second_line_never_read", "/erste/Zeile\r\n/zweite/Zeile\r\n", u"/erste/Zeile"_s},
      {"trailing_separator_kept", "/daten/\r\n", u"/daten/"_s},
      {"empty_file_keeps_default", "", vorgabe},
      {"empty_first_line_keeps_default", "\r\n/zweite/Zeile\r\n", vorgabe},
      {"blank_quoted_item_keeps_default", "\"  \"\r\n", vorgabe},
      {"no_file", std::nullopt, vorgabe},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.name);
    // The file is removed before every case, so the no_file case truly finds none and each case's
    // file stands alone.
    QFile::remove(datenpfadIni());
    if (fall.datei) tree.write(u"Host/Programm/datenpfad.ini"_s, *fall.datei);
    starten();
    EXPECT_EQ(Add_in_50::Datenpfad, fall.datenpfad);
  }
}

TEST_F(Startup, DatenpfadIniIsFoundWhateverTheCaseOfItsName) {
  // Renaming changes only the case of the name, and the file is still found.
  QFile::rename(datenpfadIni(), kit.programm + u"/DatenPfad.INI"_s);
  starten();
  EXPECT_EQ(Add_in_50::Datenpfad, kit.daten);
}

TEST_F(Startup, TheUserInterfaceLanguageComesFromProgrammIni) {
  // The kit's programm.ini names German, and the language's text for number 10 follows it.
  starten();
  EXPECT_EQ(Add_in_50::aktuelleSprache, u"Deutsch"_s);
  EXPECT_EQ(Sprachemodul::Text_holen(u"10 Fertig"_s), u"Fertig"_s);

  os::iniWrite(kit.daten + u"/programm.ini"_s, u"Ansicht"_s, u"Sprache"_s, u"English"_s);
  starten();
  EXPECT_EQ(Add_in_50::aktuelleSprache, u"English"_s);
  EXPECT_EQ(Sprachemodul::Text_holen(u"10 Fertig"_s), u"Done"_s);

  // Without programm.ini, the language falls back to Deutsch.
  QFile::remove(kit.daten + u"/programm.ini"_s);
  starten();
  EXPECT_EQ(Add_in_50::aktuelleSprache, u"Deutsch"_s);
  EXPECT_EQ(Sprachemodul::Text_holen(u"10 Fertig"_s), u"Fertig"_s);
}

// The platform's own texts, Qt's and the month names follow the host's language, whatever
// the system's; a language the platform has no wording for reads English.
TEST_F(Startup, ThePlatformSpeaksTheHostsLanguage) {
  const struct {
    std::optional<QString> sprache;
    QLocale::Language language;
    QString abgebrochen;
    QString ja;
  } faelle[] = {
      {u"English"_s, QLocale::English, u"Cancel was selected"_s, u"&Yes"_s},
      {u"Deutsch"_s, QLocale::German, u"Abbrechen wurde ausgewählt"_s, u"&Ja"_s},
      {u"Klingonisch"_s, QLocale::English, u"Cancel was selected"_s, u"&Yes"_s},
      {std::nullopt, QLocale::German, u"Abbrechen wurde ausgewählt"_s, u"&Ja"_s},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.sprache.value_or(u"(none)"_s).toStdString());
    QFile::remove(kit.daten + u"/programm.ini"_s);
    if (fall.sprache) os::iniWrite(kit.daten + u"/programm.ini"_s, u"Ansicht"_s, u"Sprache"_s, *fall.sprache);
    starten();
    EXPECT_EQ(os::userLanguage(), fall.language);
    EXPECT_EQ(forms::errorText(forms::kCancelled), fall.abgebrochen);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), fall.ja);
    // The host's language changes only the platform's texts; the default locale stays equal to the
    // system's.
    EXPECT_EQ(QLocale(), QLocale::system());
  }
}

TEST_F(Startup, TheUsersLanguageTableOpensOnlyWhenItExists) {
  starten();  // the scripted dialogs fail the test on any message
  EXPECT_TRUE(Sprachemodul::Sprachtabelle.isValid());
  // The kit lays down no language2.mdb, so the user's database stays closed until the next step
  // writes one.
  EXPECT_FALSE(Sprachemodul::Sprachdatenbank2.isValid());

  // With the user's table in the data folder, the next start opens its Languages table.
  hostkit::writeUserLanguageTable(kit.daten + u"/language2.mdb"_s, {u"Platt"_s});
  starten();
  EXPECT_TRUE(Sprachemodul::Sprachtabelle2.isValid());
  EXPECT_EQ(Sprachemodul::Sprachtabelle2.name(), u"Languages"_s);
}

TEST_F(Startup, TheSplashIsOnTheScreenCentredWhileTheMainFormLoads) {
  starten();
  // The splash was visible with the hourglass pointer while the main form loaded, and Hauptform
  // already pointed at that form.
  ASSERT_TRUE(Probeform::gesehen);
  EXPECT_TRUE(Probeform::gesehen->startSichtbar);
  EXPECT_EQ(Probeform::gesehen->startMauszeiger, forms::Form::kHourglass);
  EXPECT_TRUE(Probeform::gesehen->istHauptform);
  ASSERT_TRUE(Add_in_50::Hauptform);
  EXPECT_TRUE(Add_in_50::Hauptform->isVisible());

  Start* start = forms::loadedForm<Start>();
  ASSERT_NE(start, nullptr);
  // Position and size are in twips and checked with 15 twips of slack. The splash is centred on
  // the screen and about 4470 by 2715 twips.
  EXPECT_NEAR(start->Left(), (forms::Screen::Width() - start->Width()) / 2, 15);
  EXPECT_NEAR(start->Top(), (forms::Screen::Height() - start->Height()) / 2, 15);
  EXPECT_NEAR(start->Width(), 4470, 15);
  EXPECT_NEAR(start->Height(), 2715, 15);
  EXPECT_FALSE(start->ShowInTaskbar());
  EXPECT_EQ(start->BorderStyle(), forms::Form::Border::None);
  // The shadow lies 45 twips right of and 30 below the title, under it.
  EXPECT_NEAR(start->Titel[1].Left() - start->Titel[0].Left(), 45, 15);
  EXPECT_NEAR(start->Titel[1].Top() - start->Titel[0].Top(), 30, 15);
  // Qt draws later children above earlier ones. The shadow, Titel[1], comes before the title in
  // the child list, so it lies beneath it.
  QList<QObject*> stapel = start->children();
  EXPECT_LT(stapel.indexOf(start->Titel[1].widget()), stapel.indexOf(start->Titel[0].widget()));
  EXPECT_TRUE(start->Bild.Stretch());
}

TEST_F(Startup, TheSplashShowsTheHostsPictureWhenItCanBeRead) {
  starten();
  // The built-in picture's size is what the splash shows when the host supplies no readable
  // picture.
  const QSize eingebaut = eingebautes_Startbild().size();
  EXPECT_EQ(forms::loadedForm<Start>()->Bild.Picture().image().size(), eingebaut);

  QImage eigenes(120, 60, QImage::Format_RGB32);
  eigenes.fill(Qt::darkBlue);
  QDir().mkpath(kit.programm + u"/bmp/prog"_s);
  // The content decides the format; the name is found whatever its case.
  ASSERT_TRUE(eigenes.save(kit.programm + u"/bmp/prog/Add-In Start.GIF"_s, "PNG"));
  starten();
  EXPECT_EQ(forms::loadedForm<Start>()->Bild.Picture().image().size(), QSize(120, 60));

  // A file that holds no picture is passed over, and the built-in picture returns.
  tree.write(u"Host/Programm/bmp/prog/Add-In Start.GIF"_s, "no picture at all");
  starten();
  EXPECT_EQ(forms::loadedForm<Start>()->Bild.Picture().image().size(), eingebaut);
}

TEST_F(Startup, TheTranslationToolShowsThePictureUnstretched) {
  // The Translate program loads the same splash, but its picture is not stretched.
  starten(Programm::Translate);
  EXPECT_FALSE(forms::loadedForm<Start>()->Bild.Stretch());
  EXPECT_EQ(Add_in_50::laufendesProgramm, Programm::Translate);
}

TEST_F(Startup, TheMainFormFinishesTheSplash) {
  starten();
  Start* start = forms::loadedForm<Start>();
  // Titel_setzen sets the same caption on the title and on its shadow.
  start->Titel_setzen(u"Wortschatz - Lexikon"_s);
  EXPECT_EQ(start->Titel[0].Caption(), u"Wortschatz - Lexikon"_s);
  EXPECT_EQ(start->Titel[1].Caption(), u"Wortschatz - Lexikon"_s);
  start->Fortschritt.setValue(30);
  QPointer<Start> bleibt(start);
  // abschliessen unloads the splash, so loadedForm no longer finds it.
  start->abschliessen();
  EXPECT_EQ(forms::loadedForm<Start>(), nullptr);
  // The guard may be null once the form is deleted, so this passes whether the form was destroyed
  // or only hidden.
  EXPECT_FALSE(bleibt && bleibt->isVisible());
}

TEST_F(Startup, WithoutLanguageMdbTheProgramEndsWithTheErrorAfterTheSplashAppeared) {
  // A missing language.mdb ends the program. So the start runs in the probe as a child process,
  // which prints each message it shows and whether the splash was visible.
  QFile::remove(kit.programm + u"/language.mdb"_s);
  QProcess probe;
  probe.start(QString::fromUtf8(START_PROBE), {kit.exchange});
  ASSERT_TRUE(probe.waitForFinished(60000));
  const QString ausgabe = QString::fromUtf8(probe.readAllStandardOutput());
  EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
  // The probe must exit with a non-zero code. Its output must name the missing file's full path,
  // with the splash already on the screen, and the main form must never have loaded.
  EXPECT_NE(probe.exitCode(), 0) << ausgabe.toStdString();
  EXPECT_TRUE(ausgabe.contains(u"splash visible: yes"_s)) << ausgabe.toStdString();
  EXPECT_TRUE(ausgabe.contains(kit.programm + u"/language.mdb"_s)) << ausgabe.toStdString();
  EXPECT_FALSE(ausgabe.contains(u"main form loaded"_s)) << ausgabe.toStdString();
}

}  // namespace
