// The kit's GIF writer and what it lays out for the add-ins: the wizard's help and picture.
#include "hostkit/gif_writer.h"
#include "hostkit/installation.h"
#include "hostkit/programs_help.h"
#include "platform/dao/engine.h"
#include "tests/support/temp_tree.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QImage readGif(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  QImageReader reader(&buffer, "gif");
  return reader.read().convertToFormat(QImage::Format_ARGB32);
}

int differingPixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (qAlpha(p) == 0 && qAlpha(q) == 0) continue;  // transparent is transparent, whatever colour
      if (p != q) ++count;
    }
  return count;
}

TEST(GifWriter, PicturesOfFewColoursReadBackExactly) {
  QImage stripes(37, 23, QImage::Format_ARGB32);
  for (int y = 0; y < stripes.height(); ++y)
    for (int x = 0; x < stripes.width(); ++x)
      stripes.setPixel(x, y, x < 3 ? qRgba(0, 0, 0, 0) : qRgb((x / 4) * 25, (y % 5) * 50, 90));
  const QImage pictures[] = {stripes, hostkit::archivistPicture()};
  for (const QImage& picture : pictures) {
    const QImage back = readGif(hostkit::gifBytes(picture));
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_EQ(differingPixels(back, picture.convertToFormat(QImage::Format_ARGB32)), 0);
  }
}

TEST(GifWriter, ManyColoursAndLongRunsStayReadable) {
  // Noise fills the code table many times over; a flat area makes long codes.
  QImage noise(200, 150, QImage::Format_RGB32);
  QRandomGenerator random(7);
  for (int y = 0; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x)
      noise.setPixel(x, y, y < 50 ? qRgb(200, 30, 30) : random.generate() | 0xff000000u);
  const QImage back = readGif(hostkit::gifBytes(noise));
  ASSERT_EQ(back.size(), noise.size());
  EXPECT_EQ(back.pixel(10, 10), qRgb(204, 42, 51));  // the nearest colour of the fixed palette
  for (int y = 50; y < noise.height(); ++y)
    for (int x = 0; x < noise.width(); ++x) {
      const QRgb p = noise.pixel(x, y), q = back.pixel(x, y);
      ASSERT_LE(std::abs(qRed(p) - qRed(q)), 26) << x << "," << y;
      ASSERT_LE(std::abs(qGreen(p) - qGreen(q)), 22) << x << "," << y;
      ASSERT_LE(std::abs(qBlue(p) - qBlue(q)), 26) << x << "," << y;
    }
}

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
}

}  // namespace
