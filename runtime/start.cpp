/*
 * Builds the splash form in code, placed in twips: a painted parchment picture with a small
 * pedigree, two stacked title labels forming a shadowed title, and a progress bar. Form_Load swaps
 * in the host's own picture when one exists. The starting program calls Titel_setzen and advances
 * Fortschritt while the splash shows. It calls abschliessen last, because that unloads the form.
 */
#include "runtime/start.h"

#include "platform/forms/app.h"
#include "platform/forms/picture.h"
#include "platform/forms/screen.h"
#include "platform/system/raise_error.h"
#include "platform/system/folders.h"
#include "runtime/add_in_50.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// Form and picture size in twips; forms::pixelsX and pixelsY turn them into the picture's pixel
// size.
constexpr double kBreite = 4470;
constexpr double kHoehe = 2715;

struct Titelplatz {
  double left, top;
  QColor farbe;
};

// Titel(1) lies 45 twips right of and 30 below Titel(0), in light grey: the title's shadow.
const Titelplatz kTitelplaetze[] = {{45, 240, Qt::black}, {90, 270, QColor(224, 224, 224)}};
constexpr double kTitelbreite = 4320;
constexpr double kTitelhoehe = 795;

// A small pedigree of three generations on a parchment ground.
void zeichne_Stammbaum(QPainter& maler, const QRectF& flaeche) {
  const QColor linie(120, 100, 70), knoten(96, 128, 80), rand(70, 90, 55);
  const int generationen = 3;
  // With three generations the rows are (height - 2*radius)/2 apart; for a height of 110 px, the
  // radius is 10 and the rows sit at 10, 55 and 100 from the top.
  const double radius = flaeche.height() / 11;
  maler.setRenderHint(QPainter::Antialiasing);
  for (int g = 0; g < generationen; ++g) {
    // Generation g has 2^g nodes: 1, 2, 4.
    const int anzahl = 1 << g;
    const double y = flaeche.top() + radius + g * (flaeche.height() - 2 * radius) / (generationen - 1);
    for (int i = 0; i < anzahl; ++i) {
      // Each node sits at the centre of its 1/anzahl slice of the width; with 2 nodes, that is 1/4
      // and 3/4.
      const double x = flaeche.left() + flaeche.width() * (2 * i + 1) / (2.0 * anzahl);
      if (g + 1 < generationen) {
        const double yUnten = y + (flaeche.height() - 2 * radius) / (generationen - 1);
        for (int k = 0; k < 2; ++k) {
          // Child 2i+k among the next generation's 2*anzahl nodes; from the root (anzahl 1), the
          // children lie at 1/4 and 3/4 of the width.
          const double xKind = flaeche.left() + flaeche.width() * (2 * (2 * i + k) + 1) / (4.0 * anzahl);
          maler.setPen(QPen(linie, 1.6));
          // Lines run from centre to centre; the node's circle and the children's circles are
          // drawn later and cover the line ends.
          maler.drawLine(QPointF(x, y), QPointF(xKind, yUnten));
        }
      }
      maler.setPen(QPen(rand, 1.2));
      // Each generation is 25% lighter; the root keeps the base colour.
      maler.setBrush(knoten.lighter(100 + 25 * g));
      maler.drawEllipse(QPointF(x, y), radius, radius);
    }
  }
}

}  // namespace

QImage eingebautes_Startbild() {
  const QSize groesse(forms::pixelsX(kBreite), forms::pixelsY(kHoehe));
  QImage bild(groesse, QImage::Format_RGB32);
  QPainter maler(&bild);
  QLinearGradient grund(0, 0, 0, groesse.height());
  grund.setColorAt(0, QColor(251, 247, 236));
  grund.setColorAt(1, QColor(236, 224, 198));
  maler.fillRect(bild.rect(), grund);
  // Between the title and the progress bar.
  const double oben = groesse.height() * 0.42, unten = groesse.height() * 0.80;
  zeichne_Stammbaum(maler, QRectF(groesse.width() * 0.2, oben, groesse.width() * 0.6, unten - oben));
  return bild;
}

Start::Start()
    : forms::Form(u"Start"_s),
      Bild(*this, u"Bild"_s),
      Shape1(*this, u"Shape1"_s),
      Fortschritt(*this, u"Fortschritt"_s) {
  setBorderStyle(Border::None);
  setShowInTaskbar(false);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Window);
  Move(0, 0, kBreite, kHoehe);

  Bild.Move(0, 0, kBreite, kHoehe);
  // The picture is stretched to the form except in Translate.
  Bild.setStretch(Add_in_50::laufendesProgramm != Add_in_50::Programm::Translate);
  Bild.setPicture(forms::Picture(eingebautes_Startbild()));
  Shape1.Move(0, 0, kBreite, kHoehe);

  QFont schrift(u"Arial"_s, 12);
  schrift.setBold(true);
  for (int i = 0; i < 2; ++i) {
    forms::Label& titel = Titel.load(*this, i);
    titel.Move(kTitelplaetze[i].left, kTitelplaetze[i].top, kTitelbreite, kTitelhoehe);
    titel.setFont(schrift);
    titel.setForeColor(kTitelplaetze[i].farbe);
    titel.setAlignment(forms::Label::kCenter);
    titel.setBackStyle(forms::Label::kTransparent);
  }
  // Puts the grey shadow label beneath the black title.
  Titel[1].widget()->stackUnder(Titel[0].widget());

  // The bar spans 2280 to 2415 twips, inside the form's 2715-twip height.
  Fortschritt.Move(345, 2280, 3810, 135);
  Fortschritt.setMin(0);
  Fortschritt.setMax(100);
}

void Start::Form_Load() {
  setMousePointer(kHourglass);
  const QString eigenes = os::findIgnoringCase(Add_in_50::Programmpfad + u"/bmp/prog/add-in start.gif"_s);
  // Without the host's own picture, the built-in one stays.
  if (eigenes.isEmpty()) return;
  // A damaged picture is no reason to stop the program: the built-in one stays.
  os::ignoreErrors([&] { Bild.setPicture(forms::LoadPicture(eigenes)); });
}

void Start::Titel_setzen(const QString& titel) {
  for (forms::Label* label : Titel.elements()) {
    label->setCaption(titel);
    label->Refresh();
  }
}

void Start::abschliessen() {
  Fortschritt.setValue(100);
  // Lets the full bar paint before Sleep blocks for a second.
  forms::DoEvents();
  forms::Sleep(1000);
  forms::Unload(*this);
}
