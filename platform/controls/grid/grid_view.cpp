// The Qt side of the grid: its table model, view and item delegate.
#include "platform/controls/grid/grid_view.h"

#include "platform/controls/grid/grid.h"
#include "platform/forms/program.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace controls {
namespace {

// The colour value is unpacked as red + 256 green + 65536 blue. For example, 255 gives pure red
// and 65280 gives pure green.
QColor colourOf(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

Qt::Alignment alignmentOf(int alignment) {
  // Any alignment value other than right or centre aligns left. Cells are always centred
  // vertically.
  const Qt::Alignment horizontal = alignment == kGridRight    ? Qt::AlignRight
                                   : alignment == kGridCenter ? Qt::AlignHCenter
                                                              : Qt::AlignLeft;
  return horizontal | Qt::AlignVCenter;
}

// The character code of a key as the host's key events give it; 0 for a key without one.
int characterCode(const QKeyEvent& event) {
  // Return and Enter give the carriage return code 13, Escape 27, Backspace 8 and Tab 9. Other
  // keys give the first UTF-16 unit of their text, so an arrow key, which has no text, gives 0.
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    default:
      return event.text().isEmpty() ? 0 : event.text().at(0).unicode();
  }
}

}  // namespace

QString gridBalloonHtml(const QString& title, const QString& text) {
  // The text is escaped before markup is added, so angle brackets in the text show as typed.
  QString body = text.toHtmlEscaped();
  // CRLF is replaced before a lone LF, so each CRLF gives one break. A tab becomes four
  // non-breaking spaces.
  body.replace(u"\r\n"_s, u"<br>"_s).replace(u'\n', u"<br>"_s).replace(u'\t', u"&nbsp;&nbsp;&nbsp;&nbsp;"_s);
  // With an empty title, only the body is shown, with no bold line.
  return title.isEmpty() ? body : u"<b>"_s + title.toHtmlEscaped() + u"</b><br>"_s + body;
}

// --- Model -----------------------------------------------------------------------------------

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Rows(); }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : grid_.Cols(); }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Qt counts rows and columns from 0, while the grid counts them from 1.
  const int row = index.row() + 1, column = index.column() + 1;
  // The editor starts from the grid's Text for the cell, not from the text the row display set.
  if (role == Qt::EditRole) return grid_.Text(row, column);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(alignmentOf(grid_.columns_[index.column()].alignment));
  // The row display's look is fetched once and serves every role below.
  const Grid::CellLook look = grid_.look(row, column);
  switch (role) {
    case Qt::DisplayRole:
      return look.text;
    case Qt::DecorationRole: {
      const QPixmap picture = grid_.Icons().pixmap(look.icon);
      // An icon that gives a null pixmap shows no picture.
      return picture.isNull() ? QVariant() : QVariant(picture);
    }
    case Qt::ToolTipRole:
      return look.toolTip.isEmpty() ? QVariant() : QVariant(look.toolTip);
    case Qt::BackgroundRole:
      // An unset back colour leaves the style's own background.
      return look.backColor ? QVariant(colourOf(*look.backColor)) : QVariant();
    case Qt::FontRole:
      // A flagged cell is drawn in the view's font, made bold.
      if (look.flag) {
        QFont bold = grid_.view().font();
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::CheckStateRole:
      // Only cells whose look has a check get a check state, so other cells draw no box.
      return look.check ? QVariant(look.checked ? Qt::Checked : Qt::Unchecked) : QVariant();
    default:
      return {};
  }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display text is answered. Sections past Cols() get nothing.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= grid_.Cols()) return {};
  return grid_.columns_[section].caption;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!index.isValid() || !grid_.AllowEdit()) return flags;
  const GridColumnSettings& column = grid_.columns_[index.column()];
  // Text editing is allowed only when the grid allows edits, and never in picture-style or boolean
  // columns.
  if (column.style != kGridPictureStyle && column.dataType != kGridBoolean) flags |= Qt::ItemIsEditable;
  return flags;
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // Commits the text, counted from 1, through forms::dispatch and reports the edit to the view as
  // taken.
  forms::dispatch([&] { grid_.commitText(index.row() + 1, index.column() + 1, value.toString()); });
  return true;
}

// --- Delegate --------------------------------------------------------------------------------

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  QStyleOptionViewItem centred = option;
  const GridColumnSettings& column = grid_.columns_[index.column()];
  // Pictures and ticks in these columns are centred in the cell, not put at the left.
  if (column.style == kGridPictureStyle || column.dataType == kGridBoolean)
    centred.decorationAlignment = Qt::AlignCenter;
  QStyledItemDelegate::paint(painter, centred, index);
}

bool GridDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                               const QStyleOptionViewItem& option, const QModelIndex& index) {
  const int row = index.row() + 1, column = index.column() + 1;
  const Grid::CellLook look = grid_.look(row, column);
  // Cells without a check box get the delegate's default handling.
  if (!look.check) return QStyledItemDelegate::editorEvent(event, model, option, index);
  bool toggle = false;
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // A tick toggles only on a left-button release inside the cell, or on Space. Any other event
    // is declined.
    toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint());
  } else if (event->type() == QEvent::KeyPress) {
    toggle = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
  }
  if (!toggle) return false;
  forms::dispatch([&] {
    // The toggle goes through beforeEdit like a text edit, and then commits the opposite of the
    // value shown.
    if (grid_.beforeEdit(row, column)) grid_.commitEdit(row, column, dao::Value(!look.checked));
  });
  // Returns true so the default handler does not toggle the check state as well.
  return true;
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  // Kept in a QPointer, so openEditor reads null once Qt destroys the editor.
  editor_ = QStyledItemDelegate::createEditor(parent, option, index);
  return editor_;
}

// --- View ------------------------------------------------------------------------------------

GridView::GridView(Grid& grid, QWidget* parent) : QTableView(parent), grid_(grid) {
  // One whole row is selected at a time, which selectionChanged relies on to report the current
  // row.
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setHorizontalScrollMode(ScrollPerPixel);
  // Any key can start an edit, but edit asks the grid's beforeEdit first.
  setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  verticalHeader()->hide();
  // The vertical header is hidden and its rows keep the fixed height that fitRowHeight sets.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  fitRowHeight();
  setItemDelegate(new GridDelegate(grid, this));
  connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] {
    // The column and width are reset before ColumnInfo is asked, so if the handler sets nothing,
    // showScrollTip shows no tip.
    scrollTipColumn_ = 0;
    scrollTipWidth_ = 0;
    forms::dispatch([this] { grid_.ColumnInfo(scrollTipColumn_, scrollTipWidth_); });
  });
  connect(verticalScrollBar(), &QScrollBar::sliderMoved, this, [this] { showScrollTip(); });
}

void GridView::finishEditing() {
  QWidget* editor = static_cast<GridDelegate*>(itemDelegate())->openEditor();
  // Both checks are needed: the view may be in no editing state, or its editor may already be
  // gone.
  if (!editingCell() || !editor) return;
  // commitData passes the editor's text through setData, so the commit follows the same path as
  // leaving the cell.
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// The row height is the font height plus 6 pixels; a 16-pixel font gives 22-pixel rows.
void GridView::fitRowHeight() { verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6); }

std::pair<int, int> GridView::visibleRows() const {
  const int first = rowAt(0);
  // With no row at the top of the viewport (an empty grid), this returns {0, -1}, so first is
  // greater than last.
  if (first < 0) return {0, -1};
  int last = rowAt(viewport()->height() - 1);
  // When the rows end above the viewport's bottom edge, the last row is the grid's last.
  if (last < 0) last = grid_.Rows() - 1;
  return {first, last};
}

void GridView::paintEvent(QPaintEvent* event) {
  // A pair rather than a structured binding: clang 14 does not let a lambda capture those.
  const std::pair<int, int> rows = visibleRows();
  // The row display runs for the visible rows before Qt paints, so data() reads the looks set for
  // exactly those rows.
  forms::dispatch([&] { grid_.prepareRows(rows.first, rows.second); });
  QTableView::paintEvent(event);
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  // These are the conditions under which QTableView would open an editor. beforeEdit is asked only
  // then, so selecting a cell or navigating never reaches it.
  const bool opensEditor = index.isValid() && state() != EditingState &&
                           (model()->flags(index) & Qt::ItemIsEditable) &&
                           (trigger == AllEditTriggers || (editTriggers() & trigger));
  if (opensEditor) {
    bool allowed = false;
    forms::dispatch([&] { allowed = grid_.beforeEdit(index.row() + 1, index.column() + 1); });
    // A refused edit opens nothing and tells Qt no edit began.
    if (!allowed) return false;
  }
  return QTableView::edit(index, trigger, event);
}

// The selection follows the current cell (a mouse press makes the cell current first and
// selects its row after), so a row is the user's new current row once it is selected. A cell
// the view makes current, unselected, when it first gets the focus is none.
void GridView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  const QModelIndex current = currentIndex();
  // Reports the current row counted from 1.
  if (current.isValid() && selectionModel()->isSelected(current))
    forms::dispatch([&] { grid_.userSelectedRow(current.row() + 1); });
}

void GridView::keyPressEvent(QKeyEvent* event) {
  int code = characterCode(*event);
  // While an editor is open, keys go to the editor and not to KeyPress.
  if (code != 0 && state() != EditingState) {
    forms::dispatch([&] { grid_.KeyPress(code); });
    // When code reads 0 after KeyPress, the key is accepted here and the view never sees it, so
    // the key neither moves the selection nor starts an edit.
    if (code == 0) {
      event->accept();
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handler runs first, so a double click that opens an editor does so before DblClick.
  QTableView::mouseDoubleClickEvent(event);
  // A double click on the empty area below or beside the cells raises no DblClick.
  if (indexAt(event->position().toPoint()).isValid()) forms::dispatch([this] { grid_.DblClick(); });
}

bool GridView::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTableView::viewportEvent(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QModelIndex index = indexAt(help->pos());
  QString tip;
  // The cell's own tooltip is escaped, so it shows as plain text.
  if (index.isValid()) tip = grid_.look(index.row() + 1, index.column() + 1).toolTip.toHtmlEscaped();
  // With no cell tooltip, the grid's ToolTipText is shown, with a bold title only when BalloonTip
  // is on.
  if (tip.isEmpty() && !grid_.ToolTipText().isEmpty())
    tip = gridBalloonHtml(grid_.BalloonTip() ? grid_.ToolTipTitle() : QString(), grid_.ToolTipText());
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), tip, viewport());
  // The event is always consumed, so Qt never shows the model's ToolTipRole text on top of this.
  return true;
}

void GridView::showScrollTip() {
  // A column outside 1..Cols(), including the 0 left when ColumnInfo set nothing, shows no tip.
  if (scrollTipColumn_ < 1 || scrollTipColumn_ > grid_.Cols()) return;
  const int top = rowAt(0);
  if (top < 0) return;
  // The tip shows the top visible row's text in the chosen column, as the row display set it.
  QString text = grid_.look(top + 1, scrollTipColumn_).text;
  // A width of 0 or less shows the full text. Any other width cuts the text to that many pixels,
  // ending with an ellipsis.
  if (scrollTipWidth_ > 0) text = fontMetrics().elidedText(text, Qt::ElideRight, scrollTipWidth_);
  QToolTip::showText(QCursor::pos(), text.toHtmlEscaped(), this);
}

}  // namespace controls
