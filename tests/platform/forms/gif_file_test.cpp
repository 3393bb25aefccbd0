// Writing GIF files: exact colours where a palette holds them, reduced ones otherwise,
// transparency, and the errors of an empty picture and an unwritable path.
#include "platform/forms/gif_file.h"
#include "platform/system/error.h"
#include "tests/support/temp_tree.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The bytes are decoded from memory and converted to ARGB32, so they can be compared pixel by
// pixel with the source.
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
      // Fully transparent pixels count as equal whatever colour they carry, since a GIF keeps no
      // colour for the transparent index.
      if (qAlpha(p) == 0 && qAlpha(q) == 0) continue;  // transparent is transparent, whatever colour
      if (p != q) ++count;
    }
  return count;
}

// Each column x gets its own colour (x, 255−x, x·7 mod 256) and is 23 rows tall. When
// transparentColumns is set, columns 0 to 2 are fully transparent instead.
QImage stripes(int colours, bool transparentColumns) {
  QImage image(colours, 23, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, transparentColumns && x < 3 ? qRgba(0, 0, 0, 0) : qRgb(x, 255 - x, (x * 7) % 256));
  return image;
}

TEST(GifFile, UpTo255ColoursReadBackExactlyWithTransparency) {
  // stripes(37, true) has 34 opaque columns plus transparency. stripes(258, true) leaves columns 3
  // to 257 opaque, 255 of them beside the transparent ones. stripes(255, false) has 255 opaque
  // columns, and the single pixel is the smallest picture.
  const QImage pictures[] = {stripes(37, true), stripes(258, true), stripes(255, false),
                             QImage(1, 1, QImage::Format_RGB32)};
  for (QImage picture : pictures) {
    // A fresh RGB32 image holds undefined pixels, so the 1×1 picture is filled with a known colour
    // first.
    if (picture.width() == 1) picture.fill(qRgb(1, 2, 3));
    const QImage back = readGif(forms::gifBytes(picture));
    ASSERT_EQ(back.size(), picture.size());
    EXPECT_EQ(differingPixels(back, picture.convertToFormat(QImage::Format_ARGB32)), 0) << picture.width();
    // Transparency must survive at the corner: columns 0 to 2 come back transparent, and every
    // other picture comes back opaque.
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), qAlpha(picture.pixel(0, 0)));
  }
}

TEST(GifFile, ManyColoursAreReducedCloseToTheOriginal) {
  // Noise fills the code table many times over; a flat area makes long codes.
  for (const bool transparent : {false, true}) {
    QImage noise(200, 150, QImage::Format_ARGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x)
        noise.setPixel(x, y, y < 50 ? qRgb(200, 30, 30) : random.generate() | 0xff000000u);
    if (transparent) noise.setPixel(0, 0, qRgba(0, 0, 0, 0));
    const QImage back = readGif(forms::gifBytes(noise));
    ASSERT_EQ(back.size(), noise.size());
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), transparent ? 0 : 255);
    const QRgb flat = back.pixel(10, 10);
    // The flat area may drift from (200, 30, 30) by at most 24 in summed channel difference after
    // colour reduction.
    EXPECT_LE(std::abs(qRed(flat) - 200) + std::abs(qGreen(flat) - 30) + std::abs(qBlue(flat) - 30), 24);
    double error = 0;
    for (int y = 50; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x) {
        const QRgb p = noise.pixel(x, y), q = back.pixel(x, y);
        // Only the pixel at (0, 0) was made transparent, so every pixel of the noisy rows must
        // come back opaque.
        ASSERT_EQ(qAlpha(q), 255);
        error += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
      }
    // The summed error is divided by 200 × 100 × 3 channel values, which are the 100 noisy rows,
    // so the average error per channel must stay under 32.
    EXPECT_LT(error / (200.0 * 100.0 * 3.0), 32.0);
  }
}

TEST(GifFile, EmptyPictureAndUnwritablePathRaise) {
  testing_support::TempTree tree;
  try {
    // An empty QImage must raise error 481 before anything is written.
    forms::SaveGif(QImage(), tree.file(u"a.gif"_s));
    FAIL();
  } catch (const os::Error& e) {
    EXPECT_EQ(e.number(), 481);
  }
  try {
    // A folder that does not exist raises error 76. The last save then succeeds at a writable path
    // and reads back as a GIF.
    forms::SaveGif(stripes(5, false), tree.file(u"missing/a.gif"_s));
    FAIL();
  } catch (const os::Error& e) {
    EXPECT_EQ(e.number(), 76);
  }
  forms::SaveGif(stripes(5, false), tree.file(u"a.gif"_s));
  EXPECT_EQ(QImageReader(tree.file(u"a.gif"_s)).format(), "gif");
}

}  // namespace
