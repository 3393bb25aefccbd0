// The print table written as a text or an HTML file.
#include "platform/controls/print/print_export.h"

#include "platform/controls/print/print_cell.h"

using namespace Qt::StringLiterals;

namespace controls {
namespace {

// The texts of the row's cells that no span covers, without the empty ones at its end.
QStringList rowTexts(const PrintTable& table, int row) {
  // Covered cells add nothing, and rules add an empty text, so a text line has one field per
  // visible cell.
  QStringList texts;
  for (int col = 1; col <= table.cols(); ++col) {
    if (table.covered(row, col)) continue;
    const PrintCell& cell = table.row(row).cells[static_cast<size_t>(col - 1)];
    texts.append(cell.rule ? QString() : cellPlainText(cell));
  }
  while (!texts.isEmpty() && texts.back().isEmpty()) texts.removeLast();
  return texts;
}

QString escaped(const QString& text, bool imageTag) {
  QString out;
  out.reserve(text.size() + 16);
  for (const QChar c : text) {
    // "&" is always escaped, but "<" and ">" take named entities only in image-tag cells and
    // numeric ones everywhere else, so the two kinds can be told apart later.
    if (c == u'&') out += u"&amp;"_s;
    else if (c == u'<') out += imageTag ? u"&lt;"_s : u"&#60;"_s;
    else if (c == u'>') out += imageTag ? u"&gt;"_s : u"&#62;"_s;
    else out += c;
  }
  // This runs after escaping, so the inserted tag itself is never escaped.
  out.replace(u"\r\n"_s, u"<br>"_s);
  return out;
}

QString cellStyle(const PrintCell& cell) {
  QStringList style;
  if (cell.bold) style << u"font-weight:bold"_s;
  if (cell.italic) style << u"font-style:italic"_s;
  if (cell.alignment() == Qt::AlignHCenter) style << u"text-align:center"_s;
  if (cell.alignment() == Qt::AlignRight) style << u"text-align:right"_s;
  // For example, a bold centred cell gives style="font-weight:bold;text-align:center".
  return style.isEmpty() ? QString() : u" style=\""_s + style.join(u';') + u'"';
}

}  // namespace

QByteArray textExport(const PrintTable& table) {
  QString out;
  // Every row, including spacer rows, ends with CR LF, whereas the HTML export skips spacer rows.
  for (int row = 1; row <= table.rows(); ++row) out += rowTexts(table, row).join(u'\t') + u"\r\n"_s;
  return out.toUtf8();
}

QByteArray htmlExport(const PrintTable& table) {
  QString out = u"<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title></title>\n</head>\n"_s +
                u"<body style=\"background-color:%1\">\n<table>\n"_s.arg(kHtmlPageBackground.name());
  for (int row = 1; row <= table.rows(); ++row) {
    const PrintRow& r = table.row(row);
    if (r.spacer) continue;
    out += u"<tr>"_s;
    for (int col = 1; col <= table.cols(); ++col) {
      if (table.covered(row, col)) continue;
      const PrintCell& cell = r.cells[static_cast<size_t>(col - 1)];
      out += u"<td"_s;
      // A colspan is written only for spans wider than one column.
      if (cell.span > 1) out += u" colspan=\"%1\""_s.arg(cell.span);
      out += cellStyle(cell) + u'>';
      out += cell.rule ? u"<hr>"_s : escaped(cellPlainText(cell), cell.imageTag);
      out += u"</td>"_s;
    }
    out += u"</tr>\n"_s;
  }
  out += u"</table>\n</body>\n</html>\n"_s;
  return out.toUtf8();
}

}  // namespace controls
