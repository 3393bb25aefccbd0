/*
 * Finds the file without regard to case, then loads it; a missing file or an os::Error while
 * loading gives no picture.
 */
#include "presentation/lesbares_bild.h"

#include "platform/system/error.h"
#include "platform/system/folders.h"

namespace Add_in_50 {

std::optional<forms::Picture> lesbaresBild(const QString& pfad) {
  const QString datei = os::findIgnoringCase(pfad);
  if (datei.isEmpty()) return std::nullopt;
  try {
    return forms::LoadPicture(datei);
  } catch (const os::Error&) {
    return std::nullopt;
  }
}

}  // namespace Add_in_50
