/*
 * Exercises the per-user settings store and the folder helpers inside a TempTree, whose
 * expectations take tree.file("home") as the home folder. Settings for each program name go to an
 * INI file named after it in home/.config and are read back ignoring the case of section and key.
 * The documents folder comes from the desktop's user-dirs file when present. The program folder
 * can be overridden and reset, and lookups cover existence, backslash conversion and
 * case-insensitive file names.
 */
#include "platform/system/folders.h"
#include "platform/system/settings_store.h"

#include "tests/support/temp_tree.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using testing_support::TempTree;

namespace {

TEST(SettingsStore, RoundTripInTheUsersConfigurationFolder) {
  TempTree tree;
  // A read before any write gives the default passed in.
  EXPECT_EQ(os::settingRead("Sippenarchiv", "Rizoz", "Daten", "0"), "0");
  ASSERT_TRUE(os::settingWrite("Sippenarchiv", "Rizoz", "Daten", "1"));
  ASSERT_TRUE(os::settingWrite("Sippenarchiv", "GUID", "Schluessel", "{ABC}"));
  EXPECT_EQ(os::settingRead("Sippenarchiv", "rizoz", "DATEN", "0"), "1");
  EXPECT_EQ(os::settingRead("Sippenarchiv", "GUID", "Schluessel", ""), "{ABC}");
  EXPECT_EQ(os::settingsFile("Sippenarchiv"), tree.file("home/.config/Sippenarchiv.ini"));
  EXPECT_TRUE(os::fileExists(os::settingsFile("Sippenarchiv")));
  // Another program name maps to another file, so none of the keys written above are seen.
  EXPECT_EQ(os::settingRead("Anderes", "Rizoz", "Daten", "0"), "0");
}

TEST(Folders, DocumentsFolderFromTheDesktopElseTheHomeFolder) {
  TempTree tree;
  // Without user-dirs.dirs the documents folder is Documents under home; once the file names
  // XDG_DOCUMENTS_DIR, its $HOME is replaced by the home folder.
  EXPECT_EQ(os::documentsFolder(), tree.file("home/Documents"));
  tree.write("home/.config/user-dirs.dirs",
             "# written by the desktop\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
             "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(os::documentsFolder(), tree.file("home/Dokumente"));
}

TEST(Folders, NoHomeGivesNoDocumentsFolder) {
  TempTree tree;
  // Both variables are saved and put back so later tests in the same process keep their
  // environment; EXPECT does not return early, so the restore always runs.
  QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
  qunsetenv("HOME");
  qunsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(os::documentsFolder(), "");
  qputenv("HOME", home);
  qputenv("XDG_CONFIG_HOME", config);
}

TEST(Folders, ProgramFolderIsTheExecutablesFolderUnlessPointedElsewhere) {
  EXPECT_EQ(os::programFolder(), QCoreApplication::applicationDirPath());
  os::setProgramFolder("/tmp/Host/exchange");
  EXPECT_EQ(os::programFolder(), "/tmp/Host/exchange");
  // An empty QString clears the override and the executable's folder applies again.
  os::setProgramFolder({});
  EXPECT_EQ(os::programFolder(), QCoreApplication::applicationDirPath());
}

TEST(Folders, ExistenceOfFilesAndFolders) {
  TempTree tree;
  QString file = tree.write("a/b.txt", "x");
  EXPECT_TRUE(os::fileExists(file));
  // Each check tests the kind as well as existence: fileExists is false for a folder, folderExists
  // false for a file or an empty path.
  EXPECT_FALSE(os::fileExists(tree.file("a")));
  EXPECT_TRUE(os::folderExists(tree.file("a")));
  EXPECT_FALSE(os::folderExists(file));
  EXPECT_FALSE(os::folderExists(""));
  EXPECT_FALSE(os::fileExists(tree.file("none")));
}

TEST(Folders, HostPathTurnsBackslashesIntoSeparators) {
  EXPECT_EQ(os::hostPath("exchange\\Datenfusion.chm"), "exchange/Datenfusion.chm");
  EXPECT_EQ(os::hostPath("/a/b"), "/a/b");
}

TEST(Folders, FindIgnoringCaseFindsTheHostsFileInItsFolder) {
  TempTree tree;
  QString exact = tree.write("data/language2.mdb", "x");
  // The spelling on disk is returned whatever case was asked; a missing file or missing folder
  // gives an empty string, and folders are matched as well as files.
  EXPECT_EQ(os::findIgnoringCase(tree.file("data/language2.mdb")), exact);
  EXPECT_EQ(os::findIgnoringCase(tree.file("data/Language2.MDB")), exact);
  EXPECT_EQ(os::findIgnoringCase(tree.file("data/language3.mdb")), "");
  EXPECT_EQ(os::findIgnoringCase(tree.file("nofolder/language2.mdb")), "");
  tree.mkdir("data/Bmp");
  EXPECT_EQ(os::findIgnoringCase(tree.file("data/bmp")), tree.file("data/Bmp"));
}

}  // namespace
