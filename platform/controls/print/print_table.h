#pragma once
// The table of a print job: rows of cells, each cell with its text, picture and format, each
// row with its height and the switches that keep it together with others on a page. Code
// reads and writes it one setting at a time through the print control's TableCell, for a
// row, a cell or a range of them.

#include <QImage>
#include <QString>
#include <QVariant>
#include <vector>

namespace controls {

// The settings of the print table; the number is what TableCell takes.
enum PrintTableSetting : int {
  kTableRows = 1,       // the number of rows: more adds empty rows at the end
  kTableCols = 2,       // the number of columns
  kColWidth = 3,        // a column's width in twips; 0 shares the width left over equally
  kCellText = 4,        // plain text, or rich text when it starts with "{" and holds "\rtf1\"
  kCellPicture = 5,     // a QImage, drawn in the cell's top left corner
  kRowHeight = 6,       // the row's least height in twips
  kColSpan = 7,         // how many columns the cell covers from its own
  kFontName = 8,        // the eight cell-format settings of a print style, in a style's order
  kFontBold = 9,
  kFontSize = 10,       // points
  kFontItalic = 11,
  kFontUnderline = 12,
  kFontStrike = 13,
  kCellAlign = 14,      // "left", "center" or "right" (the first letter counts, in any case)
  kCellColor = 15,      // the text colour as red + 256 * green + 65536 * blue
  kHeadingRow = 16,     // a heading: its row stays with the row after it
  kBlock = 17,          // set true on a range: its rows stay on one page when they fit on one
  kKeepWithNext = 18,   // the row switch S: the row stays with the row after it
  kRule = 19,           // the separator's switch: the cell is drawn as a thin rule
  kSpacer = 20,         // a spacer row: only its height, nothing drawn
  kKeepOnPage = 21,     // the row setting R: 1 keeps the row whole on one page
  kImageTag = 22,       // the cell's text is the picture's markup of an HTML export
};

struct PrintCell {
  QString text;
  QImage picture;
  QString fontName = QStringLiteral("Arial");
  double fontSize = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  QString align;
  qint64 color = 0;
  int span = 1;
  bool heading = false;
  bool rule = false;
  bool imageTag = false;
  int block = 0;  // the block the cell belongs to, 0 for none

  bool isRichText() const;
  Qt::Alignment alignment() const;
};

struct PrintRow {
  std::vector<PrintCell> cells;
  int leastHeight = 0;
  bool keepWithNext = false;
  bool spacer = false;
  int keepOnPage = 0;
  int texts = 0;  // the header and footer in force when the row was added (PrintTable::texts)

  bool isHeading() const;
  int block() const;  // the block of its first cell that has one, 0 for none
};

class PrintTable {
 public:
  // Rows and columns count from 1. A column 0 means every cell of the rows; a last row or
  // column 0 means the first one alone. Outside the table: error 380.
  QVariant get(int setting, int row, int col) const;
  void set(int setting, const QVariant& value, int row1, int col1, int row2, int col2);

  int rows() const { return static_cast<int>(rows_.size()); }
  int cols() const { return cols_; }
  const PrintRow& row(int number) const { return rows_[static_cast<size_t>(number - 1)]; }
  const std::vector<PrintRow>& allRows() const { return rows_; }
  int colWidth(int col) const { return colWidths_[static_cast<size_t>(col - 1)]; }
  // Whether the cell lies under the span of a cell left of it.
  bool covered(int row, int col) const;

  // Rows added from now on carry this number of the header and footer texts.
  void setTexts(int texts) { texts_ = texts; }
  void clearRows() { rows_.clear(); }

 private:
  void setRows(int count);
  void setCols(int count);
  void checkRow(int row) const;
  void checkCol(int col) const;

  std::vector<PrintRow> rows_;
  std::vector<int> colWidths_;
  int cols_ = 0;
  int texts_ = 0;
  int blocks_ = 0;
};

}  // namespace controls
