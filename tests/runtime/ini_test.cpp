// One INI value at a time, as the add-ins read and write the host's settings files.
#include "runtime/ini.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The first read comes before anything is written, so the file does not exist yet and the default
// passed as the last argument comes back.
TEST(INI, ReadsWritesAndRemovesValues) {
  testing_support::TempTree tree;
  const QString datei = tree.file(u"programm.ini"_s);
  EXPECT_EQ(INI::Wert_lesen(datei, u"Ansicht"_s, u"Sprache"_s, u"Deutsch"_s), u"Deutsch"_s);

  INI::Wert_schreiben(datei, u"Ansicht"_s, u"Sprache"_s, u"English"_s);
  // A 300-character value goes in here, but the reads below come back cut to 255 characters, and a
  // long default is cut to the same length.
  INI::Wert_schreiben(datei, u"Ansicht"_s, u"Lang"_s, QString(300, u'x'));
  // Section and key match whatever their case: "ANSICHT" and "sprache" find the value written
  // under "Ansicht" and "Sprache".
  EXPECT_EQ(INI::Wert_lesen(datei, u"ANSICHT"_s, u"sprache"_s, {}), u"English"_s);
  EXPECT_EQ(INI::Wert_lesen(datei, u"Ansicht"_s, u"Lang"_s, {}), QString(255, u'x'));
  EXPECT_EQ(INI::Wert_lesen(datei, u"Ansicht"_s, u"Fehlt"_s, QString(300, u'v')), QString(255, u'v'));

  // Once the whole section is removed, its keys read as missing, so the default comes back.
  INI::Abschnitt_loeschen(datei, u"Ansicht"_s);
  EXPECT_EQ(INI::Wert_lesen(datei, u"Ansicht"_s, u"Sprache"_s, u"Deutsch"_s), u"Deutsch"_s);
}

TEST(INI, TheHostsFileIsFoundWhateverTheCaseOfItsName) {
  testing_support::TempTree tree;
  // The file is laid down as Programm.INI while the caller names programm.ini. Both the read and
  // the write reach the existing file, and no second, lower-case file appears.
  tree.write(u"Programm.INI"_s, "[Ansicht]\r\nSprache=English\r\n");
  const QString datei = tree.file(u"programm.ini"_s);
  EXPECT_EQ(INI::Wert_lesen(datei, u"Ansicht"_s, u"Sprache"_s, u"Deutsch"_s), u"English"_s);
  INI::Wert_schreiben(datei, u"Msgboxen"_s, u"Compact"_s, u"0"_s);
  EXPECT_FALSE(QFile::exists(datei));
  EXPECT_TRUE(tree.read(u"Programm.INI"_s).contains("Compact=0"));
}

TEST(INI, AWriteIntoAMissingFolderIsLostQuietly) {
  testing_support::TempTree tree;
  // The INI folder is never created, so the write has nowhere to go. It raises nothing the test
  // could see, and a later read gives the default.
  const QString datei = tree.file(u"INI/Datenfusion.ini"_s);
  INI::Wert_schreiben(datei, u"Fenster"_s, u"Links"_s, u"100"_s);
  EXPECT_FALSE(QFile::exists(datei));
  EXPECT_EQ(INI::Wert_lesen(datei, u"Fenster"_s, u"Links"_s, u"0"_s), u"0"_s);
}

}  // namespace
