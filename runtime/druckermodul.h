#pragma once
// Printers.

namespace Druckermodul {

// True when the system has a default printer.
bool Drucker_vorhanden();

}  // namespace Druckermodul
