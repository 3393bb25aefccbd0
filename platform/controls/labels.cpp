/*
 * Builds two label types on forms::Label: the themed one only makes its background transparent,
 * and the read-only one sets its QLabel up for mouse and keyboard text selection, a sunken frame,
 * the base background and a 2-pixel margin.
 */
#include "platform/controls/labels.h"

#include <QLabel>

namespace controls {

ThemedLabel::ThemedLabel(forms::Parent parent, const QString& name, int index)
    : forms::Label(parent, name, index) {
  setBackStyle(kTransparent);
}

ReadOnlyLabel::ReadOnlyLabel(forms::Parent parent, const QString& name, int index)
    : forms::Label(parent, name, index) {
  auto* label = static_cast<QLabel*>(widget());
  label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  label->setBackgroundRole(QPalette::Base);
  label->setMargin(2);
}

}  // namespace controls
