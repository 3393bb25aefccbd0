#pragma once
// A tool button that never cuts its caption short: a caption wider than the button breaks
// between words, and the button grows to the height the lines need. The picture stands at
// the left, the lines beside it.

#include <QToolButton>

namespace controls {

class WrappingToolButton : public QToolButton {
  Q_OBJECT

 public:
  explicit WrappingToolButton(QWidget* parent) : QToolButton(parent) {}

  // Sizes the button to the height its caption needs at its width, never below the height it
  // was given, after a change of its size, caption or picture.
  void fitHeight();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The option of the button drawn without its caption and picture, which are drawn apart.
  QStyleOptionToolButton frameOption() const;
  // Where the picture and the lines go inside a button of that size.
  QRect contentRect(const QSize& size) const;
  QRect textRect(const QRect& content) const;
  int wrapFlags(int width) const;

  int givenHeight_ = 0;    // the height set from outside, which a shorter caption goes back to
  int fittedHeight_ = -1;  // the height the button gave itself last
};

}  // namespace controls
