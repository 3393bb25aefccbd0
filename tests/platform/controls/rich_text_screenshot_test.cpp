// A rich-text box as the user sees it, grabbed from a real window system: the test runs under
// an X server of its own (ctest's test_platform_controls_rich_text_screenshot), elsewhere skipped.
#include "platform/controls/rich_text_box.h"
#include "platform/forms/form.h"
#include "tests/support/screenshot.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextBlock>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A bold line, a blue line, a centred paragraph and a bulleted one, as the writer writes them.
const QString kDocument =
    uR"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}{\colortbl ;\red0\green0\blue255;})"
    uR"(\pard\plain\f0\fs28\b Eine fette Zeile\par)"
    uR"(\pard\plain\f0\fs28\cf1 Eine blaue Zeile\par)"
    uR"(\pard\qc\plain\f0\fs28 Ein zentrierter Absatz\par)"
    uR"(\pard{\pntext\bullet\tab}{\*\pn\pnlvlblt\pnindent360{\pntxtb\bullet}}\plain\f0\fs28 Ein Absatz mit Punkt\par})"_s;

// The columns holding pixels other than the background inside a rectangle: first and last.
std::pair<int, int> inkColumns(const QImage& picture, const QRect& rect, QColor background) {
  int first = -1, last = -1;
  for (int x = rect.left(); x <= rect.right(); ++x)
    for (int y = rect.top(); y <= rect.bottom(); ++y)
      if (picture.pixelColor(x, y) != background) {
        if (first < 0) first = x;
        last = x;
        break;
      }
  return {first, last};
}

TEST(RichTextScreenshot, BoldBlueCentredAndBulletedParagraphs) {
  if (QGuiApplication::platformName() != u"xcb"_s)
    GTEST_SKIP() << "needs a window system; runs as test_platform_controls_rich_text_screenshot";
  forms::Form window(u"Auswahl"_s);
  window.setCaption(u"Erläuterung"_s);
  window.Move(0, 0, 7500, 3600);
  controls::RichTextBox box(window, u"Textfeld"_s);
  box.Move(120, 120, 7000, 2800);
  box.setTextRTF(kDocument);
  const QImage picture = testing_support::saveScreenshot(window, u"rich_text_box"_s);
  ASSERT_FALSE(picture.isNull());

  auto& view = *dynamic_cast<QTextEdit*>(box.content());
  const QRect viewport = testing_support::areaOf(*view.viewport(), window, picture);
  const QColor background = picture.pixelColor(viewport.bottomRight() - QPoint(2, 2));
  QList<QRect> lines;
  for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
    if (block.text().isEmpty()) continue;
    const QRectF inDocument = view.document()->documentLayout()->blockBoundingRect(block);
    lines.append(QRect(viewport.left(), viewport.top() + qRound(inDocument.top()), viewport.width(),
                       qRound(inDocument.height())));
  }
  ASSERT_EQ(lines.size(), 4);
  for (const QRect& line : lines) EXPECT_GT(testing_support::pixelsDifferingFrom(picture, line, background), 20) << line.y();

  int blue = 0;
  for (int x = lines[1].left(); x <= lines[1].right(); ++x)
    for (int y = lines[1].top(); y <= lines[1].bottom(); ++y) {
      const QColor c = picture.pixelColor(x, y);
      blue += c.blue() > 200 && c.red() < 90 && c.green() < 90;
    }
  EXPECT_GT(blue, 20);

  const auto margins = [&](const QRect& line) {
    const auto [first, last] = inkColumns(picture, line, background);
    return std::pair{first - line.left(), line.right() - last};
  };
  const auto [centredLeft, centredRight] = margins(lines[2]);
  EXPECT_LE(std::abs(centredLeft - centredRight), 4) << centredLeft << " " << centredRight;
  const auto [boldLeft, boldRight] = margins(lines[0]);
  EXPECT_GT(boldRight - boldLeft, 40);

  // The bullet stands left of where the bulleted paragraph's text begins.
  QTextCursor textStart(view.document()->findBlockByNumber(3));
  const int textLeft = viewport.left() + view.cursorRect(textStart).left();
  const QRect bulletColumn(lines[3].left(), lines[3].top(), textLeft - 2 - lines[3].left(), lines[3].height());
  EXPECT_GT(testing_support::pixelsDifferingFrom(picture, bulletColumn, background), 4);
}

}  // namespace
