// The kit's event icons: one pair per event type of every language table, and the fallbacks.
#include "hostkit/event_icons.h"
#include "platform/dao/engine.h"
#include "tests/support/temp_tree.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class EventIcons : public ::testing::Test {
 protected:
  void TearDown() override { dao::engine().defaultWorkspace().close(); }

  // "Ereignis.mdb" with a table per language, each holding the types numbered.
  void writeEventTypes(const QList<QPair<QString, QList<int>>>& languages) {
    dao::Database db = dao::engine().defaultWorkspace().createDatabase(folders.programm + u"/Ereignis.mdb"_s);
    for (const auto& [language, types] : languages) {
      dao::TableDef table = db.createTableDef(language);
      table.appendField({u"Index"_s, dao::FieldType::Integer});
      table.appendField({u"Art"_s, dao::FieldType::Text, 255, true});
      db.appendTableDef(table);
      for (int type : types)
        db.execute(u"INSERT INTO ["_s + language + u"] (Index, Art) VALUES (?, 'x')"_s, {type});
    }
    db.close();
  }

  static QImage icon(const QString& path) {
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "ico") << path.toStdString();
    return reader.read();
  }

  static bool grey(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QRgb p = image.pixel(x, y);
        if (qAlpha(p) != 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))) return false;
      }
    return true;
  }

  testing_support::TempTree tree;
  hostkit::HostFolders folders = [this] {
    hostkit::HostFolders f = hostkit::hostFolders(tree.file(u"Host"_s));
    hostkit::writeProgramFolders(f);
    return f;
  }();
};

TEST_F(EventIcons, EveryTypeOfEveryLanguageGetsAColourAndABlackAndWhiteIcon) {
  writeEventTypes({{u"Deutsch"_s, {0, 1, 12}}, {u"English"_s, {1, -3}}});
  hostkit::writeEventIcons(folders);

  const QString icons = folders.programm + u"/bmp/Ereignisse/"_s;
  QList<QImage> colour;
  for (int type : {0, 1, 12, -3}) {
    SCOPED_TRACE(type);
    const QImage image = icon(icons + QString::number(type) + u".ICO"_s);
    const QImage blackAndWhite = icon(icons + QString::number(type) + u"-SW.ICO"_s);
    EXPECT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(blackAndWhite.size(), QSize(16, 16));
    EXPECT_FALSE(grey(image));
    EXPECT_TRUE(grey(blackAndWhite));
    for (const QImage& other : colour) EXPECT_NE(image, other);
    colour << image;
  }
  EXPECT_EQ(QDir(icons).entryList(QDir::Files).size(), 8);

  const QImage unknown = icon(folders.programm + u"/prog/unbekannt.ico"_s);
  const QImage unknownBlackAndWhite = icon(folders.programm + u"/prog/unbekannt-sw.ico"_s);
  EXPECT_EQ(unknown.size(), QSize(16, 16));
  EXPECT_TRUE(grey(unknownBlackAndWhite));
  for (const QImage& image : colour) EXPECT_NE(unknown, image);

  // A sheet of the icons, four times their size, for a person to look at.
  colour << unknown << unknownBlackAndWhite << icon(icons + u"12-SW.ICO"_s);
  QImage sheet(int(colour.size()) * 72, 72, QImage::Format_ARGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  for (int i = 0; i < colour.size(); ++i) painter.drawImage(QRect(i * 72 + 4, 4, 64, 64), colour.at(i));
  painter.end();
  EXPECT_TRUE(sheet.save(u"event_icons.png"_s));
}

TEST_F(EventIcons, WithoutTheEventTypeFileNothingIsWritten) {
  EXPECT_ANY_THROW(hostkit::writeEventIcons(folders));
  EXPECT_FALSE(QFileInfo::exists(folders.programm + u"/bmp"_s));
  EXPECT_FALSE(QFileInfo::exists(folders.programm + u"/prog"_s));
}

}  // namespace
