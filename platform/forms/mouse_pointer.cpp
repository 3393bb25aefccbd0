#include "platform/forms/mouse_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace forms::Screen {
namespace {

constexpr int kDefault = 0;
constexpr int kHourglass = 11;

int current = kDefault;

}  // namespace

int MousePointer() { return current; }

void setMousePointer(int shape) {
  // Without a window system (a program without windows) only the value is kept.
  const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
  if (gui && current != kDefault) QGuiApplication::restoreOverrideCursor();
  current = shape;
  if (!gui || shape == kDefault) return;
  // The shapes that no caller sets show the arrow.
  QGuiApplication::setOverrideCursor(shape == kHourglass ? Qt::WaitCursor : Qt::ArrowCursor);
}

}  // namespace forms::Screen
