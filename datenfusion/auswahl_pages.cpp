// What the wizard does when a page is entered, the check of the host's marks on pages 2 and
// 3, the tab click of page 3 and the percentage beside the progress bars.
#include "datenfusion/auswahl.h"
#include "datenfusion/austausch/datensatzarten.h"

#include "platform/forms/program.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

void Auswahl::sevWizard_PageChange(int alte_seite, int neue_seite) {
  const double W = Width(), H = Height();
  switch (neue_seite) {
    case 1: tabrefresh(1); break;
    case 2:
      db_markierung_check(2);
      tabrefresh(2);
      break;
    case 3:
      if (alte_seite < 3) {
        controls::ButtonBar& leiste = Coolbar_Datengrid[2];
        leiste.setTop(H - 3080);
        leiste.setWidth(W - 120);
        sevTab->setVisible(false);
        Datengrid[2].setVisible(false);
        verschmelzencmd[1].setVisible(false);
        controls::ThemedFrame& rahmen = Fortschrittframe[0];
        const controls::ThemedProgressBar& balken = Fortschritt[0];
        rahmen.setLeft((W - balken.Width() - 900) / 2);
        rahmen.setTop((H - balken.Height() - 4000) / 2);
        // The scan lets events through; the window must not close under it.
        forms::BusyGuard beschaeftigt(*this);
        if (beschaeftigt && Daten_ermitteln) Daten_ermitteln();
      }
      tabrefresh(3);
      db_markierung_check(3);
      break;
    case 4:
      tabrefresh(4);
      if (Einstellungen_zeigen) Einstellungen_zeigen();
      Protokoll->setText(Sprachemodul::Text_holen(
          u"1224 Klicken Sie auf Starten um die Daten in die Zieldatenbank zu übertragen. ...."_s));
      break;
    default: break;
  }
}

void Auswahl::sevTab_TabClick() {
  tabrefresh(static_cast<qint16>(sevWizard->CurrentPage()));
  // A list without rows has no row 1.
  forms::ignoreErrors([&] { Datengrid[Datensatzarten::von_Reiter(sevTab->SelectedTab()).grid].setRow(1); });
}

void Auswahl::Fortschritt_Change(int, int wert) {
  forms::Label& prozent = Fortschritttext[1];
  prozent.setCaption(QString::number(wert) + u'%');
  prozent.Refresh();
}
