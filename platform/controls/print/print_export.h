#pragma once
// The print table as a file: text with one line per row and the cells separated by tabs, or
// an HTML page with one table. In HTML the cell texts never become markup: "&" is escaped,
// "<" and ">" are written as "&#60;" and "&#62;", but for a cell marked kImageTag, whose
// picture markup is written with "&lt;" and "&gt;" for a later repair to turn back into tags.
// The page names its background colour, so that pictures made for it match in any browser.

#include "platform/controls/print/print_table.h"

#include <QByteArray>
#include <QColor>

namespace controls {

QByteArray textExport(const PrintTable& table);
inline const QColor kHtmlPageBackground{Qt::white};
QByteArray htmlExport(const PrintTable& table);

}  // namespace controls
