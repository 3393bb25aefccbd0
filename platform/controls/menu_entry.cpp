/*
 * Binds a menu entry to a QAction and forwards the enabled state to it, while keeping its own copy
 * of the caption; a caption of exactly "-" makes the action a separator and any other caption
 * makes it a normal entry again.
 */
#include "platform/controls/menu_entry.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace controls {

MenuEntry::MenuEntry(forms::Element& owner, QAction* action)
    : forms::Item(owner), action_(action) {}

void MenuEntry::setCaption(const QString& caption) {
  caption_ = caption;
  action_->setSeparator(caption == u"-"_s);
  action_->setText(caption);
}

bool MenuEntry::Enabled() const { return action_->isEnabled(); }
void MenuEntry::setEnabled(bool on) { action_->setEnabled(on); }

}  // namespace controls
