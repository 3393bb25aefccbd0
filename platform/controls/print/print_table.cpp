// The table of a print job: its rows and cells.
#include "platform/controls/print/print_table.h"

#include "platform/forms/errors.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace controls {

// Both tests are needed: "{\rtf1\ansi" is rich text, while "{plain}" or text merely holding
// "\rtf1\" stays plain.
bool PrintCell::isRichText() const { return text.startsWith(u'{') && text.contains(uR"(\rtf1\)"_s); }

Qt::Alignment PrintCell::alignment() const {
  // An empty align reads as left; only the first letter counts in any case, so "Centre" and
  // "CENTER" centre, and an unknown letter falls back to left.
  const QChar first = align.isEmpty() ? u'l' : align.front().toLower();
  if (first == u'c') return Qt::AlignHCenter;
  if (first == u'r') return Qt::AlignRight;
  return Qt::AlignLeft;
}

bool PrintRow::isHeading() const {
  return std::any_of(cells.begin(), cells.end(), [](const PrintCell& c) { return c.heading; });
}

// Returns the first nonzero block in column order, so a row with cells in two blocks reports the
// leftmost.
int PrintRow::block() const {
  for (const PrintCell& c : cells)
    if (c.block) return c.block;
  return 0;
}

void PrintTable::checkRow(int row) const {
  if (row < 1 || row > rows()) forms::raiseError(forms::kInvalidPropertyValue, u"row %1"_s.arg(row));
}

void PrintTable::checkCol(int col) const {
  if (col < 1 || col > cols_) forms::raiseError(forms::kInvalidPropertyValue, u"column %1"_s.arg(col));
}

// row and col must lie in the table, as nothing is checked here. A cell c covers col when c + span
// > col: cell 2 with span 3 covers columns 3 and 4, since 2 + 3 = 5 > 4.
bool PrintTable::covered(int row, int col) const {
  const PrintRow& r = this->row(row);
  for (int c = 1; c < col; ++c)
    if (c + r.cells[static_cast<size_t>(c - 1)].span > col) return true;
  return false;
}

// Shrinking drops rows from the end; only rows added here get a full set of empty cells and the
// texts now in force, while rows kept keep their own.
void PrintTable::setRows(int count) {
  if (count < 0) forms::raiseError(forms::kInvalidPropertyValue);
  const size_t before = rows_.size();
  rows_.resize(static_cast<size_t>(count));
  for (size_t i = before; i < rows_.size(); ++i) {
    rows_[i].cells.resize(static_cast<size_t>(cols_));
    rows_[i].texts = texts_;
  }
}

// Columns are added or removed at the right of every row; a new column has width 0.
void PrintTable::setCols(int count) {
  if (count < 0) forms::raiseError(forms::kInvalidPropertyValue);
  cols_ = count;
  colWidths_.resize(static_cast<size_t>(count));
  for (PrintRow& r : rows_) r.cells.resize(static_cast<size_t>(count));
}

// Three stages: table settings need neither row nor column, row settings a valid row, and cell
// settings a valid row and column.
QVariant PrintTable::get(int setting, int row, int col) const {
  switch (setting) {
    case kTableRows: return rows();
    case kTableCols: return cols_;
    case kColWidth: checkCol(col); return colWidth(col);
    default: break;
  }
  checkRow(row);
  const PrintRow& r = this->row(row);
  switch (setting) {
    case kRowHeight: return r.leastHeight;
    case kKeepWithNext: return r.keepWithNext;
    case kSpacer: return r.spacer;
    case kKeepOnPage: return r.keepOnPage;
    default: break;
  }
  // Column 0, which set takes as every cell, reads the row's first cell.
  if (col == 0) col = 1;
  checkCol(col);
  const PrintCell& c = r.cells[static_cast<size_t>(col - 1)];
  switch (setting) {
    case kCellText: return c.text;
    case kCellPicture: return c.picture;
    case kColSpan: return c.span;
    case kFontName: return c.fontName;
    case kFontBold: return c.bold;
    case kFontSize: return c.fontSize;
    case kFontItalic: return c.italic;
    case kFontUnderline: return c.underline;
    case kFontStrike: return c.strike;
    case kCellAlign: return c.align;
    case kCellColor: return c.color;
    case kHeadingRow: return c.heading;
    // Reads only whether the cell lies in some block, not which one.
    case kBlock: return c.block != 0;
    case kRule: return c.rule;
    case kImageTag: return c.imageTag;
    default: forms::raiseError(forms::kInvalidPropertyValue, u"setting %1"_s.arg(setting));
  }
}

void PrintTable::set(int setting, const QVariant& value, int row1, int col1, int row2, int col2) {
  switch (setting) {
    case kTableRows: setRows(value.toInt()); return;
    case kTableCols: setCols(value.toInt()); return;
    case kColWidth:
      checkCol(col1);
      // A negative width is stored as 0, which shares the width left over.
      colWidths_[static_cast<size_t>(col1 - 1)] = std::max(0, value.toInt());
      return;
    default: break;
  }
  // The ends of the ranges may come in either order; the loops run from the smaller to the larger.
  if (row2 == 0) row2 = row1;
  checkRow(row1);
  checkRow(row2);
  // Column 0: every cell of the rows.
  const int firstCol = col1 == 0 ? 1 : col1;
  const int lastCol = col1 == 0 ? cols_ : (col2 == 0 ? col1 : col2);
  if (col1 != 0) {
    checkCol(firstCol);
    checkCol(lastCol);
  }
  // One number per call, taken before the loop: all rows of this range share it, while ranges set
  // by separate calls are separate blocks even when they touch. Setting false gives 0, taking the
  // cells out of any block.
  const int block = setting == kBlock && value.toBool() ? ++blocks_ : 0;
  for (int rowNumber = std::min(row1, row2); rowNumber <= std::max(row1, row2); ++rowNumber) {
    PrintRow& r = rows_[static_cast<size_t>(rowNumber - 1)];
    switch (setting) {
      // Row settings apply once per row and skip the loop over the cells.
      case kRowHeight: r.leastHeight = std::max(0, value.toInt()); continue;
      case kKeepWithNext: r.keepWithNext = value.toBool(); continue;
      case kSpacer: r.spacer = value.toBool(); continue;
      case kKeepOnPage: r.keepOnPage = value.toInt(); continue;
      default: break;
    }
    for (int col = std::min(firstCol, lastCol); col <= std::max(firstCol, lastCol); ++col) {
      PrintCell& c = r.cells[static_cast<size_t>(col - 1)];
      switch (setting) {
        case kCellText: c.text = value.toString(); break;
        case kCellPicture: c.picture = value.value<QImage>(); break;
        // The span never reaches past the last column: in a table of 5 columns, cell 4 given span
        // 9 gets 2.
        case kColSpan: c.span = std::clamp(value.toInt(), 1, cols_ - col + 1); break;
        case kFontName: c.fontName = value.toString(); break;
        case kFontBold: c.bold = value.toBool(); break;
        case kFontSize: c.fontSize = value.toDouble(); break;
        case kFontItalic: c.italic = value.toBool(); break;
        case kFontUnderline: c.underline = value.toBool(); break;
        case kFontStrike: c.strike = value.toBool(); break;
        case kCellAlign: c.align = value.toString(); break;
        case kCellColor: c.color = value.toLongLong(); break;
        case kHeadingRow: c.heading = value.toBool(); break;
        case kBlock: c.block = block; break;
        case kRule: c.rule = value.toBool(); break;
        case kImageTag: c.imageTag = value.toBool(); break;
        default: forms::raiseError(forms::kInvalidPropertyValue, u"setting %1"_s.arg(setting));
      }
    }
  }
}

}  // namespace controls
