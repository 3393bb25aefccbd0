/*
 * Draws 16 x 16 ARGB icons pixel by pixel: ground fills a square with a darker ring and
 * transparent corners, then drawText stamps the number or a question mark in a 3 x 5 dot font.
 * eventIcon takes the colour ground's hue from the type and uses a light grey ground in
 * black-and-white. writeEventIcons creates both folders, writes a colour and a black-and-white ICO
 * per kit event type, then the two fallbacks, and throws std::runtime_error at the first failure.
 */
#include "hostkit/event_icons.h"

#include "hostkit/event_types.h"

#include <QDir>
#include <QImageWriter>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

constexpr int kSize = 16;

// A pixel font of 3 x 5 dots: drawn dot by dot, the icons need no font and look the same on
// every machine.
struct Glyph {
  char16_t character;
  // Five rows of three characters, top to bottom; '#' sets a dot, any other character leaves it
  // clear.
  const char* rows[5];
};

constexpr Glyph kGlyphs[] = {
    {u'0', {"###", "#.#", "#.#", "#.#", "###"}}, {u'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {u'2', {"###", "..#", "###", "#..", "###"}}, {u'3', {"###", "..#", ".##", "..#", "###"}},
    {u'4', {"#.#", "#.#", "###", "..#", "..#"}}, {u'5', {"###", "#..", "###", "..#", "###"}},
    {u'6', {"###", "#..", "###", "#.#", "###"}}, {u'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {u'8', {"###", "#.#", "###", "#.#", "###"}}, {u'9', {"###", "#.#", "###", "..#", "###"}},
    {u'-', {"...", "...", "###", "...", "..."}}, {u'?', {"###", "..#", ".##", "...", ".#."}},
};

const Glyph* glyph(QChar c) {
  for (const Glyph& g : kGlyphs)
    if (g.character == c.unicode()) return &g;
  return nullptr;
}

// The text centred on the icon, twice the size where it fits.
void drawText(QImage& image, const QString& text, QRgb colour) {
  constexpr int kGlyphWidth = 3, kGlyphHeight = 5;
  const auto width = [&](int scale) {
    // Each glyph takes 3 dots plus a 1-dot gap, scaled, minus the gap after the last: two
    // characters at scale 2 give 2*4*2-2 = 14.
    return static_cast<int>(text.size()) * (kGlyphWidth + 1) * scale - scale;
  };
  // Scale 2 needs a 1-pixel margin on each side: "10" is 14 wide and doubles, starting at x = 1,
  // while "100" would be 22 and stays at scale 1, 11 wide, starting at x = 2.
  const int scale = width(2) <= kSize - 2 ? 2 : 1;
  int x = (kSize - width(scale)) / 2;
  const int y = (kSize - kGlyphHeight * scale) / 2;
  for (QChar c : text) {
    if (const Glyph* g = glyph(c))
      for (int row = 0; row < kGlyphHeight; ++row)
        for (int column = 0; column < kGlyphWidth; ++column)
          if (g->rows[row][column] == '#')
            for (int dy = 0; dy < scale; ++dy)
              for (int dx = 0; dx < scale; ++dx)
                image.setPixel(x + column * scale + dx, y + row * scale + dy, colour);
    // x advances even when glyph found nothing, so a character outside the table leaves a blank
    // cell.
    x += (kGlyphWidth + 1) * scale;
  }
}

// A square ground with a darker edge and cut corners.
QImage ground(QColor fill) {
  QImage image(kSize, kSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  const QRgb edge = fill.darker(170).rgba();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const bool border = x == 0 || y == 0 || x == kSize - 1 || y == kSize - 1;
      const bool corner = (x == 0 || x == kSize - 1) && (y == 0 || y == kSize - 1);
      // Corner pixels stay transparent from the fill; the rest of the outer ring takes the darker
      // edge.
      if (!corner) image.setPixel(x, y, border ? edge : fill.rgba());
    }
  return image;
}

QImage numberedIcon(const QString& text, QColor fill, QRgb ink) {
  QImage image = ground(fill);
  drawText(image, text, ink);
  return image;
}

// Throwing stops writeEventIcons at the first failure; files written before it stay on disk.
[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

}  // namespace

QImage eventIcon(int type, bool blackAndWhite) {
  const QString number = QString::number(type);
  if (blackAndWhite) return numberedIcon(number, QColor(235, 235, 235), qRgb(0, 0, 0));
  // Neighbouring numbers get hues far apart.
  const int hue = ((type * 137) % 360 + 360) % 360;
  return numberedIcon(number, QColor::fromHsv(hue, 190, 175), qRgb(255, 255, 255));
}

QImage unknownEventIcon(bool blackAndWhite) {
  return blackAndWhite ? numberedIcon(u"?"_s, QColor(255, 255, 255), qRgb(0, 0, 0))
                       : numberedIcon(u"?"_s, QColor(150, 150, 150), qRgb(255, 255, 255));
}

void writeIconFile(const QImage& image, const QString& path) {
  QImageWriter writer(path, "ico");
  if (!writer.write(image)) fail(u"cannot write "_s + path + u": "_s + writer.errorString());
}

void writeEventIcons(const HostFolders& folders) {
  const QString icons = folders.programm + u"/bmp/Ereignisse"_s;
  const QString prog = folders.programm + u"/prog"_s;
  for (const QString& folder : {icons, prog})
    if (!QDir().mkpath(folder)) fail(u"cannot create the folder "_s + folder);
  for (const EventType& type : eventTypes()) {
    const QString stem = icons + u'/' + QString::number(type.index);
    writeIconFile(eventIcon(type.index, false), stem + u".ICO"_s);
    writeIconFile(eventIcon(type.index, true), stem + u"-SW.ICO"_s);
  }
  writeIconFile(unknownEventIcon(false), prog + u"/unbekannt.ico"_s);
  writeIconFile(unknownEventIcon(true), prog + u"/unbekannt-sw.ico"_s);
}

}  // namespace hostkit
