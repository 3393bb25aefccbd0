// The grid's cells by row and column, their display formats and flags, and its drawing switches.
#include "platform/controls/grid/grid.h"

#include "platform/controls/grid/grid_header.h"
#include "platform/controls/grid/grid_view.h"
#include "platform/controls/grid/grid_write_back.h"
#include "platform/forms/errors.h"
#include "platform/forms/screen.h"
#include "platform/values/number_format.h"

#include <QLabel>
#include <QScopeGuard>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace controls {

// Every field type not listed here maps to kGridNumber.
int gridDataTypeOf(dao::FieldType type) {
  switch (type) {
    case dao::FieldType::Text:
      return kGridText;
    case dao::FieldType::Memo:
      return kGridMemo;
    case dao::FieldType::Boolean:
      return kGridBoolean;
    case dao::FieldType::Date:
      return kGridDate;
    default:
      return kGridNumber;
  }
}

Grid::Grid(forms::Parent parent, const QString& name, int index)
    : Control(parent, name, index) {
  // The frame stacks the caption bar above the table view and becomes the control's widget, so the
  // grid's window is the frame, not the view.
  auto* frame = new QWidget(parent.widget());
  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  captionLabel_ = new QLabel(frame);
  // The caption bar stays hidden until setCaption gives it text.
  captionLabel_->setVisible(false);
  captionLabel_->setAutoFillBackground(true);
  captionLabel_->setBackgroundRole(QPalette::Mid);
  captionLabel_->setMargin(3);
  QFont bold = captionLabel_->font();
  bold.setBold(true);
  captionLabel_->setFont(bold);
  layout->addWidget(captionLabel_);

  // The model's parent is the grid, not the frame, so it outlives the widgets that the destructor
  // deletes.
  model_ = new GridModel(*this);
  model_->setParent(this);
  view_ = new GridView(*this, frame);
  header_ = new GridHeader(*this, view_);
  view_->setHorizontalHeader(header_);
  view_->setModel(model_);
  layout->addWidget(view_);
  setWidget(frame);
  // Any change to the icon collection repaints both the cells and the header.
  icons_.changed = [this] {
    view_->viewport()->update();
    header_->viewport()->update();
  };
}

Grid::~Grid() {
  // The views read the rows and columns while they close, so they go first, unless their
  // container took them along already.
  if (QWidget* window = widget()) {
    // An open filter editor is closed before the widgets are deleted.
    header_->closeFilterEditor(false);
    delete window;
  }
}

// --- Cells ---------------------------------------------------------------------------------

void Grid::checkCell(int row, int column) const {
  // Row 0 fails here, although Row() may return 0 for no current row.
  if (row < 1 || row > Rows() || column < 1 || column > Cols())
    forms::raiseError(forms::kSubscriptOutOfRange);
}

QString Grid::formatValue(int column, const dao::Value& value) const {
  // A null value shows as empty text, whatever the column's format.
  if (value.isNull()) return {};
  const QString& format = columns_[column - 1].format;
  // A number column's format is a number pattern ("####", "000", "#0.00 %").
  if (value.isNumeric() && value.type() != dao::Value::Type::Date && !format.isEmpty())
    return values::formatNumber(value.toDouble(), format);
  // Reached by text, by dates (which pass isNumeric but must not be number-formatted), and by
  // numbers without a format.
  return value.toString();
}

dao::Value Grid::Value(int row, int column) const {
  checkCell(row, column);
  // Rows and columns count from 1 for the caller and from 0 in rows_.
  return rows_.value(row - 1, column - 1);
}

dao::Value Grid::Value(int row, const QString& key) const { return Value(row, columnNumber(key)); }

QString Grid::Text(int row, int column) const {
  checkCell(row, column);
  return formatValue(column, rows_.value(row - 1, column - 1));
}

QString Grid::Text(int row, const QString& key) const { return Text(row, columnNumber(key)); }

void Grid::setValue(int row, int column, const dao::Value& value) {
  checkCell(row, column);
  rows_.setValue(row - 1, column - 1, value);
  // A change by code may break the sort order, so the rows are marked as out of order.
  rowsInSortOrder_ = false;
  // painted_ is keyed by storage index rather than display position, so a record's looks follow it
  // through re-sorting; dropping them makes the row display run again for this row.
  painted_.remove(rows_.storageIndex(row - 1));
  view_->viewport()->update();
}

void Grid::setValue(int row, const QString& key, const dao::Value& value) {
  setValue(row, columnNumber(key), value);
}

bool Grid::CellFlag(int row, int column) const {
  checkCell(row, column);
  return rows_.flag(row - 1, column - 1);
}

void Grid::setCellFlag(int row, int column, bool on) {
  checkCell(row, column);
  // A flag set here shows only where the row display gave the cell no flag of its own; see look().
  rows_.setFlag(row - 1, column - 1, on);
  view_->viewport()->update();
}

void Grid::setCellFlag(int row, const QString& key, bool on) {
  setCellFlag(row, columnNumber(key), on);
}

Grid::CellLook Grid::look(int row, int column) const {
  checkCell(row, column);
  const GridColumnSettings& settings = columns_[column - 1];
  const dao::Value& value = rows_.value(row - 1, column - 1);
  const GridCellLook* painted = nullptr;
  // Looks from RowPaint, where the row has any, override the stored cell's text, icon, tooltip,
  // colour and flag.
  if (const auto* looks = paintedLooks(row)) painted = &(*looks)[column - 1];
  const bool picture = settings.style == kGridPictureStyle;

  CellLook look;
  // A Boolean column shows a tick box unless it is a picture column or the row display gave it
  // text. For example, a Boolean cell painted with the text "Ja" shows "Ja" and no tick.
  look.check = settings.dataType == kGridBoolean && !picture && !(painted && painted->text);
  look.checked = look.check && value.toBool();
  if (painted && painted->text)
    look.text = *painted->text;
  else if (!picture && !look.check)
    look.text = formatValue(column, value);
  if (painted && painted->icon)
    look.icon = *painted->icon;
  else if (picture)
    look.icon = value.toInt();  // a picture column without row display shows its value's icon
  if (painted && painted->toolTip) look.toolTip = *painted->toolTip;
  if (painted) look.backColor = painted->backColor;
  // The row display's flag replaces the stored flag only when it was set.
  look.flag = painted && painted->flag ? *painted->flag : rows_.flag(row - 1, column - 1);
  return look;
}

// --- Row display ---------------------------------------------------------------------------

const std::vector<GridCellLook>* Grid::paintedLooks(int row) const {
  auto found = painted_.constFind(rows_.storageIndex(row - 1));
  return found == painted_.constEnd() ? nullptr : &found.value();
}

void Grid::prepareRows(int first, int last) {
  // painting_ blocks re-entry, so a RowPaint handler that refreshes or scrolls does not start the
  // row display inside itself.
  if (!RowPaint || painting_) return;
  painting_ = true;
  // The guard clears painting_ even when a handler leaves by an error.
  auto done = qScopeGuard([this] { painting_ = false; });
  // first and last count from 0; the loop stops at the last row even when the range reaches past
  // it.
  for (int row = first; row <= last && row < Rows(); ++row) {
    const int storage = rows_.storageIndex(row);
    // Rows painted since the last Refresh are skipped.
    if (painted_.contains(storage)) continue;
    // The looks start with one blank entry per column and are filled by the handler through the
    // row object, which gets the row number from 1.
    std::vector<GridCellLook> looks(Cols());
    GridPaintRow object(*this, row + 1, looks);
    RowPaint(row + 1, object);
    // The handler may have changed the rows; keep the looks only for the row they were made for.
    if (row < Rows() && rows_.storageIndex(row) == storage && looks.size() == columns_.size())
      painted_.insert(storage, std::move(looks));
  }
}

void Grid::Refresh() {
  // A Refresh called from a RowPaint handler keeps the cache, so the rows painted earlier in that
  // run are not lost.
  if (!painting_) painted_.clear();
  // While locked or hidden, only the cache is dropped and no row display runs now.
  if (!locked_ && view_->isVisible()) {
    const auto [first, last] = view_->visibleRows();
    prepareRows(first, last);
  }
  header_->viewport()->update();
  view_->viewport()->update();
}

void Grid::LockUpdate(bool on) {
  locked_ = on;
  view_->setUpdatesEnabled(!on);
  header_->setUpdatesEnabled(!on);
  // Unlocking also asks for a repaint of the cells.
  if (!on) view_->viewport()->update();
}

int Grid::HScrollPos() const { return view_->horizontalScrollBar()->value(); }

void Grid::setHScrollPos(int position) {
  // The layout runs first so the scroll bar has its current range; QScrollBar clamps the value, so
  // a position set against an older, smaller maximum would be cut down.
  view_->layoutNow();
  view_->horizontalScrollBar()->setValue(position);
}

// --- Look of the control -------------------------------------------------------------------

void Grid::setCaption(const QString& caption) {
  caption_ = caption;
  captionLabel_->setText(caption);
  // An empty caption hides the bar and gives its height back to the table.
  captionLabel_->setVisible(!caption.isEmpty());
}

// This is only a minimum height; 0 leaves the bar at the height of its text.
void Grid::setCaptionHeight(double twips) { captionLabel_->setMinimumHeight(forms::pixelsY(twips)); }

void Grid::setColumnHeaders(bool on) {
  columnHeaders_ = on;
  // The header's height depends on both the caption and filter switches, so each change works it
  // out again.
  header_->updateHeight();
}

void Grid::setFilterBar(bool on) {
  filterBar_ = on;
  header_->updateHeight();
}

QFont Grid::Font() const { return view_->font(); }

void Grid::setFont(const QFont& font) {
  view_->setFont(font);
  header_->setFont(font);
  // A new font changes the text height, so the row height and the header height are fitted again.
  view_->fitRowHeight();
  header_->updateHeight();
}

}  // namespace controls
