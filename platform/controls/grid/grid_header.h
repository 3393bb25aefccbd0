#pragma once
// The grid's column header: a caption row (with the header pictures) and, below it, the
// filter row with one cell per column. A click into a filter cell opens an editor for its
// text; the arrow at the cell's right end opens its drop-down list. Right clicks, tooltips,
// resizing and moving of columns are reported to the grid, which raises its events.

#include "platform/dao/value.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>

namespace controls {

class Grid;
class GridFilterList;

class GridHeader : public QHeaderView {
  Q_OBJECT

 public:
  GridHeader(Grid& grid, QWidget* parent);

  QSize sizeHint() const override;
  void updateHeight();

  // The filter cell of a column (from 1) in header coordinates; empty without a filter row.
  QRect filterRect(int column) const;
  bool editingFilter() const { return editor_ != nullptr; }
  int editedColumn() const { return editedColumn_; }
  // Opens the editor on a column's filter cell, as a click into the cell does.
  void openFilterEditor(int column);
  // Opens the drop-down list of a column's filter cell, as a click on its arrow does.
  void openFilterList(int column);
  QLineEdit* filterEditor() const { return editor_; }
  QTreeWidget* filterPopup() const { return popup_; }
  // Ends editing: the text typed becomes the filter, unless discarded.
  void closeFilterEditor(bool commit);
  void placeEditor();

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int captionHeight() const;
  int filterHeight() const;
  bool inFilterRow(const QPoint& pos) const { return pos.y() >= captionHeight(); }
  void choose(int column, const QString& text, const dao::Value& value);

  Grid& grid_;
  QPointer<QLineEdit> editor_;
  int editedColumn_ = 0;
  QPointer<QTreeWidget> popup_;
  bool rightPress_ = false;
  int pendingResize_ = 0;  // column whose width the user is dragging
};

}  // namespace controls
