#pragma once
// The picture converter: reads any picture Qt reads, scales it when asked, and writes it in
// the format that the target's extension names (BMP, JPG or JPEG, PNG, ICO, GIF; any letter
// case). A target whose name differs from an existing file only in letter case replaces that
// file, so that a conversion never leaves two of one name.

#include <QString>

namespace picture_converter {

// Width and height in pixels; 0 keeps that dimension of the source. The quality (0 to 100)
// counts for JPEG only. Returns the empty text on success, else what went wrong, in the
// user's language; never raises.
QString convert(const QString& source, const QString& target, int width, int height, int quality);

}  // namespace picture_converter
