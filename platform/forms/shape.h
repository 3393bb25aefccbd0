/*
 * Declares the Shape control: its kind and its border, fill and back styles are ints reached
 * through Qt properties, and its three colours are reached only through plain getter and setter
 * methods. The Kind, Style and Fill enums give the int values that those properties take.
 */
#pragma once
// Shape: a rectangle, square, oval, circle or rounded rectangle drawn with a border and,
// unless transparent, a fill.

#include "platform/forms/control.h"

#include <QColor>

namespace forms {

class ShapeView;

class Shape : public Control {
  Q_OBJECT
  Q_PROPERTY(int Shape READ ShapeKind WRITE setShapeKind)
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
  Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
  Q_PROPERTY(int FillStyle READ FillStyle WRITE setFillStyle)
  Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)

 public:
  enum Kind { kRectangle = 0, kSquare = 1, kOval = 2, kCircle = 3, kRoundedRectangle = 4,
              kRoundedSquare = 5 };
  // For BorderStyle and BackStyle, 0 draws nothing and 1 draws solid.
  enum Style { kTransparent = 0, kSolid = 1 };  // border style and back style
  // Fill has the opposite order (0 solid, 1 transparent), so a FillStyle value must not be
  // compared against the Style constants.
  enum Fill { kFillSolid = 0, kFillTransparent = 1 };

  Shape(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("Shape"); }

  int ShapeKind() const;
  void setShapeKind(int kind);
  int BorderWidth() const;  // pixels
  void setBorderWidth(int width);
  int BorderStyle() const;
  void setBorderStyle(int style);
  int FillStyle() const;
  void setFillStyle(int style);
  int BackStyle() const;
  void setBackStyle(int style);
  // The colours have no Q_PROPERTY, so they cannot be reached by property name, only through these
  // methods.
  QColor BorderColor() const;
  void setBorderColor(const QColor& color);
  QColor FillColor() const;
  void setFillColor(const QColor& color);
  QColor BackColor() const;
  void setBackColor(const QColor& color);

 private:
  ShapeView* view_;
};

}  // namespace forms
