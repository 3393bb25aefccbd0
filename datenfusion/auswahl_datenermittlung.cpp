// The scan of the linked data on entering page 3, as the window shows it: the progress frame
// while the engine marks the source, then the page-3 lists.
#include "datenfusion/auswahl.h"
#include "datenfusion/austausch/datenermittlung.h"

#include "platform/forms/app.h"
#include "platform/forms/program.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kFiltertexte = 41;  // slots 0 to 40
}

void Auswahl::Datenermittlung_verbinden() {
  Daten_ermitteln = [this] { Verknuepfte_Daten_ermitteln(); };
}

void Auswahl::Verknuepfte_Daten_ermitteln() {
  if (!Daten_geaendert) {
    // The flags and lists of the last scan stand, with every untick made on page 3.
    for (int i = 1; i <= 10; ++i) Datengrid[i].Refresh();
    return;
  }
  Daten_geaendert = false;
  Filtertext = QStringList(kFiltertexte);
  sevTab->setSelectedTab(1);
  Datengrid[3].setVisible(false);
  controls::ThemedFrame& rahmen = Fortschrittframe[0];
  Fortschritt[0].setValue(0);
  rahmen.setVisible(true);
  rahmen.Refresh();
  // The only time events go through: from here on only the frame is repainted.
  forms::DoEvents();

  const bool markierte = Coolbar_Datengrid[1].button(u"Markierung"_s).Value();
  Datenermittlung::Daten_ermitteln(markierte, [this, &rahmen](int wert, const QString& schritt) {
    if (!schritt.isEmpty()) Fortschritttext[0].setCaption(schritt);
    Fortschritt[0].setValue(wert);
    rahmen.Refresh();
  });
  Seite3_Listen_aufbauen();

  Datengrid[3].setVisible(true);
  // An empty list has no row 1.
  forms::ignoreErrors([&] { Datengrid[sevTab->SelectedTab() + 2].setRow(1); });
  rahmen.setVisible(false);
}

void Auswahl::Quellen_Daten_ermitteln(const dao::Value& datensatznr, const QString& Datensatzart) {
  Datenermittlung::Quellen_Daten_ermitteln(datensatznr, Datensatzart);
}
