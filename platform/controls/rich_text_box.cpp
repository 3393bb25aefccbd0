#include "platform/controls/rich_text_box.h"

#include "platform/values/text_positions.h"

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

QString RichTextBox::Text() const { return plainText(); }

void RichTextBox::setText(const QString& text) { setDocument(richtext::fromPlainText(text)); }

QString RichTextBox::TextRTF() const { return richtext::writeContent(document_); }

void RichTextBox::setTextRTF(const QString& content) { setDocument(richtext::readContent(content)); }

void RichTextBox::setDocument(richtext::Document document) {
  document_ = std::move(document);
  text_.reset();
  select(0, 0);
}

const QString& RichTextBox::plainText() const {
  if (!text_) text_ = richtext::plainText(document_);
  return *text_;
}

void RichTextBox::select(int start, int length) {
  values::TextSelection selection = values::textSelection(plainText(), start, length);
  selStart_ = selection.start;
  selLength_ = selection.length;
}

void RichTextBox::setSelStart(int start) { select(start, 0); }

void RichTextBox::setSelLength(int length) { select(selStart_, length); }

QString RichTextBox::SelText() const { return plainText().mid(selStart_, selLength_); }

void RichTextBox::setSelText(const QString& text) {
  int after = richtext::replaceText(document_, selStart_, selLength_, text);
  text_.reset();
  select(after, 0);
}

int RichTextBox::Find(const QString& text, int start, int end, int options) {
  int found = richtext::find(plainText(), text, start < 0 ? selStart_ : start, end, options);
  if (found >= 0) select(found, static_cast<int>(text.size()));
  return found;
}

}  // namespace controls
