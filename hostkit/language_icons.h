#pragma once
// The pictures of the languages in "bmp/Sprachen" of the host program folder: a small flag
// for "Deutsch", "English" and the kit user's language. The host spells its icon files in
// upper case; the user's own is in lower case, as a user names a file.

#include "hostkit/installation.h"

#include <QImage>
#include <QString>
#include <vector>

namespace hostkit {

struct LanguageIcon {
  QString file;  // in "bmp/Sprachen"
  QImage picture;
};

// The kit's language icons, each 16 x 16 and of its own colours.
const std::vector<LanguageIcon>& languageIcons();

void writeLanguageIcons(const HostFolders& folders);

}  // namespace hostkit
