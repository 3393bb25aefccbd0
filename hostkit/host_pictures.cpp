#include "hostkit/host_pictures.h"

#include "platform/forms/gif_file.h"

#include <QDir>
#include <QPainter>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

void makeFolder(const QString& path) {
  if (!QDir().mkpath(path)) throw std::runtime_error((u"cannot create the folder "_s + path).toStdString());
}

// A family of three in front of a house, in sepia.
QImage familyPicture() {
  QImage picture(320, 240, QImage::Format_RGB32);
  picture.fill(qRgb(222, 205, 170));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 120, 85));
  p.drawRect(40, 60, 240, 120);
  p.drawPolygon(QPolygon({QPoint(30, 60), QPoint(160, 10), QPoint(290, 60)}));
  p.setBrush(QColor(90, 65, 45));
  for (const auto& [x, height] : {std::pair{90, 110}, {160, 95}, {220, 70}}) {
    p.drawEllipse(QPoint(x, 240 - height - 12), 12, 12);
    p.drawRoundedRect(QRect(x - 16, 240 - height, 32, height), 8, 8);
  }
  return picture;
}

}  // namespace

QImage missingPicture() {
  QImage picture(64, 48, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setPen(QPen(QColor(160, 160, 160), 2));
  p.drawRect(1, 1, 61, 45);
  p.setPen(QPen(QColor(200, 40, 40), 4));
  p.drawLine(14, 10, 50, 38);
  p.drawLine(50, 10, 14, 38);
  return picture;
}

void writeHostPictures(const HostFolders& folders) {
  const QString symbols = folders.exchange + u"/bmp/prog"_s;
  makeFolder(symbols);
  forms::SaveGif(missingPicture(), symbols + u"/bildfehlt.gif"_s);
  const QString pictures = folders.daten + u"/Bilder"_s;
  makeFolder(pictures);
  if (!familyPicture().save(pictures + u"/Familie_Brenner_1880.jpg"_s, "JPEG"))
    throw std::runtime_error((u"cannot write "_s + pictures).toStdString());
}

}  // namespace hostkit
