// The picture converter alone and as the component file that the registry creates.
#include "platform/forms/gif_file.h"
#include "platform/picture_converter/converter.h"
#include "platform/system/components.h"
#include "platform/system/folders.h"
#include "tests/support/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <dlfcn.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Many colours, and fully transparent pixels in the top left corner.
QImage drawn(int width, int height) {
  // The top-left 4 x 4 pixels are transparent. Elsewhere red follows x, green follows y and blue
  // is x*y mod 256; at (20, 15) in a 40 x 30 image that gives 127, 127 and 44.
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, x < 4 && y < 4 ? qRgba(0, 0, 0, 0) : qRgb(x * 255 / width, y * 255 / height, (x * y) % 256));
  return image;
}

QString written(const testing_support::TempTree& tree, const QString& name, const char* format) {
  const QString path = tree.file(name);
  // GIF is written with forms::SaveGif, and every other format must be writable by Qt.
  if (QByteArray(format) == "gif") forms::SaveGif(drawn(40, 30), path);
  else EXPECT_TRUE(QImageWriter(path, format).write(drawn(40, 30))) << format;
  return path;
}

// One case: the source name and the format it is written in, the target name, the requested width
// and height, and the format and size the target must end up with.
struct Fall {
  const char* quelle;
  const char* quellformat;
  const char* ziel;
  int breite, hoehe;
  const char* zielformat;
  QSize groesse;
};

TEST(PictureConverter, ReadsEveryFormatAndWritesByTheTargetsExtensionInAnyCase) {
  // A zero size keeps the source's value, and a given one replaces it without keeping proportions.
  // Row c asks for 20 by 0 and gets 20 x 30; row d asks for 0 by 15 and gets 40 x 15.
  const Fall faelle[] = {
      {"a.bmp", "bmp", "a.jpg", 0, 0, "jpeg", {40, 30}},
      {"b.gif", "gif", "b.GIF", 0, 0, "gif", {40, 30}},
      {"c.jpg", "jpeg", "c.PNG", 20, 0, "png", {20, 30}},
      {"d.png", "png", "d.Jpeg", 0, 15, "jpeg", {40, 15}},
      {"e.ico", "ico", "e.bmp", 80, 60, "bmp", {80, 60}},
      {"f.ppm", "ppm", "f.ico", 32, 32, "ico", {32, 32}},
      {"g.png", "png", "g.gif", 0, 0, "gif", {40, 30}},
      // A GIF saved under another name is read by its content.
      {"h.bmp", "gif", "h.png", 0, 0, "png", {40, 30}},
  };
  testing_support::TempTree tree;
  for (const Fall& fall : faelle) {
    const QString source = written(tree, QString::fromLatin1(fall.quelle), fall.quellformat);
    const QString target = tree.file(QString::fromLatin1(fall.ziel));
    // An empty returned text means the conversion succeeded.
    EXPECT_EQ(picture_converter::convert(source, target, fall.breite, fall.hoehe, 80), QString()) << fall.ziel;
    // A target differing from the source only in case is the source.
    QImageReader back(os::findIgnoringCase(target));
    back.setDecideFormatFromContent(true);
    // The target's format is checked from its content, so the extension's letter case must not
    // change what is written.
    EXPECT_EQ(back.format(), fall.zielformat) << fall.ziel;
    EXPECT_EQ(back.size(), fall.groesse) << fall.ziel;
  }
}

TEST(PictureConverter, ManyColoursAndTransparencyGoIntoAGif) {
  testing_support::TempTree tree;
  const QString source = written(tree, u"bunt.png"_s, "png");
  // Converting the PNG to GIF must keep the transparent corner at (0, 0) and full opacity at (20,
  // 20).
  ASSERT_EQ(picture_converter::convert(source, tree.file(u"bunt.gif"_s), 0, 0, 100), QString());
  const QImage back = QImage(tree.file(u"bunt.gif"_s)).convertToFormat(QImage::Format_ARGB32);
  ASSERT_EQ(back.size(), QSize(40, 30));
  EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(back.pixel(20, 20)), 255);
}

TEST(PictureConverter, ATargetDifferingOnlyInCaseReplacesThatFile) {
  testing_support::TempTree tree;
  const QString source = written(tree, u"a.png"_s, "png");
  // An empty A.JPG exists first. Converting to a.jpg must then write into A.JPG and leave no
  // a.jpg.
  QFile(tree.file(u"A.JPG"_s)).open(QIODevice::WriteOnly);
  ASSERT_EQ(picture_converter::convert(source, tree.file(u"a.jpg"_s), 0, 0, 70), QString());
  EXPECT_FALSE(QFile::exists(tree.file(u"a.jpg"_s)));
  EXPECT_EQ(QImageReader(tree.file(u"A.JPG"_s)).size(), QSize(40, 30));
}

TEST(PictureConverter, FailuresGiveATextAndNeverRaise) {
  testing_support::TempTree tree;
  const QString source = written(tree, u"a.png"_s, "png");
  // A file holding plain text, for the case of a source that is no readable picture.
  QFile noPicture(tree.file(u"kein.bmp"_s));
  ASSERT_TRUE(noPicture.open(QIODevice::WriteOnly));
  noPicture.write("no picture at all");
  noPicture.close();
  const struct {
    QString source, target, starts;
  } faelle[] = {
      {tree.file(u"fehlt.bmp"_s), tree.file(u"x.jpg"_s), u"Die Bilddatei wurde nicht gefunden: "_s},
      {noPicture.fileName(), tree.file(u"x.jpg"_s), u"Die Datei ist kein lesbares Bild: "_s},
      {source, tree.file(u"x.PEG"_s), u"In dieses Format kann nicht geschrieben werden: "_s},
      {source, tree.file(u"fehlt/x.jpg"_s), u"Die Zieldatei kann nicht geschrieben werden: "_s},
      {source, tree.file(u"fehlt/x.gif"_s), u"Die Zieldatei kann nicht geschrieben werden: "_s},
  };
  // Every failure comes back as a text with a fixed German beginning. An unknown target extension
  // leaves no file behind.
  for (const auto& fall : faelle) {
    const QString text = picture_converter::convert(fall.source, fall.target, 0, 0, 70);
    EXPECT_TRUE(text.startsWith(fall.starts)) << text.toStdString();
  }
  EXPECT_FALSE(QFile::exists(tree.file(u"x.PEG"_s)));
}

TEST(PictureConverter, TheComponentFileRegistersAndConverts) {
  testing_support::TempTree tree;
  // A copy under the name the host ships it, as an installation holds it.
  const QString file = tree.file(u"janGraphics.dll"_s);
  ASSERT_TRUE(QFile::copy(QStringLiteral(PICTURE_CONVERTER_FILE), file));
  // RTLD_NOW resolves every symbol when the library loads, so a missing symbol fails here.
  // RTLD_LOCAL keeps its symbols out of the test's global namespace.
  void* library = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(library, nullptr);
  const auto registerServer = reinterpret_cast<long (*)()>(dlsym(library, "DllRegisterServer"));
  ASSERT_NE(registerServer, nullptr);
  // Registration returns 0 on success and records the copied file's path under the component name,
  // which createComponentObject then uses.
  EXPECT_EQ(registerServer(), 0);
  EXPECT_EQ(os::registeredComponentFile(u"janGraphics.Compendium"_s), file);
  const auto converter = os::createComponentObject(u"janGraphics.Compendium"_s);
  const QString source = written(tree, u"a.bmp"_s, "bmp");
  // convertEx takes the source, target, width, height, a flag and a number, and gives an empty
  // text on success. The target is read back to check for JPEG, and a missing source gives a
  // non-empty text.
  EXPECT_EQ(converter->call(u"convertEx"_s, {source, tree.file(u"a.JPG"_s), 0, 0, false, 70}).toString(), QString());
  EXPECT_EQ(QImageReader(tree.file(u"a.JPG"_s)).format(), "jpeg");
  EXPECT_FALSE(converter->call(u"convertEx"_s, {tree.file(u"fehlt.bmp"_s), tree.file(u"b.JPG"_s), 0, 0, false, 70})
                   .toString()
                   .isEmpty());
  dlclose(library);
}

}  // namespace
