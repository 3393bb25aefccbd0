#pragma once
// A small GIF writer for the kit's pictures, since Qt reads GIF but cannot write it. One
// frame, GIF89a, LZW-compressed. A picture of at most 255 colours keeps them exactly; one with
// more is reduced to a fixed palette of 252 colours. Pixels that are fully transparent become
// the palette's transparent entry.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace hostkit {

QByteArray gifBytes(const QImage& image);

// Throws std::runtime_error when the file cannot be written.
void writeGif(const QImage& image, const QString& path);

}  // namespace hostkit
