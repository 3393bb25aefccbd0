/*
 * Loads pictures from files and writes them out as bitmaps, turning each failure into the
 * platform's numbered run-time error. Width and Height convert the image's pixel size to twips
 * through the screen's resolution.
 */
#include "platform/forms/picture.h"

#include "platform/forms/errors.h"
#include "platform/forms/screen.h"

#include <QFileInfo>
#include <QImageReader>

namespace forms {

double Picture::Width() const { return twipsX(pixelWidth()); }
double Picture::Height() const { return twipsY(pixelHeight()); }

Picture LoadPicture(const QString& path) {
  if (path.isEmpty()) return {};
  // Only a regular file passes, so a path naming a folder also raises the missing-file error.
  if (!QFileInfo(path).isFile()) raiseError(kFileNotFound, path);
  QImageReader reader(path);
  // The content decides, not the name: a GIF saved as ".bmp" still loads.
  reader.setDecideFormatFromContent(true);
  QImage image = reader.read();
  if (image.isNull()) raiseError(kInvalidPicture, path);
  return Picture(std::move(image));
}

void SavePicture(const Picture& picture, const QString& path) {
  if (picture.isEmpty()) raiseError(kInvalidPicture, path);
  if (!picture.image().save(path, "BMP")) raiseError(kPathNotFound, path);
}

}  // namespace forms
