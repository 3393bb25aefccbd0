// The grid's columns: by number or key, added and cleared, their settings, saved layouts and the
// user's resizing and moving.
#include "platform/controls/grid/grid.h"
#include "platform/controls/grid/grid_header.h"
#include "platform/controls/grid/grid_view.h"
#include "platform/controls/grid/grid_write_back.h"
#include "platform/forms/errors.h"
#include "platform/forms/screen.h"

#include <QScrollBar>
#include <algorithm>

namespace controls {
namespace {

// Width a column gets when AddColumn is passed a negative width.
constexpr double kDefaultWidth = 1200;  // twips
// Added to every text measured by autoFit.
constexpr int kCellPadding = 10;        // pixels around a cell's text
// Pixels added in autoFit for a cell's icon or check box, or for a header image.
constexpr int kIconWidth = 20;

}  // namespace

// --- The grid's columns ----------------------------------------------------------------------

int Grid::GetCol(const QString& key) const {
  // A row display asks for a dozen keys a row; most columns differ in length already, and a
  // comparison ignoring case keeps the length.
  for (size_t i = 0; i < columns_.size(); ++i) {
    const QString& own = columns_[i].key;
    // Returns the column number counted from 1, or 0 when no key matches. Unlike columnNumber, it
    // never raises.
    if (own.size() == key.size() && own.compare(key, Qt::CaseInsensitive) == 0) return static_cast<int>(i) + 1;
  }
  return 0;
}

int Grid::columnNumber(const QString& key) const {
  const int number = GetCol(key);
  // An unknown key raises kElementNotFound and passes the key along.
  if (number == 0) forms::raiseError(forms::kElementNotFound, key);
  return number;
}

GridColumn Grid::Columns(int number) {
  // Valid numbers run from 1 to Cols(); 0 and any larger number raise an error.
  if (number < 1 || number > Cols()) forms::raiseError(forms::kSubscriptOutOfRange);
  return GridColumn(*this, number);
}

GridColumn Grid::Columns(const QString& key) { return GridColumn(*this, columnNumber(key)); }

GridColumn Grid::AddColumn(const QString& key, const QString& caption, double width) {
  // Keys are unique without regard to case. A duplicate raises before anything changes.
  if (GetCol(key) != 0) forms::raiseError(forms::kKeyNotUnique, key);
  GridColumnSettings settings;
  settings.key = key;
  settings.caption = caption;
  // Any negative width means 1200 twips; a width of 0 is kept as given.
  settings.width = width < 0 ? kDefaultWidth : width;
  columns_.push_back(std::move(settings));
  // The new column's 0-based index is Cols() - 1 after the push, so it takes the last display
  // position.
  columnOrder_.push_back(Cols() - 1);
  // Every row gains one cell, so each row keeps one value per column.
  rows_.appendColumn();
  painted_.clear();
  resetView();
  return GridColumn(*this, Cols());
}

void Grid::ClearColumns() {
  // Besides the columns, this drops the binding: fields, database, write-back and sort terms.
  // Passing false makes the current row 0.
  const int previousRow = row_;
  columns_.clear();
  columnOrder_.clear();
  fields_.clear();
  database_ = {};
  writeBack_.reset();
  sortOrder_.clear();
  rows_.reset(0);
  painted_.clear();
  resetView();
  afterRowsReplaced(previousRow, false);
}

void Grid::resetView() {
  header_->closeFilterEditor(false);
  model_->reset();
  applyColumnLayout();
  header_->updateHeight();
}

void Grid::applyColumn(int column) {
  const GridColumnSettings& settings = columns_[column - 1];
  // applyingLayout_ is true only while the grid itself resizes, hides or moves header sections.
  applyingLayout_ = true;
  // The stored width is in twips and the header works in pixels.
  header_->resizeSection(column - 1, forms::pixelsX(settings.width));
  header_->setSectionHidden(column - 1, !settings.visible);
  applyingLayout_ = false;
  header_->viewport()->update();
}

void Grid::applyColumnLayout() {
  // Widths and visibility are applied first; the display order follows.
  for (int column = 1; column <= Cols(); ++column) applyColumn(column);
  applyingLayout_ = true;
  // Positions are settled left to right. The column that columnOrder_ places at each position is
  // moved there from its current visual index, so later moves never disturb earlier positions.
  // Example: order 2, 0, 1 from visuals 0, 1, 2 needs one move, section 2 from visual 2 to 0.
  for (int position = 0; position < Cols(); ++position) {
    const int from = header_->visualIndex(columnOrder_[position]);
    if (from != position) header_->moveSection(from, position);
  }
  applyingLayout_ = false;
}

void Grid::userResizedColumn(int column, double twips) {
  GridColumnSettings& settings = columns_[column - 1];
  // A user width below minWidth is raised to it. The header is resized back only when this
  // clamping happened, and ColumnResize reports the stored width.
  settings.width = std::max(twips, settings.minWidth);
  if (settings.width != twips) applyColumn(column);
  ColumnResize(column, settings.width);
}

bool Grid::userMovedColumn(int column, int position) {
  bool cancel = false;
  // The ColumnMove handler may set cancel. The layout is then reapplied from columnOrder_, which
  // puts the section back, and false is returned.
  ColumnMove(column, position, cancel);
  if (cancel) {
    applyColumnLayout();
    return false;
  }
  // When the move is accepted, columnOrder_ is rebuilt from the header's current visual order.
  for (int visual = 0; visual < Cols(); ++visual) columnOrder_[visual] = header_->logicalIndex(visual);
  return true;
}

void Grid::autoFit(int column) {
  const GridColumnSettings& settings = columns_[column - 1];
  const QFontMetrics metrics(view_->font());
  // The caption is measured with the header font and the cells with the view font. needed ends as
  // the widest of them, each plus padding and any icon room.
  int needed = QFontMetrics(header_->font()).horizontalAdvance(settings.caption) + kCellPadding;
  if (settings.image != 0) needed += kIconWidth;
  for (int row = 1; row <= Rows(); ++row) {
    const CellLook cell = look(row, column);
    int width = metrics.horizontalAdvance(cell.text) + kCellPadding;
    if (cell.icon != 0 || cell.check) width += kIconWidth;
    needed = std::max(needed, width);
  }
  int others = 0;
  for (int i = 0; i < Cols(); ++i)
    if (i != column - 1 && !header_->isSectionHidden(i)) others += header_->sectionSize(i);
  const int spare = view_->viewport()->width() - others - needed;
  // Room left in the viewport after the other visible sections goes to this column. Example:
  // viewport 800 px, others 500 px and needed 120 px give spare 180, so the column is 300 px wide.
  if (spare > 0) needed += spare;
  // The width is converted back to twips and never falls below minWidth.
  columns_[column - 1].width = std::max(forms::twipsX(needed), settings.minWidth);
  applyColumn(column);
}

// --- One column ------------------------------------------------------------------------------

const GridColumnSettings& GridColumn::settings() const { return grid_->columns_.at(number_ - 1); }
// at() throws std::out_of_range for a handle whose column number is beyond the current columns.
GridColumnSettings& GridColumn::settings() { return grid_->columns_.at(number_ - 1); }

QString GridColumn::Key() const { return settings().key; }

double GridColumn::Width() const { return settings().width; }
void GridColumn::setWidth(double twips) {
  // Widths are clamped to minWidth here, just as for user resizes.
  settings().width = std::max(twips, settings().minWidth);
  grid_->applyColumn(number_);
}

double GridColumn::MinWidth() const { return settings().minWidth; }
void GridColumn::setMinWidth(double twips) {
  settings().minWidth = twips;
  // Raising the minimum above the current width widens the column; lowering it never narrows one.
  if (settings().width < twips) setWidth(twips);
}

QString GridColumn::Caption() const { return settings().caption; }
void GridColumn::setCaption(const QString& caption) {
  // Header-only properties repaint the header viewport, while cell properties repaint the view's
  // viewport.
  settings().caption = caption;
  grid_->header_->viewport()->update();
}

bool GridColumn::Visible() const { return settings().visible; }
void GridColumn::setVisible(bool visible) {
  settings().visible = visible;
  grid_->applyColumn(number_);
}

int GridColumn::Alignment() const { return settings().alignment; }
void GridColumn::setAlignment(int alignment) {
  settings().alignment = alignment;
  grid_->view_->viewport()->update();
}

int GridColumn::Style() const { return settings().style; }
void GridColumn::setStyle(int style) {
  settings().style = style;
  grid_->view_->viewport()->update();
}

QString GridColumn::Format() const { return settings().format; }
void GridColumn::setFormat(const QString& format) {
  settings().format = format;
  grid_->view_->viewport()->update();
}

int GridColumn::Position() const {
  const auto& order = grid_->columnOrder_;
  // The position is where the column's 0-based index sits in columnOrder_, plus one.
  return static_cast<int>(std::find(order.begin(), order.end(), number_ - 1) - order.begin()) + 1;
}

void GridColumn::setPosition(int position) {
  auto& order = grid_->columnOrder_;
  // Out-of-range positions are clamped, so 0 means first and too large means last.
  position = std::clamp(position, 1, grid_->Cols());
  // The column is taken out and put back in. Example: with order 0, 1, 2, moving column 1 to
  // position 3 gives 1, 2 and then 1, 2, 0.
  order.erase(std::find(order.begin(), order.end(), number_ - 1));
  order.insert(order.begin() + (position - 1), number_ - 1);
  grid_->applyColumnLayout();
}

int GridColumn::DataType() const { return settings().dataType; }
void GridColumn::setDataType(int code) {
  settings().dataType = code;
  grid_->view_->viewport()->update();
}

QString GridColumn::Filter() const { return settings().filter; }
void GridColumn::setFilter(const QString& text) {
  settings().filter = text;
  grid_->header_->viewport()->update();
}

bool GridColumn::FilterShowDisabled() const { return settings().filterShowDisabled; }
void GridColumn::setFilterShowDisabled(bool on) {
  settings().filterShowDisabled = on;
  grid_->header_->viewport()->update();
}

bool GridColumn::FilterActive() const { return settings().filterActive; }
void GridColumn::setFilterActive(bool on) {
  settings().filterActive = on;
  grid_->header_->viewport()->update();
}

int GridColumn::SortDesc() const { return settings().sortDesc; }

int GridColumn::Image() const { return settings().image; }
void GridColumn::setImage(int icon) {
  settings().image = icon;
  grid_->header_->viewport()->update();
}

int GridColumn::ImageAlign() const { return settings().imageAlign; }
void GridColumn::setImageAlign(int align) {
  settings().imageAlign = align;
  grid_->header_->viewport()->update();
}

QString GridColumn::Tag() const { return settings().tag; }
// The tag is only stored; nothing is repainted.
void GridColumn::setTag(const QString& tag) { settings().tag = tag; }

void GridColumn::AutoFit() { grid_->autoFit(number_); }

}  // namespace controls
