// The pictures the shared image list holds before the event icons come.
#include "presentation/icons16.h"
#include "platform/forms/form.h"

#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Counts pixels with any opacity. pixel() returns ARGB, so a transparent background counts as
// zero.
int visiblePixels(const QImage& image) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += qAlpha(image.pixel(x, y)) > 0;
  return count;
}

TEST(Icons16, HoldsEveryDesignPictureUnderItsKeyDrawnApart) {
  forms::Form allgemein(u"Allgemein"_s);
  forms::ImageList list(allgemein, u"Icons16"_s);
  // Fills the 16-pixel list with the design pictures in designKeys order.
  icons16::addDesignPictures(list);

  const QStringList keys{u"Filter"_s,    u"Mann"_s,       u"Frau"_s,         u"Mannsymbol"_s,
                         u"Frausymbol"_s, u"Bild2"_s,      u"lebt"_s,         u"Dok_Art_D"_s,
                         u"Dok_Art_H"_s, u"Dok_Art_T"_s,  u"Dok_Art_A"_s,    u"Dok_Art_F"_s,
                         u"Dok_Vor_O"_s, u"Dok_Vor_K"_s,  u"Dok_Vor_A"_s,    u"Dok_Vor_?"_s,
                         u"Dok_Vor_H"_s, u"verschmelzen"_s, u"verschmolzen"_s,
                         u"D"_s,         u"E"_s,          u"U"_s,            u"B"_s,
                         u"F"_s,         u"O"_s,          u"N"_s,            u"R"_s,
                         u"S"_s,         u"A"_s};
  EXPECT_EQ(icons16::designKeys(), keys);
  ASSERT_EQ(list.Count(), keys.size());
  EXPECT_EQ(list.ImageWidth(), 16);
  EXPECT_EQ(list.ImageHeight(), 16);

  QSet<QByteArray> drawn;
  // Image list positions count from 1.
  for (int position = 1; position <= list.Count(); ++position) {
    const forms::ListImage& image = list.image(position);
    SCOPED_TRACE(image.Key().toStdString());
    EXPECT_EQ(image.Key(), keys.at(position - 1));
    EXPECT_EQ(image.Picture().image().size(), QSize(16, 16));
    // Something is drawn, and not the whole square: each picture has a shape.
    const int visible = visiblePixels(image.Picture().image());
    // More than 20 and fewer than all 256 pixels are visible, so a blank picture or a filled
    // square fails.
    EXPECT_GT(visible, 20);
    EXPECT_LT(visible, 256);
    const QImage& pixels = image.Picture().image();
    // The raw pixel bytes are the set key, so two identical pictures collapse into one entry and
    // the count below drops.
    drawn.insert(QByteArray(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
  }
  EXPECT_EQ(drawn.size(), keys.size()) << "two keys share one picture";

  // A sheet of the pictures, four times their size, for a person to look at.
  QImage sheet(list.Count() * 72, 72, QImage::Format_ARGB32);
  // The white ground makes transparent parts show as white on the sheet.
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  // Each picture fills a 64×64 square inside a 72-pixel cell; for example, the third one starts at
  // x = 2 × 72 + 4 = 148.
  for (int position = 1; position <= list.Count(); ++position)
    painter.drawImage(QRect((position - 1) * 72 + 4, 4, 64, 64), list.image(position).Picture().image());
  painter.end();
  // The path is relative, so the sheet lands in the working directory.
  EXPECT_TRUE(sheet.save(u"icons16.png"_s));
}

}  // namespace
