// The kit's event icons: a pair for every event type of its "Ereignis.mdb", and the fallbacks.
#include "hostkit/event_icons.h"
#include "platform/dao/engine.h"
#include "tests/support/temp_tree.h"

#include <QDir>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads an image and expects the reader to report the ico format; a failed read returns a null
// image, which the size checks then catch.
QImage icon(const QString& path) {
  QImageReader reader(path);
  EXPECT_EQ(reader.format(), "ico") << path.toStdString();
  return reader.read();
}

// True when every pixel that is not fully transparent has equal red, green and blue; fully
// transparent pixels are ignored.
bool grey(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qAlpha(p) != 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))) return false;
    }
  return true;
}

// The numbers of the event types in every language table of the file.
QSet<int> eventTypesOf(const QString& path) {
  // Every table of the event-type file is read as a language table, and the union of their Index
  // values is returned.
  dao::Database db = dao::engine().defaultWorkspace().openDatabase(path);
  QSet<int> types;
  for (const QString& table : db.tableNames())
    for (dao::Recordset rows = db.openRecordset(table); !rows.eof(); rows.moveNext())
      types.insert(rows.value(u"Index"_s).toInt());
  db.close();
  return types;
}

TEST(EventIcons, EveryTypeOfTheEventTypeFileHasAColourAndABlackAndWhiteIcon) {
  testing_support::TempTree tree;
  // Writes a full host installation into a temporary tree and takes the event types from its
  // Ereignis.mdb.
  const hostkit::HostFolders folders = hostkit::writeHostInstallation(tree.file(u"Host"_s));
  const QSet<int> types = eventTypesOf(folders.programm + u"/Ereignis.mdb"_s);
  // More than three types, so the pairwise checks below work on a real set.
  ASSERT_GT(types.size(), 3);

  const QString icons = folders.programm + u"/bmp/Ereignisse/"_s;
  QList<QImage> colour;
  for (int type : types) {
    SCOPED_TRACE(type);
    const QImage image = icon(icons + QString::number(type) + u".ICO"_s);
    const QImage blackAndWhite = icon(icons + QString::number(type) + u"-SW.ICO"_s);
    EXPECT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(blackAndWhite.size(), QSize(16, 16));
    EXPECT_FALSE(grey(image));
    EXPECT_TRUE(grey(blackAndWhite));
    // Each colour icon is compared with all the earlier ones, so no two types share an image.
    for (const QImage& other : colour) EXPECT_NE(image, other);
    colour << image;
  }
  // Exactly two files per type, so the folder holds no icon beyond the pairs.
  EXPECT_EQ(QDir(icons).entryList(QDir::Files).size(), 2 * types.size());

  const QImage unknown = icon(folders.programm + u"/prog/unbekannt.ico"_s);
  const QImage unknownBlackAndWhite = icon(folders.programm + u"/prog/unbekannt-sw.ico"_s);
  EXPECT_EQ(unknown.size(), QSize(16, 16));
  EXPECT_TRUE(grey(unknownBlackAndWhite));
  // The colour fallback for an unknown type must differ from every type's colour icon.
  for (const QImage& image : colour) EXPECT_NE(unknown, image);
  dao::engine().defaultWorkspace().close();
}

TEST(EventIcons, ANegativeNumberIsDrawnWithItsSign) {
  // A negative number gets a different icon from its positive counterpart, in colour and in black
  // and white.
  EXPECT_NE(hostkit::eventIcon(-3, false), hostkit::eventIcon(3, false));
  EXPECT_NE(hostkit::eventIcon(-3, true), hostkit::eventIcon(3, true));

  // A sheet of icons, four times their size, for a person to look at.
  const QList<QImage> shown{hostkit::eventIcon(0, false), hostkit::eventIcon(12, false),
                            hostkit::eventIcon(-3, false), hostkit::eventIcon(123, false),
                            hostkit::eventIcon(12, true), hostkit::unknownEventIcon(false),
                            hostkit::unknownEventIcon(true)};
  // Seven icons, each drawn into a 64-pixel square inside its own 72-pixel cell, 4 pixels from the
  // cell's edge.
  QImage sheet(int(shown.size()) * 72, 72, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (int i = 0; i < shown.size(); ++i) painter.drawImage(QRect(i * 72 + 4, 4, 64, 64), shown.at(i));
  painter.end();
  // The sheet is saved under a relative name, so it lands in the working directory.
  EXPECT_TRUE(sheet.save(u"event_icons.png"_s));
}

}  // namespace
