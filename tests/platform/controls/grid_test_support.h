#pragma once
// A form holding one grid, and helpers to reach the grid's cells and filter cells on the
// screen, for the grid's tests.

#include "platform/controls/grid/grid.h"
#include "platform/controls/grid/grid_header.h"
#include "platform/controls/grid/grid_view.h"
#include "platform/forms/form.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace grid_testing {

// A small picture of one colour: a filled circle on a transparent ground.
inline forms::Picture dot(const QColor& colour) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  painter.drawEllipse(1, 1, 14, 14);
  return forms::Picture(image);
}

class GridForm : public forms::Form {
 public:
  GridForm() : forms::Form(QStringLiteral("Auswahl")), Datengrid(*this, QStringLiteral("Datengrid"), 0) {
    Move(0, 0, 9000, 6000);
    Datengrid.Move(0, 0, 8700, 5400);
  }
  controls::Grid Datengrid;
};

// The centre of a cell (rows and columns from 1) in the view's viewport.
inline QPoint cellCentre(controls::Grid& grid, int row, int column) {
  controls::GridView& view = grid.view();
  return view.visualRect(view.model()->index(row - 1, column - 1)).center();
}

inline void clickCell(controls::Grid& grid, int row, int column) {
  QTest::mouseClick(grid.view().viewport(), Qt::LeftButton, {}, cellCentre(grid, row, column));
}

// A click followed by the double click, as the window system delivers them.
inline void doubleClickCell(controls::Grid& grid, int row, int column) {
  const QPoint centre = cellCentre(grid, row, column);
  QTest::mouseClick(grid.view().viewport(), Qt::LeftButton, {}, centre);
  QTest::mouseDClick(grid.view().viewport(), Qt::LeftButton, {}, centre);
}

// Shows the form and lets it paint.
inline void showAndPaint(forms::Form& form) {
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QCoreApplication::processEvents();
}

}  // namespace grid_testing
