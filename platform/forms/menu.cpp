/*
 * Menu wraps a QAction. It is added to the parent's submenu when the container is another Menu,
 * and to the form's menu bar otherwise. The submenu is made on first use and attached to the
 * action; Enabled and Visible read and write the action instead of a widget.
 */
#include "platform/forms/menu.h"

#include "platform/forms/form.h"
#include "platform/forms/program.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMetaProperty>
#include <cstring>

using namespace Qt::StringLiterals;

namespace forms {

Menu::Menu(Parent parent, const QString& name, int index)
    : Control(parent, name, index), action_(new QAction(this)) {
  // A parent Menu must exist before the entries inside it, since they are added to its submenu
  // here.
  if (auto* owner = qobject_cast<Menu*>(parent.container()))
    owner->submenu()->addAction(action_);
  else
    parent.form().menuBar()->addAction(action_);
  QObject::connect(action_, &QAction::triggered, this, [this] { dispatch([this] { Click(); }); });
}

// The submenu is made with no parent, so it is deleted here.
Menu::~Menu() { delete submenu_; }

QMenu* Menu::submenu() {
  if (!submenu_) {
    submenu_ = new QMenu();
    action_->setMenu(submenu_);
  }
  return submenu_;
}

bool Menu::offersProperty(const QMetaProperty& property) const {
  // Enabled and Visible are offered in addition to whatever Control offers.
  return std::strcmp(property.name(), "Enabled") == 0 ||
         std::strcmp(property.name(), "Visible") == 0 || Control::offersProperty(property);
}

// A separator has its text cleared, so it is reported as "-".
QString Menu::Caption() const { return action_->isSeparator() ? u"-"_s : action_->text(); }

void Menu::setCaption(const QString& caption) {
  action_->setSeparator(caption == u"-"_s);
  action_->setText(caption == u"-"_s ? QString() : caption);
}

bool Menu::Checked() const { return action_->isChecked(); }
void Menu::setChecked(bool checked) {
  // Once checkable, the entry stays checkable; unchecking it only clears the check mark.
  action_->setCheckable(checked || action_->isCheckable());
  action_->setChecked(checked);
}
bool Menu::Enabled() const { return action_->isEnabled(); }
void Menu::setEnabled(bool enabled) { action_->setEnabled(enabled); }
bool Menu::Visible() const { return action_->isVisible(); }
void Menu::setVisible(bool visible) { action_->setVisible(visible); }

}  // namespace forms
