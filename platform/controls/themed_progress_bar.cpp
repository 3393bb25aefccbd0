#include "platform/controls/themed_progress_bar.h"

#include <QProgressBar>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <algorithm>

namespace controls {
namespace {

// Draws the value it was given at its next paint. The bar's own setter asks the style at
// every value whether a pixel moves (formatting the bar's text to do so) and then paints at
// once; a value set for every row of a long run costs neither here.
class Balken : public QProgressBar {
 public:
  explicit Balken(QWidget* parent) : QProgressBar(parent) {}

  void zeigen(int value) {
    if (value == value_) return;
    const bool moves = filled(value) != filled(value_);
    value_ = value;
    if (moves) update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    option.progress = value_;
    painter.drawControl(QStyle::CE_ProgressBar, option);
  }

 private:
  // The filled width in pixels, near enough to tell whether a change can show.
  int filled(int value) const {
    const qint64 range = qint64(maximum()) - minimum();
    return range > 0 ? int((qint64(value) - minimum()) * width() / range) : 0;
  }

  int value_ = 0;
};

}  // namespace

ThemedProgressBar::ThemedProgressBar(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index), bar_(new Balken(parent.widget())) {
  setWidget(bar_);
  bar_->setTextVisible(false);
  bar_->setRange(min_, max_);
}

void ThemedProgressBar::setMin(int value) {
  min_ = value;
  max_ = std::max(max_, min_);
  bar_->setRange(min_, max_);
  show(value_);
}

void ThemedProgressBar::setMax(int value) {
  max_ = value;
  min_ = std::min(min_, max_);
  bar_->setRange(min_, max_);
  show(value_);
}

void ThemedProgressBar::setValue(int value) { show(value); }

void ThemedProgressBar::show(int value) {
  const int clamped = std::clamp(value, min_, max_);
  static_cast<Balken*>(bar_)->zeigen(clamped);
  if (clamped == value_) return;
  value_ = clamped;
  Change(value_);
}

}  // namespace controls
