#include "runtime/dateienmodul.h"

#include "platform/forms/form.h"
#include "platform/system/folders.h"

#include <QApplication>
#include <QPointer>

namespace Dateienmodul {

namespace {
constexpr qint16 kObenhalten = -1;
constexpr qint16 kNormal = 0;
constexpr int kAktivieren = -1;
}  // namespace

QString Eigene_Dateien() { return os::documentsFolder(); }

bool Fenster_oben_halten(forms::Form& form, qint16 modus, int aktivieren) {
  if (modus != kObenhalten && modus != kNormal) return false;
  // The window system shows a window anew when its stacking changes, which may move it and
  // make it the active one: both are put back as they were.
  const QPointer<QWidget> aktiv = QApplication::activeWindow();
  const QRect lage = form.geometry();
  form.setTopMost(modus == kObenhalten);
  if (form.geometry() != lage) form.setGeometry(lage);
  if (aktivieren == kAktivieren) {
    form.raise();
    form.activateWindow();
  } else if (aktiv && aktiv != &form) {
    aktiv->activateWindow();  // after the window system's own activation, which comes later
  }
  return true;
}

}  // namespace Dateienmodul
