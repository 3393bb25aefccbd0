#pragma once
// Printers.

#include <optional>

namespace Druckermodul {

// True when the system has a default printer.
bool Drucker_vorhanden();

// Test machines have no printer: tests say here whether one is there; empty asks the system.
extern std::optional<bool> Drucker_fuer_Tests;

}  // namespace Druckermodul
