#pragma once
// The pictures of host records: finding a picture's file (also when it was moved), fitting a
// picture into a box without ever enlarging it, laying out a record window's picture panel,
// choosing a picture, and converting or scaling one through the picture converter. The
// panels and the chooser belong to host windows; their controls are reached by name on the
// form passed in, the shared picture boxes on the loaded form "Allgemein" (error 438 in a
// program without them).

#include "platform/dao/recordset.h"
#include "platform/forms/control.h"
#include "platform/forms/form.h"
#include "platform/forms/image.h"
#include "platform/forms/picture_box.h"

#include <QString>

namespace Bilder {

// Kept for the program run.
struct Zustand {
  bool Konverter_fehlt = false;  // told once; the conversions of the run are skipped
  // The tab strip at the last refit of a picture panel.
  double Tabulator_Breite = 0;
  double Tabulator_Hoehe = 0;
  int Tabulator_Reiter = -1;
};
extern Zustand Bildzustand;

// The settings of "programm.ini" that the picture routines read.
enum class Einstellung { Bilderordner, Soundordner, Bildminhoehe, JPG_Faktor };
QString Einstellung_lesen(Einstellung einstellung);

// The host's picture chooser ("Bildwahlform") learns through these what to choose for.
class Bildwahl {
 public:
  virtual ~Bildwahl() = default;
  virtual void uebernehmen(forms::Control& ctl, forms::Form& frm, dao::Recordset& rs) = 0;
};

void Bild_anzeigen(forms::Form& form, qint64 counter);
// Position and size in twips. The path is replaced by where the file was found.
void Bild_einpassen(forms::Image& bild, int left, int top, int width, int height, QString& pfad,
                    bool sichtbar);
// Normalises the caller's path ("/" separators, none doubled) and stores folder and name in
// the record when they differ from the stored ones.
void Bildpfad_korrigieren(qint64 counter, QString& pfad);
void Bild_in_Rahmen(forms::Image& bild, const forms::Control& rahmen);
void Bildbereich_anordnen(forms::Form& form, const forms::Control& container);
void Bildwahl_zeigen(forms::Form& form, forms::Control& ctl);
void Bild_waehlen(forms::Form& form, const QString& text);
// Writes the picture box's image as a bitmap into the target folder and converts it to the
// format of the path's extension; the caller's path becomes the bitmap's.
void Bild_konvertieren(const forms::PictureBox& bild, QString& pfad, const QString& zielordner);

}  // namespace Bilder

namespace Add_in_50 {

// The scaling's own: whether the converter was found missing in this run.
extern bool Skalierkonverter_fehlt;

// Loads the record's picture into the shared picture box "Bild_original".
void Bild_laden(qint64 counter);
// Scales the picture of "Bild_original" down to the width and the height bound (twips)
// through the converter; the bound is first raised to the setting "Bildminhoehe".
void Bild_skalieren(double maxbreite, double& hoehengrenze);

}  // namespace Add_in_50
