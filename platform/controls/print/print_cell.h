#pragma once
// One cell of the print table measured and drawn, in twips: its text wrapped to the cell's
// width in its own font (rich text as the rich-text layer reads it), its picture in the top
// left corner, or a thin rule for a separator.

#include "platform/controls/print/print_table.h"

#include <QFont>
#include <QRectF>

class QPainter;

namespace controls {

// The cell's font, its size as a pixel size in twips, so it measures the same on any device.
QFont printFont(const PrintCell& cell);

// The height the cell's content needs at this width, padding included; 0 for an empty cell.
int cellHeight(const PrintCell& cell, int width);

// Draws the cell into its rectangle; the painter works in twips.
void drawCell(QPainter& painter, const PrintCell& cell, const QRectF& rect);

// The cell's text as plain text (rich text read by the rich-text layer).
QString cellPlainText(const PrintCell& cell);

}  // namespace controls
