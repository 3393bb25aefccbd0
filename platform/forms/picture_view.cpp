/*
 * Holds its own copy of the image and asks for a repaint on each change; with an empty image
 * nothing is painted over the background.
 */
#include "platform/forms/picture_view.h"

#include <QPainter>

namespace forms {

void PictureView::setImage(const QImage& image) {
  image_ = image;
  update();
}

void PictureView::setStretched(bool stretched) {
  stretched_ = stretched;
  update();
}

void PictureView::paintEvent(QPaintEvent*) {
  if (image_.isNull()) return;
  QPainter painter(this);
  if (stretched_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
  } else {
    painter.drawImage(QPoint(0, 0), image_);
  }
}

}  // namespace forms
