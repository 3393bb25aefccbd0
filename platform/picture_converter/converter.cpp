/*
 * convert wraps convertOrSay, which finds the source ignoring letter case, picks the writer from
 * the target's extension, reads and optionally scales the image, then writes it with QImageWriter
 * or forms::SaveGif. Each failure becomes problemText in German or English, as os::germanUser
 * decides. Any exception that escapes becomes the Unexpected wording, so callers get text back
 * instead.
 */
#include "platform/picture_converter/converter.h"

#include "platform/forms/gif_file.h"
#include "platform/system/folders.h"
#include "platform/system/user_language.h"

#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <exception>

using namespace Qt::StringLiterals;

namespace picture_converter {
namespace {

enum class Problem { SourceMissing, NoPicture, UnknownFormat, CannotWrite, Unexpected };

struct Wording {
  Problem problem;
  const char16_t* german;
  const char16_t* english;
};

constexpr Wording kWordings[] = {
    {Problem::SourceMissing, u"Die Bilddatei wurde nicht gefunden", u"The picture file was not found"},
    {Problem::NoPicture, u"Die Datei ist kein lesbares Bild", u"The file is no picture that can be read"},
    {Problem::UnknownFormat, u"In dieses Format kann nicht geschrieben werden", u"This format cannot be written"},
    {Problem::CannotWrite, u"Die Zieldatei kann nicht geschrieben werden", u"The target file cannot be written"},
    {Problem::Unexpected, u"Die Umwandlung ist fehlgeschlagen", u"The conversion failed"},
};

QString problemText(Problem problem, const QString& path) {
  for (const Wording& wording : kWordings)
    if (wording.problem == problem)
      return QString::fromUtf16(os::germanUser() ? wording.german : wording.english) + u": "_s + path;
  // A problem without an entry in the table yields the path alone.
  return path;
}

// The formats written, by the target's extension; GIF goes to our own writer.
struct TargetFormat {
  const char* extension;
  const char* qtFormat;  // null: GIF
  bool usesQuality;
};

constexpr TargetFormat kTargetFormats[] = {
    {"bmp", "bmp", false}, {"jpg", "jpeg", true}, {"jpeg", "jpeg", true},
    {"png", "png", false}, {"ico", "ico", false}, {"gif", nullptr, false},
};

const TargetFormat* targetFormat(const QString& path) {
  // The extension is lower-cased, so "PIC.JPG" matches "jpg"; a name without a suffix matches
  // nothing and gives null.
  const QString extension = QFileInfo(path).suffix().toLower();
  for (const TargetFormat& format : kTargetFormats)
    if (extension == QLatin1StringView(format.extension)) return &format;
  return nullptr;
}

QImage scaled(const QImage& image, int width, int height) {
  // With no positive dimension the image stays as it is; with one, only that side changes and the
  // aspect is ignored: 100x50 with width 200 and height 0 gives 200x50.
  if (width <= 0 && height <= 0) return image;
  const QSize size(width > 0 ? width : image.width(), height > 0 ? height : image.height());
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString convertOrSay(const QString& sourcePath, const QString& targetPath, int width, int height, int quality) {
  const QString source = os::findIgnoringCase(sourcePath);
  // An empty result from the case-ignoring search means no such file.
  if (source.isEmpty()) return problemText(Problem::SourceMissing, sourcePath);
  const TargetFormat* format = targetFormat(targetPath);
  // The format is checked before reading, so an unwritable extension is reported even when the
  // source could not be read.
  if (!format) return problemText(Problem::UnknownFormat, targetPath);
  QImageReader reader(source);
  // The content decides the format, so a PNG named .bmp still reads.
  reader.setDecideFormatFromContent(true);
  const QImage image = scaled(reader.read(), width, height);
  // A failed read gives a null image, which scaling leaves null.
  if (image.isNull()) return problemText(Problem::NoPicture, sourcePath);

  const QString existing = os::findIgnoringCase(targetPath);
  // An existing file whose name differs only in letter case becomes the target and is overwritten.
  const QString target = existing.isEmpty() ? targetPath : existing;
  if (!format->qtFormat) {
    try {
      forms::SaveGif(image, target);
    } catch (const std::exception&) {
      return problemText(Problem::CannotWrite, targetPath);
    }
    return {};
  }
  QImageWriter writer(target, format->qtFormat);
  // Quality counts only for JPEG and is clamped, so 150 becomes 100.
  if (format->usesQuality) writer.setQuality(std::clamp(quality, 0, 100));
  // Messages name the target path as given, not the matched existing file.
  if (!writer.write(image)) return problemText(Problem::CannotWrite, targetPath);
  return {};
}

}  // namespace

QString convert(const QString& source, const QString& target, int width, int height, int quality) {
  try {
    return convertOrSay(source, target, width, height, quality);
  } catch (...) {
    return problemText(Problem::Unexpected, target);
  }
}

}  // namespace picture_converter
