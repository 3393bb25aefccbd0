/*
 * Builds the text box from a caption label, a line edit, a "..." button and a unit label in one
 * row, and turns their Qt signals into the form's events. A text change raises Change at once
 * while byCode_ is set, that is, inside setText; otherwise it goes through forms::dispatch. The
 * button's click and the editor's focus loss are always dispatched. Every tooltip setter stores
 * its value and then calls showToolTip, which puts one tooltip on the window and on its parts.
 */
#include "platform/controls/captioned_text_box.h"

#include "platform/controls/tool_tip.h"
#include "platform/forms/program.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace controls {
namespace {

// QLineEdit's own limit when the box sets none.
constexpr int kUnlimited = 32767;

}  // namespace

CaptionedTextBox::CaptionedTextBox(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index) {
  auto* window = new QWidget(parent.widget());
  setWidget(window);
  caption_ = new QLabel(window);
  edit_ = new QLineEdit(window);
  button_ = new QToolButton(window);
  button_->setText(u"..."_s);
  unit_ = new QLabel(window);
  // The caption's mnemonic moves focus to the editor.
  caption_->setBuddy(edit_);
  auto* layout = new QHBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(caption_);
  layout->addWidget(edit_, 1);
  layout->addWidget(button_);
  layout->addWidget(unit_);
  // These parts start hidden; their setters show them once they get text or are switched on.
  caption_->hide();
  button_->hide();
  unit_->hide();

  QObject::connect(edit_, &QLineEdit::textChanged, this, [this] {
    if (byCode_)
      Change();
    else
      forms::dispatch([this] { Change(); });
  });
  QObject::connect(button_, &QToolButton::clicked, this,
                   [this] { forms::dispatch([this] { ButtonClick(); }); });
  edit_->installEventFilter(this);
}

QString CaptionedTextBox::Text() const { return edit_->text(); }

void CaptionedTextBox::setText(const QString& text) {
  // The rollback resets byCode_ when setText returns, so the user's later edits are dispatched
  // again.
  const QScopedValueRollback<bool> byCode(byCode_, true);
  edit_->setText(text);
}

QString CaptionedTextBox::Caption() const { return caption_->text(); }

void CaptionedTextBox::setCaption(const QString& caption) {
  caption_->setText(caption);
  caption_->setVisible(!caption.isEmpty());
}

QString CaptionedTextBox::UnitDescr() const { return unit_->text(); }

void CaptionedTextBox::setUnitDescr(const QString& text) {
  unit_->setText(text);
  unit_->setVisible(!text.isEmpty());
}

// isHidden rather than isVisible, so the answer holds while the form itself is not shown yet.
bool CaptionedTextBox::ButtonVisible() const { return !button_->isHidden(); }
void CaptionedTextBox::setButtonVisible(bool on) { button_->setVisible(on); }

void CaptionedTextBox::setMaxLength(int characters) {
  // A negative length counts as 0, and 0 gives the editor its own default limit back instead of a
  // limit of zero characters.
  maxLength_ = std::max(characters, 0);
  edit_->setMaxLength(maxLength_ > 0 ? maxLength_ : kUnlimited);
}

bool CaptionedTextBox::Locked() const { return edit_->isReadOnly(); }
void CaptionedTextBox::setLocked(bool on) { edit_->setReadOnly(on); }

void CaptionedTextBox::setBalloonTip(bool on) {
  balloonTip_ = on;
  showToolTip();
}

void CaptionedTextBox::setToolTipText(const QString& text) {
  toolTipText_ = text;
  showToolTip();
}

void CaptionedTextBox::setToolTipTitle(const QString& title) {
  toolTipTitle_ = title;
  showToolTip();
}

void CaptionedTextBox::settooltip(const QString& text) {
  tooltip_ = text;
  showToolTip();
}

void CaptionedTextBox::showToolTip() {
  // BalloonTip chooses the titled pair ToolTipTitle and ToolTipText; without it the plain tooltip
  // text is used.
  widget()->setToolTip(balloonTip_ ? titledToolTip(toolTipTitle_, toolTipText_) : tooltip_);
  // The parts cover the box's window, so each shows the same tooltip.
  for (QWidget* part : {static_cast<QWidget*>(caption_), static_cast<QWidget*>(edit_),
                        static_cast<QWidget*>(unit_)})
    part->setToolTip(widget()->toolTip());
}

bool CaptionedTextBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && event->type() == QEvent::FocusOut)
    forms::dispatch([this] { LostFocus(); });
  // Returning false lets the editor handle the focus loss as usual.
  return false;
}

}  // namespace controls
