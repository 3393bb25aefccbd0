/*
 * Draws a tool button whose caption wraps beside its picture, and grows the button to the height
 * the lines need. frameOption, contentRect and textRect give the frame and the areas that
 * paintEvent draws into and fitHeight measures. wrapFlags picks wrapping between words or anywhere
 * in the same way for both, so the measured lines match the drawn ones. Every resize runs
 * fitHeight, which remembers the height set from outside and adds only what the caption lacks.
 */
#include "platform/controls/wrapping_tool_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace controls {
namespace {

constexpr int kPictureGap = 4;
constexpr int kMarginX = 4;
constexpr int kMarginY = 2;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;

}  // namespace

QStyleOptionToolButton WrappingToolButton::frameOption() const {
  QStyleOptionToolButton option;
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  return option;
}

QRect WrappingToolButton::contentRect(const QSize& size) const {
  QStyleOptionToolButton option = frameOption();
  option.rect = QRect(QPoint(0, 0), size);
  return style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, this)
      .adjusted(kMarginX, kMarginY, -kMarginX, -kMarginY);
}

QRect WrappingToolButton::textRect(const QRect& content) const {
  if (icon().isNull()) return content;
  return content.adjusted(iconSize().width() + kPictureGap, 0, 0, 0);
}

int WrappingToolButton::wrapFlags(int width) const {
  // Between words where each word fits; a word wider than the button breaks where it must.
  const QStringList words = text().split(u' ', Qt::SkipEmptyParts);
  const bool wordsFit = std::all_of(words.begin(), words.end(), [&](const QString& word) {
    return fontMetrics().horizontalAdvance(word) <= width;
  });
  // For example, at width 80, words of 30 and 50 pixels wrap between words, but a single 120-pixel
  // word switches to wrapping anywhere.
  return kTextFlags | (wordsFit ? Qt::TextWordWrap : Qt::TextWrapAnywhere);
}

void WrappingToolButton::fitHeight() {
  // A height other than the one the button gave itself came from outside and becomes the new base.
  // A resize made by this method matches fittedHeight_ and leaves the base alone.
  if (height() != fittedHeight_) givenHeight_ = height();  // sized from outside since
  const QRect content = contentRect(QSize(width(), givenHeight_));
  const QRect room = textRect(content);
  const int lines = fontMetrics().boundingRect(room, wrapFlags(room.width()), text()).height();
  const int picture = icon().isNull() ? 0 : iconSize().height();
  // The height the form gave stands wherever the caption fits in it.
  const int wanted = givenHeight_ + std::max(0, std::max(lines, picture) - content.height());
  fittedHeight_ = wanted;
  // The resize re-enters resizeEvent and this method, which then finds the same wanted height and
  // stops.
  if (height() != wanted) resize(width(), wanted);
}

void WrappingToolButton::resizeEvent(QResizeEvent* event) {
  QToolButton::resizeEvent(event);
  fitHeight();
}

void WrappingToolButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  const QStyleOptionToolButton option = frameOption();
  painter.drawComplexControl(QStyle::CC_ToolButton, option);
  const QRect content = contentRect(size());
  const bool enabled = isEnabled();
  if (!icon().isNull()) {
    const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
    // The picture sits at the content's left edge, centred vertically.
    const QRect picture(content.left(), content.center().y() - iconSize().height() / 2, iconSize().width(),
                        iconSize().height());
    icon().paint(&painter, picture, Qt::AlignCenter, mode, isChecked() ? QIcon::On : QIcon::Off);
  }
  const QRect room = textRect(content);
  style()->drawItemText(&painter, room, wrapFlags(room.width()), palette(), enabled, text(), QPalette::ButtonText);
}

}  // namespace controls
