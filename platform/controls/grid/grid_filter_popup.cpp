// The window of a filter cell's drop-down list.
#include "platform/controls/grid/grid_filter_popup.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace controls {

GridFilterPopup::GridFilterPopup(QWidget* parent, const QRect& opener) : QTreeWidget(parent), opener_(opener) {
  setWindowFlags(Qt::Popup);
  setAttribute(Qt::WA_DeleteOnClose);
  setHeaderHidden(true);
  setRootIsDecorated(false);
}

bool GridFilterPopup::event(QEvent* event) {
  // A scroll area leaves its own presses unhandled, so a press outside the list (which a
  // popup receives) would otherwise go nowhere.
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    const auto* press = static_cast<QMouseEvent*>(event);
    if (!rect().contains(press->position().toPoint())) {
      setAttribute(Qt::WA_NoMouseReplay, opener_.contains(press->globalPosition().toPoint()));
      close();
      return true;
    }
  }
  return QTreeWidget::event(event);
}

void GridFilterPopup::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    close();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

}  // namespace controls
