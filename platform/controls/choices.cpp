/*
 * Gives the themed check box a titled tooltip by catching its widget's tooltip events; the themed
 * option button changes only its type name.
 */
#include "platform/controls/choices.h"

#include "platform/controls/tool_tip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace controls {

ThemedCheck::ThemedCheck(forms::Parent parent, const QString& name, int index)
    : forms::CheckBox(parent, name, index) {
  widget()->installEventFilter(this);
}

bool ThemedCheck::eventFilter(QObject* watched, QEvent* event) {
  // With no title the event passes on, and the check box's plain tooltip shows.
  if (watched != widget() || event->type() != QEvent::ToolTip || toolTipTitle_.isEmpty())
    return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  QToolTip::showText(help->globalPos(), titledToolTip(toolTipTitle_, ToolTipText()), widget());
  return true;
}

ThemedOption::ThemedOption(forms::Parent parent, const QString& name, int index)
    : forms::OptionButton(parent, name, index) {}

}  // namespace controls
