#pragma once
// The print table laid out into pages: A4 portrait, every length in twips. Rows grow to their
// wrapped content; the pagination keeps blocks, headings and rows with the switch S together
// and moves a row with R whole to the next page where it fits there.

#include "platform/controls/print/print_table.h"

#include <QRectF>
#include <vector>

namespace controls {

struct PageGeometry {
  static constexpr int kWidth = 11906;   // A4, 210 mm
  static constexpr int kHeight = 16838;  // A4, 297 mm
  static constexpr int kMarginLeft = 1134;
  static constexpr int kMarginRight = 1134;
  static constexpr int kBodyTop = 1418;
  static constexpr int kBodyBottom = kHeight - 1418;
  static constexpr int kHeaderTop = 680;  // header and footer lines, each one band high
  static constexpr int kFooterTop = kHeight - 1080;
  static constexpr int kBandHeight = 400;
  static constexpr int kCellPadding = 40;  // between a cell's edge and its text, each side

  static constexpr int bodyWidth() { return kWidth - kMarginLeft - kMarginRight; }
  static constexpr int bodyHeight() { return kBodyBottom - kBodyTop; }
};

// Action 4 before the row of that number (one past the last row: after every row). texts: the
// header and footer in force when the page break was asked for, which a page without rows shows.
struct PageBreak {
  int beforeRow;
  int texts;
};

// A part of a row on a page: the whole row, or for a row taller than the room, a piece
// starting offset twips into it.
struct PageSlice {
  int row;     // from 1
  int offset;  // into the row
  int height;  // of the piece
  int top;     // on the page, from the body's top
};

struct LaidOutPage {
  std::vector<PageSlice> slices;
  int texts = 0;  // the header and footer it shows
};

// The pages of rows of these heights (heights[i] for row i + 1) in a body of bodyHeight.
// endTexts: the texts in force at the job's end, for a last page without rows.
std::vector<LaidOutPage> paginate(const PrintTable& table, const std::vector<int>& heights,
                                  const std::vector<PageBreak>& breaks, int endTexts,
                                  int bodyHeight = PageGeometry::bodyHeight());

// Every column's left edge within the body and its width (index 0 for column 1).
std::vector<int> columnWidths(const PrintTable& table);

// The heights of the rows, measured at the column widths.
std::vector<int> rowHeights(const PrintTable& table);

// The rectangle of a cell within its row (its span included), the row's top at 0.
QRectF cellRect(const std::vector<int>& widths, int col, int span, int rowHeight);

}  // namespace controls
