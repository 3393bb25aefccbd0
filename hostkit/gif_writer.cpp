/*
 * Turns a QImage into the bytes of a one-frame GIF89a and can write them to a file. The picture is
 * first reduced to palette indexes: up to 255 opaque colours are kept exactly, and otherwise every
 * colour maps onto a fixed 252-entry cube. Fully transparent pixels share one extra entry. The
 * indexes then pass through an LZW coder, and CodeStream packs its variable-width codes into
 * length-prefixed sub-blocks. gifBytes emits header, screen descriptor, colour table, optional
 * graphic control block, image descriptor, coded data and trailer in that order.
 */
#include "hostkit/gif_writer.h"

#include <QFile>
#include <QHash>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

// Once a code with this value is assigned, the coder emits a clear code and rebuilds its table.
constexpr int kMaxCode = 4095;  // GIF codes have at most 12 bits

struct Indexed {
  std::vector<QRgb> palette;  // opaque colours; a transparent entry follows when needed
  std::vector<quint8> pixels;
  int transparent = -1;
};

// The fixed palette of pictures with too many colours: 6 reds, 7 greens, 6 blues.
int fixedIndex(QRgb c) {
  // Each channel is rounded to its nearest level. For example, qRgb(255, 128, 0) gives r 5, g (768
  // + 127) / 255 = 3 and b 0, so the index is (5 * 7 + 3) * 6 = 228. fixedPalette builds that
  // entry as qRgb(255, 127, 0).
  const int r = (qRed(c) * 5 + 127) / 255, g = (qGreen(c) * 6 + 127) / 255, b = (qBlue(c) * 5 + 127) / 255;
  return (r * 7 + g) * 6 + b;
}

std::vector<QRgb> fixedPalette() {
  std::vector<QRgb> palette;
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 7; ++g)
      for (int b = 0; b < 6; ++b) palette.push_back(qRgb(r * 255 / 5, g * 255 / 6, b * 255 / 5));
  return palette;
}

Indexed indexed(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  Indexed out;
  out.pixels.reserve(size_t(image.width()) * size_t(image.height()));
  QHash<QRgb, int> exact;
  bool tooMany = false;
  for (int y = 0; y < image.height() && !tooMany; ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      // Colours are keyed with full alpha, so a half-transparent pixel shares its opaque colour's
      // entry. Only alpha 0 goes to the transparent entry.
      if (qAlpha(c) == 0 || exact.contains(c | 0xff000000u)) continue;
      if (exact.size() == 255) {
        tooMany = true;
        break;
      }
      exact.insert(c | 0xff000000u, int(exact.size()));
    }
  if (tooMany) {
    out.palette = fixedPalette();
  } else {
    out.palette.resize(size_t(exact.size()));
    for (auto it = exact.cbegin(); it != exact.cend(); ++it) out.palette[size_t(it.value())] = it.key();
  }
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      if (qAlpha(c) == 0) {
        if (out.transparent < 0) out.transparent = int(out.palette.size());
        out.pixels.push_back(quint8(out.transparent));
      } else {
        out.pixels.push_back(quint8(tooMany ? fixedIndex(c) : exact.value(c | 0xff000000u)));
      }
    }
  // The transparent index was fixed at the count of opaque colours (at most 255, so it fits a
  // byte), and this appends its entry last.
  if (out.transparent >= 0) out.palette.push_back(qRgb(0, 0, 0));
  return out;
}

// Bits in the order GIF wants them: the least significant first, in sub-blocks of 255 bytes.
class CodeStream {
 public:
  // Places the code's bits above the pending ones and emits whole bytes, so fewer than 8 bits stay
  // pending. For example, put(4, 3) then put(5, 3) leaves 4 | 5 << 3 = 44 in 6 pending bits.
  void put(int code, int width) {
    buffer_ |= quint32(code) << bits_;
    bits_ += width;
    while (bits_ >= 8) {
      bytes_.append(char(buffer_ & 0xff));
      buffer_ >>= 8;
      bits_ -= 8;
    }
  }
  // Flushes the partial last byte, then emits chunks of up to 255 bytes, each after its length
  // byte, and finishes with a zero-length block.
  QByteArray blocks() {
    if (bits_ > 0) bytes_.append(char(buffer_ & 0xff));
    buffer_ = 0;
    bits_ = 0;
    QByteArray out;
    for (qsizetype at = 0; at < bytes_.size(); at += 255) {
      const QByteArray chunk = bytes_.mid(at, 255);
      out.append(char(chunk.size()));
      out.append(chunk);
    }
    out.append('\0');
    return out;
  }

 private:
  QByteArray bytes_;
  quint32 buffer_ = 0;
  int bits_ = 0;
};

// For each unseen pair of known-string code and next pixel, this emits the known code and assigns
// the next free code. With minCodeSize 2, clear is 4 and end is 5, and codes start at 3 bits. Once
// code 8 is assigned, later codes take 4 bits. An empty pixel list yields only clear and end.
QByteArray lzw(const std::vector<quint8>& pixels, int minCodeSize) {
  const int clear = 1 << minCodeSize, end = clear + 1;
  CodeStream stream;
  QHash<quint32, int> table;  // (prefix code << 8 | next pixel) -> code
  int last = end, width = minCodeSize + 1;
  stream.put(clear, width);
  int prefix = -1;
  for (const quint8 pixel : pixels) {
    if (prefix < 0) {
      prefix = pixel;
      continue;
    }
    const quint32 key = quint32(prefix) << 8 | pixel;
    if (auto found = table.constFind(key); found != table.cend()) {
      prefix = found.value();
      continue;
    }
    stream.put(prefix, width);
    table.insert(key, ++last);
    if (last >= (1 << width)) ++width;
    if (last == kMaxCode) {  // a full table starts afresh
      stream.put(clear, width);
      table.clear();
      last = end;
      width = minCodeSize + 1;
    }
    prefix = pixel;
  }
  if (prefix >= 0) stream.put(prefix, width);
  stream.put(end, width);
  return stream.blocks();
}

void putWord(QByteArray& out, int value) {
  out.append(char(value & 0xff));
  out.append(char((value >> 8) & 0xff));
}

}  // namespace

QByteArray gifBytes(const QImage& image) {
  const Indexed picture = indexed(image);
  int tableBits = 1;  // the colour table holds 2^tableBits entries, at least 2
  while ((1 << tableBits) < int(picture.palette.size())) ++tableBits;

  QByteArray out("GIF89a");
  putWord(out, image.width());
  putWord(out, image.height());
  // With tableBits 8 this byte is 0xf7: a table is present, and both colour resolution and table
  // size are stored as tableBits minus 1.
  out.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));  // global table, its size
  out.append('\0');  // background colour
  out.append('\0');  // square pixels
  for (int i = 0; i < (1 << tableBits); ++i) {
    const QRgb c = i < int(picture.palette.size()) ? picture.palette[size_t(i)] : qRgb(0, 0, 0);
    out.append(char(qRed(c)));
    out.append(char(qGreen(c)));
    out.append(char(qBlue(c)));
  }
  if (picture.transparent >= 0) {
    out.append("\x21\xf9\x04\x01", 4);  // graphic control: transparency on
    putWord(out, 0);
    out.append(char(picture.transparent));
    out.append('\0');
  }
  out.append(',');
  putWord(out, 0);
  putWord(out, 0);
  putWord(out, image.width());
  putWord(out, image.height());
  out.append('\0');  // no local table, not interlaced
  // GIF requires a minimum code size of at least 2, so even a two-entry table starts its codes at
  // 3 bits.
  const int minCodeSize = std::max(tableBits, 2);
  out.append(char(minCodeSize));
  out.append(lzw(picture.pixels, minCodeSize));
  out.append(';');
  return out;
}

void writeGif(const QImage& image, const QString& path) {
  const QByteArray bytes = gifBytes(image);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    throw std::runtime_error((u"cannot write "_s + path).toStdString());
}

}  // namespace hostkit
