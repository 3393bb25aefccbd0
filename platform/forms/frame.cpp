/*
 * Wraps a QGroupBox as a control. The box is both the control's own widget and the area its child
 * controls are placed in, and its title and tooltip are the storage behind Caption and
 * ToolTipText.
 */
#include "platform/forms/frame.h"

#include "platform/forms/click_filter.h"

#include <QGroupBox>

namespace forms {

Frame::Frame(Parent parent, const QString& name, int index)
    : Control(parent, name, index), box_(new QGroupBox(parent.widget())) {
  setWidget(box_);
  // Turns mouse clicks and double clicks on the box into the Click and DblClick events; the filter
  // is not kept in a member.
  new ClickFilter(*box_, Click, DblClick);
}

QWidget* Frame::childArea() const { return box_; }
QString Frame::Caption() const { return box_->title(); }
void Frame::setCaption(const QString& caption) { box_->setTitle(caption); }
QString Frame::ToolTipText() const { return box_->toolTip(); }
void Frame::setToolTipText(const QString& text) { box_->setToolTip(text); }

}  // namespace forms
