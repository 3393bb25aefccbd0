/*
 * Converts between a Document and Text, the plain text that selections and edits are counted in,
 * and applies edits to the document by Text positions. plainText flattens runs, line breaks and
 * cell marks into that text. replaceText maps positions to a paragraph and offset with locate,
 * cuts runs there with cutAt, splices or splits paragraphs and normalizes the ones it touched.
 * find searches a flat text. fromPlainText and readContent build a document from a box's content,
 * and writeContent turns the writer's bytes back into a host string.
 */
#include "platform/richtext/text.h"

#include "platform/richtext/places.h"
#include "platform/richtext/reader.h"
#include "platform/richtext/writer.h"
#include "platform/system/codepage.h"
#include "platform/values/text_positions.h"

#include <QList>

using namespace Qt::StringLiterals;

namespace richtext {
namespace {

// Splits at CR LF, a lone CR or a lone LF, and always returns at least one part: "" gives one
// empty part, and "a\r\nb\n" gives "a", "b", "". The parts are views into text, so text must
// outlive them.
QList<QStringView> lines(QStringView text) {
  QList<QStringView> result;
  qsizetype begin = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    result.append(text.mid(begin, i - begin));
    // A CR followed by an LF is one line end; without skipping the LF, "\r\n" would yield an extra
    // empty line.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    begin = i + 1;
  }
  // The rest after the last line end is appended even when empty, so a trailing line end still
  // starts a new line.
  result.append(text.mid(begin));
  return result;
}

// Letters, digits and the underscore; find's whole-word test treats any other character as a
// word's edge.
bool isWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

}  // namespace

// Opaque inlines add nothing. Each line break becomes two characters here, so a paragraph's Text
// length is its run length plus one per break.
QString plainText(const Paragraph& paragraph) {
  QString text;
  for (const Inline& item : paragraph.inlines)
    if (const auto* run = std::get_if<Run>(&item)) text += run->text;
  text.replace(kLineBreak, u"\r\n"_s);
  text.replace(kCellMark, u'\t');
  return text;
}

QString plainText(const Document& document) {
  QString text;
  for (qsizetype i = 0; i < document.paragraphs.size(); ++i) {
    // The separator goes only between paragraphs: three paragraphs give two CR LFs.
    if (i > 0) text += u"\r\n"_s;
    text += plainText(document.paragraphs[i]);
  }
  return text;
}

CharFormat insertionFormat(const Document& document, int start, int length) {
  Place place = locate(document, start);
  const Paragraph& paragraph = document.paragraphs[place.paragraph];
  // A non-empty selection takes the format at its first character; an empty one takes the
  // character before the insertion point, and std::max keeps offset 0 at 0.
  if (length > 0) return formatAt(paragraph, place.offset);
  return formatAt(paragraph, std::max(place.offset - 1, 0));
}

int replaceText(Document& document, int start, int length, QStringView text) {
  // Positions are adjusted against the current Text first, so start and length may differ from the
  // arguments.
  values::TextSelection selection = values::textSelection(plainText(document), start, length);
  // Read before the selection is removed, since the characters it comes from are about to go.
  const CharFormat format = insertionFormat(document, selection.start, selection.length);
  const Place from = locate(document, selection.start);
  Paragraph& paragraph = document.paragraphs[from.paragraph];
  if (selection.length > 0) {
    const Place to = locate(document, selection.end());
    Paragraph& last = document.paragraphs[to.paragraph];
    // The tail is copied before the first paragraph is cut and resized, because last may be the
    // same paragraph as paragraph.
    int lastKept = cutAt(last, to.offset, false);
    QList<Inline> tail = last.inlines.mid(lastKept);
    int kept = cutAt(paragraph, from.offset, true);
    paragraph.inlines.resize(kept);
    paragraph.inlines += tail;
    // The joined paragraph ends where the last one ended, so it takes that paragraph's mark format
    // and row data. Selecting from paragraph 2 into 4 removes 3 and 4.
    if (to.paragraph != from.paragraph) {
      paragraph.markFormat = last.markFormat;
      paragraph.endsRow = last.endsRow;
      paragraph.rowWords = last.rowWords;
      document.paragraphs.remove(from.paragraph + 1, to.paragraph - from.paragraph);
    }
  }
  // Taken again after the removal above.
  Paragraph& target = document.paragraphs[from.paragraph];
  const QList<QStringView> parts = lines(text);
  int at = cutAt(target, from.offset, true);
  // Each line end counts two, whatever its form in the input: "ab\ncd" gives 2 * 1 + 2 + 2 = 6.
  int inserted = static_cast<int>(2 * (parts.size() - 1));
  for (QStringView part : parts) inserted += static_cast<int>(part.size());
  if (parts.size() == 1) {
    target.inlines.insert(at, Run{format, parts[0].toString()});
    normalize(target);
    return selection.start + inserted;
  }
  // The part after the insertion point moves into a new paragraph that keeps the old ending: mark
  // format, row end and row words. The cut paragraph now ends at the inserted text, so it takes
  // that text's format as its mark and ends no row.
  Paragraph after{target.format, target.markFormat, target.inlines.mid(at), target.endsRow, target.rowWords};
  after.inlines.prepend(Run{format, parts.back().toString()});
  target.inlines.resize(at);
  target.inlines.append(Run{format, parts[0].toString()});
  target.markFormat = format;
  target.endsRow = false;
  target.rowWords.clear();
  normalize(target);
  normalize(after);
  QList<Paragraph> added;
  // The lines between the first and the last each become a paragraph of one run.
  for (qsizetype i = 1; i + 1 < parts.size(); ++i)
    added.append(Paragraph{target.format, format, {Run{format, parts[i].toString()}}, false, {}});
  added.append(std::move(after));
  for (qsizetype i = 0; i < added.size(); ++i) normalize(added[i]);
  // Empty paragraphs are inserted first, and the new ones are then moved into them.
  document.paragraphs.insert(from.paragraph + 1, added.size(), Paragraph{});
  for (qsizetype i = 0; i < added.size(); ++i) document.paragraphs[from.paragraph + 1 + i] = std::move(added[i]);
  return selection.start + inserted;
}

int find(QStringView text, QStringView what, int start, int end, int options) {
  const int size = static_cast<int>(text.size());
  // An empty pattern never matches.
  if (what.isEmpty()) return -1;
  start = std::clamp(start, 0, size);
  // A negative end means the text's end; otherwise end is kept between start and the size.
  end = end < 0 ? size : std::clamp(end, start, size);
  const Qt::CaseSensitivity sensitivity = options & kMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (qsizetype from = start;;) {
    qsizetype found = text.indexOf(what, from, sensitivity);
    // The match must end at or before end.
    if (found < 0 || found + what.size() > end) return -1;
    qsizetype after = found + what.size();
    // Neighbours are checked in the whole text, not only within start..end.
    bool whole = (found == 0 || !isWordCharacter(text[found - 1])) &&
                 (after == size || !isWordCharacter(text[after]));
    if (!(options & kWholeWord) || whole) return static_cast<int>(found);
    // A match that is not a whole word restarts one character later. For "cat" in "catalog cat", 0
    // fails because "a" follows, and the search from 1 finds 8.
    from = found + 1;
  }
}

Document fromPlainText(QStringView text) {
  // Only the paragraphs are replaced, so the rest of emptyDocument (tables, header) stays. Its
  // first paragraph's mark gives the default format.
  Document document = emptyDocument();
  const CharFormat format = document.paragraphs[0].markFormat;
  document.paragraphs.clear();
  for (QStringView line : lines(text)) {
    Paragraph paragraph;
    paragraph.markFormat = format;
    // An empty line gives a paragraph with no runs, carrying only its mark format.
    if (!line.isEmpty()) paragraph.inlines.append(Run{format, line.toString()});
    document.paragraphs.append(std::move(paragraph));
  }
  return document;
}

Document readContent(QStringView content) {
  // The prefix test is case-sensitive; anything else is taken as plain text.
  if (!content.startsWith(u"{\\rtf"_s)) return fromPlainText(content);
  QByteArray bytes;
  bytes.reserve(content.size());
  for (QChar c : content) {
    if (auto b = os::cp1252Byte(c.unicode())) bytes += *b;
    else bytes += "\\u" + QByteArray::number(static_cast<qint16>(c.unicode())) + '?';
  }
  return read(bytes);
}

QString writeContent(const Document& document) {
  // Each CP1252 byte of the writer's output becomes one character.
  return os::decode(write(document), os::TextEncoding::Cp1252);
}

}  // namespace richtext
