#pragma once
// The window of a filter cell's drop-down list. A list view on its own does not behave as a
// popup: it would keep the mouse grabbed and ignore Escape. This one closes on Escape and on
// any press outside it, so the rest of the window is never held; the press then reaches the
// widget under it, except on the arrow that opened the list, which would only open it again.

#include <QRect>
#include <QTreeWidget>

namespace controls {

class GridFilterPopup : public QTreeWidget {
  Q_OBJECT

 public:
  // The opener is the arrow's rectangle on the screen.
  GridFilterPopup(QWidget* parent, const QRect& opener);

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QRect opener_;
};

}  // namespace controls
