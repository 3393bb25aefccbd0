#pragma once
// The print control's preview: one page at the control's zoom on a grey ground, scrolled
// where it is larger than the window.

#include <QScrollArea>
#include <functional>

class QPainter;

namespace controls {

class PrintPreview : public QScrollArea {
 public:
  // draw: paints the shown page onto a painter in twips.
  PrintPreview(QWidget* parent, std::function<void(QPainter&)> draw);
  // Shows the page anew at the zoom (per cent).
  void showPage(double zoom);

 private:
  QWidget* page_;
};

}  // namespace controls
