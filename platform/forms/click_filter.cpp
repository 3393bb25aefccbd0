/*
 * Installs itself as the window's event filter and child, turning mouse releases and double clicks
 * on that window into the given events; it never consumes an event.
 */
#include "platform/forms/click_filter.h"

#include "platform/forms/program.h"

#include <QMouseEvent>
#include <QWidget>

namespace forms {

ClickFilter::ClickFilter(QWidget& window, Event<>& click, Event<>& doubleClick)
    : QObject(&window), click_(click), doubleClick_(doubleClick) {
  window.installEventFilter(this);
}

bool ClickFilter::eventFilter(QObject* watched, QEvent* event) {
  auto* window = static_cast<QWidget*>(parent());
  if (watched != window) return false;
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    // A release outside the window, as after dragging off it, is no click.
    if (mouse->button() == Qt::LeftButton && window->rect().contains(mouse->position().toPoint()))
      dispatch([this] { click_(); });
  } else if (event->type() == QEvent::MouseButtonDblClick) {
    dispatch([this] { doubleClick_(); });
  }
  return false;
}

}  // namespace forms
