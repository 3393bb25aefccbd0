/*
 * Image shows its Picture in a PictureView. Whenever a picture is set or Stretch is turned off
 * while Stretch is off, the view is resized to the picture's pixel size; with Stretch on, its size
 * is left alone.
 */
#include "platform/forms/image.h"

#include "platform/forms/click_filter.h"
#include "platform/forms/picture_view.h"

namespace forms {

Image::Image(Parent parent, const QString& name, int index)
    : Control(parent, name, index), view_(new PictureView(parent.widget())) {
  setWidget(view_);
  new ClickFilter(*view_, Click, DblClick);
}

void Image::setPicture(const forms::Picture& picture) {
  picture_ = picture;
  view_->setImage(picture.image());
  if (!stretch_) takeNaturalSize();
}

QString Image::ToolTipText() const { return view_->toolTip(); }
void Image::setToolTipText(const QString& text) { view_->setToolTip(text); }

void Image::setStretch(bool on) {
  stretch_ = on;
  view_->setStretched(on);
  if (!on) takeNaturalSize();
}

// An empty picture leaves the view's current size unchanged.
void Image::takeNaturalSize() {
  if (!picture_.isEmpty()) view_->resize(picture_.image().size());
}

}  // namespace forms
