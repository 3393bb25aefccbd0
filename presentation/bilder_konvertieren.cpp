// Converting and scaling pictures through the picture converter, a component file of the
// program's own folder (conversion) or of the host program folder (scaling).
#include "presentation/bilder.h"

#include "database/datenbankmodul_50.h"
#include "platform/forms/named_control.h"
#include "platform/system/folders.h"
#include "platform/values/text_rules.h"
#include "presentation/bilder_intern.h"
#include "runtime/add_in_50.h"
#include "runtime/dateienmodul.h"
#include "runtime/msgboxmodul.h"
#include "runtime/sprachemodul.h"

#include <QFile>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace Bilder {

// Text numbers for Sprachemodul::Text_holen.
constexpr int kKonvertierenFehlt = 34;
constexpr int kSkalierenFehlt = 675;
constexpr int kStilKritisch = 16;
const QString kKonverterklasse = u"janGraphics.Compendium"_s;
// Appended to a folder to name the converter's component file.
const QString kKonverterdatei = u"/janGraphics.dll"_s;

namespace {

// A file whose name differs only in letter case is the one meant, as on the host.
QString Vorhandener_Name(const QString& pfad) {
  // With no match in another letter case, the given path is kept.
  const QString vorhanden = os::findIgnoringCase(pfad);
  return vorhanden.isEmpty() ? pfad : vorhanden;
}

// "bild.jpg" gives "bild."; a text without a point gives "".
QString Bis_zum_letzten_Punkt(const QString& text) { return text.left(text.lastIndexOf(u'.') + 1); }

}  // namespace

std::unique_ptr<os::ComponentObject> Konverter_erzeugen(const QString& komponentendatei) {
  try {
    return os::createComponentObject(kKonverterklasse);
  } catch (const os::Error&) {
    // The registration's outcome is not checked; the second attempt shows whether it worked.
    Dateienmodul::DLL_registrieren(komponentendatei, true);
  }
  try {
    return os::createComponentObject(kKonverterklasse);
  } catch (const os::Error&) {
    return nullptr;
  }
}

static QString convertEx(os::ComponentObject& konverter, const QString& quelle, const QString& ziel, int breite,
                  int hoehe, int qualitaet) {
  // The converter's text is empty on success, which the callers rely on.
  return konverter.call(u"convertEx"_s, {quelle, ziel, breite, hoehe, false, qualitaet}).toString();
}

void Konverterfehler_zeigen(const QString& ergebnis) {
  // Shown with style 0 and no title.
  if (!ergebnis.isEmpty()) Msgboxmodul::Meldung(u"Fehler:"_s + ergebnis, 0, QString());
}

void Bild_konvertieren(const forms::PictureBox& bild, QString& pfad, const QString& zielordner) {
  if (pfad.isEmpty()) return;
  QString format = values::upperLetterByLetter(pfad.right(3));
  // The intermediate file is a bitmap, so a BMP source is converted to JPG instead: "Bild.bmp"
  // becomes a JPG.
  if (format == u"BMP"_s) format = u"JPG"_s;
  // Only the language editor converts icons like any other picture.
  if (format == u"ICO"_s && Add_in_50::laufendesProgramm != Add_in_50::Programm::Translate) return;

  const QString weg = os::hostPath(pfad);
  const QString ordner = zielordner.endsWith(u'/') || zielordner.endsWith(u'\\') ? zielordner : zielordner + u'/';
  // The source's name up to its last point, plus "bmp", in the target folder: "foto.png" becomes
  // "foto.bmp" there.
  const QString zwischendatei =
      Vorhandener_Name(os::hostPath(ordner) + Bis_zum_letzten_Punkt(weg.mid(weg.lastIndexOf(u'/') + 1)) + u"bmp"_s);
  // Removed so that SavePicture writes a fresh file.
  if (QFile::exists(zwischendatei)) QFile::remove(zwischendatei);
  forms::SavePicture(bild.Picture(), zwischendatei);
  // Set before converting, so the caller's path names the bitmap even when the conversion fails.
  pfad = zwischendatei;
  // The bitmap's name with the target format as its extension, e.g. "foto.PNG".
  const QString ziel = Bis_zum_letzten_Punkt(zwischendatei) + format;

  // Once the converter was found missing, a call only writes the bitmap.
  if (Bildzustand.Konverter_fehlt) return;
  const auto konverter = Konverter_erzeugen(Add_in_50::Addinpfad + kKonverterdatei);
  if (!konverter) {
    Msgboxmodul::Meldung(Sprachemodul::Text_holen(kKonvertierenFehlt), kStilKritisch, Add_in_50::Programmname);
    Bildzustand.Konverter_fehlt = true;
    return;
  }
  // The JPG quality comes from the setting, clamped to 0 to 100 (a text that is no number gives
  // 0); other formats use 100.
  const int qualitaet =
      format == u"JPG"_s ? int(std::clamp(values::numberAtStart(Einstellung_lesen(Einstellung::JPG_Faktor)), 0.0, 100.0))
                         : 100;
  const QString ergebnis = convertEx(*konverter, zwischendatei, ziel, 0, 0, qualitaet);
  // The bitmap is deleted only after a conversion without error text; otherwise it stays and the
  // text is shown.
  if (ergebnis.isEmpty()) QFile::remove(zwischendatei);
  else Konverterfehler_zeigen(ergebnis);
}

}  // namespace Bilder

namespace Add_in_50 {

// Kept apart from Bildzustand.Konverter_fehlt because scaling uses the component file of
// Programmpfad.
bool Skalierkonverter_fehlt = false;

void Bild_laden(qint64 counter) {
  auto& original = forms::namedControl<forms::PictureBox>(forms::namedForm(u"Allgemein"_s), u"Bild_original"_s);
  // No record clears the box.
  if (!Bilder::Bildsatz_suchen(counter)) {
    original.setPicture({});
    return;
  }
  QString pfad = Bilder::Gespeicherter_Pfad(Datenbankmodul_50::rsBilder, u"bildpfad"_s, u"bildfile"_s);
  bool still = false;
  const QString gefunden = Dateienmodul::fehlende_Datei_suchen(
      pfad, Bilder::Einstellung_lesen(Bilder::Einstellung::Bilderordner), still);
  try {
    // The found path must exist as a host file; otherwise the box is cleared.
    if (!gefunden.isEmpty() && os::fileExists(os::hostPath(gefunden))) {
      original.setPicture(forms::LoadPicture(os::hostPath(gefunden)));
      original.Refresh();
    } else {
      original.setPicture({});
    }
  } catch (const os::Error&) {
    // A picture that cannot be loaded leaves the box as it was.
  }
}

void Bild_skalieren(double maxbreite, double& hoehengrenze) {
  forms::Form& allgemein = forms::namedForm(u"Allgemein"_s);
  auto& original = forms::namedControl<forms::PictureBox>(allgemein, u"Bild_original"_s);
  // Raised to the setting and written back through the reference: a bound of 1500 with a setting
  // of 2000 becomes 2000.
  hoehengrenze = std::max(hoehengrenze, values::numberAtStart(Bilder::Einstellung_lesen(Bilder::Einstellung::Bildminhoehe)));
  // Never above 1. A width limit of 3000, a bound of 2000 and a picture of 6000 by 1000 give
  // min(0.5, 2, 1) = 0.5.
  const double faktor = original.Width() > 0 && original.Height() > 0
                            ? std::min({maxbreite / original.Width(), hoehengrenze / original.Height(), 1.0})
                            : 1.0;
  const QString quelle = Datenpfad + u"/tmp.bmp"_s, ziel = Datenpfad + u"/tmp2.bmp"_s;
  if (!original.Picture().isEmpty()) forms::SavePicture(original.Picture(), quelle);

  if (Skalierkonverter_fehlt) return;
  // From here on every error is passed over.
  const auto konverter = Bilder::Konverter_erzeugen(Programmpfad + Bilder::kKonverterdatei);
  if (!konverter) {
    Msgboxmodul::Meldung(Sprachemodul::Text_holen(Bilder::kSkalierenFehlt), Bilder::kStilKritisch, Programmname);
    Skalierkonverter_fehlt = true;
    return;
  }
  const forms::Picture bild = original.Picture();
  // The pixel size is scaled and truncated; an error text is shown, but the scaled file is still
  // tried.
  Bilder::Konverterfehler_zeigen(Bilder::convertEx(*konverter, quelle, ziel, int(faktor * bild.pixelWidth()),
                                                   int(faktor * bild.pixelHeight()), 100));
  // Redrawing is off while the pictures are swapped and back on after the try block.
  original.setAutoRedraw(false);
  try {
    // One loaded picture is put into three boxes; the original takes the size that "Imagebild"
    // gives it without stretching.
    const forms::Picture skaliert = forms::LoadPicture(ziel);
    forms::namedControl<forms::PictureBox>(allgemein, u"Bildmesser"_s).setPicture(skaliert);
    auto& imagebild = forms::namedControl<forms::Image>(allgemein, u"Imagebild"_s);
    imagebild.setStretch(false);
    imagebild.setPicture(skaliert);
    original.setPicture(skaliert);
    original.setWidth(imagebild.Width());
    original.setHeight(imagebild.Height());
  } catch (const os::Error&) {
    // No scaled picture: the box keeps the one it had.
  }
  original.setAutoRedraw(true);
  // Both temporary files are removed whether or not loading worked.
  QFile::remove(quelle);
  QFile::remove(ziel);
}

}  // namespace Add_in_50
