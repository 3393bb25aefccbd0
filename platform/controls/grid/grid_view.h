#pragma once
// The Qt side of the grid: a table model over the grid's rows, the table view that runs the
// row display for the rows it is about to paint, and the item delegate that draws icons,
// ticks and cell colours. The header with its filter row is in grid_header.h.

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

namespace controls {

class Grid;

// A balloon tip: the title in bold over the text, line breaks and tabs kept.
QString gridBalloonHtml(const QString& title, const QString& text);

class GridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit GridModel(Grid& grid) : QAbstractTableModel(nullptr), grid_(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  void reset() {
    beginResetModel();
    endResetModel();
  }
  void beginAppend(int row) { beginInsertRows({}, row, row); }
  void endAppend() { endInsertRows(); }
  void cellsChanged() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); }
  void headerChanged() { emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1); }

 private:
  Grid& grid_;
};

class GridDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit GridDelegate(Grid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  // The editor of the cell being edited; null when none is open.
  QWidget* openEditor() const { return editor_; }

 private:
  Grid& grid_;
  mutable QPointer<QWidget> editor_;
};

class GridView : public QTableView {
  Q_OBJECT

 public:
  GridView(Grid& grid, QWidget* parent);

  // Rows (from 0) whose cells the viewport shows now; first > last when none.
  std::pair<int, int> visibleRows() const;
  bool editingCell() const { return state() == EditingState; }
  bool startEditing(const QModelIndex& index) { return edit(index, AllEditTriggers, nullptr); }
  // Takes the open editor's text into its cell and closes it, as leaving the cell does.
  void finishEditing();
  // Lays out rows and scroll ranges now rather than at the next event.
  void layoutNow() {
    executeDelayedItemsLayout();
    updateGeometries();
  }
  // Row height from the font.
  void fitRowHeight();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void showScrollTip();

  Grid& grid_;
  int scrollTipColumn_ = 0;
  int scrollTipWidth_ = 0;
};

}  // namespace controls
