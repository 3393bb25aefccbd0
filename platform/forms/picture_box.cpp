/*
 * Backs the PictureBox control with a PictureView, which paints the held picture unstretched and
 * is the area that child controls sit in. The control keeps its own copy of the picture so that
 * Image and AutoSize can read its size. The view's palette Window colour is where BackColor lives.
 */
#include "platform/forms/picture_box.h"

#include "platform/forms/click_filter.h"
#include "platform/forms/picture_view.h"

#include <QPainter>

namespace forms {

PictureBox::PictureBox(Parent parent, const QString& name, int index)
    : Control(parent, name, index), view_(new PictureView(parent.widget())) {
  setWidget(view_);
  view_->setAutoFillBackground(true);
  new ClickFilter(*view_, Click, DblClick);
}

QWidget* PictureBox::childArea() const { return view_; }

void PictureBox::setPicture(const forms::Picture& picture) {
  picture_ = picture;
  view_->setImage(picture.image());
  if (autoSize_) fitToPicture();
}

forms::Picture PictureBox::Image() const {
  if (picture_.isEmpty()) return {};
  const QImage& picture = picture_.image();
  QImage shown(picture.size(), QImage::Format_RGB32);
  shown.setDotsPerMeterX(picture.dotsPerMeterX());
  shown.setDotsPerMeterY(picture.dotsPerMeterY());
  shown.fill(BackColor());
  // The picture is painted over the filled background, so its transparent parts come out in the
  // back colour: a PNG with a transparent corner on a white box gives white there.
  QPainter(&shown).drawImage(0, 0, picture);
  return forms::Picture(std::move(shown));
}

QString PictureBox::ToolTipText() const { return view_->toolTip(); }
void PictureBox::setToolTipText(const QString& text) { view_->setToolTip(text); }

void PictureBox::setAutoSize(bool on) {
  autoSize_ = on;
  if (on) fitToPicture();
}

void PictureBox::fitToPicture() {
  // With no picture the box keeps the size it had.
  if (!picture_.isEmpty()) view_->resize(picture_.image().size());
}

QColor PictureBox::BackColor() const { return view_->palette().color(QPalette::Window); }

void PictureBox::setBackColor(const QColor& color) {
  QPalette palette = view_->palette();
  palette.setColor(QPalette::Window, color);
  view_->setPalette(palette);
}

}  // namespace forms
