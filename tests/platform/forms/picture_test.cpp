/*
 * Tests reading and writing forms::Picture files. LoadPicture decides the format from the file's
 * bytes, and an empty path gives an empty picture. A failing load or save raises a run-time error,
 * and errorNumberOf catches it and returns its number. Each test writes its files into its own
 * TempTree.
 */
#include "platform/forms/picture.h"
#include "tests/support/error_number.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testing_support::errorNumberOf;
using testing_support::TempTree;

namespace {

// Qt reads GIF but does not write it: a 1 x 1 GIF, spelt out.
const QByteArray kOnePixelGif = QByteArray::fromHex(
    "47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b");

TEST(Pictures, LoadFromEveryFormatTheHostUses) {
  TempTree tree;
  QImage drawn(24, 16, QImage::Format_ARGB32);
  drawn.fill(Qt::darkGreen);
  // Qt writes the same 24 x 16 image in each format, so loading it back shows that the pixel size
  // survives. A Width() of 360 for 24 pixels means 15 units per pixel.
  for (const char* format : {"bmp", "jpg", "png", "ico"}) {
    QString path = tree.file(u"bild."_s + QString::fromLatin1(format));
    ASSERT_TRUE(drawn.save(path, format)) << format;
    forms::Picture picture = forms::LoadPicture(path);
    EXPECT_EQ(picture.image().size(), QSize(24, 16)) << format;
    EXPECT_DOUBLE_EQ(picture.Width(), 360) << format;
  }
  // The GIF comes from the spelt-out bytes, and its file name contains a space.
  forms::Picture gif = forms::LoadPicture(tree.write(u"add-in start.gif"_s, kOnePixelGif));
  EXPECT_EQ(gif.image().size(), QSize(1, 1));
}

TEST(Pictures, TheContentDecidesNotTheName) {
  TempTree tree;
  // The name says bitmap but the bytes are GIF, so a non-empty picture shows the reader looked at
  // the content.
  forms::Picture gif = forms::LoadPicture(tree.write(u"falsch.bmp"_s, kOnePixelGif));
  EXPECT_FALSE(gif.isEmpty());
}

TEST(Pictures, EmptyPathGivesNoPictureAndFailuresRaiseTheirNumbers) {
  TempTree tree;
  EXPECT_TRUE(forms::LoadPicture().isEmpty());
  // A missing file and a folder both raise 53, the number a file-not-found error shows in the
  // run-time error test. A file with text instead of a picture raises 481.
  EXPECT_EQ(errorNumberOf([&] { forms::LoadPicture(tree.file(u"fehlt.gif"_s)); }), 53);
  EXPECT_EQ(errorNumberOf([&] { forms::LoadPicture(tree.mkdir(u"ordner"_s)); }), 53);
  EXPECT_EQ(errorNumberOf([&] { forms::LoadPicture(tree.write(u"kaputt.jpg"_s, "kein Bild")); }),
            481);
}

TEST(Pictures, SavedAsBitmap) {
  TempTree tree;
  QImage drawn(8, 8, QImage::Format_RGB32);
  drawn.fill(Qt::red);
  QString path = tree.file(u"tmp.bmp"_s);
  forms::SavePicture(forms::Picture(drawn), path);
  // Only the first two bytes are checked to show a bitmap was written, and a pixel read back shows
  // the colour survived. An empty picture raises 481, and a target inside a folder that does not
  // exist raises 76.
  EXPECT_TRUE(tree.read(u"tmp.bmp"_s).startsWith("BM"));
  EXPECT_EQ(forms::LoadPicture(path).image().pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(errorNumberOf([&] { forms::SavePicture({}, path); }), 481);
  EXPECT_EQ(errorNumberOf([&] { forms::SavePicture(forms::Picture(drawn), tree.file(u"x/y.bmp"_s)); }),
            76);
}

}  // namespace
