// Showing a picture record in a picture panel and fitting pictures into their boxes.
#include "presentation/bilder.h"

#include "database/datenbankmodul_50.h"
#include "platform/forms/named_control.h"
#include "platform/values/text_rules.h"
#include "presentation/bilder_intern.h"
#include "runtime/add_in_50.h"
#include "runtime/dateienmodul.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace Bilder {
namespace {

constexpr int kBildNichtGeladen = 1028;
constexpr int kStilKritisch = 16;

// Above 1 a picture would grow: it keeps its natural size then.
double Verkleinerung(double breite, double hoehe, double bildbreite, double bildhoehe) {
  // A picture without a size keeps the factor 1.
  if (bildbreite <= 0 || bildhoehe <= 0) return 1;
  // A box of 3000 by 2000 and a picture of 6000 by 1000 give min(0.5, 2, 1) = 0.5.
  return std::min({breite / bildbreite, hoehe / bildhoehe, 1.0});
}

QString Gefunden(const QString& pfad, Einstellung ordner) {
  QString suche = pfad;
  bool still = false;
  // The callers treat an empty result as not found.
  return Dateienmodul::fehlende_Datei_suchen(suche, Einstellung_lesen(ordner), still);
}

}  // namespace

Zustand Bildzustand;

bool Bildsatz_suchen(qint64 counter) {
  dao::Recordset& bilder = Datenbankmodul_50::rsBilder;
  // Seek needs the index set first. On a match it leaves rsBilder on that record, which the
  // callers then read.
  bilder.setIndex(u"Counter"_s);
  bilder.seek(u"="_s, {dao::Value::fromCurrency(double(counter))});
  return !bilder.noMatch();
}

QString Gespeicherter_Pfad(const dao::Recordset& satz, const QString& ordnerfeld, const QString& dateifeld) {
  // The folder goes through Verzeichnis_von, and the file name is trimmed of blanks.
  return Dateienmodul::Verzeichnis_von(satz.value(ordnerfeld).toString()) +
         values::trimBlanks(satz.value(dateifeld).toString()).toString();
}

qint64 Nummer(const QString& tag) {
  const double zahl = values::numberAtStart(tag);
  // Fractions are cut toward zero, and a value of 1e15 or more reads as 0: "12abc" gives 12,
  // "1e20" gives 0.
  return std::abs(zahl) < 1e15 ? qint64(zahl) : 0;
}

bool Hauptfenster_ist_Auswahl() {
  // Without a main form the answer is false.
  return Add_in_50::Hauptform && Add_in_50::Hauptform->Name() == u"Auswahl"_s;
}

void Bild_anzeigen(forms::Form& form, qint64 counter) {
  auto& bild = forms::namedControl<forms::Image>(form, u"Bild"_s);
  auto& multimed = forms::namedControl(form, u"multimed"_s);
  if (!Bildsatz_suchen(counter)) {
    bild.setPicture({});
    bild.setToolTipText({});
    bild.setVisible(false);
    multimed.setVisible(false);
    // Tag "0" marks the panel as empty for Bildbereich_anordnen.
    bild.setTag(u"0"_s);
    return;
  }
  const dao::Recordset& satz = Datenbankmodul_50::rsBilder;
  bild.setToolTipText(satz.value(u"listentext"_s).toString());
  // Read first, because Bildpfad_korrigieren seeks rsBilder again and may rewrite this record.
  const QString soundpfad = Gespeicherter_Pfad(satz, u"MCIpfad"_s, u"MCIfile"_s);
  QString pfad = Gefunden(Gespeicherter_Pfad(satz, u"bildpfad"_s, u"bildfile"_s), Einstellung::Bilderordner);
  Bildpfad_korrigieren(counter, pfad);
  const auto& rahmen = forms::namedControl(form, u"Bildrahmen"_s);
  // Passed as not visible, so the picture only appears once the sound control is set up below.
  Bild_einpassen(bild, int(rahmen.Left()), int(rahmen.Top()), int(rahmen.Width()) - 100, int(rahmen.Height()),
                 pfad, false);

  const QString sound = Gefunden(soundpfad, Einstellung::Soundordner);
  multimed.setVisible(!sound.isEmpty());
  if (!sound.isEmpty()) multimed.Refresh();
  // The Tag holds the found sound file, or is empty when there is none.
  multimed.setTag(sound);
  // Bildbereich_anordnen compares this key with the Tag of "Bildangaben".
  bild.setTag(QString::number(counter));
  bild.setVisible(true);
}

void Bild_einpassen(forms::Image& bild, int left, int top, int width, int height, QString& pfad, bool sichtbar) {
  // Hidden while it is loaded and sized.
  bild.setVisible(false);
  if (!pfad.isEmpty()) pfad = Gefunden(pfad, Einstellung::Bilderordner);
  // A path that cannot be found falls back to the placeholder picture.
  if (pfad.isEmpty()) {
    QString platzhalter = Add_in_50::Addinpfad + u"/bmp/prog/bildfehlt.gif"_s;
    bool still = false;
    pfad = Dateienmodul::fehlende_Datei_suchen(platzhalter, Add_in_50::Addinpfad + u"/bmp/prog/"_s, still);
  }
  // Without stretching the box takes the picture's natural size.
  bild.setStretch(false);
  try {
    // A load failure shows the message with the path and leaves the box's old picture.
    bild.setPicture(forms::LoadPicture(pfad));
  } catch (const os::Error&) {
    Msgboxmodul::Meldung(Sprachemodul::Text_holen(kBildNichtGeladen) + pfad, kStilKritisch,
                         Add_in_50::Programmname);
  }
  bild.setStretch(true);

  // A box of 4000 by 3000 and a picture of 2000 by 1000 give factor 1, so the picture keeps its
  // size and its left is left + 1000 + 50.
  const double faktor = Verkleinerung(width, height, bild.Width(), bild.Height());
  const double breite = faktor * bild.Width(), hoehe = faktor * bild.Height();
  bild.setWidth(breite + 200);
  bild.setHeight(hoehe + 200);
  bild.setVisible(sichtbar);
  bild.setWidth(breite);
  bild.setHeight(hoehe);
  bild.setLeft(left + (width - breite) / 2 + 50);
  bild.setTop(top + (height - hoehe) / 2 + 50);
  bild.Refresh();
}

void Bildpfad_korrigieren(qint64 counter, QString& pfad) {
  if (pfad.isEmpty()) return;
  pfad.replace(u'\\', u'/');
  while (pfad.contains(u"//"_s)) pfad.replace(u"//"_s, u"/"_s);
  if (!Bildsatz_suchen(counter)) return;
  dao::Recordset& satz = Datenbankmodul_50::rsBilder;
  const QString datei = values::trimBlanks(satz.value(u"bildfile"_s).toString()).toString();
  // Records without a file name, and paths equal to the stored one, are left alone.
  if (datei.isEmpty() || pfad == Gespeicherter_Pfad(satz, u"bildpfad"_s, u"bildfile"_s)) return;
  const QString ordner = Dateienmodul::Verzeichnis_von(pfad);
  satz.edit();
  // The file name is what follows the folder returned by Verzeichnis_von.
  satz.setValue(u"bildfile"_s, dao::Value::fromText(pfad.mid(ordner.size())));
  satz.setValue(u"bildpfad"_s, dao::Value::fromText(ordner));
  satz.update();
}

void Bild_in_Rahmen(forms::Image& bild, const forms::Control& rahmen) {
  // The picture is measured in a shared box on "Allgemein", chosen by the main window.
  auto& messer = forms::namedControl<forms::PictureBox>(
      forms::namedForm(u"Allgemein"_s), Hauptfenster_ist_Auswahl() ? u"Bild_original"_s : u"Bildmesser"_s);
  messer.setPicture(bild.Picture());
  const forms::Picture& gemessen = messer.Picture();
  const double faktor = Verkleinerung(rahmen.Width(), rahmen.Height(), gemessen.Width(), gemessen.Height());
  const double breite = faktor * gemessen.Width(), hoehe = faktor * gemessen.Height();
  bild.setWidth(breite);
  bild.setHeight(hoehe);
  // Centred on the frame: a frame 3000 wide at left L with a picture 2000 wide gives L + 500.
  bild.setLeft(rahmen.Left() - (breite - rahmen.Width()) / 2);
  bild.setTop(rahmen.Top() - (hoehe - rahmen.Height()) / 2);
}

void Bildbereich_anordnen(forms::Form& form, const forms::Control& container) {
  auto& rahmen = forms::namedControl(form, u"Bildrahmen"_s);
  rahmen.setLeft(50);
  rahmen.setWidth(container.Width() - 150);
  rahmen.setTop(100);
  rahmen.setHeight(container.Height() - 200);
  auto& multimed = forms::namedControl(form, u"multimed"_s);
  multimed.setLeft(container.Width() - multimed.Width());
  multimed.setTop(container.Height() - multimed.Height());

  auto& bild = forms::namedControl<forms::Image>(form, u"Bild"_s);
  auto& angaben = forms::namedControl(form, u"Bildangaben"_s);
  const bool auswahl = Hauptfenster_ist_Auswahl();
  // A Tag that differs means another record: it is shown, and its key is remembered so that later
  // calls only refit.
  if (angaben.Tag() != bild.Tag()) {
    const qint64 counter = Nummer(bild.Tag());
    Bild_anzeigen(form, counter);
    angaben.setTag(QString::number(counter));
  } else if (auswahl) {
    Bild_in_Rahmen(bild, rahmen);
  } else {
    auto& tabulator = forms::namedControl(form, u"Tabulator"_s);
    const int reiter = tabulator.readProperty(u"SelectedTab"_s).toInt();
    // Elsewhere it is refitted only when the tab strip's size or its selected tab changed;
    // Bildzustand is shared by all panels.
    if (tabulator.Width() != Bildzustand.Tabulator_Breite || tabulator.Height() != Bildzustand.Tabulator_Hoehe ||
        reiter != Bildzustand.Tabulator_Reiter) {
      Bildzustand.Tabulator_Breite = tabulator.Width();
      Bildzustand.Tabulator_Hoehe = tabulator.Height();
      Bildzustand.Tabulator_Reiter = reiter;
      Bild_in_Rahmen(bild, rahmen);
    }
  }

  const auto& bildframe = forms::namedControl(form, u"Bildframe"_s);
  angaben.setLeft(bildframe.Width() - angaben.Width());
  // Under "Auswahl" any non-empty Tag shows the picture; elsewhere only a positive record key
  // does.
  bild.setVisible(auswahl ? !bild.Tag().isEmpty() : Nummer(bild.Tag()) > 0);
}

}  // namespace Bilder
