// What the kit lays out for the add-ins: the wizard's help and picture.
#include "hostkit/host_pictures.h"
#include "hostkit/installation.h"
#include "hostkit/programs_help.h"
#include "platform/dao/engine.h"
#include "tests/support/temp_tree.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ProgramHelp, TheKitCarriesTheWizardsHelpAndPicture) {
  testing_support::TempTree tree;
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(tree.file(u"Host"_s));
  dao::engine().defaultWorkspace().close();
  QFile welcome(kit.exchange + u"/Datenfusion.chm/Willkommen.htm"_s);
  ASSERT_TRUE(welcome.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(welcome.readAll());
  // Every page the welcome page links to is there.
  for (const QString& linked : {u"Zieldatenbank.htm"_s, u"Personen.htm"_s, u"WeitereDaten.htm"_s, u"Uebertragen.htm"_s}) {
    EXPECT_TRUE(page.contains(u"href=\""_s + linked)) << linked.toStdString();
    EXPECT_TRUE(QFile::exists(kit.exchange + u"/Datenfusion.chm/"_s + linked)) << linked.toStdString();
  }
  const QImage picture(kit.programm + u"/bmp/prog/archivar.gif"_s);
  EXPECT_EQ(picture.size(), hostkit::archivistPicture().size());
  // The picture panels' placeholder below the add-ins' folder, the sample's picture in the
  // pictures folder.
  EXPECT_EQ(QImage(kit.exchange + u"/bmp/prog/bildfehlt.gif"_s).size(), hostkit::missingPicture().size());
  EXPECT_EQ(QImage(kit.daten + u"/Bilder/Familie_Brenner_1880.jpg"_s).size(), QSize(320, 240));
}

}  // namespace
