#pragma once
// What the add-ins bring into the host program folder besides themselves: the exchange
// wizard's help (a folder of HTML pages under the help file's name, opening on its welcome
// topic) and the picture in the wizard's header.

#include "hostkit/installation.h"

#include <QImage>

namespace hostkit {

// The help folder "exchange/Datenfusion.chm" and the picture "bmp/prog/archivar.gif".
void writeProgramHelp(const HostFolders& folders);

// The wizard's header picture: two databases with the records going from one to the other.
QImage archivistPicture();

}  // namespace hostkit
