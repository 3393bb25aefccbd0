// The print table laid out into A4 pages.
#include "platform/controls/print/print_layout.h"

#include "platform/controls/print/print_cell.h"

#include <algorithm>
#include <numeric>

namespace controls {

// Columns with a width keep it, and those at 0 share what is left of the body width equally; for
// example, a body of 10000 with widths 2000, 0, 0 gives 2000, 4000, 4000. If the fixed widths
// exceed the body, the shared columns get 0.
std::vector<int> columnWidths(const PrintTable& table) {
  std::vector<int> widths(static_cast<size_t>(table.cols()));
  int fixed = 0, shared = 0;
  for (int col = 1; col <= table.cols(); ++col) {
    fixed += table.colWidth(col);
    if (table.colWidth(col) == 0) ++shared;
  }
  const int share = shared ? std::max(0, PageGeometry::bodyWidth() - fixed) / shared : 0;
  for (int col = 1; col <= table.cols(); ++col)
    widths[static_cast<size_t>(col - 1)] = table.colWidth(col) ? table.colWidth(col) : share;
  return widths;
}

QRectF cellRect(const std::vector<int>& widths, int col, int span, int rowHeight) {
  const auto first = widths.begin() + (col - 1);
  // A span is cut at the last column, so a span that runs past the table stops there.
  const auto end = widths.begin() + std::min<ptrdiff_t>(col - 1 + span, static_cast<ptrdiff_t>(widths.size()));
  // The left edge is the sum of the widths before the column; the top is 0 because the caller
  // translates to the row.
  const int left = std::accumulate(widths.begin(), first, 0);
  return QRectF(left, 0, std::accumulate(first, end, 0), rowHeight);
}

std::vector<int> rowHeights(const PrintTable& table) {
  const std::vector<int> widths = columnWidths(table);
  std::vector<int> heights;
  heights.reserve(table.allRows().size());
  for (int row = 1; row <= table.rows(); ++row) {
    const PrintRow& r = table.row(row);
    // A row is never shorter than its least height, and a spacer row takes only that height
    // without measuring its cells.
    int height = r.leastHeight;
    if (!r.spacer)
      for (int col = 1; col <= table.cols(); ++col) {
        if (table.covered(row, col)) continue;
        const PrintCell& cell = r.cells[static_cast<size_t>(col - 1)];
        // Each cell is measured at the combined width of all the columns it spans.
        height = std::max(height, cellHeight(cell, static_cast<int>(cellRect(widths, col, cell.span, 0).width())));
      }
    heights.push_back(height);
  }
  return heights;
}

namespace {

// Lays rows out page by page.
class Paginator {
 public:
  Paginator(const PrintTable& table, const std::vector<int>& heights, int bodyHeight)
      : table_(table), heights_(heights), body_(bodyHeight) {}

  std::vector<LaidOutPage> pages;

  // A new page starts empty with the given texts index and resets the used height to 0.
  void newPage(int texts) {
    pages.push_back({{}, texts});
    used_ = 0;
  }
  void endPage(int texts) {
    // Only a page still without rows takes these texts, because a page with rows keeps the texts
    // of its first row.
    if (pages.back().slices.empty()) pages.back().texts = texts;
  }

  // Rows first..last (from 1) that want to stay together: on this page when they fit the rest,
  // else on the next when they fit a page, else flowing row by row.
  void placeGroup(int first, int last) {
    // A single row not marked keepOnPage 1 goes straight to placeRow and may be split.
    if (first == last && table_.row(first).keepOnPage != 1) return placeRow(first);
    const int height = sum(first, last);
    // A fresh page is started only when the group does not fit here, the current page already has
    // rows, and the whole group fits on an empty page.
    if (height > room() && !empty() && height <= body_) newPage(textsOf(first));
    if (height <= room()) {
      for (int row = first; row <= last; ++row) place(row);
      return;
    }
    for (int row = first; row <= last; ++row) {
      // A row that keeps with the next one does not end a page without it.
      const int together = row < last && keepsWithNext(row) ? heightOf(row) + heightOf(row + 1) : heightOf(row);
      // For example, with a body of 10000 and 9000 used, a 500 heading before an 800 row needs
      // 1300, which is more than the 1000 left, so the heading starts a new page.
      if (together > room() && !empty() && together <= body_) newPage(textsOf(row));
      placeRow(row);
    }
  }

  bool keepsWithNext(int row) const { return table_.row(row).keepWithNext || table_.row(row).isHeading(); }

 private:
  int heightOf(int row) const { return heights_[static_cast<size_t>(row - 1)]; }
  int sum(int first, int last) const {
    return std::accumulate(heights_.begin() + (first - 1), heights_.begin() + last, 0);
  }
  int room() const { return body_ - used_; }
  bool empty() const { return pages.back().slices.empty(); }
  int textsOf(int row) const { return table_.row(row).texts; }

  void place(int row) {
    // A page's texts follow its first placed row.
    if (empty()) pages.back().texts = textsOf(row);
    // The slice holds the row, an offset of 0, the full height, and a top at the height used so
    // far.
    pages.back().slices.push_back({row, 0, heightOf(row), used_});
    used_ += heightOf(row);
  }

  // One row: whole where it fits; with R on the next page where it fits there; else in pieces.
  void placeRow(int row) {
    const int height = heightOf(row);
    if (height <= room()) return place(row);
    // A row kept on its page moves to a new page when it fits a whole page and the current page
    // already has rows; a row taller than a page falls through and is split.
    if (table_.row(row).keepOnPage == 1 && height <= body_ && !empty()) {
      newPage(textsOf(row));
      return place(row);
    }
    // Pieces fill each page's remaining room; for example, a 25000 row starting on an empty 10000
    // body gives pieces of 10000, 10000 and 5000 on three pages.
    for (int offset = 0; offset < height;) {
      if (room() <= 0) newPage(textsOf(row));
      if (empty()) pages.back().texts = textsOf(row);
      const int piece = std::min(room(), height - offset);
      pages.back().slices.push_back({row, offset, piece, used_});
      used_ += piece;
      offset += piece;
    }
  }

  const PrintTable& table_;
  const std::vector<int>& heights_;
  int body_;
  int used_ = 0;
};

}  // namespace

std::vector<LaidOutPage> paginate(const PrintTable& table, const std::vector<int>& heights,
                                  const std::vector<PageBreak>& breaks, int endTexts, int bodyHeight) {
  Paginator paginator(table, heights, bodyHeight);
  // The first page takes the first row's texts, or the end texts when the table has no rows.
  paginator.newPage(table.rows() ? table.row(1).texts : endTexts);
  auto nextBreak = breaks.begin();
  const auto breakBefore = [&](int row) {
    // Every break at or before this row ends the page and opens one with the break's texts, so
    // consecutive breaks produce empty pages.
    while (nextBreak != breaks.end() && nextBreak->beforeRow <= row) {
      paginator.endPage(nextBreak->texts);
      paginator.newPage(nextBreak->texts);
      ++nextBreak;
    }
  };
  int row = 1;
  while (row <= table.rows()) {
    breakBefore(row);
    // The group: rows chained by S or a heading, and whole blocks, up to the next page break.
    const int limit = nextBreak != breaks.end() ? nextBreak->beforeRow - 1 : table.rows();
    int last = row;
    for (bool grew = true; grew && last < limit;) {
      grew = false;
      const int block = table.row(last).block();
      // The group grows while its last row keeps with the next one or shares a nonzero block
      // number with it, and it never reaches past the next break.
      if (paginator.keepsWithNext(last) || (block && table.row(last + 1).block() == block)) {
        ++last;
        grew = true;
      }
    }
    paginator.placeGroup(row, last);
    row = last + 1;
  }
  // Breaks that come after the last row still produce their pages.
  breakBefore(table.rows() + 1);
  // The last page takes the end texts only when it holds no rows.
  paginator.endPage(endTexts);
  return paginator.pages;
}

}  // namespace controls
