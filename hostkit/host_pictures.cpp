/*
 * Draws the kit's sample pictures with QPainter, saves them below the data folder and records them
 * in the sample database. writeHostPictures writes the placeholder GIF into bmp/prog, then the
 * family picture, then the picture records. addPictureRecords opens Beispiel.KV5 rather than
 * creating it, so the sample database must already exist.
 */
#include "hostkit/host_pictures.h"

#include "hostkit/host_databases.h"
#include "platform/dao/engine.h"
#include "platform/forms/gif_file.h"

#include <QDir>
#include <QFile>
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
  // Each figure stands on the bottom edge. For x 90 and height 110, the body spans y 130 to 240,
  // and the head, radius 12, is centred at y 118.
  for (const auto& [x, height] : {std::pair{90, 110}, {160, 95}, {220, 70}}) {
    p.drawEllipse(QPoint(x, 240 - height - 12), 12, 12);
    p.drawRoundedRect(QRect(x - 16, 240 - height, 32, height), 8, 8);
  }
  return picture;
}

void writeImage(const QImage& picture, const QString& path) {
  // Creates the folder up to the last slash first. QImage::save picks the format from the file
  // suffix.
  makeFolder(path.left(path.lastIndexOf(u'/')));
  if (!picture.save(path)) throw std::runtime_error((u"cannot write "_s + path).toStdString());
}

// A short silence, as a sound file of the host's records.
void writeSound(const QString& path) {
  makeFolder(path.left(path.lastIndexOf(u'/')));
  // This fixed 44-byte header is the whole file.
  QByteArray wave("RIFF\x24\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00"
                  "\x40\x1f\x00\x00\x01\x00\x08\x00" "data\x00\x00\x00\x00", 44);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(wave) != wave.size())
    throw std::runtime_error((u"cannot write "_s + path).toStdString());
}

// Beside the family picture, whose record names the folder "Bilder" only: a picture where
// its record says, one moved below the pictures folder since, one whose file is lost, and
// one with a sound file.
void addRows(const dao::Database& db, const QString& pictures, const QString& daten) {
  TableWriter records = hostTable(db, u"Bilder");
  const struct {
    int counter;
    QString text, folder, file, soundFolder, soundFile;
  } rows[] = {
      {2, u"Hof Brenner"_s, pictures, u"Hof_Brenner.png"_s, {}, {}},
      {3, u"Konfirmation 1902"_s, daten + u"/Alte Bilder/"_s, u"Konfirmation_1902.jpg"_s, {}, {}},
      {4, u"Verschollenes Bild"_s, pictures, u"Verschollen.jpg"_s, {}, {}},
      {5, u"Hof Brenner mit Gruß"_s, pictures, u"Hof_Brenner.png"_s, pictures + u"Ton/"_s, u"Gruss.wav"_s},
  };
  for (const auto& row : rows) {
    // Counter is stored as a currency value. The sound fields are given only for a row with a
    // sound file; other rows get the table's empty values there.
    FieldValues values{{u"Counter"_s, dao::Value::fromCurrency(row.counter)}, {u"Listentext"_s, row.text},
                       {u"bildpfad"_s, row.folder}, {u"bildfile"_s, row.file}};
    if (!row.soundFile.isEmpty()) {
      values.push_back({u"MCIpfad"_s, row.soundFolder});
      values.push_back({u"MCIfile"_s, row.soundFile});
    }
    records.add(values);
  }
}

void addPictureRecords(const HostFolders& folders) {
  const QString pictures = folders.daten + u"/Bilder/"_s;
  // scaled(240, 320) stretches the 320 by 240 drawing to portrait shape. The second picture is the
  // drawing mirrored left to right.
  writeImage(familyPicture().scaled(240, 320), pictures + u"Hof_Brenner.png"_s);
  writeImage(familyPicture().mirrored(true, false), pictures + u"1902/Konfirmation_1902.jpg"_s);
  writeSound(pictures + u"Ton/Gruss.wav"_s);
  // The rows are added to the sample database written earlier, which is opened here rather than
  // created.
  dao::Database db = dao::engine().defaultWorkspace().openDatabase(folders.programm + u"/Beispiel.KV5"_s);
  addRows(db, pictures, folders.daten);
  db.close();
}

}  // namespace

QImage missingPicture() {
  // The white fill leaves every pixel opaque, so the GIF gets no transparent entry.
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
  writeImage(familyPicture(), folders.daten + u"/Bilder/Familie_Brenner_1880.jpg"_s);
  addPictureRecords(folders);
}

}  // namespace hostkit
