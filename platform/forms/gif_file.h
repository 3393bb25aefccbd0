#pragma once
// GIF files, which Qt reads but cannot write: one frame, GIF89a, written by giflib. A picture
// of at most 255 colours keeps them exactly; one with more is reduced by giflib's colour
// quantizer. Pixels that are fully transparent become the palette's transparent entry.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace forms {

// Error 481 for the empty image.
QByteArray gifBytes(const QImage& image);

// Error 481 for the empty image, 76 when the file cannot be written.
void SaveGif(const QImage& image, const QString& path);

}  // namespace forms
