#pragma once
// File and folder services of the add-ins.

#include <QString>

namespace Dateienmodul {

// The user's documents folder; empty when it cannot be determined.
QString Eigene_Dateien();

}  // namespace Dateienmodul
