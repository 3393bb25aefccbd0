/*
 * Wraps a text-only toolbar in which each button is an action and its button menus are actions in
 * a menu that the button opens. Buttons and menus keep their keys, and each action's trigger
 * dispatches ButtonClick or ButtonMenuClick on the owning Toolbar with that key. Both lists keep
 * the order things were added and are reached by number from 1.
 */
#include "platform/controls/toolbar.h"

#include "platform/forms/errors.h"
#include "platform/forms/program.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace controls {

ToolbarButtonMenu::ToolbarButtonMenu(forms::Element& owner, QAction* action, const QString& key)
    : TaggedItem(owner), action_(action), key_(key) {}

QString ToolbarButtonMenu::Text() const { return action_->text(); }
void ToolbarButtonMenu::setText(const QString& text) { action_->setText(text); }

ToolbarButton::ToolbarButton(Toolbar& bar, QAction* action, const QString& key)
    : TaggedItem(bar), bar_(bar), action_(action), key_(key) {}

QList<forms::Item*> ToolbarButton::collection(const QString& name) const {
  if (name != u"ButtonMenus"_s) return TaggedItem::collection(name);
  return {menus_.begin(), menus_.end()};
}

QString ToolbarButton::Caption() const { return action_->text(); }
void ToolbarButton::setCaption(const QString& caption) { action_->setText(caption); }
QString ToolbarButton::ToolTipText() const { return toolTip_; }
void ToolbarButton::setToolTipText(const QString& text) {
  toolTip_ = text;
  // toolTip_ holds only what was set here, so the event filter can tell an emptied tooltip from
  // one the action fills in with its caption.
  action_->setToolTip(text);
}

// An action without a tooltip of its own shows its caption as one; an emptied tooltip must
// show nothing.
bool ToolbarButton::eventFilter(QObject* watched, QEvent* event) {
  // Swallowing the tooltip event while toolTip_ is empty keeps the caption from showing as a
  // tooltip; addButton installs this filter on the button's widget.
  if (event->type() == QEvent::ToolTip && toolTip_.isEmpty()) return true;
  return TaggedItem::eventFilter(watched, event);
}

ToolbarButtonMenu& ToolbarButton::addButtonMenu(const QString& key, const QString& text) {
  // The menu is made at the first button menu, so only a button that has menus gets one.
  if (!menu_) {
    menu_ = new QMenu(bar_.bar_);
    action_->setMenu(menu_);
  }
  QAction* action = menu_->addAction(text);
  auto* made = new ToolbarButtonMenu(*this, action, key);
  menus_.append(made);
  QObject::connect(action, &QAction::triggered, this,
                   [this, key] { forms::dispatch([this, key] { bar_.ButtonMenuClick(key); }); });
  return *made;
}

ToolbarButtonMenu& ToolbarButton::buttonMenu(int number) const {
  // This error names the button's key rather than the bar's name.
  if (number < 1 || number > menus_.size()) forms::raiseError(forms::kSubscriptOutOfRange, key_);
  return *menus_.at(number - 1);
}

Toolbar::Toolbar(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index), bar_(new QToolBar(parent.widget())) {
  setWidget(bar_);
  bar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
}

QList<forms::Item*> Toolbar::collection(const QString& name) const {
  if (name != u"Buttons"_s) return forms::Control::collection(name);
  return {buttons_.begin(), buttons_.end()};
}

ToolbarButton& Toolbar::addButton(const QString& key, const QString& caption) {
  QAction* action = bar_->addAction(caption);
  auto* made = new ToolbarButton(*this, action, key);
  // When the toolbar has no widget for the action, no filter is installed and an empty tooltip is
  // not suppressed.
  if (QWidget* button = bar_->widgetForAction(action)) button->installEventFilter(made);
  buttons_.append(made);
  QObject::connect(action, &QAction::triggered, this,
                   [this, key] { forms::dispatch([this, key] { ButtonClick(key); }); });
  return *made;
}

ToolbarButton& Toolbar::button(int number) const {
  if (number < 1 || number > buttons_.size()) forms::raiseError(forms::kSubscriptOutOfRange, Name());
  return *buttons_.at(number - 1);
}

}  // namespace controls
