/*
 * Turns a QImage into single-frame GIF bytes with giflib and can write them to a file. indexed()
 * converts the picture to ARGB32. It then either keeps up to 255 opaque colours exactly, in order
 * of first appearance, or lets GifQuantizeBuffer reduce them, and it maps fully transparent pixels
 * to one extra palette entry after the opaque ones. gifBytes pads that palette to a power of two
 * and streams into a QByteArray through writeToArray: a screen descriptor, a graphics control
 * extension when there is a transparent entry, one image descriptor and one line per row. SaveGif
 * writes those bytes to a path.
 */
#include "platform/forms/gif_file.h"

#include "platform/forms/errors.h"

#include <QFile>
#include <QHash>
#include <gif_lib.h>
#include <memory>
#include <optional>
#include <vector>

namespace forms {
namespace {

// The palette plus one palette index per pixel, row after row; transparent holds the transparent
// entry's index, or NO_TRANSPARENT_COLOR when no pixel is fully transparent.
struct Indexed {
  std::vector<GifColorType> palette;  // a transparent entry is the last when there is one
  std::vector<GifByteType> pixels;
  int transparent = NO_TRANSPARENT_COLOR;
};

GifColorType gifColor(QRgb c) {
  return {GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
}

// The opaque colours of the picture in order of appearance; none when there are more than
// `limit`.
std::optional<QHash<QRgb, int>> exactColours(const QImage& image, int limit) {
  QHash<QRgb, int> colours;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // Fully transparent pixels never take a palette slot. Each new colour's value is its order
      // of first appearance, and that value later becomes its palette index.
      if (qAlpha(line[x]) == 0 || colours.contains(line[x])) continue;
      // Gives up as soon as one more colour would be needed: with limit 255, the 256th distinct
      // opaque colour returns nullopt.
      if (colours.size() == limit) return std::nullopt;
      colours.insert(line[x], int(colours.size()));
    }
  }
  return colours;
}

bool hasTransparentPixel(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) == 0) return true;
  }
  return false;
}

Indexed indexed(const QImage& source) {
  // Opaque pixels carry alpha 255 here, so a colour is the same key however it was given.
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 0) line[x] |= 0xff000000u;
  }
  const bool transparency = hasTransparentPixel(image);
  // When one index has to stay free for the transparent entry, the quantizer gets only 255 slots.
  const int opaqueLimit = transparency ? 255 : 256;
  const size_t count = size_t(image.width()) * size_t(image.height());
  Indexed out;
  out.pixels.resize(count);
  // The exact path always uses 255. For example, 200 opaque colours plus transparent pixels give
  // colour indices 0 to 199, and 200 for the transparent pixels, which matches the entry added
  // below.
  if (const auto exact = exactColours(image, 255)) {
    out.palette.resize(size_t(exact->size()));
    for (auto it = exact->cbegin(); it != exact->cend(); ++it) out.palette[size_t(it.value())] = gifColor(it.key());
    for (int y = 0, at = 0; y < image.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x, ++at)
        out.pixels[size_t(at)] = qAlpha(line[x]) == 0 ? GifByteType(exact->size()) : GifByteType(exact->value(line[x]));
    }
  } else {
    // giflib's quantizer takes separate red, green and blue planes. Transparent pixels are copied
    // in too, so their RGB values take part in the reduction.
    std::vector<GifByteType> red(count), green(count), blue(count);
    for (int y = 0, at = 0; y < image.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x, ++at) {
        red[size_t(at)] = GifByteType(qRed(line[x]));
        green[size_t(at)] = GifByteType(qGreen(line[x]));
        blue[size_t(at)] = GifByteType(qBlue(line[x]));
      }
    }
    int size = opaqueLimit;
    out.palette.resize(256);
    if (GifQuantizeBuffer(unsigned(image.width()), unsigned(image.height()), &size, red.data(), green.data(),
                          blue.data(), out.pixels.data(), out.palette.data()) != GIF_OK)
      raiseError(kOutOfMemory);
    // Cutting the palette to opaqueLimit puts the transparent index straight after it. With
    // transparency that means 255 colour entries, and transparent pixels are rewritten to index
    // 255.
    out.palette.resize(size_t(opaqueLimit));
    for (int y = 0, at = 0; y < image.height(); ++y) {
      const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < image.width(); ++x, ++at)
        if (qAlpha(line[x]) == 0) out.pixels[size_t(at)] = GifByteType(opaqueLimit);
    }
  }
  // The palette size before push_back is the index both branches already wrote for transparent
  // pixels, so the black entry added here is the one they point to.
  if (transparency) {
    out.transparent = int(out.palette.size());
    out.palette.push_back({0, 0, 0});
  }
  return out;
}

// This is giflib's output callback. It appends to the QByteArray given to EGifOpen as user data
// and returns the full length, which reports every byte as written.
int writeToArray(GifFileType* file, const GifByteType* data, int length) {
  static_cast<QByteArray*>(file->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// Frees the giflib colour map when the unique_ptr in gifBytes goes out of scope.
struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

QByteArray gifBytes(const QImage& image) {
  if (image.isNull()) raiseError(kInvalidPicture);
  Indexed picture = indexed(image);
  int tableSize = 2;  // giflib wants a power of two, at least 2
  while (tableSize < int(picture.palette.size())) tableSize *= 2;
  // The extra entries are black and no pixel uses them. For example, a palette of 201 entries is
  // doubled from 2 up to 256.
  picture.palette.resize(size_t(tableSize), GifColorType{0, 0, 0});
  const std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(tableSize, picture.palette.data()));
  if (!map) raiseError(kOutOfMemory);

  QByteArray bytes;
  int error = 0;
  GifFileType* file = EGifOpen(&bytes, writeToArray, &error);
  if (!file) raiseError(kOutOfMemory);
  // Selects GIF89, the version that carries the graphics control extension used for transparency.
  EGifSetGifVersion(file, true);
  bool written = EGifPutScreenDesc(file, image.width(), image.height(), map->BitsPerPixel, 0, map.get()) == GIF_OK;
  if (written && picture.transparent != NO_TRANSPARENT_COLOR) {
    // No user input, a delay of 0, and the transparent palette index.
    const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, picture.transparent};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    written = EGifPutExtension(file, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_OK;
  }
  // Each step runs only if every earlier one succeeded. The image is one frame at the origin
  // covering the whole screen, not interlaced, and uses the global colour map.
  written = written && EGifPutImageDesc(file, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
  for (int y = 0; written && y < image.height(); ++y)
    written = EGifPutLine(file, picture.pixels.data() + size_t(y) * size_t(image.width()), image.width()) == GIF_OK;
  // The close is evaluated first, so it also runs after a failed write.
  written = EGifCloseFile(file, &error) == GIF_OK && written;
  if (!written) raiseError(kOutOfMemory);
  return bytes;
}

void SaveGif(const QImage& image, const QString& path) {
  const QByteArray bytes = gifBytes(image);
  QFile file(path);
  // Both a failed open and a short write raise kPathNotFound with the path.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    raiseError(kPathNotFound, path);
}

}  // namespace forms
