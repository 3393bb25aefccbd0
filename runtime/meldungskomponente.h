#pragma once
// The message-box component: a message with the standard style codes (buttons in the lowest
// bits, icon 16/32/48/64, 256 for the second button as default) that may carry a check box,
// shown through the dialog seam. The messages offering "485 Meldung weiterhin anzeigen"
// keep the user's choice in the section "Msgboxen" of "programm.ini".

#include "platform/forms/picture.h"

#include <QString>

namespace Meldungskomponente {

// One message; read the check box's state after zeigen on the same instance.
class Meldungsbox {
 public:
  // Blocks until the user answers; returns the standard code of the button pressed. A
  // button set beyond the standard ones shows OK. With Yes and No but no Cancel the box
  // cannot be closed by its frame or by Escape. Help file, help context, the further number
  // and the picture are taken for the callers' argument order; no caller sets them.
  int zeigen(const QString& meldung, int stil, const QString& titel, const QString& hilfedatei,
             int hilfekontext, qint16 checkbox_zeigen, const QString& checkbox_text,
             int checkbox_status, int zusatz, const forms::Picture& bild);

  // 1 ticked, 0 cleared; as given to zeigen while the check box is hidden.
  int Checkboxstatus() const { return checkboxStatus_; }

  // Set by the ordinary message routine; kept for its callers, it changes nothing here.
  bool Schalter = false;

 private:
  int checkboxStatus_ = 0;
};

// The keys in "Msgboxen" of the messages that offer the check box.
inline constexpr const char16_t* kReparieren = u"Reparieren";
inline constexpr const char16_t* kKomprimieren = u"Compact";
inline constexpr const char16_t* kSortierung = u"Sortierung";

// Shows the information message with the check box, unless the user cleared it last time,
// and stores the check box's state under the key.
void Meldung_mit_Checkbox(const QString& schluessel, const QString& meldung);

}  // namespace Meldungskomponente
