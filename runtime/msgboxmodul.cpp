/*
 * Passes each argument unchanged to a fresh Meldungsbox with Schalter set and returns the pressed
 * button's code. The check box's state goes with the instance.
 */
#include "runtime/msgboxmodul.h"

#include "runtime/meldungskomponente.h"

namespace Msgboxmodul {

int Meldung(const QString& meldung, int stil, const QString& titel, const QString& hilfedatei,
            int hilfekontext, qint16 checkbox_zeigen, const QString& checkbox_text,
            int checkbox_status, int zusatz, const forms::Picture& bild) {
  Meldungskomponente::Meldungsbox box;
  box.Schalter = true;
  return box.zeigen(meldung, stil, titel, hilfedatei, hilfekontext, checkbox_zeigen,
                    checkbox_text, checkbox_status, zusatz, bild);
}

}  // namespace Msgboxmodul
