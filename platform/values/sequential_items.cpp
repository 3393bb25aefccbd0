/*
 * Splits text into items the way the host's BASIC "Input #" reads them, and reads such items from
 * a file. parseSequentialItems walks the text once with a single cursor: it skips blanks, takes a
 * quoted or an unquoted item, then consumes one comma or one line end. readSequentialItems decodes
 * the file's bytes and hands them on, and readFirstSequentialItem asks it for one item.
 */
#include "platform/values/sequential_items.h"

#include "platform/system/codepage.h"

#include <QFile>

namespace values {

QStringList parseSequentialItems(QStringView text, int count) {
  QStringList items;
  qsizetype pos = 0;
  const qsizetype size = text.size();
  // The end of the text counts as a line end, so the scans below stop there without their own size
  // check.
  auto atLineEnd = [&](qsizetype p) { return p >= size || text[p] == u'\r' || text[p] == u'\n'; };
  // Consumes CR LF, a lone CR or a lone LF as one line end.
  auto skipLineEnd = [&](qsizetype& p) {
    if (p < size && text[p] == u'\r') ++p;
    if (p < size && text[p] == u'\n') ++p;
  };

  // A count of 0 or less gives an empty list. An item after a final comma is not added: "a,b,"
  // gives "a" and "b".
  while (items.size() < count && pos < size) {
    while (pos < size && (text[pos] == u' ' || text[pos] == u'\t')) ++pos;
    QString item;
    if (pos < size && text[pos] == u'"') {
      qsizetype close = text.indexOf(u'"', pos + 1);
      // An unclosed quote takes the rest of the text, line ends included; pos then passes size and
      // the loop ends.
      if (close < 0) close = size;
      // For "\"a,b\"" pos is 0 and close is 4, giving "a,b".
      item = text.mid(pos + 1, close - pos - 1).toString();
      pos = close + 1;
      // What follows a closing quote up to the next separator belongs to no item.
      while (!atLineEnd(pos) && text[pos] != u',') ++pos;
    } else {
      qsizetype start = pos;
      while (!atLineEnd(pos) && text[pos] != u',') ++pos;
      item = text.mid(start, pos - start).toString();
    }
    items.append(item);
    // Exactly one separator is consumed, so an empty line yields an empty item.
    if (pos < size && text[pos] == u',') ++pos;
    else skipLineEnd(pos);
  }
  return items;
}

QStringList readSequentialItems(const QString& path, int count) {
  QFile file(path);
  // An unreadable file gives the same empty list as an empty one.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return parseSequentialItems(os::decodeText(file.readAll()), count);
}

QString readFirstSequentialItem(const QString& path) {
  QStringList items = readSequentialItems(path, 1);
  return items.isEmpty() ? QString() : items.front();
}

}  // namespace values
