// The column header: the caption row with its pictures and the filter row below it.
#include "platform/controls/grid/grid_header.h"

#include "platform/controls/grid/grid.h"
#include "platform/controls/grid/grid_filter_popup.h"
#include "platform/controls/grid/grid_view.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <QTreeWidget>
#include <memory>

namespace controls {
namespace {

// Added to the text height of each header row, so a caption row is max(font height, icon height) +
// 8 pixels.
constexpr int kRowPadding = 8;
constexpr int kIconHeight = 16;
constexpr int kCaptionMargin = 4;
// The row count of the grid's own list, used when the FilterDropDown handler names no kind.
constexpr int kDefaultListRows = 8;
// A narrow column's drop-down list is widened to at least this many pixels.
constexpr int kLeastListWidth = 150;

// The key code of a key as the host's key-down events give it; 0 for a key without one.
int virtualKeyCode(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Home: return 36;
    case Qt::Key_End: return 35;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    default: break;
  }
  // F1 to F12 map to 112..123, so F5 gives 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  return key > 0 && key < 256 ? key : 0;  // blank, digits and letters share their codes
}

// The place of the sort sign in a caption: at its right end, as wide as a small picture.
QRect sortSignRect(const QRect& caption) {
  // The sign is at most 16 pixels wide and at most half the caption. For a caption 100 pixels wide
  // starting at 0: right is 99, the sign is 16 wide, and its left is 99 - 4 - 16 + 1 = 80, leaving
  // a 4-pixel margin at the right end.
  const int width = std::min(kIconHeight, caption.width() / 2);
  return QRect(caption.right() - kCaptionMargin - width + 1, caption.top(), width, caption.height());
}

// A square 4 pixels smaller than the cell's height, 2 pixels below its top and 1 pixel in from its
// right edge; a 24-pixel cell gets a 20-pixel arrow.
QRect arrowRect(const QRect& cell) {
  const int side = cell.height() - 4;
  return QRect(cell.right() - side - 1, cell.top() + 2, side, side);
}

}  // namespace

GridHeader::GridHeader(Grid& grid, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), grid_(grid) {
  setSectionsMovable(true);
  setSectionsClickable(true);
  setHighlightSections(false);
  setMinimumSectionSize(4);
  // The grid gets column numbers from 1 and widths in twips. Every resize moves an open filter
  // editor, but widths the grid sets itself while applying a layout are not reported back to it.
  connect(this, &QHeaderView::sectionResized, this, [this](int logical, int, int) {
    placeEditor();
    if (grid_.applyingLayout_) return;
    // While the user drags, the grid hears of the new width once the button is released.
    if (QGuiApplication::mouseButtons() & Qt::LeftButton) {
      pendingResize_ = logical + 1;
      return;
    }
    forms::dispatch([&] { grid_.userResizedColumn(logical + 1, forms::twipsX(sectionSize(logical))); });
  });
  // The grid hears the column's logical number and its new display position, both counted from 1.
  connect(this, &QHeaderView::sectionMoved, this, [this](int logical, int, int newVisual) {
    placeEditor();
    if (grid_.applyingLayout_) return;
    forms::dispatch([&] { grid_.userMovedColumn(logical + 1, newVisual + 1); });
  });
  connect(this, &QHeaderView::sectionClicked, this,
          [this](int logical) { forms::dispatch([&] { grid_.userSorted(logical + 1); }); });
  // Scrolling sideways shifts the sections, so the filter editor follows its cell.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(parent))
    connect(area->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeEditor(); });
}

int GridHeader::captionHeight() const {
  // Zero when the grid shows no column headers, so the filter row then starts at the top.
  return grid_.columnHeaders_ ? std::max(fontMetrics().height(), kIconHeight) + kRowPadding : 0;
}

int GridHeader::filterHeight() const {
  return grid_.filterBar_ ? fontMetrics().height() + kRowPadding : 0;
}

QSize GridHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  size.setHeight(captionHeight() + filterHeight());
  return size;
}

// With both rows switched off the header is hidden. geometriesChanged tells the view holding it
// that the header's height changed.
void GridHeader::updateHeight() {
  setVisible(captionHeight() + filterHeight() > 0);
  updateGeometry();
  emit geometriesChanged();
  viewport()->update();
}

QRect GridHeader::filterRect(int column) const {
  // sectionViewportPosition accounts for scrolling and moved columns, so the rectangle is where
  // the cell is drawn now.
  if (filterHeight() == 0 || column < 1 || column > count()) return {};
  return QRect(sectionViewportPosition(column - 1), captionHeight(), sectionSize(column - 1),
               filterHeight());
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  // Sections beyond the grid's own columns are left blank.
  if (logicalIndex >= grid_.Cols()) return;
  const GridColumnSettings& column = grid_.columns_[logicalIndex];
  const int caption = captionHeight();
  if (caption > 0) {
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = QRect(rect.left(), rect.top(), rect.width(), caption);
    option.section = logicalIndex;
    // Any other value of sortDesc means unsorted and draws no sign.
    option.sortIndicator = column.sortDesc == kGridAscending    ? QStyleOptionHeader::SortUp
                           : column.sortDesc == kGridDescending ? QStyleOptionHeader::SortDown
                                                                : QStyleOptionHeader::None;
    // The style leaves a clip behind that would hide the filter cell.
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &option, painter, this);
    // Some styles put the sort sign over the middle of the section, on the caption's letters:
    // the sign gets its own place at the right end, and the caption the rest.
    const QRect sign = sortSignRect(option.rect);
    QStyleOptionHeader label = option;
    // The label keeps a 4-pixel margin on each side. When sorted, it ends 4 pixels before the
    // sign, so a long caption is elided before it reaches the sign.
    label.rect = option.rect.adjusted(kCaptionMargin, 0, -kCaptionMargin, 0);
    if (option.sortIndicator != QStyleOptionHeader::None) label.rect.setRight(sign.left() - kCaptionMargin);
    label.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    int textWidth = label.rect.width();
    const QPixmap picture = grid_.Icons().pixmap(column.image);
    if (!picture.isNull()) {
      label.icon = QIcon(picture);
      // An imageAlign of 1 puts the picture at the right, anything else at the left. The text
      // loses the picture's width plus one margin.
      label.iconAlignment = (column.imageAlign == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
      textWidth -= picture.width() + kCaptionMargin;
    }
    // Clamped to 0 so a very narrow section never asks for a negative width.
    label.text = fontMetrics().elidedText(column.caption, Qt::ElideRight, std::max(textWidth, 0));
    style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    if (option.sortIndicator != QStyleOptionHeader::None) {
      QStyleOptionHeader arrow = option;
      arrow.rect = sign;
      style()->drawPrimitive(QStyle::PE_IndicatorHeaderArrow, &arrow, painter, this);
    }
    painter->restore();
  }
  const int filter = filterHeight();
  if (filter == 0) return;
  // The filter cell lies directly below the caption, or at the top when there is no caption row.
  const QRect cell(rect.left(), rect.top() + caption, rect.width(), filter);
  painter->fillRect(cell, palette().base());
  painter->setPen(palette().color(QPalette::Mid));
  painter->drawRect(cell.adjusted(0, 0, -1, -1));
  QStyleOption arrow;
  arrow.initFrom(this);
  arrow.rect = arrowRect(cell);
  style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, painter, this);
  QFont font = this->font();
  // Bold marks a column whose filter is in effect; filterShowDisabled draws the text in the
  // disabled colour.
  font.setBold(column.filterActive);
  painter->setFont(font);
  painter->setPen(palette().color(column.filterShowDisabled ? QPalette::Disabled : QPalette::Active,
                                  QPalette::Text));
  // The text keeps 3 pixels from the left edge and stops 3 pixels before the arrow.
  const QRect text = cell.adjusted(3, 0, -(arrow.rect.width() + 3), 0);
  painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(font).elidedText(column.filter, Qt::ElideRight, text.width()));
}

void GridHeader::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  const int logical = logicalIndexAt(pos);
  // A right press is only recorded. The right click is reported on release, and only if the press
  // was also on the header. The press is not passed on, so it neither sorts nor starts a drag.
  if (event->button() == Qt::RightButton) {
    rightPress_ = true;
    event->accept();
    return;
  }
  // A left press in the filter row never reaches QHeaderView, so it does not sort, resize or move
  // the column.
  if (event->button() == Qt::LeftButton && logical >= 0 && inFilterRow(pos)) {
    const int column = logical + 1;
    if (arrowRect(filterRect(column)).contains(pos))
      openFilterList(column);
    else
      openFilterEditor(column);
    event->accept();
    return;
  }
  QHeaderView::mousePressEvent(event);
}

void GridHeader::mouseReleaseEvent(QMouseEvent* event) {
  // HeaderRightClick gets the column under the release, which may differ from the one pressed.
  if (event->button() == Qt::RightButton && rightPress_) {
    rightPress_ = false;
    const int logical = logicalIndexAt(event->position().toPoint());
    if (logical >= 0) forms::dispatch([&] { grid_.HeaderRightClick(logical + 1, 2); });
    event->accept();
    return;
  }
  QHeaderView::mouseReleaseEvent(event);
  // A width held back during a drag is reported once, after the base class has finished the
  // release. pendingResize_ is cleared before the grid hears of it.
  if (pendingResize_ > 0) {
    const int column = pendingResize_;
    pendingResize_ = 0;
    forms::dispatch([&] { grid_.userResizedColumn(column, forms::twipsX(sectionSize(column - 1))); });
  }
}

bool GridHeader::viewportEvent(QEvent* event) {
  // Every tooltip event is consumed here, so the header never shows a tip of its own.
  if (event->type() != QEvent::ToolTip) return QHeaderView::viewportEvent(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const int logical = logicalIndexAt(help->pos());
  if (logical < 0 || logical >= grid_.Cols()) {
    QToolTip::hideText();
    return true;
  }
  const int column = logical + 1;
  QString text, title;
  bool show = false;
  int icon = 0;
  // A filter cell's tip starts empty and hidden. A caption's tip starts as the caption text, shown
  // when that text is not empty. The grid's handler may change text, show, title and icon.
  if (inFilterRow(help->pos())) {
    forms::dispatch([&] { grid_.FilterToolTip(column, text, show, title, icon); });
  } else {
    text = grid_.columns_[logical].caption;  // the grid's own balloon
    show = !text.isEmpty();
    forms::dispatch([&] { grid_.HeaderToolTip(column, text, show, title, icon); });
  }
  // Nothing shows when the handler asks for a tip but leaves both title and text empty.
  if (show && !(text.isEmpty() && title.isEmpty()))
    QToolTip::showText(help->globalPos(), gridBalloonHtml(title, text), this);
  else
    QToolTip::hideText();
  return true;
}

// --- Editing a filter cell -------------------------------------------------------------------

void GridHeader::openFilterEditor(int column) {
  // Any other cell being edited is committed first.
  closeFilterEditor(true);
  // The rectangle is empty for a column out of range or without a filter row, and then nothing
  // opens.
  if (filterRect(column).isEmpty()) return;
  editedColumn_ = column;
  editor_ = new QLineEdit(viewport());
  editor_->setFrame(false);
  editor_->setText(grid_.columns_[column - 1].filter);
  // The header watches the editor's events to end editing on Enter, Escape or lost focus, and to
  // report keys to the grid.
  editor_->installEventFilter(this);
  placeEditor();
  editor_->show();
  editor_->setFocus(Qt::MouseFocusReason);
  // All text is selected, so typing replaces the current filter.
  editor_->selectAll();
}

void GridHeader::placeEditor() {
  if (!editor_) return;
  const QRect cell = filterRect(editedColumn_);
  // The editor sits 2 pixels inside the cell and stays clear of the arrow, which remains
  // clickable.
  editor_->setGeometry(cell.adjusted(2, 2, -(arrowRect(cell).width() + 4), -2));
}

void GridHeader::closeFilterEditor(bool commit) {
  if (!editor_) return;
  QLineEdit* editor = editor_;
  const int column = editedColumn_;
  // editor_ is cleared before the editor is hidden or the grid is told. A nested call, for example
  // from focus leaving the hidden editor or from the grid's handler, then returns at the null
  // check and cannot commit twice.
  editor_ = nullptr;
  editedColumn_ = 0;
  const QString text = editor->text();
  editor->removeEventFilter(this);
  editor->hide();
  // deleteLater is used because this can run inside the editor's own event handling, through the
  // event filter.
  editor->deleteLater();
  viewport()->update();
  // A typed filter carries a null value, unlike a choice from the drop-down list.
  if (commit) forms::dispatch([&] { grid_.userChangedFilter(column, text, dao::Value()); });
}

bool GridHeader::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_) return QHeaderView::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Only keys with a code are offered to FilterKeyDown. The lambda passes code by reference, so
    // the handler can set it to 0.
    int code = virtualKeyCode(*key);
    if (code != 0) {
      const int column = editedColumn_;
      forms::dispatch([&] { grid_.FilterKeyDown(column, code); });
      if (code == 0) return true;  // the handler swallowed the key
    }
    // Escape discards the typed text and Enter keeps it. The grid has already been offered either
    // key.
    if (key->key() == Qt::Key_Escape) {
      closeFilterEditor(false);
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      closeFilterEditor(true);
      return true;
    }
  } else if (event->type() == QEvent::FocusOut &&
             static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
    // Losing the focus commits the text, except when it goes to a popup such as the editor's own
    // context menu.
    closeFilterEditor(true);
  }
  // Returning false lets the editor handle the key itself.
  return false;
}

// --- The drop-down list of a filter cell -----------------------------------------------------

void GridHeader::openFilterList(int column) {
  // The editor is committed first, so the list never opens beside a running edit.
  closeFilterEditor(true);
  const QRect cell = filterRect(column);
  if (cell.isEmpty()) return;
  GridFilterList list;
  int kind = GridFilterList::kNone;
  bool handled = false;
  // kind stays kNone unless the handler sets it.
  forms::dispatch([&] { grid_.FilterDropDown(column, kind, list, handled); });
  // Any kind other than query or fixed, kNone included, shows the grid's own entries for the
  // column.
  const bool own = kind != GridFilterList::kQuery && kind != GridFilterList::kFixed;
  // The entries are shared with the choice handler, which outlives both this function and the
  // local list.
  auto entries = std::make_shared<std::vector<GridFilterList::Entry>>(
      own ? grid_.ownFilterEntries(column) : list.entries(kind));

  const QRect arrow = arrowRect(cell);
  // The popup gets the arrow's screen rectangle, so a press on the arrow closes the list without
  // reopening it.
  auto* popup = new GridFilterPopup(this, QRect(viewport()->mapToGlobal(arrow.topLeft()), arrow.size()));
  // A query list shows every column of its rows; any other list shows one column.
  popup->setColumnCount(kind == GridFilterList::kQuery ? std::max(list.columnCount(), 1) : 1);
  for (size_t i = 0; i < entries->size(); ++i) {
    auto* item = new QTreeWidgetItem(popup);
    if (kind == GridFilterList::kQuery) {
      // An item of a query list shows all of row i, while entry i supplies the text and value used
      // when it is chosen.
      for (int c = 0; c < list.columnCount(); ++c) item->setText(c, list.rows()[i][c].toString());
    } else {
      item->setText(0, (*entries)[i].text);
    }
    // The item keeps its entry's index, which the choice reads back.
    item->setData(0, Qt::UserRole, static_cast<int>(i));
  }
  if (kind == GridFilterList::kQuery) {
    for (int c = 1; c <= list.columnCount(); ++c) {
      const double width = list.columnWidth(c);
      // A width of 0 hides a column; a negative width, meaning not set, leaves the view's default.
      if (width == 0) popup->setColumnHidden(c - 1, true);
      else if (width > 0) popup->setColumnWidth(c - 1, forms::pixelsX(width));
    }
  }
  // A RowCount below 1 still shows one row. Each row takes the font height plus 4 pixels, plus 4
  // in all: a 16-pixel font and 8 rows give 8 × 20 + 4 = 164 pixels.
  const int rows = own ? kDefaultListRows : std::max(list.RowCount, 1);
  // ListWidth is in twips. Left at 0, the list is as wide as the cell but at least 150 pixels, so
  // a 90-pixel cell gets a 150-pixel list.
  const int width = list.ListWidth > 0 ? forms::pixelsX(list.ListWidth) : std::max(cell.width(), kLeastListWidth);
  popup->resize(width, rows * (fontMetrics().height() + 4) + 4);
  // The list opens just below the filter cell.
  popup->move(viewport()->mapToGlobal(cell.bottomLeft()));
  auto chosen = std::make_shared<bool>(false);
  // chosen lets only the first of itemClicked and itemActivated act when one click raises both.
  // The entry is copied before the popup closes.
  const auto choice = [this, popup, entries, column, chosen](QTreeWidgetItem* item) {
    if (*chosen) return;  // a click may also activate the entry
    *chosen = true;
    const auto entry = (*entries)[item->data(0, Qt::UserRole).toInt()];
    popup->close();
    choose(column, entry.text, entry.value);
  };
  connect(popup, &QTreeWidget::itemClicked, this, choice);
  connect(popup, &QTreeWidget::itemActivated, this, choice);
  // popup_ is a guarded pointer and becomes null once the popup, which deletes itself on close, is
  // gone.
  popup_ = popup;
  popup->show();
}

void GridHeader::choose(int column, const QString& text, const dao::Value& value) {
  // A chosen entry reaches the grid by the same call as typed text, but carries the entry's value.
  forms::dispatch([&] { grid_.userChangedFilter(column, text, value); });
}

}  // namespace controls
