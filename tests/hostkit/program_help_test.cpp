// What the kit lays out for the add-ins: the wizard's help and picture.
#include "hostkit/host_pictures.h"
#include "hostkit/installation.h"
#include "hostkit/programs_help.h"
#include "platform/dao/database.h"
#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "tests/support/temp_tree.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The test writes a host installation into a temporary tree, then reads the written files back
// from disk: the welcome page and its linked pages in the exchange folder, then three pictures.
TEST(ProgramHelp, TheKitCarriesTheWizardsHelpAndPicture) {
  testing_support::TempTree tree;
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(tree.file(u"Host"_s));
  dao::engine().defaultWorkspace().close();
  QFile welcome(kit.exchange + u"/Datenfusion.chm/Willkommen.htm"_s);
  ASSERT_TRUE(welcome.open(QIODevice::ReadOnly));
  // The page is read as UTF-8 into one string, so each link is found with a plain substring search
  // for href="name".
  const QString page = QString::fromUtf8(welcome.readAll());
  // Every page the welcome page links to is there.
  for (const QString& linked : {u"Zieldatenbank.htm"_s, u"Personen.htm"_s, u"WeitereDaten.htm"_s, u"Uebertragen.htm"_s}) {
    // Each link is checked twice: the welcome page must name it in an href attribute, and the file
    // must exist in the same .chm folder as the welcome page.
    EXPECT_TRUE(page.contains(u"href=\""_s + linked)) << linked.toStdString();
    EXPECT_TRUE(QFile::exists(kit.exchange + u"/Datenfusion.chm/"_s + linked)) << linked.toStdString();
  }
  const QImage picture(kit.programm + u"/bmp/prog/archivar.gif"_s);
  // Only the sizes are compared. A file that QImage cannot load gives a null image of size 0 by 0,
  // which fails unless the expected picture is empty too.
  EXPECT_EQ(picture.size(), hostkit::archivistPicture().size());
  // The picture panels' placeholder below the add-ins' folder, the sample's picture in the
  // pictures folder.
  EXPECT_EQ(QImage(kit.exchange + u"/bmp/prog/bildfehlt.gif"_s).size(), hostkit::missingPicture().size());
  EXPECT_EQ(QImage(kit.daten + u"/Bilder/Familie_Brenner_1880.jpg"_s).size(), QSize(320, 240));
}

// Lists each picture record of the program folder's Beispiel.KV5 with Counter above 1. For each
// one it notes whether its picture file exists at the stored path and, if it has one, whether its
// sound file does.
TEST(HostPictures, TheSamplesPictureRecordsFindTheirFilesWhereTheyTellOrNot) {
  testing_support::TempTree tree;
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(tree.file(u"Host"_s));
  dao::Database db = dao::engine().defaultWorkspace().openDatabase(kit.programm + u"/Beispiel.KV5"_s);
  dao::Recordset records = db.openRecordset(u"SELECT * FROM Bilder WHERE Counter > 1 ORDER BY Counter"_s);
  QStringList found;
  for (; !records.eof(); records.moveNext()) {
    // The sound path is the trimmed MCIpfad and MCIfile joined. When both are empty the record has
    // no sound and its entry gets no third field.
    const QString sound = records.value(u"MCIpfad"_s).toString().trimmed() + records.value(u"MCIfile"_s).toString().trimmed();
    // QFile::exists gives 1 or 0 here, so record 5 with both files present reads "5 1 1" and
    // record 2 with only a picture reads "2 1".
    found << u"%1 %2%3"_s.arg(records.value(u"Counter"_s).toInt())
                 .arg(QFile::exists(records.value(u"bildpfad"_s).toString() + records.value(u"bildfile"_s).toString()))
                 .arg(sound.isEmpty() ? QString() : u" %1"_s.arg(QFile::exists(sound)));
  }
  db.close();
  dao::engine().defaultWorkspace().close();
  // Where stored; moved (below the pictures folder); lost; with its sound file.
  EXPECT_EQ(found, (QStringList{u"2 1"_s, u"3 0"_s, u"4 0"_s, u"5 1 1"_s}));
  // The moved picture still exists below the pictures folder, in its 1902 subfolder, but not where
  // its record points.
  EXPECT_TRUE(QFile::exists(kit.daten + u"/Bilder/1902/Konfirmation_1902.jpg"_s));
}

}  // namespace
