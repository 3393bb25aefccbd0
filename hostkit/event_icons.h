#pragma once
// The event icons of a host installation: for every event type of the kit's "Ereignis.mdb"
// (event_types.h) a colour icon "<n>.ICO" and a black-and-white one "<n>-SW.ICO" in
// "bmp/Ereignisse", and the two icons for a type without one, "unbekannt.ico" and
// "unbekannt-sw.ico", in "prog". Each icon shows the type's number, so a person sees which
// type a grid cell means.

#include "hostkit/installation.h"

#include <QImage>

namespace hostkit {

// A 16 x 16 icon with the number on a ground whose colour comes from the number.
QImage eventIcon(int type, bool blackAndWhite);
// The icon of a type without one of its own: a question mark.
QImage unknownEventIcon(bool blackAndWhite);

// Writes an image as an icon file; throws std::runtime_error when it cannot.
void writeIconFile(const QImage& image, const QString& path);

// The icons of every event type of the kit and the two fallbacks, in the host program folder.
void writeEventIcons(const HostFolders& folders);

}  // namespace hostkit
