#pragma once
// File and folder services of the add-ins, and keeping a window above the others.

#include <QString>

namespace forms {
class Form;
}

namespace Dateienmodul {

// The user's documents folder; empty when it cannot be determined.
QString Eigene_Dateien();

// Mode -1 keeps the window above all normal windows, mode 0 makes it a normal window again;
// its position and size stay. An activation flag of -1 activates the window as well, any
// other flag leaves the activation as it was. True once done; any other mode gives false and
// changes nothing.
bool Fenster_oben_halten(forms::Form& form, qint16 modus, int aktivieren);

}  // namespace Dateienmodul
