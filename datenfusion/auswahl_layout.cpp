// The window's minimum size and the layout of the current page, done once, half a second
// after the window was resized, and never inside the resize itself.
#include "datenfusion/auswahl.h"
#include "datenfusion/austausch/datensatzarten.h"

#include "database/datenbankmodul_50.h"
#include "platform/forms/app.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"
#include "platform/values/text_rules.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"
#include "runtime/sprachemodul.h"

#include <QFileInfo>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kMindestbreite = 6500;
constexpr double kMindesthoehe = 6000;

// The height of the upper grid of pages 2 and 3.
double rasterhoehe(double H) { return H < 8800 ? (H - 2700) / 3 * 2 : H - 4700; }

// A grid caption: room for the merge button and the page number on its left, the text, and
// the file name of the database it lists.
QString beschriftung(const QString& text, const QString& datenbank) {
  return QString(50, u' ') + Sprachemodul::Text_holen(text) + u' ' + datenbank;
}
const QString kQuellliste = u"1205 gewählte Datensätze Ihrer Datenbank"_s;
const QString kZielliste = u"1206 ähnliche Datensätze in Zieldatenbank"_s;

QString Dateiname(const dao::Database& datenbank) {
  return datenbank.isValid() ? QFileInfo(datenbank.name()).fileName() : QString();
}

// Pixels to the nearest whole number, a half to the even neighbour.
int ganzePixel(double pixel) { return static_cast<int>(std::nearbyint(pixel)); }

// Fits the column to the grid when the grid has it: a grid not yet bound has no columns.
void einpassen(controls::Grid& grid, const QString& key) {
  if (grid.GetCol(key) > 0) grid.Columns(key).AutoFit();
}

// The given-name column fitted, but never narrower than the host's setting.
void vornamen_einpassen(controls::Grid& grid) {
  if (grid.GetCol(u"GIVN"_s) == 0) return;
  controls::GridColumn spalte = grid.Columns(u"GIVN"_s);
  spalte.AutoFit();
  const QString wert = INI::Wert_lesen(Add_in_50::Datenpfad + u"/programm.ini"_s, u"Datenblatt"_s,
                                       u"Datengrid0minwidth"_s, u"1200"_s);
  const double mindestens = values::leadingDigits(wert).toDouble();
  if (spalte.Width() < mindestens) spalte.setWidth(mindestens);
}

// The column of each page-3 tab that is fitted to its grid.
const char16_t* const kEinzupassen[] = {u"listentext", u"Namen",      u"Name", u"Listentext",
                                        u"Listenname", u"Listentext", u"Name", u"Stichwort"};

}  // namespace

void Auswahl::Form_Resize() {
  forms::DoEvents();
  // Compared in whole pixels: the minimum itself reads back a little smaller as pixels, and
  // snapping to it again would change nothing and leave the page without its layout.
  if (forms::pixelsX(Width()) < forms::pixelsX(kMindestbreite)) {
    setWidth(kMindestbreite);
    return;
  }
  if (forms::pixelsY(Height()) < forms::pixelsY(kMindesthoehe)) {
    setHeight(kMindesthoehe);
    return;
  }
  Refreshtimer->setEnabled(true);
}

void Auswahl::Refreshtimer_Timer() {
  sevWizard->setWidth(Width() - 140);
  sevWizard->setHeight(Height() - 1000);
  tabrefresh(static_cast<qint16>(sevWizard->CurrentPage()));
  Refreshtimer->setEnabled(false);
}

void Auswahl::tabrefresh(qint16 seite) { tabrefresh(seite, Width(), Height()); }

void Auswahl::tabrefresh(qint16 seite, double W, double H) {
  switch (seite) {
    case 1: Seite1_anordnen(W, H); break;
    case 2: Seite2_anordnen(W, H); break;
    case 3: Seite3_anordnen(W, H); break;
    case 4: Seite4_anordnen(W, H); break;
    default: break;
  }
}

void Auswahl::Seite1_anordnen(double W, double H) {
  Datei->setHeight(H - 3650);
  controls::Grid& info = DBInfogrid[0];
  info.setHeight(Datei->Height() + 380);
  info.setWidth(W - info.Left() - 350);
  forms::ignoreErrors([&] { info.Columns(u"Info"_s).AutoFit(); });
  Coolbar_Datengrid[0].setTop(H - 3080);
  Coolbar_Datengrid[0].setWidth(W - 120);
}

void Auswahl::Seite2_anordnen(double W, double H) {
  controls::Grid& quelle = Datengrid[0];
  controls::Grid& ziel = Datengrid[1];
  quelle.setWidth(W - 240);
  quelle.setHeight(rasterhoehe(H));
  quelle.Refresh();
  vornamen_einpassen(quelle);
  quelle.setCaption(beschriftung(kQuellliste, Dateiname(Datenbankmodul_50::aktuelleDatenbank)));

  ziel.LockUpdate(true);
  ziel.setWidth(quelle.Width());
  ziel.setLeft(quelle.Left());
  ziel.setHeight(H - 2700 - quelle.Height() - 400);
  ziel.setTop(quelle.Top() + quelle.Height());
  ziel.LockUpdate(false);
  ziel.Refresh();
  vornamen_einpassen(ziel);
  ziel.setCaption(beschriftung(kZielliste, Dateiname(Zieldatenbank)));

  verschmelzencmd[0].setTop(ziel.Top());
  Knopf_einpassen(0);
  Coolbar_Datengrid[1].setTop(H - 3080);
  Coolbar_Datengrid[1].setWidth(W - 120);
}

void Auswahl::Seite3_anordnen(double W, double H) {
  Coolbar_Datengrid[2].setTop(H - 3080);
  Coolbar_Datengrid[2].setWidth(W - 120);
  sevTab->Move(40, 40, W - 240, rasterhoehe(H));

  const int k = sevTab->SelectedTab();
  controls::Grid& liste = Datengrid[Datensatzarten::von_Reiter(k).grid];
  const double reiterzeile = sevTab->TabRowHeight() * forms::Screen::TwipsPerPixelY();
  liste.LockUpdate(true);
  liste.setCaption(beschriftung(kQuellliste, Dateiname(Datenbankmodul_50::aktuelleDatenbank)));
  liste.setTop(reiterzeile);
  liste.setLeft(20);
  liste.setWidth(sevTab->Width() - 80);
  liste.setHeight(sevTab->Height() - reiterzeile - 60);
  liste.LockUpdate(false);
  liste.Refresh();

  controls::Grid& aehnliche = Datengrid[2];
  einpassen(liste, QString::fromUtf16(kEinzupassen[k - 1]));
  // The events' similar records show the same columns as the events themselves.
  if (k == 1)
    for (int i = 1; i <= std::min(aehnliche.Cols(), liste.Cols()); ++i)
      aehnliche.Columns(i).setWidth(liste.Columns(i).Width());

  aehnliche.setWidth(liste.Width() + 30);
  aehnliche.setLeft(sevTab->Left() + 20);
  aehnliche.setHeight(H - 3080 - sevTab->Height());
  aehnliche.setTop(sevTab->Top() + sevTab->Height());
  aehnliche.Refresh();
  aehnliche.setCaption(beschriftung(kZielliste, Dateiname(Zieldatenbank)));

  verschmelzencmd[1].setTop(aehnliche.Top());
  Knopf_einpassen(1);
  verschmelzencmd[1].setVisible(true);
  sevTab->setVisible(true);
  sevTab->Refresh();
  aehnliche.setVisible(true);
}

void Auswahl::Seite4_anordnen(double W, double H) {
  Coolbar_Datengrid[3].setTop(H - 3080);
  Coolbar_Datengrid[3].setWidth(W - 120);

  controls::Grid& summe = DBInfogrid[1];
  summe.Move(60, summe.Top(), (W - 140) / 3 - 100, H - 4080);
  summe.Columns(u"info"_s).AutoFit();

  Status[0].setTop(summe.Top() + summe.Height() + 100);
  Status[1].setTop(Status[0].Top() + Status[0].Height() + 40);
  for (controls::CaptionedTextBox* status : Status.elements()) status->setWidth(W < 10000 ? 3187 : summe.Width());

  Protokoll->setLeft(summe.Left() + summe.Width() + 140);
  Protokoll->setWidth(2 * summe.Width());
  Protokoll->setHeight(H - 3240 - Fortschritt[1].Height());
  Protokolllbl->setLeft(Protokoll->Left() + 20);
  Protokolllbl->setWidth(Protokoll->Width() - 40);
  Fortschritt[1].Move(Protokoll->Left(), Protokoll->Top() + Protokoll->Height() - 20, Protokoll->Width(),
                      Fortschritt[1].Height());

  controls::ButtonBar& leiste = Coolbar_Datengrid[3];
  leiste.button(u"space"_s).setWidth(
      ganzePixel(W / forms::Screen::TwipsPerPixelX() - leiste.button(u"Kopie"_s).Width() - 35));
}
