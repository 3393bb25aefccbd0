#pragma once
// The pictures of the host's picture records: the placeholder that a picture panel shows for
// a record without a file ("bildfehlt.gif" in bmp/prog below the add-ins' folder), and the
// sample's family picture in the pictures folder "Bilder" of the data folder.

#include "hostkit/installation.h"

#include <QImage>

namespace hostkit {

QImage missingPicture();
void writeHostPictures(const HostFolders& folders);

}  // namespace hostkit
