// The print control's preview of one page.
#include "platform/controls/print/print_preview.h"

#include "platform/controls/print/print_layout.h"

#include <QPainter>
#include <QPaintEvent>
#include <cmath>

namespace controls {
namespace {

constexpr double kTwipsPerInch = 1440;

class PageView : public QWidget {
 public:
  PageView(QWidget* parent, std::function<void(QPainter&)> draw) : QWidget(parent), draw_(std::move(draw)) {}

  void setZoom(double zoom) {
    // Pixels per twip: the zoom in per cent times the screen's dots per inch over 1440. At 100 per
    // cent and 96 dpi that is 96 / 1440, so the 11906-twip width becomes ceil(793.7) = 794 pixels.
    scale_ = zoom / 100 * logicalDpiX() / kTwipsPerInch;
    setFixedSize(static_cast<int>(std::ceil(PageGeometry::kWidth * scale_)),
                 static_cast<int>(std::ceil(PageGeometry::kHeight * scale_)));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), Qt::white);
    // Scaled after the fill, so the white ground covers the widget in pixels while draw_ paints in
    // twips.
    painter.scale(scale_, scale_);
    draw_(painter);
  }

 private:
  std::function<void(QPainter&)> draw_;
  double scale_ = 1;
};

}  // namespace

PrintPreview::PrintPreview(QWidget* parent, std::function<void(QPainter&)> draw) : QScrollArea(parent) {
  setBackgroundRole(QPalette::Dark);
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  page_ = new PageView(this, std::move(draw));
  setWidget(page_);
  // Starts at 100 per cent so the page has a size before any zoom is given.
  showPage(100);
}

void PrintPreview::showPage(double zoom) { static_cast<PageView*>(page_)->setZoom(zoom); }

}  // namespace controls
