/*
 * Lays out the progress window and its two controls in the constructor; on load it is centred,
 * translated and kept on top, then shown and repainted.
 */
#include "database/importform.h"

#include "runtime/dateienmodul.h"
#include "runtime/fenster.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

Importform::Importform() : forms::Form(u"Importform"_s), Info(*this, u"Info"_s), Update(*this, u"Update"_s) {
  setCaption(u"3502 Importiere Daten aus älterer Version."_s);
  Move(0, 0, 6330, 645);
  setBorderStyle(Border::FixedToolWindow);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);

  Info.Move(120, 315, 6045, 270);
  Info.setAlignment(forms::Label::kCenter);
  Update.Move(90, 75, 6120, 240);
  Update.setMin(0);
  Update.setMax(100);
}

void Importform::Form_Load() {
  Fenster::zentrieren(*this);
  Sprachemodul::Formular_uebersetzen(*this);
  Dateienmodul::Fenster_oben_halten(*this, -1, -1);
  // Show and Refresh come last, so the window is already painted when the caller starts its work
  // and sets the line or a value.
  Show();
  Refresh();
}
