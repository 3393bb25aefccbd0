/*
 * Draws the design pictures of a 16-pixel image list in code. Each table entry pairs a key with a
 * drawing function and, where several keys share a function, the letter or sex that tells them
 * apart. drawn paints one entry into a transparent, antialiased image. designKeys and
 * addDesignPictures walk the same table in the same order, so the keys and the list's pictures
 * line up.
 */
#include "presentation/icons16.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace icons16 {
namespace {

// Width and height of every picture; all drawing coordinates below assume this 16 x 16 grid.
constexpr int kSize = 16;

const QColor kMan(47, 95, 191);
const QColor kWoman(200, 56, 90);
const QColor kInk(40, 40, 40);

// The QChar is ignored; it is there so that every drawing function fits the table's
// function-pointer type.
void funnel(QPainter& p, QChar) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(70, 110, 150));
  p.drawPolygon(QPolygonF({{1.5, 2.5}, {14.5, 2.5}, {9.5, 8.5}, {9.5, 14.5}, {6.5, 12.5}, {6.5, 8.5}}));
}

// A figure: a head over shoulders, or over a dress for a woman.
void person(QPainter& p, QChar sex) {
  // Any letter but 'W' draws the man.
  const bool woman = sex == u'W';
  p.setPen(Qt::NoPen);
  p.setBrush(woman ? kWoman : kMan);
  p.drawEllipse(QPointF(8, 4), 3, 3);
  if (woman)
    p.drawPolygon(QPolygonF({{8, 7.5}, {13.5, 15}, {2.5, 15}}));
  else
    p.drawRoundedRect(QRectF(3, 8, 10, 7.5), 3, 3);
}

void sexSymbol(QPainter& p, QChar sex) {
  p.setBrush(Qt::NoBrush);
  if (sex == u'W') {
    p.setPen(QPen(kWoman, 2));
    p.drawEllipse(QPointF(8, 5.5), 4, 4);
    p.drawLine(QPointF(8, 9.5), QPointF(8, 15));
    p.drawLine(QPointF(5, 12.5), QPointF(11, 12.5));
  } else {
    p.setPen(QPen(kMan, 2));
    p.drawEllipse(QPointF(6, 10), 4, 4);
    p.drawLine(QPointF(9, 7), QPointF(14, 2));
    p.drawLine(QPointF(9.5, 2), QPointF(14, 2));
    p.drawLine(QPointF(14, 2), QPointF(14, 6.5));
  }
}

void picture(QPainter& p, QChar) {
  const QRectF frame(1.5, 3.5, 13, 10);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(170, 215, 245));
  p.drawRect(frame);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 200, 40));
  p.drawEllipse(QPointF(11, 6.5), 1.5, 1.5);
  p.setBrush(QColor(60, 150, 70));
  p.drawPolygon(QPolygonF({{2, 13}, {6, 7.5}, {9, 11}, {10.5, 9.5}, {14, 13}}));
}

void heart(QPainter& p, QChar) {
  // Four cubic curves start at the bottom tip, run up the left lobe, dip into the notch at (8, 5),
  // cross the right lobe and return to the tip.
  QPainterPath path(QPointF(8, 14.5));
  path.cubicTo(QPointF(1, 9), QPointF(1, 2.5), QPointF(5, 2.5));
  path.cubicTo(QPointF(6.8, 2.5), QPointF(8, 4), QPointF(8, 5));
  path.cubicTo(QPointF(8, 4), QPointF(9.2, 2.5), QPointF(11, 2.5));
  path.cubicTo(QPointF(15, 2.5), QPointF(15, 9), QPointF(8, 14.5));
  p.setPen(QPen(QColor(20, 100, 30), 1));
  p.setBrush(QColor(60, 170, 70));
  p.drawPath(path);
}

void letter(QPainter& p, const QRectF& box, QChar c, const QColor& colour) {
  // A pixel size rather than a point size keeps the bold letter the same size within the 16-pixel
  // picture on any screen.
  QFont font(u"DejaVu Sans"_s);
  font.setPixelSize(9);
  font.setBold(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(box, Qt::AlignCenter, QString(c));
}

// Each letter of a document kind or template gets a colour of its own.
QColor letterColour(QChar c) {
  // The code is multiplied by 47, modulo 360, to spread the hues. For example, 'D' (68) gives
  // 3196, and 3196 % 360 = 316. Since 47 and 360 share no factor, two letters share a hue only
  // when their codes differ by a multiple of 360.
  return QColor::fromHsv((c.unicode() * 47) % 360, 200, 160);
}

// A sheet with a folded corner and the kind's letter.
void documentKind(QPainter& p, QChar kind) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  // The outline leaves the top-right corner cut off, and the polyline then draws the fold.
  p.drawPolygon(QPolygonF({{2.5, 0.5}, {10.5, 0.5}, {13.5, 3.5}, {13.5, 15.5}, {2.5, 15.5}}));
  p.drawPolyline(QPolygonF({{10.5, 0.5}, {10.5, 3.5}, {13.5, 3.5}}));
  letter(p, QRectF(2, 4, 12, 11), kind, letterColour(kind));
}

// A round badge with the template's letter.
void templateBadge(QPainter& p, QChar kind) {
  p.setPen(Qt::NoPen);
  p.setBrush(letterColour(kind));
  p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
  letter(p, QRectF(0, 0, kSize, kSize), kind, Qt::white);
}

// Two arrows meeting in one.
void merge(QPainter& p, QChar) {
  p.setPen(QPen(QColor(220, 120, 20), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({{1.5, 2.5}, {7.5, 8}, {14, 8}}));
  p.drawLine(QPointF(1.5, 13.5), QPointF(7.5, 8));
  p.drawPolyline(QPolygonF({{11, 5}, {14, 8}, {11, 11}}));
}

// Two rings grown into one.
void merged(QPainter& p, QChar) {
  p.setPen(QPen(QColor(30, 120, 60), 1.5));
  p.setBrush(QColor(120, 200, 130));
  QPainterPath both;
  both.addEllipse(QPointF(5.5, 8), 4.5, 4.5);
  both.addEllipse(QPointF(10.5, 8), 4.5, 4.5);
  // simplified() merges the overlapping circles into one outline, so the pen does not draw the
  // inner arcs.
  p.drawPath(both.simplified());
}

// A square tile with the letter of a record kind, as the record lists show it.
void recordKind(QPainter& p, QChar kind) {
  // Border, fill and letter are all shades of the letter's own hue.
  p.setPen(QPen(letterColour(kind).darker(130), 1));
  p.setBrush(letterColour(kind).lighter(170));
  p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 2, 2);
  letter(p, QRectF(0, 0, kSize, kSize), kind, letterColour(kind).darker(150));
}

// One table row: the key, its drawing function, and the letter passed to that function; 0 where
// the function ignores it.
struct DesignPicture {
  QStringView key;
  void (*draw)(QPainter&, QChar);
  char16_t letter = 0;
};

// The order of this table is the order of designKeys and of the pictures added to the list.
constexpr DesignPicture kPictures[] = {
    {u"Filter", funnel},
    {u"Mann", person, u'M'},
    {u"Frau", person, u'W'},
    {u"Mannsymbol", sexSymbol, u'M'},
    {u"Frausymbol", sexSymbol, u'W'},
    {u"Bild2", picture},
    {u"lebt", heart},
    {u"Dok_Art_D", documentKind, u'D'},
    {u"Dok_Art_H", documentKind, u'H'},
    {u"Dok_Art_T", documentKind, u'T'},
    {u"Dok_Art_A", documentKind, u'A'},
    {u"Dok_Art_F", documentKind, u'F'},
    {u"Dok_Vor_O", templateBadge, u'O'},
    {u"Dok_Vor_K", templateBadge, u'K'},
    {u"Dok_Vor_A", templateBadge, u'A'},
    {u"Dok_Vor_?", templateBadge, u'?'},
    {u"Dok_Vor_H", templateBadge, u'H'},
    {u"verschmelzen", merge},
    {u"verschmolzen", merged},
    {u"D", recordKind, u'D'},
    {u"E", recordKind, u'E'},
    {u"U", recordKind, u'U'},
    {u"B", recordKind, u'B'},
    {u"F", recordKind, u'F'},
    {u"O", recordKind, u'O'},
    {u"N", recordKind, u'N'},
    {u"R", recordKind, u'R'},
    {u"S", recordKind, u'S'},
    {u"A", recordKind, u'A'},
};

forms::Picture drawn(const DesignPicture& picture) {
  // Premultiplied ARGB filled with transparent, so that only the drawn shapes are opaque.
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  picture.draw(painter, QChar(picture.letter));
  // The painter is ended before the image is handed on, so all drawing on it is finished.
  painter.end();
  return forms::Picture(std::move(image));
}

}  // namespace

QStringList designKeys() {
  QStringList keys;
  // The same walk over the table as addDesignPictures, so both give the keys in one order.
  for (const DesignPicture& picture : kPictures) keys << picture.key.toString();
  return keys;
}

void addDesignPictures(forms::ImageList& list) {
  list.setImageWidth(kSize);
  list.setImageHeight(kSize);
  for (const DesignPicture& picture : kPictures) list.Add(picture.key.toString(), drawn(picture));
}

}  // namespace icons16
