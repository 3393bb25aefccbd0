/*
 * Wraps a WrappingToolButton as the form's command button. Clicks and menu choices reach the form
 * as Click and MenuClick through dispatch. The menu is created with the first menu button. Each
 * caption or picture change refits the button's height.
 */
#include "platform/controls/command.h"

#include "platform/controls/button_picture.h"
#include "platform/controls/tool_tip.h"
#include "platform/controls/wrapping_tool_button.h"
#include "platform/forms/errors.h"
#include "platform/forms/program.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace controls {

Command::Command(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index), button_(new WrappingToolButton(parent.widget())) {
  setWidget(button_);
  button_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QObject::connect(button_, &QToolButton::clicked, this, [this] { forms::dispatch([this] { Click(); }); });
}

QList<forms::Item*> Command::collection(const QString& name) const {
  if (name != u"MenuButtons"_s) return forms::Control::collection(name);
  return {menuButtons_.begin(), menuButtons_.end()};
}

QString Command::Caption() const { return button_->text(); }
void Command::setCaption(const QString& caption) {
  button_->setText(caption);
  // The caption may wrap onto more lines, so the height is fitted again after each change.
  button_->fitHeight();
}

void Command::setPicture(const forms::Picture& picture) {
  picture_ = picture;
  showPicture(*button_, picture);
  button_->fitHeight();
}

bool Command::CheckButton() const { return button_->isCheckable(); }
void Command::setCheckButton(bool on) { button_->setCheckable(on); }
bool Command::Value() const { return button_->isChecked(); }

void Command::setValue(bool pressed) {
  // A plain button keeps no pressed state, so Value stays false there.
  if (button_->isCheckable()) button_->setChecked(pressed);
}

void Command::settooltip(const QString& text) {
  tooltip_ = text;
  showToolTip();
}

void Command::setToolTipTitle(const QString& title) {
  toolTipTitle_ = title;
  showToolTip();
}

void Command::showToolTip() { button_->setToolTip(titledToolTip(toolTipTitle_, tooltip_)); }

MenuEntry& Command::addMenuButton(const QString& caption) {
  // The menu and the split-arrow popup mode are created with the first menu button; a button with
  // no entries has no arrow.
  if (!menu_) {
    menu_ = new QMenu(button_);
    button_->setMenu(menu_);
    button_->setPopupMode(QToolButton::MenuButtonPopup);
  }
  QAction* action = menu_->addAction(caption);
  auto* made = new MenuEntry(*this, action);
  made->setCaption(caption);
  menuButtons_.append(made);
  // The count is read after the append, so the first entry gets 1. Each handler captures its own
  // number by value.
  const int number = MenuButtonCount();
  QObject::connect(action, &QAction::triggered, this,
                   [this, number] { forms::dispatch([this, number] { MenuClick(number); }); });
  return *made;
}

MenuEntry& Command::menuButton(int number) const {
  // Numbers run from 1, so 0 or MenuButtonCount + 1 raises subscript out of range.
  if (number < 1 || number > MenuButtonCount()) forms::raiseError(forms::kSubscriptOutOfRange, Name());
  return *menuButtons_.at(number - 1);
}

}  // namespace controls
