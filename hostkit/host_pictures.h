#pragma once
// The pictures of the host's picture records: the placeholder that a picture panel shows for
// a record without a file ("bildfehlt.gif" in bmp/prog below the add-ins' folder), the
// pictures of the sample's records in the pictures folder "Bilder" of the data folder, and
// records in the sample for a picture where stored, moved, lost and with a sound file.

#include "hostkit/installation.h"

#include <QImage>

namespace hostkit {

QImage missingPicture();
void writeHostPictures(const HostFolders& folders);

}  // namespace hostkit
