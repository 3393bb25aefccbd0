/*
 * Label wraps a QLabel. Alignment and BackStyle are kept as the numbers given and mapped to Qt
 * alignment and background filling. With AutoSize off the text wraps at the label's width; with it
 * on, word wrap is off and the label is resized to its size hint after caption and font changes.
 * Colours are set through the label's palette.
 */
#include "platform/forms/label.h"

#include "platform/forms/click_filter.h"

#include <QLabel>

namespace forms {

Label::Label(Parent parent, const QString& name, int index)
    : Control(parent, name, index), label_(new QLabel(parent.widget())) {
  setWidget(label_);
  // These defaults match the fields' initial values: AutoSize off (so wrapping), left alignment,
  // opaque background.
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label_->setAutoFillBackground(true);
  new ClickFilter(*label_, Click, DblClick);
}

QString Label::Caption() const { return label_->text(); }

void Label::setCaption(const QString& caption) {
  label_->setText(caption);
  if (autoSize_) fitToText();
}

QString Label::ToolTipText() const { return label_->toolTip(); }
void Label::setToolTipText(const QString& text) { label_->setToolTip(text); }

void Label::setAlignment(int alignment) {
  alignment_ = alignment;
  // Any value other than 1 or 2 is shown left-aligned, but it is stored as given, so Alignment
  // still returns, for example, 5.
  Qt::Alignment horizontal = alignment == kRight    ? Qt::AlignRight
                             : alignment == kCenter ? Qt::AlignHCenter
                                                    : Qt::AlignLeft;
  label_->setAlignment(horizontal | Qt::AlignTop);
}

void Label::setBackStyle(int style) {
  backStyle_ = style;
  // Only 1 fills the background; every other value leaves it transparent.
  label_->setAutoFillBackground(style == kOpaque);
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  // A label that sizes itself grows along one line; a fixed one wraps at its width.
  label_->setWordWrap(!on);
  // Turning AutoSize off keeps the current size and only turns wrapping back on.
  if (on) fitToText();
}

// With word wrap off, the size hint is the caption laid out on lines broken only where the text
// itself breaks.
void Label::fitToText() { label_->resize(label_->sizeHint()); }

QFont Label::Font() const { return label_->font(); }
void Label::setFont(const QFont& font) {
  label_->setFont(font);
  // A new font changes the size hint, so an auto-sized label is fitted again.
  if (autoSize_) fitToText();
}

QColor Label::ForeColor() const { return label_->palette().color(QPalette::WindowText); }
void Label::setForeColor(const QColor& color) {
  // The palette is copied, changed in one role and set back. WindowText is the text colour, and
  // Window shows only while the background fills, that is, with BackStyle 1.
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, color);
  label_->setPalette(palette);
}

QColor Label::BackColor() const { return label_->palette().color(QPalette::Window); }
void Label::setBackColor(const QColor& color) {
  QPalette palette = label_->palette();
  palette.setColor(QPalette::Window, color);
  label_->setPalette(palette);
}

}  // namespace forms
