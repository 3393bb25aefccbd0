// Runs under an X server of its own, as a ctest test of its own; offscreen it is skipped.
// A grid of 1,000 rows with a caption, a filter row, header pictures and icons from its row
// display, kept as screenshots/grid.png for a person to look at.
#include "grid_test_support.h"
#include "tests/support/screenshot.h"

#include <QGuiApplication>
#include <QLabel>

using namespace Qt::StringLiterals;
using testing_support::areaOf;

namespace {

// Colours of the man and woman icons, counted by exact rgb below.
const QColor kMan(30, 90, 220);
const QColor kWoman(220, 40, 60);

// Dark pixels: text drawn on the light grounds of cells, captions and filter cells.
int darkPixels(const QImage& picture, const QRect& rect) {
  int count = 0;
  // The rect is cut to the picture, so an area partly outside the screenshot counts only its
  // visible pixels.
  const QRect inside = rect.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (picture.pixelColor(x, y).lightness() < 110) ++count;
  return count;
}

// Counts pixels of exactly the given colour, comparing rgb only, so alpha is ignored.
int pixelsOf(const QImage& picture, const QRect& rect, const QColor& colour) {
  int count = 0;
  const QRect inside = rect.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (picture.pixelColor(x, y).rgb() == colour.rgb()) ++count;
  return count;
}

TEST(GridScreenshot, FilterRowIconsAndAThousandRowsShowTheirTexts) {
  // The offscreen platform draws no real window, so the test is skipped there.
  if (QGuiApplication::platformName() == u"offscreen"_s) GTEST_SKIP() << "needs a window system";
  grid_testing::GridForm form;
  form.setCaption(u"Datenfusion"_s);
  controls::Grid& grid = form.Datengrid;
  grid.Icons().Add(grid_testing::dot(QColor(0, 150, 0)), u"Filter"_s);
  grid.Icons().Add(grid_testing::dot(kMan), u"Mann"_s);
  grid.Icons().Add(grid_testing::dot(kWoman), u"Frau"_s);
  grid.setCaption(u"gewählte Datensätze Ihrer Datenbank Beispiel.KV5"_s);
  grid.setFilterBar(true);
  // The lock holds back drawing while the columns and 1000 rows are added, until it is released
  // below.
  grid.LockUpdate(true);
  grid.AddColumn(u"Counter"_s).setVisible(false);
  grid.AddColumn(u"Geschlecht"_s, {}, 450).setStyle(controls::kGridPictureStyle);
  grid.AddColumn(u"SURN"_s, u"Nachname"_s, 2200);
  grid.AddColumn(u"GIVN"_s, u"Vornamen"_s, 2200);
  grid.AddColumn(u"Gjahr"_s, u"Geburtsjahr"_s, 1500).setAlignment(controls::kGridRight);
  const QStringList surnames{u"Müller"_s, u"Mahler"_s, u"Meyer"_s, u"Mertens"_s};
  const QStringList givenNames{u"Anna"_s, u"Hans"_s, u"Eva"_s, u"Karl"_s, u"Grete"_s};
  // Row i holds "M" for odd i, surnames and given names that cycle with i, and a birth year of
  // 1800 plus i mod 120.
  for (int i = 1; i <= 1000; ++i)
    grid.AddItem(u"%1\t%2\t%3\t%4\t%5"_s.arg(i).arg(i % 2 ? u"M"_s : u"W"_s)
                     .arg(surnames[i % surnames.size()], givenNames[i % givenNames.size()])
                     .arg(1800 + i % 120));
  controls::GridColumn surname = grid.Columns(u"SURN"_s);
  surname.setFilter(u"M*"_s);
  // Icon 1, the green "Filter" dot, goes into SURN's caption, and the filter "M*" shows in its
  // filter cell.
  surname.setImage(1);
  surname.setImageAlign(1);
  grid.RowPaint = [](int row, controls::GridPaintRow& r) {
    // Icon 2 for "M", icon 3 for anything else.
    r.Cell(u"Geschlecht"_s).setIcon(r.Cell(u"Geschlecht"_s).Value().toString() == u"M"_s ? 2 : 3);
    if (row % 3 == 0) r.Cell(u"GIVN"_s).setBackColor(0xC0FFFF);  // light yellow
  };
  grid.LockUpdate(false);
  grid.DoSort(u"[Gjahr] DESC"_s);  // its sign stands beside the caption
  // The second row becomes current and is drawn highlighted, so the text check below leaves it
  // out.
  grid.setRow(2);
  EXPECT_EQ(grid.Rows(), 1000);

  // saveScreenshot returns the picture it kept, and areaOf maps a widget's area on the form into
  // that picture.
  const QImage picture = testing_support::saveScreenshot(form, u"grid"_s);
  ASSERT_FALSE(picture.isNull());

  const QRect caption = areaOf(*form.findChild<QLabel*>(), form, picture);
  EXPECT_GT(darkPixels(picture, caption), 50) << "grid caption";

  controls::GridHeader& header = grid.header();
  const QPoint headerAt = areaOf(*header.viewport(), form, picture).topLeft();
  // Columns 3 to 5 are header sections 2 to 4. Each caption, above the filter row, must show dark
  // text.
  for (int column = 3; column <= 5; ++column) {
    const QRect section(headerAt.x() + header.sectionViewportPosition(column - 1), headerAt.y(),
                        header.sectionSize(column - 1), header.filterRect(column).top());
    EXPECT_GT(darkPixels(picture, section), 20) << "caption of column " << column;
  }
  const QRect filter = header.filterRect(3).translated(headerAt);
  // The filter cell is cut short by its height at the right, leaving out the arrow, so only the
  // text "M*" is counted.
  EXPECT_GT(darkPixels(picture, filter.adjusted(0, 0, -filter.height(), 0)), 15) << "filter text";
  const QRect captionOfSurname(filter.left(), headerAt.y(), filter.width(), filter.top() - headerAt.y());
  EXPECT_GT(pixelsOf(picture, captionOfSurname, QColor(0, 150, 0)), 30) << "header picture";

  controls::GridView& view = grid.view();
  const QPoint cellsAt = areaOf(*view.viewport(), form, picture).topLeft();
  const auto [first, last] = view.visibleRows();
  ASSERT_GT(last - first, 10);
  int men = 0, women = 0;
  for (int row = first; row <= last; ++row) {
    const QRect icon = view.visualRect(view.model()->index(row, 1)).translated(cellsAt);
    men += pixelsOf(picture, icon, kMan);
    women += pixelsOf(picture, icon, kWoman);
    if (row != 1) {  // the current row is drawn highlighted
      const QRect name = view.visualRect(view.model()->index(row, 2)).translated(cellsAt);
      EXPECT_GT(darkPixels(picture, name), 10) << "text of row " << row + 1;
    }
  }
  // The sexes alternate, so about half the visible rows must each average more than 50 icon pixels
  // of that colour.
  EXPECT_GT(men, 50 * (last - first) / 2);
  EXPECT_GT(women, 50 * (last - first) / 2);
}

}  // namespace
