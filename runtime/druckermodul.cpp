/*
 * Asks the system for a default printer unless a test has fixed the answer beforehand.
 */
#include "runtime/druckermodul.h"

#include <QPrinterInfo>

namespace Druckermodul {

std::optional<bool> Drucker_fuer_Tests;

bool Drucker_vorhanden() {
  if (Drucker_fuer_Tests) return *Drucker_fuer_Tests;
  return !QPrinterInfo::defaultPrinter().isNull();
}

}  // namespace Druckermodul
