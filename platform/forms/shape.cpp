/*
 * Draws the Shape control. A ShapeView child widget holds every setting as a plain field and
 * paints the figure from them; each Shape setter stores its value and asks for a repaint. Mouse
 * events pass through the view to whatever lies beneath it.
 */
#include "platform/forms/shape.h"

#include <QPainter>
#include <QWidget>

namespace forms {

// The drawing itself; the Shape control keeps its settings here.
class ShapeView : public QWidget {
 public:
  explicit ShapeView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

  int kind = Shape::kRectangle;
  int borderWidth = 1;
  int borderStyle = Shape::kSolid;
  int fillStyle = Shape::kFillTransparent;
  int backStyle = Shape::kTransparent;
  QColor borderColor = Qt::black;
  QColor fillColor = Qt::black;
  QColor backColor = Qt::white;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Smoothing is on for kinds numbered kOval or above; lower-numbered kinds are drawn without
    // it.
    painter.setRenderHint(QPainter::Antialiasing, kind >= Shape::kOval);
    QRect area = figure();
    // A transparent border style means no pen, so the figure reaches the window's edge.
    painter.setPen(borderStyle == Shape::kTransparent
                       ? QPen(Qt::NoPen)
                       : QPen(borderColor, borderWidth, Qt::SolidLine, Qt::SquareCap,
                              Qt::MiterJoin));
    // The back colour shows under a transparent fill when the back is opaque.
    if (backStyle == Shape::kSolid) paint(painter, area, backColor);
    // The fill is painted over the back colour in the same outline, so when both are solid the
    // fill colour is what shows.
    if (fillStyle == Shape::kFillSolid) paint(painter, area, fillColor);
    // With neither solid the outline is still drawn, with no brush, so only the border appears.
    if (backStyle != Shape::kSolid && fillStyle != Shape::kFillSolid)
      paint(painter, area, Qt::transparent);
  }

 private:
  // The figure inside the window: squares and circles as large as fits, centred; the border
  // drawn inside the window's edges.
  QRect figure() const {
    int width = borderStyle == Shape::kTransparent ? 0 : borderWidth;
    // Half the pen width is kept inside each edge, since a pen straddles the outline. For width 3
    // the rectangle shrinks by 1 at left and top and by 2 at right and bottom.
    QRect area = rect().adjusted(width / 2, width / 2, -(width + 1) / 2, -(width + 1) / 2);
    if (kind == Shape::kSquare || kind == Shape::kCircle || kind == Shape::kRoundedSquare) {
      int side = std::min(area.width(), area.height());
      // A square kind takes the shorter side: a 100 by 60 area gives a 60 by 60 figure, centred
      // horizontally.
      area = QRect(area.center().x() - side / 2, area.center().y() - side / 2, side, side);
    }
    return area;
  }

  void paint(QPainter& painter, const QRect& area, const QColor& fill) const {
    // A fully transparent colour paints nothing rather than clearing what lies beneath.
    painter.setBrush(fill.alpha() == 0 ? QBrush(Qt::NoBrush) : QBrush(fill));
    if (kind == Shape::kOval || kind == Shape::kCircle) {
      painter.drawEllipse(area);
    } else if (kind == Shape::kRoundedRectangle || kind == Shape::kRoundedSquare) {
      // The corner radius is a sixth of the shorter side: 60 pixels give 10.
      qreal radius = std::min(area.width(), area.height()) / 6.0;
      painter.drawRoundedRect(area, radius, radius);
    } else {
      painter.drawRect(area);
    }
  }
};

Shape::Shape(Parent parent, const QString& name, int index)
    : Control(parent, name, index), view_(new ShapeView(parent.widget())) {
  setWidget(view_);
}

int Shape::ShapeKind() const { return view_->kind; }
void Shape::setShapeKind(int kind) {
  view_->kind = kind;
  view_->update();
}
int Shape::BorderWidth() const { return view_->borderWidth; }
void Shape::setBorderWidth(int width) {
  // Widths below 1 are stored as 1.
  view_->borderWidth = std::max(width, 1);
  view_->update();
}
int Shape::BorderStyle() const { return view_->borderStyle; }
void Shape::setBorderStyle(int style) {
  view_->borderStyle = style;
  view_->update();
}
int Shape::FillStyle() const { return view_->fillStyle; }
void Shape::setFillStyle(int style) {
  view_->fillStyle = style;
  view_->update();
}
int Shape::BackStyle() const { return view_->backStyle; }
void Shape::setBackStyle(int style) {
  view_->backStyle = style;
  view_->update();
}
QColor Shape::BorderColor() const { return view_->borderColor; }
void Shape::setBorderColor(const QColor& color) {
  view_->borderColor = color;
  view_->update();
}
QColor Shape::FillColor() const { return view_->fillColor; }
void Shape::setFillColor(const QColor& color) {
  view_->fillColor = color;
  view_->update();
}
QColor Shape::BackColor() const { return view_->backColor; }
void Shape::setBackColor(const QColor& color) {
  view_->backColor = color;
  view_->update();
}

}  // namespace forms
