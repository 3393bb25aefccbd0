/*
 * Draws the page-3 tab pictures in code. Each small drawing function paints one symbol in 16-by-16
 * coordinates, and kVorlagen pairs each function with its key in tab order. gezeichnet runs a
 * function on a fresh transparent image with antialiasing and a one-pixel ink pen, then wraps the
 * image as a Picture. reiterbilder builds the whole list on its first call and returns the same
 * vector on every later call.
 */
#include "datenfusion/reiterbilder.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// The side of each picture in pixels; every drawing function keeps its fixed coordinates inside
// it.
constexpr int kGroesse = 16;
// The colour of the outline pen, also used to fill the calendar's day squares.
const QColor kTinte(60, 60, 70);

// A calendar leaf.
void ereignisse(QPainter& p) {
  p.setBrush(Qt::white);
  // Half-pixel coordinates put the one-pixel outline on pixel centres so that it stays sharp; the
  // filled areas lie on whole pixels.
  p.drawRect(QRectF(2.5, 3.5, 11, 10));
  p.fillRect(QRectF(3, 4, 10, 3), QColor(200, 50, 50));
  // Two rows of three day squares below the red band, 3 pixels apart across and 2.5 down.
  for (int reihe = 0; reihe < 2; ++reihe)
    for (int spalte = 0; spalte < 3; ++spalte)
      p.fillRect(QRectF(4 + 3 * spalte, 8.5 + 2.5 * reihe, 2, 1.5), kTinte);
}

// A head and shoulders.
void namen(QPainter& p) {
  p.setBrush(QColor(90, 130, 200));
  p.drawEllipse(QPointF(8, 5), 3, 3);
  // A curve rises from the lower left over to the lower right and is closed along the bottom.
  QPainterPath schultern;
  schultern.moveTo(2.5, 14.5);
  schultern.cubicTo(2.5, 8.5, 13.5, 8.5, 13.5, 14.5);
  schultern.closeSubpath();
  p.drawPath(schultern);
}

// A map pin.
void orte(QPainter& p) {
  QPainterPath nadel;
  // Two curves meet at the tip (8, 15) and at the top (8, 1.5); the white dot is drawn over the
  // pin afterwards.
  nadel.moveTo(8, 15);
  nadel.cubicTo(2, 8, 3, 1.5, 8, 1.5);
  nadel.cubicTo(13, 1.5, 14, 8, 8, 15);
  p.setBrush(QColor(60, 150, 80));
  p.drawPath(nadel);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8, 6), 2, 2);
}

// A page with a folded corner and lines of text.
void dokumente(QPainter& p) {
  QPainterPath blatt;
  blatt.moveTo(3.5, 1.5);
  blatt.lineTo(10, 1.5);
  blatt.lineTo(12.5, 4);
  blatt.lineTo(12.5, 14.5);
  blatt.lineTo(3.5, 14.5);
  blatt.closeSubpath();
  p.setBrush(QColor(250, 245, 225));
  p.drawPath(blatt);
  for (int zeile = 0; zeile < 4; ++zeile) p.drawLine(QPointF(5, 6.5 + 2 * zeile), QPointF(11, 6.5 + 2 * zeile));
}

// An envelope.
void adressen(QPainter& p) {
  p.setBrush(QColor(245, 230, 180));
  p.drawRect(QRectF(1.5, 3.5, 13, 9));
  // The flap is two lines from the top corners meeting at (8, 9).
  p.drawLine(QPointF(1.5, 3.5), QPointF(8, 9));
  p.drawLine(QPointF(14.5, 3.5), QPointF(8, 9));
}

// A framed landscape.
void bilder(QPainter& p) {
  p.setBrush(QColor(170, 210, 240));
  p.drawRect(QRectF(1.5, 2.5, 13, 11));
  // Hills with peaks at (6, 7) and (11, 9), drawn over the sky rectangle.
  QPainterPath berg;
  berg.moveTo(2, 13);
  berg.lineTo(6, 7);
  berg.lineTo(9, 11);
  berg.lineTo(11, 9);
  berg.lineTo(14, 13);
  berg.closeSubpath();
  p.setBrush(QColor(80, 140, 70));
  p.drawPath(berg);
  p.setBrush(QColor(250, 210, 60));
  p.drawEllipse(QPointF(11, 5.5), 1.5, 1.5);
}

// A yellow note pinned at its top.
void notizen(QPainter& p) {
  p.setBrush(QColor(250, 235, 120));
  p.drawRect(QRectF(2.5, 2.5, 11, 12));
  for (int zeile = 0; zeile < 3; ++zeile) p.drawLine(QPointF(4.5, 7.5 + 2.5 * zeile), QPointF(11.5, 7.5 + 2.5 * zeile));
  p.setBrush(QColor(200, 50, 50));
  p.drawEllipse(QPointF(8, 3.5), 1.5, 1.5);
}

// A tag on a string.
void stichwoerter(QPainter& p) {
  QPainterPath anhaenger;
  anhaenger.moveTo(1.5, 8);
  anhaenger.lineTo(5.5, 3.5);
  anhaenger.lineTo(14.5, 3.5);
  anhaenger.lineTo(14.5, 12.5);
  anhaenger.lineTo(5.5, 12.5);
  anhaenger.closeSubpath();
  p.setBrush(QColor(230, 150, 60));
  p.drawPath(anhaenger);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(5.5, 8), 1.2, 1.2);
}

// A drawing function and the key its picture is listed under.
struct Vorlage {
  const char16_t* key;
  void (*zeichnen)(QPainter&);
};

// The order here is the order of the vector reiterbilder returns.
const Vorlage kVorlagen[] = {
    {u"Ereignisse", ereignisse}, {u"Namen", namen},   {u"Orte", orte},       {u"Dokumente", dokumente},
    {u"Adressen", adressen},     {u"Bilder", bilder}, {u"Notizen", notizen}, {u"Stichwoerter", stichwoerter},
};

forms::Picture gezeichnet(void (*zeichnen)(QPainter&)) {
  QImage bild(kGroesse, kGroesse, QImage::Format_ARGB32_Premultiplied);
  // The image starts transparent, so only the drawn shapes show on the tab.
  bild.fill(Qt::transparent);
  {
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(QPen(kTinte, 1));
    zeichnen(maler);
  }
  return forms::Picture(std::move(bild));
}

}  // namespace

const std::vector<Reiterbild>& reiterbilder() {
  // A function-local static filled by a lambda, so the pictures are drawn once on the first call,
  // and C++ guarantees that this first construction is thread-safe.
  static const std::vector<Reiterbild> bilder = [] {
    std::vector<Reiterbild> liste;
    for (const Vorlage& v : kVorlagen) liste.push_back({QString::fromUtf16(v.key), gezeichnet(v.zeichnen)});
    return liste;
  }();
  return bilder;
}
