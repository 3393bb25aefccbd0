#include "runtime/dateienmodul.h"

#include "platform/system/folders.h"

namespace Dateienmodul {

QString Eigene_Dateien() { return os::documentsFolder(); }

}  // namespace Dateienmodul
