/*
 * Implements a bar of tool buttons in its own window. ButtonBar owns the window and a list of
 * BarButton items, each a QToolButton or, for the spacer style, a plain widget. arrange lays the
 * visible items out left to right, and changes to text, font, width, visibility, picture or menu
 * call it again. Clicks and menu picks go through forms::dispatch to the bar's ButtonClick and
 * MenuClick with the item's key. The bar watches its parent's resizes to stay along its aligned
 * edge, and its own window's resizes to rearrange the buttons.
 */
#include "platform/controls/button_bar.h"

#include "platform/controls/button_picture.h"
#include "platform/controls/tool_tip.h"
#include "platform/forms/errors.h"
#include "platform/forms/program.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace controls {
namespace {

constexpr int kMargin = 2;  // pixels around the buttons

// The bar's window: a line along its top edge, and it arranges its buttons when resized.
class BarWindow : public QWidget {
 public:
  BarWindow(QWidget* parent, std::function<void()> resized)
      : QWidget(parent), resized_(std::move(resized)) {
    // The background is filled, so the window is painted over whatever lies behind it.
    setAutoFillBackground(true);
  }

 protected:
  void resizeEvent(QResizeEvent*) override { resized_(); }
  // Draws two one-pixel lines across the top edge, Mid on row 0 and Light on row 1.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 1, width() - 1, 1);
  }

 private:
  std::function<void()> resized_;
};

// Keys of a collection are compared without regard to case, as the platform's collections do.
template <class T>
T* findKey(const QList<T*>& list, const QString& key) {
  // A linear scan, so "Open" and "OPEN" count as the same key.
  for (T* element : list)
    if (element->Key().compare(key, Qt::CaseInsensitive) == 0) return element;
  return nullptr;
}

}  // namespace

BarMenuEntry::BarMenuEntry(BarButton& button, QAction* action, const QString& key)
    : MenuEntry(button, action), key_(key) {}

BarButton::BarButton(ButtonBar& bar, const QString& key, int style)
    : forms::Item(bar), bar_(bar), key_(key), style_(style) {
  // A spacer is an empty widget with no click handling; the methods below check button_ before any
  // button-only work.
  if (style == kSpacer) {
    spacer_ = new QWidget(bar.window_);
    spacer_->show();
    return;
  }
  button_ = new QToolButton(bar.window_);
  button_->setAutoRaise(true);
  button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button_->setCheckable(style == kCheck);
  button_->show();
  // The key is captured, so the handler receives this button's key even after its text changes.
  QObject::connect(button_, &QToolButton::clicked, this, [this] {
    forms::dispatch([this] { bar_.ButtonClick(key_); });
  });
}

QList<forms::Item*> BarButton::collection(const QString& name) const {
  // Only the "MenuButtons" collection is served here; any other name goes to the base class.
  if (name != u"MenuButtons"_s) return forms::Item::collection(name);
  return {entries_.begin(), entries_.end()};
}

QWidget* BarButton::widget() const {
  return spacer_ ? spacer_ : static_cast<QWidget*>(button_);
}

// A spacer reads as an empty text.
QString BarButton::Text() const { return button_ ? button_->text() : QString(); }

void BarButton::setText(const QString& text) {
  if (!button_) return;  // a spacer shows no text
  button_->setText(text);
  bar_.arrange();
}

bool BarButton::Bold() const { return widget()->font().bold(); }

void BarButton::setBold(bool on) {
  QFont font = widget()->font();
  font.setBold(on);
  widget()->setFont(font);
  bar_.arrange();
}

// A set width wins; with none set, this reports the widget's actual width.
int BarButton::Width() const { return width_ > 0 ? width_ : widget()->width(); }

void BarButton::setWidth(int pixels) {
  // A negative width clamps to 0, which tells arrange to fall back to the size hint.
  width_ = std::max(pixels, 0);
  bar_.arrange();
}

bool BarButton::Enabled() const { return widget()->isEnabled(); }
// Enabling does not change the size, so no rearrangement is needed.
void BarButton::setEnabled(bool on) { widget()->setEnabled(on); }

void BarButton::setVisible(bool on) {
  visible_ = on;
  widget()->setVisible(on);
  bar_.arrange();
}

// A spacer or an unchecked button reads as false.
bool BarButton::Value() const { return button_ && button_->isChecked(); }

void BarButton::setValue(bool pressed) {
  // Only check-style buttons hold a value; for any other button the call does nothing.
  if (button_ && button_->isCheckable()) button_->setChecked(pressed);
}

void BarButton::setToolTipText(const QString& text) {
  toolTipText_ = text;
  showToolTip();
}

void BarButton::setToolTipTitle(const QString& title) {
  toolTipTitle_ = title;
  showToolTip();
}

// Title and text are combined again on every change, so setting either one keeps the other.
void BarButton::showToolTip() { widget()->setToolTip(titledToolTip(toolTipTitle_, toolTipText_)); }

void BarButton::setPicture(const forms::Picture& picture) {
  // The picture is stored even for a spacer, though nothing shows it.
  picture_ = picture;
  if (!button_) return;  // a spacer shows nothing
  showPicture(*button_, picture);
  bar_.arrange();
}

BarMenuEntry& BarButton::addMenuButton(const QString& key, const QString& caption) {
  // A duplicate key is reported before the spacer check, so a spacer given a used key raises
  // kKeyNotUnique.
  if (findKey(entries_, key)) forms::raiseError(forms::kKeyNotUnique, key);
  if (!button_) forms::raiseError(forms::kInvalidProcedureCall, key_);  // a spacer has no menu
  // The menu is made with the first entry. InstantPopup opens it as soon as the button is pressed.
  if (!menu_) {
    menu_ = new QMenu(button_);
    button_->setMenu(menu_);
    button_->setPopupMode(QToolButton::InstantPopup);
  }
  QAction* action = menu_->addAction(caption);
  auto* entry = new BarMenuEntry(*this, action, key);
  entry->setCaption(caption);
  entries_.append(entry);
  QObject::connect(action, &QAction::triggered, this, [this, key] {
    forms::dispatch([this, key] { bar_.MenuClick(key); });
  });
  bar_.arrange();
  return *entry;
}

BarMenuEntry& BarButton::menuButton(const QString& key) const {
  BarMenuEntry* entry = findKey(entries_, key);
  if (!entry) forms::raiseError(forms::kElementNotFound, key);
  return *entry;
}

BarMenuEntry& BarButton::menuButton(int number) const {
  // Numbers start at 1: number 1 is entries_ index 0.
  if (number < 1 || number > MenuButtonCount()) forms::raiseError(forms::kSubscriptOutOfRange, key_);
  return *entries_.at(number - 1);
}

ButtonBar::ButtonBar(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index) {
  // The window sits on the parent's widget and rearranges its buttons whenever it is resized.
  window_ = new BarWindow(parent.widget(), [this] { arrange(); });
  setWidget(window_);
  // The filter lets the bar follow its parent's resizes in keepAligned.
  parent.widget()->installEventFilter(this);
}

QList<forms::Item*> ButtonBar::collection(const QString& name) const {
  if (name != u"Buttons"_s) return forms::Control::collection(name);
  return {buttons_.begin(), buttons_.end()};
}

void ButtonBar::setAlign(int align) {
  align_ = align;
  keepAligned();
}

BarButton& ButtonBar::addButton(const QString& key, const QString& text, int style) {
  if (findKey(buttons_, key)) forms::raiseError(forms::kKeyNotUnique, key);
  auto* made = new BarButton(*this, key, style);
  buttons_.append(made);
  // setText calls arrange, but returns early for a spacer, so arrange is called again below to
  // place spacers too.
  made->setText(text);
  arrange();
  return *made;
}

BarButton& ButtonBar::button(const QString& key) const {
  BarButton* found = findKey(buttons_, key);
  if (!found) forms::raiseError(forms::kElementNotFound, key);
  return *found;
}

BarButton& ButtonBar::button(int number) const {
  // Numbers start at 1, as for menu entries.
  if (number < 1 || number > ButtonCount()) forms::raiseError(forms::kSubscriptOutOfRange, Name());
  return *buttons_.at(number - 1);
}

void ButtonBar::LockUpdate(bool on) {
  locked_ = on;
  // Only painting is suspended; arrange still moves the buttons while the bar is locked.
  window_->setUpdatesEnabled(!on);
}

void ButtonBar::arrange() {
  // Buttons fill the height inside the margins: a window 30 pixels high gives buttons 26 high at y
  // 2. A window smaller than the margins gives height 0.
  const int height = std::max(window_->height() - 2 * kMargin, 0);
  int left = kMargin;
  for (BarButton* b : buttons_) {
    // Hidden buttons take no space, so the ones after them move left.
    if (!b->Visible()) continue;
    QWidget* w = b->widget();
    // A set width overrides the size hint. Widths 40 and 0 (hint 60) put the buttons at x 2 and
    // 42, and the next at 102.
    const int width = b->width_ > 0 ? b->width_ : w->sizeHint().width();
    w->setGeometry(left, kMargin, width, height);
    left += width;
  }
}

bool ButtonBar::eventFilter(QObject* watched, QEvent* event) {
  // Returning false lets the parent still handle its own resize.
  if (event->type() == QEvent::Resize && watched == window_->parentWidget()) keepAligned();
  return false;
}

void ButtonBar::keepAligned() {
  const QWidget* parent = window_->parentWidget();
  // Align values other than top and bottom leave the geometry alone. Both cases keep the bar's own
  // height and stretch it to the parent's width.
  if (align_ == kAlignTop) window_->setGeometry(0, 0, parent->width(), window_->height());
  if (align_ == kAlignBottom)
    window_->setGeometry(0, parent->height() - window_->height(), parent->width(), window_->height());
}

}  // namespace controls
