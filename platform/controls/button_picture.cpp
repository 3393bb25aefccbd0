/*
 * Sets a button's icon from a form picture; an empty picture clears the icon.
 */
#include "platform/controls/button_picture.h"

#include <QAbstractButton>
#include <QPixmap>

namespace controls {

void showPicture(QAbstractButton& button, const forms::Picture& picture) {
  if (picture.isEmpty()) {
    button.setIcon({});
    return;
  }
  button.setIcon(QIcon(QPixmap::fromImage(picture.image())));
  // boundedTo takes the smaller value on each side, so a 48x20 image shows at 32x20.
  button.setIconSize(picture.image().size().boundedTo(QSize(32, 32)));
}

}  // namespace controls
