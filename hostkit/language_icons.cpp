/*
 * Draws the 16 by 16 language icons and writes them into bmp/Sprachen in the host program folder.
 * languageIcons builds its list once, on the first call. writeLanguageIcons hands each picture
 * with its file name to writeIconFile.
 */
#include "hostkit/language_icons.h"

#include "hostkit/event_icons.h"
#include "hostkit/language_tables.h"

#include <QDir>
#include <QPainter>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

constexpr int kSize = 16;

// Three stripes across, top to bottom.
QImage stripes(QColor top, QColor middle, QColor bottom) {
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  const QColor colours[] = {top, middle, bottom};
  // Each stripe is 4 pixels high, starting at row 2, so rows 0, 1, 14 and 15 stay transparent.
  for (int i = 0; i < 3; ++i) p.fillRect(QRect(0, 2 + 4 * i, kSize, 4), colours[i]);
  return image;
}

// A cross on a ground.
QImage cross(QColor ground, QColor bar) {
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.fillRect(QRect(0, 2, kSize, 12), ground);
  p.fillRect(QRect(6, 2, 4, 12), bar);
  p.fillRect(QRect(0, 6, kSize, 4), bar);
  return image;
}

// Lozenges of two colours.
QImage lozenges(QColor first, QColor second) {
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 2; y < 14; ++y)
    for (int x = 0; x < kSize; ++x) image.setPixelColor(x, y, ((x + y) / 3 + (x - y + 32) / 3) % 2 ? first : second);
  return image;
}

}  // namespace

const std::vector<LanguageIcon>& languageIcons() {
  // The third file name is kUserLanguage in lower case followed by ".ico".
  static const std::vector<LanguageIcon> icons{
      {u"DEUTSCH.ICO"_s, stripes(Qt::black, QColor(221, 0, 0), QColor(255, 204, 0))},
      {u"ENGLISH.ICO"_s, cross(QColor(1, 33, 105), QColor(200, 16, 46))},
      {QString::fromUtf16(kUserLanguage).toLower() + u".ico"_s, lozenges(Qt::white, QColor(0, 152, 212))},
  };
  return icons;
}

void writeLanguageIcons(const HostFolders& folders) {
  const QString folder = folders.programm + u"/bmp/Sprachen"_s;
  if (!QDir().mkpath(folder)) throw std::runtime_error(("cannot create the folder " + folder).toStdString());
  for (const LanguageIcon& icon : languageIcons()) writeIconFile(icon.picture, folder + u'/' + icon.file);
}

}  // namespace hostkit
