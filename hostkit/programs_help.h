#pragma once
// What the add-ins bring into the host program folder besides themselves: the help of the
// exchange wizard and of the language editor (each a folder of HTML pages under the help
// file's name, opening on its welcome topic) and the picture in the wizard's header.

#include "hostkit/installation.h"

#include <QImage>

namespace hostkit {

// The help folders "exchange/Datenfusion.chm" and "tools/translate.chm", and the picture
// "bmp/prog/archivar.gif".
void writeProgramHelp(const HostFolders& folders);

// The wizard's header picture: two databases with the records going from one to the other.
QImage archivistPicture();

}  // namespace hostkit
