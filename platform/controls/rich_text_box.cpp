#include "platform/controls/rich_text_box.h"

#include <QFrame>
#include <QVBoxLayout>

namespace controls {

RichTextBox::RichTextBox(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index) {
  auto* box = new QFrame(parent.widget());
  box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  box->setAutoFillBackground(true);
  box->setBackgroundRole(QPalette::Base);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(1, 1, 1, 1);
  setWidget(box);
}

QString RichTextBox::ToolTipText() const { return widget()->toolTip(); }

void RichTextBox::setToolTipText(const QString& text) {
  widget()->setToolTip(text);
  if (content_) content_->setToolTip(text);
}

void RichTextBox::setContent(QWidget* view) {
  delete content_;
  content_ = view;
  if (!view) return;
  view->setParent(widget());
  view->setToolTip(widget()->toolTip());
  widget()->layout()->addWidget(view);
  view->show();
}

}  // namespace controls
