// One cell of the print table measured and drawn.
#include "platform/controls/print/print_cell.h"

#include "platform/controls/print/print_layout.h"
#include "platform/forms/picture.h"
#include "platform/richtext/qt_document.h"
#include "platform/richtext/text.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace controls {
namespace {

// Point sizes times 20 give twips, the unit every length in this file uses.
constexpr int kTwipsPerPoint = 20;
constexpr int kRuleHeight = 60;  // a separator's room, its line in the middle
// Tab stops are set every 720 twips, which is half an inch.
constexpr int kDefaultTabStop = 720;

// Red is read from the lowest byte, then green, then blue; for example, 0x0000FF gives pure red.
QColor textColour(qint64 number) {
  return QColor(static_cast<int>(number & 0xFF), static_cast<int>((number >> 8) & 0xFF),
                static_cast<int>((number >> 16) & 0xFF));
}

// The rich text laid out at the width, lengths and font sizes in twips.
void layRichText(QTextDocument& target, const PrintCell& cell, qreal width) {
  // With no document margin, the text starts exactly at the padded corner, just as plain text
  // does.
  target.setDocumentMargin(0);
  target.setDefaultFont(printFont(cell));
  QTextOption option = target.defaultTextOption();
  option.setTabStopDistance(kDefaultTabStop);
  target.setDefaultTextOption(option);
  // The length callback passes twips through unchanged because the document itself is measured in
  // twips.
  richtext::fillQtDocument(target, richtext::readContent(cell.text), [](int twips) { return qreal(twips); },
                           richtext::FontSizes::Twips);
  // The width decides where lines wrap, and so also the height that cellHeight reads.
  target.setTextWidth(width);
}

qreal pictureHeight(const PrintCell& cell) {
  return cell.picture.isNull() ? 0 : forms::Picture(cell.picture).Height();
}

}  // namespace

QFont printFont(const PrintCell& cell) {
  QFont font(cell.fontName);
  // The pixel size is given in twips, so a 10-point font becomes 200; the value is rounded and
  // never goes below 1.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell.fontSize * kTwipsPerPoint))));
  font.setBold(cell.bold);
  font.setItalic(cell.italic);
  font.setUnderline(cell.underline);
  font.setStrikeOut(cell.strike);
  return font;
}

QString cellPlainText(const PrintCell& cell) {
  return cell.isRichText() ? richtext::plainText(richtext::readContent(cell.text)) : cell.text;
}

int cellHeight(const PrintCell& cell, int width) {
  if (cell.rule) return kRuleHeight;
  // Padding comes off both sides, and the minimum of 1 keeps the wrap width positive in very
  // narrow cells.
  const qreal inner = std::max(1, width - 2 * PageGeometry::kCellPadding);
  qreal text = 0;
  if (cell.isRichText()) {
    QTextDocument document;
    layRichText(document, cell, inner);
    text = document.size().height();
  } else if (!cell.text.isEmpty()) {
    const QFontMetricsF metrics(printFont(cell));
    // A very tall rectangle lets the bounding box grow to hold every wrapped line.
    text = metrics.boundingRect(QRectF(0, 0, inner, 1e9), Qt::TextWordWrap | Qt::TextExpandTabs, cell.text).height();
  }
  // Padding counts only when there is text, and the picture is not padded; with padding p, 200 of
  // text and a 300 picture give max(300, 200 + 2p), while an empty cell gives 0.
  const qreal content = std::max(pictureHeight(cell), text > 0 ? text + 2 * PageGeometry::kCellPadding : 0);
  return static_cast<int>(std::ceil(content));
}

void drawCell(QPainter& painter, const PrintCell& cell, const QRectF& rect) {
  painter.save();
  // The clip stops content from spilling into neighbouring cells, and the restore at the end
  // undoes both the clip and the later translation.
  painter.setClipRect(rect, Qt::IntersectClip);
  if (cell.rule) {
    // The pen is 10 twips wide, which is half a point.
    painter.setPen(QPen(Qt::black, 10));
    const qreal middle = rect.top() + rect.height() / 2;
    painter.drawLine(QPointF(rect.left(), middle), QPointF(rect.right(), middle));
  } else {
    if (!cell.picture.isNull()) {
      const forms::Picture picture(cell.picture);
      // The picture is drawn at its own size from the unpadded top left corner, cut off by the
      // clip.
      painter.drawImage(QRectF(rect.topLeft(), QSizeF(picture.Width(), picture.Height())), cell.picture);
    }
    const QRectF inner = rect.adjusted(PageGeometry::kCellPadding, PageGeometry::kCellPadding,
                                       -PageGeometry::kCellPadding, -PageGeometry::kCellPadding);
    if (cell.isRichText()) {
      QTextDocument document;
      layRichText(document, cell, inner.width());
      // The document layout draws from the origin, so the painter is moved to the padded corner
      // first.
      painter.translate(inner.topLeft());
      QAbstractTextDocumentLayout::PaintContext context;
      context.palette.setColor(QPalette::Text, textColour(cell.color));
      document.documentLayout()->draw(&painter, context);
    } else if (!cell.text.isEmpty()) {
      painter.setFont(printFont(cell));
      painter.setPen(textColour(cell.color));
      // Horizontal alignment comes from the cell, always top-aligned and wrapped exactly as
      // cellHeight measured it.
      painter.drawText(inner, static_cast<int>(cell.alignment()) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs,
                       cell.text);
    }
  }
  painter.restore();
}

}  // namespace controls
