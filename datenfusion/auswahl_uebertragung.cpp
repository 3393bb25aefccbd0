// Page 4: the summary of what the transfer will do, and the transfer as the window runs it,
// with its protocol, its progress and the backup offer.
#include "datenfusion/auswahl.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "datenfusion/austausch/uebertragung.h"

#include "database/datenbankmodul_50.h"
#include "runtime/add_in_50.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"
#include "platform/forms/app.h"
#include "platform/system/error.h"
#include "platform/values/clock.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// Key of the backup button on bar 3. It is enabled when a target is chosen and disabled after a
// successful copy, so its state decides whether the transfer still offers a backup.
const QString kKopie = u"Kopie"_s;

// The merge routine of each key-map slot.
const struct {
  // Key-map slot of the record kind. It is the same number Zuordnung.Eintrag and
  // Datensatzarten::Art::fach use.
  int fach;
  // Member holding the kind's merge routine. Slot 2 has no entry, so a merge asked for slot 2 does
  // nothing.
  Auswahl::Verschmelzroutine Auswahl::*routine;
} kVerschmelzungen[] = {
    {1, &Auswahl::verschmelze_Daten},     {3, &Auswahl::verschmelze_Ereignisse}, {4, &Auswahl::verschmelze_Namen},
    {5, &Auswahl::verschmelze_Orte},      {6, &Auswahl::verschmelze_Dokumente},  {7, &Auswahl::verschmelze_Adressen},
    {8, &Auswahl::verschmelze_Bilder},    {9, &Auswahl::verschmelze_Notizen},    {10, &Auswahl::verschmelze_Stichwoerter},
};

int Meldung(const QString& text, int stil) { return Msgboxmodul::Meldung(text, stil, Add_in_50::Programmname); }

}  // namespace

// Status texts are capped at the transfer's own status length, so the text typed in either box can
// always be stored.
void Auswahl::Uebertragung_verbinden() {
  Einstellungen_zeigen = [this] { Zusammenfassung_zeigen(); };
  sevWizard_FinishClick = [this] { Uebertragung_starten(); };
  for (int j = 0; j < 2; ++j) Status[j].setMaxLength(Uebertragung::kStatuslaenge);
}

// For each record kind, it counts the source records ticked for printing. Those with a
// non-negative counter but no key-map entry (Eintrag < 0) go into the third column, and the rest
// into the second. For example, 5 ticked persons, 2 of them without an entry, give the row "label,
// 3, 2".
void Auswahl::Zusammenfassung_zeigen() {
  controls::Grid& summe = DBInfogrid[1];
  summe.ClearRows();
  // The second status box stays disabled unless some kind has a count in the third column. The
  // transfer passes its text only while it is enabled.
  Status[1].setEnabled(false);
  for (const Datensatzarten::Art& art : Datensatzarten::alle()) {
    dao::Recordset rs = db::aktuelleDatenbank.openRecordset(
        u"SELECT Counter FROM ["_s + QString::fromUtf16(art.tabelle) + u"] WHERE Druck = True"_s);
    qint64 alle = 0, verschmolzen = 0;
    for (; !rs.eof(); rs.moveNext()) {
      ++alle;
      const qint64 counter = rs.value(0).toLongLong();
      if (counter >= 0 && Zuordnung.Eintrag(art.fach, counter) < 0) ++verschmolzen;
    }
    rs.close();
    // A kind with no ticked record leaves no row, so the progress maximum counts only kinds that
    // take part.
    if (alle == 0) continue;
    QString zeile = Sprachemodul::Text_holen(art.beschriftung) + u'\t' + QString::number(alle - verschmolzen) + u'\t';
    if (verschmolzen > 0) {
      zeile += QString::number(verschmolzen);
      Status[1].setEnabled(true);
    }
    summe.AddItem(zeile);
    summe.setCellFlag(summe.Rows(), u"info"_s, true);
  }
  // The C locale gives a fixed time format whatever the regional settings are. The time replaces
  // "###" in both status texts.
  const QString jetzt = QLocale::c().toString(values::now(), u"dd.MM.yy hh:mm"_s);
  Status[0].setText(Sprachemodul::Text_holen(1228).replace(u"###"_s, jetzt));
  Status[1].setText(Sprachemodul::Text_holen(1218).replace(u"###"_s, jetzt));
}

// Refresh and DoEvents make each protocol line visible during the long transfer. They also let
// other events through, which is why the finish click is guarded.
void Auswahl::Protokoll_schreiben(const QString& text) {
  Protokoll->setText(text);
  Protokoll->Refresh();
  forms::DoEvents();
}

void Auswahl::Uebertragung_starten() {
  Protokoll->setText(u"\r\n\r\n"_s);
  // If the backup is accepted but fails, the transfer does not start, and only the failure line is
  // written.
  if (Coolbar_Datengrid[3].button(kKopie).Enabled() && Meldung(Sprachemodul::Text_holen(1231), 20) == 6) {
    if (!Sicherungskopie()) {
      Protokoll_schreiben(Uebertragung::Protokollzeile(Protokoll->Text(), Sprachemodul::Text_holen(90542)));
      return;
    }
    forms::DoEvents();
  }
  // Back, Cancel and Finish stay off for the whole run. freigeben turns them on again on both the
  // error and the success path.
  setMousePointer(kHourglass);
  sevWizard->setBackEnabled(false);
  sevWizard->setCancelEnabled(false);
  sevWizard->setFinishEnabled(false);
  const auto freigeben = [this] {
    sevWizard->setBackEnabled(true);
    sevWizard->setCancelEnabled(true);
    sevWizard->setFinishEnabled(true);
    setMousePointer(kDefault);
  };

  controls::Grid& summe = DBInfogrid[1];
  // The progress maximum is 100 plus every row's two counts. For example, rows with 3 and 2 and
  // with 4 and nothing give 109, because an empty cell reads as 0.
  int hoechstens = 100;
  for (int zeile = 1; zeile <= summe.Rows(); ++zeile)
    hoechstens += summe.Text(zeile, u"neu"_s).toInt() + summe.Text(zeile, u"verschmelzen"_s).toInt();
  Fortschritt[1].setMax(hoechstens);
  Fortschritt[1].setValue(0);
  Fortschritt[1].Refresh();

  Uebertragung::Statustexte status;
  if (Status[0].Enabled()) status.neu = Status[0].Text();
  if (Status[1].Enabled()) status.verschmolzen = Status[1].Text();
  // The four callbacks do these jobs in order. The first adds a numbered language text as a
  // protocol line. The second closes the last line, writing it only when it changes. The third
  // sets the progress value. The fourth adds a free text line.
  const Uebertragung::Rueckmeldung rueckmeldung{
      [this](int text) { Protokoll_schreiben(Uebertragung::Protokollzeile(Protokoll->Text(), Sprachemodul::Text_holen(text))); },
      [this] {
        const QString text = Protokoll->Text();
        const QString abgeschlossen = Uebertragung::abgeschlossen(text);
        if (abgeschlossen != text) Protokoll_schreiben(abgeschlossen);
      },
      [this](int wert) { Fortschritt[1].setValue(wert); },
      [this](const QString& text) { Protokoll_schreiben(Uebertragung::Protokollzeile(Protokoll->Text(), text)); }};
  int uebersprungen = 0;
  try {
    // It returns the number of skipped records. Merges go back through verschmelzen by slot.
    uebersprungen = Uebertragung::uebertragen(
        austausch, status,
        [this](int fach, const dao::Recordset& quelle, dao::Recordset& ziel) { verschmelzen(fach, quelle, ziel); },
        rueckmeldung);
  } catch (const os::Error& fehler) {
    const QString mit_Fehler =
        u" %1: %2"_s.arg(fehler.number()).arg(fehler.text());
    Protokoll_schreiben(Uebertragung::Protokollzeile(Protokoll->Text(), Sprachemodul::Text_holen(90541) + mit_Fehler));
    // The wizard is released before the message box, and no completion message follows.
    freigeben();
    Meldung(Sprachemodul::Text_holen(90540) + mit_Fehler, 48);
    return;
  }
  freigeben();
  QString fertig = Sprachemodul::Text_holen(9733);
  if (uebersprungen > 0) fertig += u"\r\n\r\n"_s + Uebertragung::Uebersprungen(uebersprungen);
  Meldung(fertig, 71);
}

// Each table entry with the matching slot and a set routine runs it. Since each slot appears only
// once, at most one routine runs for a given slot.
void Auswahl::verschmelzen(int fach, const dao::Recordset& quelle, dao::Recordset& ziel) {
  for (const auto& v : kVerschmelzungen)
    if (v.fach == fach && this->*v.routine) (this->*v.routine)(quelle, ziel);
}
