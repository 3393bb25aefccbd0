#pragma once
// The message box of every ordinary message: the values go unchanged to the message-box
// component, one instance per message.

#include "platform/forms/picture.h"

#include <QString>

namespace Msgboxmodul {

// Returns the button pressed: 1 OK, 2 Cancel, 6 Yes, 7 No (the standard codes).
int Meldung(const QString& meldung, int stil, const QString& titel,
            const QString& hilfedatei = {}, int hilfekontext = 0, qint16 checkbox_zeigen = 0,
            const QString& checkbox_text = {}, int checkbox_status = -2, int zusatz = 0,
            const forms::Picture& bild = {});

}  // namespace Msgboxmodul
