// The print control: its table through TableCell, the pages it lays out, the PDF it writes as
// poppler reads it back, its exports and its refusals.
#include "platform/controls/print/print_control.h"
#include "platform/forms/form.h"
#include "platform/system/error.h"
#include "tests/support/error_number.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QFile>
#include <QPrinterInfo>
#include <QScrollArea>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace controls;

namespace {

// A form holding one print control, with sizes in twips; the control fills most of the form.
struct PrintForm : forms::Form {
  PrintForm() : forms::Form(u"Container"_s), VSPrinter(*this, u"VSPrinter"_s) {
    Move(0, 0, 9000, 9000);
    VSPrinter.Move(0, 0, 8800, 8500);
  }
  PrintControl VSPrinter;
};

// Adds a row of one text over the columns from col on; returns its number.
int addRow(PrintControl& p, const QString& text, int col = 1) {
  // Writing kTableRows through TableCell grows the table by one row, numbered one past the old
  // count.
  const int row = p.TableCell(kTableRows).toInt() + 1;
  p.setTableCell(kTableRows, row);
  p.setTableCell(kCellText, text, row, col);
  // The span runs from col to the last column: with 3 columns and col 2, it is 2.
  p.setTableCell(kColSpan, p.TableCell(kTableCols).toInt() - col + 1, row, col);
  return row;
}

TEST(PrintTable, CellsRowsAndRangesReadBack) {
  PrintTable t;
  // set takes the value followed by two row and column corners; zeros address the table as a
  // whole.
  t.set(kTableCols, 3, 0, 0, 0, 0);
  t.set(kTableRows, 4, 0, 0, 0, 0);
  t.set(kCellText, u"x"_s, 2, 3, 0, 0);
  t.set(kFontBold, true, 1, 0, 0, 0);        // a whole row
  t.set(kBlock, true, 2, 1, 3, 3);           // a range
  t.set(kColSpan, 9, 4, 2, 0, 0);            // kept within the table
  t.set(kRowHeight, 300, 3, 0, 0, 0);
  EXPECT_EQ(t.get(kCellText, 2, 3).toString(), u"x"_s);
  EXPECT_TRUE(t.get(kFontBold, 1, 3).toBool());
  EXPECT_FALSE(t.get(kFontBold, 2, 1).toBool());
  EXPECT_TRUE(t.get(kBlock, 3, 2).toBool());
  EXPECT_FALSE(t.get(kBlock, 4, 1).toBool());
  // Rows set as one kBlock range share a block id.
  EXPECT_EQ(t.row(2).block(), t.row(3).block());
  // A span of 9 from column 2 is cut to the 2 columns left in a 3-column table, and column 3 of
  // row 4 becomes covered.
  EXPECT_EQ(t.get(kColSpan, 4, 2).toInt(), 2);
  EXPECT_TRUE(t.covered(4, 3));
  EXPECT_EQ(t.get(kRowHeight, 3, 0).toInt(), 300);
  EXPECT_EQ(t.get(kTableRows, 0, 0).toInt(), 4);
  // Row 5 of 4, column 4 of 3 and the unknown property 99 each raise kInvalidPropertyValue.
  EXPECT_EQ(testing_support::errorNumberOf([&] { t.get(kCellText, 5, 1); }), os::kInvalidPropertyValue);
  EXPECT_EQ(testing_support::errorNumberOf([&] { t.set(kCellText, u"y"_s, 1, 4, 0, 0); }), os::kInvalidPropertyValue);
  EXPECT_EQ(testing_support::errorNumberOf([&] { t.get(99, 1, 1); }), os::kInvalidPropertyValue);
}

// Pagination in a body 1000 twips high, rows of the given heights and switches.
struct RowSpec {
  int height;
  int block = 0;       // rows with the same number > 0 form one block
  bool heading = false;
  // When false, the row may be split across pages, as the last case shows.
  bool keepOnPage = true;
};

struct PaginationCase {
  const char* what;
  std::vector<RowSpec> rows;
  std::vector<std::vector<int>> pages;  // the rows (from 1) of each page; a split row on each page it reaches
};

class Pagination : public ::testing::TestWithParam<PaginationCase> {};

TEST_P(Pagination, PagesHoldTheRows) {
  const PaginationCase& c = GetParam();
  PrintTable t;
  t.set(kTableCols, 1, 0, 0, 0, 0);
  t.set(kTableRows, static_cast<int>(c.rows.size()), 0, 0, 0, 0);
  std::vector<int> heights;
  for (size_t i = 0; i < c.rows.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    heights.push_back(c.rows[i].height);
    t.set(kHeadingRow, c.rows[i].heading, row, 1, 0, 0);
    // Headings are set on column 1; kKeepOnPage is set on the whole row.
    t.set(kKeepOnPage, c.rows[i].keepOnPage ? 1 : 0, row, 0, 0, 0);
  }
  // Each block's rows in one call, as a caller sets a range.
  for (size_t i = 0; i < c.rows.size(); ++i) {
    // Only the first row of each run of equal block numbers passes here; the run is then set as
    // one range. For example, blocks {1,1,2,2} give ranges 1–2 and 3–4.
    if (!c.rows[i].block || (i > 0 && c.rows[i - 1].block == c.rows[i].block)) continue;
    size_t last = i;
    while (last + 1 < c.rows.size() && c.rows[last + 1].block == c.rows[i].block) ++last;
    t.set(kBlock, true, static_cast<int>(i) + 1, 1, static_cast<int>(last) + 1, 1);
  }
  // The rows are laid into pages of a body 1000 high.
  const std::vector<LaidOutPage> pages = paginate(t, heights, {}, 0, 1000);
  std::vector<std::vector<int>> rows;
  for (const LaidOutPage& page : pages) {
    rows.emplace_back();
    int used = 0;
    for (const PageSlice& s : page.slices) {
      rows.back().push_back(s.row);
      // Slices stack without gaps from 0, and their total must stay within the body.
      EXPECT_EQ(s.top, used) << c.what;
      used += s.height;
    }
    EXPECT_LE(used, 1000) << c.what;
  }
  EXPECT_EQ(rows, c.pages) << c.what;
}

// For example, the 2500-high row: row 1 takes 200, so page 1 holds 800 of row 2, page 2 holds
// 1000, and page 3 holds the last 700 plus row 3's 100.
INSTANTIATE_TEST_SUITE_P(
    PrintLayout, Pagination,
    ::testing::Values(
        PaginationCase{"rows that fit stay on one page", {{300}, {300}, {300}}, {{1, 2, 3}}},
        PaginationCase{"a block that does not fit the rest starts the next page",
                       {{400, 1}, {400, 1}, {200, 2}, {200, 2}}, {{1, 2}, {3, 4}}},
        PaginationCase{"no row with R is split", {{600}, {600}, {600}}, {{1}, {2}, {3}}},
        PaginationCase{"a heading is never a page's last row",
                       {{900}, {50, 0, true}, {300}}, {{1}, {2, 3}}},
        PaginationCase{"a block taller than a page flows on, row by row",
                       {{100}, {600, 1}, {600, 1}, {600, 1}}, {{1, 2}, {3}, {4}}},
        PaginationCase{"a heading inside a flowing block keeps its next row",
                       {{500, 1}, {400, 1, true}, {300, 1}, {500, 1}}, {{1}, {2, 3}, {4}}},
        PaginationCase{"a row taller than a page is cut into pieces",
                       {{200}, {2500}, {100}}, {{1, 2}, {2}, {2, 3}}},
        PaginationCase{"a row without R that does not fit is split at the page's end",
                       {{700}, {600, 0, false, false}}, {{1, 2}, {2}}}));

// rowHeights derives each row's height from its content: even short text outgrows the 50-twip
// minimum, and the long text needs several lines.
TEST(PrintLayout, LongTextWrapsAndTheRowGrows) {
  PrintTable t;
  t.set(kTableCols, 2, 0, 0, 0, 0);
  t.set(kTableRows, 2, 0, 0, 0, 0);
  t.set(kCellText, u"Kurz"_s, 1, 1, 0, 0);
  t.set(kCellText, QString(u"Ein langer Satz, der umbrechen muss. "_s).repeated(20), 2, 1, 0, 0);
  t.set(kRowHeight, 50, 1, 0, 0, 0);
  const std::vector<int> heights = rowHeights(t);
  EXPECT_GT(heights[0], 50);
  EXPECT_GT(heights[1], 4 * heights[0]);
  // Spanning both columns doubles the width of row 2's cell, so it needs fewer lines.
  t.set(kColSpan, 2, 2, 1, 0, 0);  // twice as wide: fewer lines
  EXPECT_LT(rowHeights(t)[1], heights[1]);
}

TEST(PrintControl, PagesShowTheirHeadersAndGoIntoAPdf) {
  testing_support::TempTree tree;
  PrintForm form;
  PrintControl& p = form.VSPrinter;
  p.setTableCell(kTableCols, 3);
  p.StartDoc();
  // '|' separates the left, centre and right parts, and #PAGE# is replaced by the page number.
  p.setHeader(u"Links|Seite #PAGE#|Rechts"_s);
  p.setFooter(u"|Fuß|"_s);
  addRow(p, uR"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0\fs24 Reicher \b Text\b0  im Druck\par})"_s);
  for (int i = 1; i <= 60; ++i) addRow(p, u"Eintrag %1 mit einem Text"_s.arg(i), 2);
  // After a forced break, the cleared footer is missing from the last page, while the header
  // stays.
  p.setAction(PrintControl::kNewPage);
  p.setFooter({});
  addRow(p, u"Nach dem Umbruch"_s);
  p.EndDoc();
  ASSERT_GE(p.PageCount(), 3);
  // The second argument selects the footer's three parts instead of the header's.
  EXPECT_EQ(p.pageTexts(2, false), (QStringList{u"Links"_s, u"Seite 2"_s, u"Rechts"_s}));
  EXPECT_EQ(p.pageTexts(p.PageCount(), true), (QStringList{u""_s, u""_s, u""_s}));

  const QString pdf = tree.file(u"job.pdf"_s);
  p.PrintToPdf(pdf);
  // The PDF that poppler reads back must have as many pages as the layout.
  ASSERT_EQ(testing_support::pdfPageCount(pdf), p.PageCount());
  const QString first = testing_support::pdfPageText(pdf, 1);
  EXPECT_TRUE(first.contains(u"Eintrag 1 mit einem Text"_s));
  EXPECT_TRUE(first.contains(u"Reicher Text im Druck"_s)) << first.toStdString();
  EXPECT_TRUE(first.contains(u"Seite 1"_s));
  EXPECT_TRUE(first.contains(u"Fuß"_s));
  const QString last = testing_support::pdfPageText(pdf, p.PageCount());
  EXPECT_TRUE(last.contains(u"Nach dem Umbruch"_s));
  EXPECT_TRUE(last.contains(u"Seite %1"_s.arg(p.PageCount())));
  EXPECT_FALSE(last.contains(u"Fuß"_s));
  EXPECT_FALSE(testing_support::pdfToPngs(pdf, u"print_control_job"_s).isEmpty());
}

TEST(PrintControl, ExportsRowsAsTextAndCellsAsEscapedHtml) {
  testing_support::TempTree tree;
  PrintForm form;
  PrintControl& p = form.VSPrinter;
  p.setTableCell(kTableCols, 3);
  p.setExportFormat(PrintControl::kTextExport);
  p.setExportFile(tree.file(u"liste.txt"_s));
  p.StartDoc();
  p.setTableCell(kTableRows, 1);
  p.setTableCell(kCellText, u"Mann."_s, 1, 1);
  p.setTableCell(kCellText, u"Hans"_s, 1, 2);
  p.setTableCell(kCellText, u"1850"_s, 1, 3);
  addRow(p, uR"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 Fett \b gedruckt\par})"_s);
  p.EndDoc();
  // In text export, cells are tab-separated and rows end in CRLF. RTF is reduced to its plain
  // text, and a spanning row gives one cell.
  EXPECT_EQ(tree.read(u"liste.txt"_s), "Mann.\tHans\t1850\r\nFett gedruckt\r\n");

  p.setExportFormat(PrintControl::kHtmlExport);
  p.setExportFile(tree.file(u"liste.html"_s));
  p.StartDoc();
  addRow(p, u"a < b & <script>x</script>"_s);
  addRow(p, uR"(<img src="./Mann.JPG">)"_s);
  p.setTableCell(kImageTag, true, 2, 1);
  p.EndDoc();
  const QString html = QString::fromUtf8(tree.read(u"liste.html"_s));
  EXPECT_TRUE(html.contains(u"<meta charset=\"utf-8\">"_s));
  // Cell text is escaped: < becomes &#60; and & becomes &amp;. The file is written as UTF-8 and
  // declares it.
  EXPECT_TRUE(html.contains(u"<td colspan=\"3\">a &#60; b &amp; &#60;script&#62;x&#60;/script&#62;</td>"_s)) << html.toStdString();
  EXPECT_TRUE(html.contains(u"&lt;img src=\"./Mann.JPG\"&gt;"_s)) << html.toStdString();
}

TEST(PrintControl, RefusesUnknownFormatsActionsAndFilesItCannotWrite) {
  testing_support::TempTree tree;
  PrintForm form;
  PrintControl& p = form.VSPrinter;
  // 3 lies outside the accepted formats and actions, and zoom 0 is refused as well.
  EXPECT_EQ(testing_support::errorNumberOf([&] { p.setExportFormat(3); }), os::kInvalidPropertyValue);
  EXPECT_EQ(testing_support::errorNumberOf([&] { p.setAction(3); }), os::kInvalidPropertyValue);
  EXPECT_EQ(testing_support::errorNumberOf([&] { p.setZoom(0); }), os::kInvalidPropertyValue);
  p.setExportFormat(PrintControl::kTextExport);
  // The folder does not exist, so the failure comes at EndDoc, when the file is written, not when
  // it is named.
  p.setExportFile(tree.file(u"fehlt/liste.txt"_s));
  p.StartDoc();
  EXPECT_EQ(testing_support::errorNumberOf([&] { p.EndDoc(); }), os::kPathNotFound);
  EXPECT_EQ(testing_support::errorNumberOf([&] { p.PrintToPdf(tree.file(u"fehlt/job.pdf"_s)); }), os::kPathNotFound);
  // Printing to the default printer is checked only when no printer is installed; a name that no
  // printer has fails everywhere.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    EXPECT_EQ(testing_support::errorNumberOf([&] { p.PrintToPrinter(); }), os::kPrinterError);
  }
  EXPECT_EQ(testing_support::errorNumberOf([&] { p.PrintToPrinter(u"Kein Drucker"_s); }), os::kPrinterError);
}

TEST(PrintControl, ThePreviewFollowsPageAndZoom) {
  PrintForm form;
  PrintControl& p = form.VSPrinter;
  p.setTableCell(kTableCols, 1);
  p.StartDoc();
  for (int i = 0; i < 3; ++i) {
    addRow(p, u"Seite"_s);
    p.setAction(PrintControl::kNewPage);
  }
  p.setHeader(u"|Leer|"_s);  // a page without rows shows the texts in force at its end
  p.EndDoc();
  EXPECT_EQ(p.PageCount(), 4);  // the last page break leaves an empty page
  // Page 3 ended before the header was set, so its three parts are empty.
  EXPECT_EQ(p.pageTexts(3, false), (QStringList{u""_s, u""_s, u""_s}));
  EXPECT_EQ(p.pageTexts(4, false), (QStringList{u""_s, u"Leer"_s, u""_s}));
  p.setPreviewPage(9);
  // A page past the end is clamped to the last page.
  EXPECT_EQ(p.PreviewPage(), 4);
  p.setZoom(75);
  const QWidget* page = static_cast<QScrollArea*>(p.widget())->widget();
  // The page width is scaled by the zoom and turned into pixels at the logical dpi: at 96 dpi,
  // 11906 × 0.75 × 96 / 1440 ≈ 595.
  EXPECT_NEAR(page->width(), 11906.0 * 0.75 * page->logicalDpiX() / 1440, 1.0);
}

}  // namespace
