// The host installation that the kit lays out, read back through the engine and the
// settings layer the programs use.
#include "hostkit/installation.h"
#include "hostkit/language_tables.h"
#include "platform/dao/engine.h"
#include "platform/system/ini.h"
#include "platform/system/settings_store.h"
#include "platform/values/sequential_items.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test gets a fresh temporary tree, and TearDown closes the default workspace that the tests
// open databases through.
class Installation : public ::testing::Test {
 protected:
  void TearDown() override { dao::engine().defaultWorkspace().close(); }
  testing_support::TempTree tree;
};

TEST_F(Installation, LaysOutTheHostFoldersAndTheirFiles) {
  // Writes the full installation under a root whose name holds a comma and a blank, and returns
  // its folder paths.
  const hostkit::HostFolders folders = hostkit::writeHostInstallation(tree.file(u"kit, alt"_s));
  EXPECT_TRUE(QFileInfo(folders.exchange).isDir());
  EXPECT_TRUE(QFileInfo(folders.ini).isDir());
  EXPECT_EQ(folders.exchange, folders.programm + u"/exchange"_s);
  // The data folder's path holds a comma: datenpfad.ini still names all of it.
  EXPECT_EQ(values::readFirstSequentialItem(folders.programm + u"/datenpfad.ini"_s), folders.daten);
  EXPECT_EQ(os::iniRead(folders.daten + u"/programm.ini"_s, u"Ansicht"_s, u"Sprache"_s, {}), u"Deutsch"_s);
  // The installation stores an identifier in the settings layer, and it must have the braced
  // upper-case 8-4-4-4-12 GUID form.
  const QString identifier = os::settingRead(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, {});
  EXPECT_TRUE(QRegularExpression(u"^\\{[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}\\}$"_s)
                  .match(identifier).hasMatch()) << identifier.toStdString();
}

TEST_F(Installation, ACopyNamesItsOwnDataFolderAndHasItsOwnIdentifier) {
  const hostkit::HostFolders original = hostkit::writeHostInstallation(tree.file(u"kit"_s));
  dao::engine().defaultWorkspace().close();
  // The first identifier is read before copying, so the copy's identifier can be compared with it.
  const QString erster = os::settingRead(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, {});
  // The checks below expect the copy to get its own datenpfad.ini, pointing at its data folder,
  // and a new identifier in the same setting.
  const hostkit::HostFolders copy = hostkit::copyHostInstallation(original.root, tree.file(u"copy, neu"_s));

  EXPECT_EQ(copy.root, tree.file(u"copy, neu"_s));
  EXPECT_TRUE(QFileInfo(copy.exchange).isDir());  // empty folders too
  EXPECT_TRUE(QFileInfo(copy.ini).isDir());
  EXPECT_EQ(values::readFirstSequentialItem(copy.programm + u"/datenpfad.ini"_s), copy.daten);
  // The original's datenpfad.ini must still name the original data folder after the copy.
  EXPECT_EQ(values::readFirstSequentialItem(original.programm + u"/datenpfad.ini"_s), original.daten);
  const QString zweiter = os::settingRead(u"Sippenarchiv"_s, u"GUID"_s, u"Schluessel"_s, {});
  EXPECT_FALSE(zweiter.isEmpty());
  EXPECT_NE(zweiter, erster);
  // Files from the program, icon and data parts of the tree must be byte-for-byte equal in both
  // installations.
  for (const QString& datei : {u"/Programm/Beispiel.KV5"_s, u"/Programm/language.mdb"_s,
                               u"/Programm/bmp/Ereignisse/0.ICO"_s, u"/Daten/programm.ini"_s}) {
    QFile a(original.root + datei), b(copy.root + datei);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << datei.toStdString();
    EXPECT_EQ(a.readAll(), b.readAll()) << datei.toStdString();
  }
  dao::Database sample = dao::engine().defaultWorkspace().openDatabase(copy.programm + u"/Beispiel.KV5"_s);
  // The copied sample opens through the engine and holds persons.
  EXPECT_GT(sample.openRecordset(u"Daten"_s).recordCount(), 0);
}

TEST_F(Installation, LanguageTableHoldsEveryCatalogueEntryInFieldOrder) {
  const QString path = tree.file(u"language.mdb"_s);
  hostkit::writeLanguageTable(path);
  hostkit::writeLanguageTable(path);  // a second kit replaces the first
  dao::Database db = dao::engine().defaultWorkspace().openDatabase(path);
  dao::Recordset rows = db.openRecordset(u"Languages"_s, dao::RecordsetType::Table);
  QStringList fields;
  for (int i = 0; i < rows.fieldCount(); ++i) fields << rows.field(i).name();
  // Seven fields in this exact order; catalogue entries are checked against Counter, Deutsch,
  // English and Nichtuebersetzen.
  EXPECT_EQ(fields, (QStringList{u"Counter"_s, u"Deutsch"_s, u"English"_s, u"Info"_s, u"Routinen"_s,
                                 u"Nocheck"_s, u"Nichtuebersetzen"_s}));
  const auto& catalogue = hostkit::shippedCatalogue();
  EXPECT_EQ(rows.recordCount(), qint64(catalogue.size()));
  // Seeks each counter through the Counter index; equal counts plus a match for every entry leave
  // no row unaccounted for.
  rows.setIndex(u"Counter"_s);
  for (const hostkit::CatalogueEntry& entry : catalogue) {
    rows.seek(u"="_s, {entry.counter});
    ASSERT_FALSE(rows.noMatch()) << entry.counter;
    EXPECT_EQ(rows.value(u"Deutsch"_s).toString(), entry.deutsch);
    EXPECT_EQ(rows.value(u"English"_s).toString(), entry.english);
    EXPECT_EQ(rows.value(u"Nichtuebersetzen"_s).toBool(), entry.nichtUebersetzen);
  }
}

TEST_F(Installation, AFailedLanguageTableLeavesWhatStoodThere) {
  const QString path = tree.file(u"language.mdb"_s);
  // Two entries share counter 7, and writeLanguageTable must reject them with runtime_error.
  const std::vector<hostkit::CatalogueEntry> twice{{7, u"sieben"_s, u"seven"_s, false, {}}, {7, u"sieben"_s, u"seven"_s, false, {}}};
  EXPECT_THROW(hostkit::writeLanguageTable(path, twice), std::runtime_error);
  // A failed first write leaves no file behind.
  EXPECT_FALSE(QFile::exists(path));

  hostkit::writeLanguageTable(path, {{1, u"eins"_s, u"one"_s, false, {}}});
  EXPECT_THROW(hostkit::writeLanguageTable(path, twice), std::runtime_error);
  // A failed write over an existing table leaves only language.mdb in the folder, still holding
  // its single old row.
  EXPECT_EQ(QDir(tree.path()).entryList(QDir::Files), QStringList{u"language.mdb"_s});
  dao::Database db = dao::engine().defaultWorkspace().openDatabase(path);
  dao::Recordset rows = db.openRecordset(u"Languages"_s);
  EXPECT_EQ(rows.recordCount(), 1);
  EXPECT_EQ(rows.value(u"Deutsch"_s).toString(), u"eins"_s);
}

TEST_F(Installation, UserLanguageTableHasALanguageFieldEach) {
  const QString path = tree.file(u"language2.mdb"_s);
  hostkit::writeUserLanguageTable(path, {u"Plattdeutsch"_s, u"Schwäbisch"_s});
  dao::Database db = dao::engine().defaultWorkspace().openDatabase(path);
  dao::TableDef table = db.tableDef(u"Languages"_s);
  // Counter comes first and then one field per language given, so Schwäbisch is at index 2, with a
  // text size of 255.
  ASSERT_EQ(table.fields().size(), 3);
  EXPECT_EQ(table.fields()[2].name, u"Schwäbisch"_s);
  EXPECT_EQ(table.fields()[2].size, 255);
  EXPECT_TRUE(table.hasIndex(u"Counter"_s));
}

// What the language editor finds: the user's table beside the host's (its first start copies
// it into the data folder), an icon per language, and its help.
TEST_F(Installation, TheLanguageEditorsTableIconsAndHelp) {
  const hostkit::HostFolders folders = hostkit::writeHostInstallation(tree.file(u"kit"_s));
  // Writing the installation does not place language2.mdb in the data folder, so the
  // program-folder copy is the one read.
  EXPECT_FALSE(QFile::exists(folders.daten + u"/language2.mdb"_s));
  {
    dao::Database db = dao::engine().defaultWorkspace().openDatabase(folders.programm + u"/language2.mdb"_s);
    // kUserLanguage is a UTF-16 string, and its text is the name of the single language field
    // beside Counter.
    const QString sprache = QString::fromUtf16(hostkit::kUserLanguage);
    const QList<dao::FieldDef> fields = db.tableDef(u"Languages"_s).fields();
    ASSERT_EQ(fields.size(), 2);
    EXPECT_EQ(fields[1].name, sprache);
    // Rows in Counter order must line up one for one with userTranslations(), and each row's text
    // must match the entry's first text.
    dao::Recordset rows = db.openRecordset(u"SELECT Counter, "_s + sprache + u" FROM Languages ORDER BY Counter"_s);
    int n = 0;
    for (const hostkit::UserTranslation& row : hostkit::userTranslations()) {
      ASSERT_FALSE(rows.eof());
      EXPECT_EQ(rows.value(0).toInt(), row.counter);
      EXPECT_EQ(rows.value(1).toString(), row.texts.first());
      rows.moveNext();
      ++n;
    }
    EXPECT_TRUE(rows.eof());
    // At least three translations, and no extra rows once the list ends.
    EXPECT_GE(n, 3);
    rows.close();
    db.close();
  }
  const QStringList icons = QDir(folders.programm + u"/bmp/Sprachen"_s).entryList(QDir::Files, QDir::Name);
  // QDir::Name sorts case-sensitively here, so the upper-case names come before bairisch.ico.
  EXPECT_EQ(icons, (QStringList{u"DEUTSCH.ICO"_s, u"ENGLISH.ICO"_s, u"bairisch.ico"_s}));
  for (const QString& icon : icons) {
    // Each language icon is read as ICO and must be 16 by 16.
    QImage picture(folders.programm + u"/bmp/Sprachen/"_s + icon, "ico");
    EXPECT_EQ(picture.size(), QSize(16, 16)) << icon.toStdString();
  }
  QFile welcome(folders.programm + u"/tools/translate.chm/Willkommen.htm"_s);
  ASSERT_TRUE(welcome.open(QIODevice::ReadOnly));
  const QString hilfe = QString::fromUtf8(welcome.readAll());
  EXPECT_TRUE(hilfe.contains(u"Neue Sprache anlegen"_s));
  // The window shows the languages, and a text beside its translation, side by side.
  EXPECT_TRUE(hilfe.contains(u"nebeneinander"_s));
  // The help must not describe the two panes as one above the other.
  EXPECT_FALSE(hilfe.contains(u" oben "_s) || hilfe.contains(u" unten "_s));
}

TEST_F(Installation, CopiesOnlyTheProgramsThatWereBuilt) {
  // Folder paths for a kit root, with no installation written first.
  const hostkit::HostFolders folders = hostkit::hostFolders(tree.file(u"kit"_s));
  const QString build = tree.mkdir(u"build"_s);
  const QString built = tree.write(u"build/wortschatz/Wortschatz"_s, "#!/bin/sh\n");
  QFile::setPermissions(built, QFile::permissions(built) | QFileDevice::ExeOwner);
  // The build holds only Wortschatz, so that is the only program copied and named, and Datenfusion
  // stays absent.
  EXPECT_EQ(hostkit::copyPrograms(folders, build), QStringList{u"Wortschatz"_s});
  // After a rebuild, a second copy replaces the earlier file with the new content and keeps it
  // executable.
  tree.write(u"build/wortschatz/Wortschatz"_s, "#!/bin/sh\necho neu\n");
  EXPECT_EQ(hostkit::copyPrograms(folders, build), QStringList{u"Wortschatz"_s});
  EXPECT_EQ(tree.read(u"kit/Programm/exchange/Wortschatz"_s), QByteArray("#!/bin/sh\necho neu\n"));
  EXPECT_TRUE(QFileInfo(folders.exchange + u"/Wortschatz"_s).isExecutable());
  EXPECT_FALSE(QFile::exists(folders.exchange + u"/Datenfusion"_s));
}

TEST_F(Installation, AFolderThatCannotBeMadeIsAnError) {
  // A plain file where the root folder should go makes folder creation fail, and that must surface
  // as runtime_error.
  tree.write(u"blocked"_s, "a file, not a folder");
  EXPECT_THROW(hostkit::writeHostInstallation(tree.file(u"blocked"_s)), std::runtime_error);
}

}  // namespace
