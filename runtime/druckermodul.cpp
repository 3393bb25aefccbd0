#include "runtime/druckermodul.h"

#include <QPrinterInfo>

namespace Druckermodul {

bool Drucker_vorhanden() { return !QPrinterInfo::defaultPrinter().isNull(); }

}  // namespace Druckermodul
