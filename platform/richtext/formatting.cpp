/*
 * Reads and changes formats over a selection given as start and length in document positions. span
 * turns these into paragraph places through locate. The common... functions fold each property
 * through merge into an optional that stays set only while every touched value agrees.
 * formatCharacters cuts runs at the selection's edges with cutAt, changes the runs in between,
 * then normalizes; formatParagraphs changes each touched paragraph.
 */
#include "platform/richtext/formatting.h"

#include "platform/richtext/places.h"
#include "platform/richtext/text.h"

namespace richtext {
namespace {

// The paragraphs a selection touches and its offsets in the first and the last; a selection
// that ends just after a paragraph end does not touch the paragraph that follows.
struct Span {
  Place from, to;
};

Span span(const Document& document, int start, int length) {
  Place from = locate(document, start);
  // An empty selection is the caret alone, so paragraph queries still see the caret's paragraph.
  if (length <= 0) return {from, from};
  Place to = locate(document, start + length);
  // A selection ending just after a paragraph end locates to offset 0 of the next paragraph; it is
  // moved back to the previous one past its two-position end: for a first paragraph "abc", start 0
  // and length 5 ends at paragraph 0, offset 5.
  if (to.offset == 0 && to.paragraph > from.paragraph) {
    --to.paragraph;
    to.offset = richtext::length(document.paragraphs[to.paragraph]) + 2;
  }
  return {from, to};
}

template <class T>
void merge(std::optional<T>& common, const T& value, bool first) {
  // The first value seeds; a differing later value clears it, and once cleared it stays empty.
  if (first) common = value;
  else if (common && *common != value) common.reset();
}

}  // namespace

CommonCharFormat common(const CharFormat& format) {
  return {format.font, format.halfPoints, format.color, format.bold, format.italic, format.underline, format.strike};
}

CommonCharFormat commonCharFormat(const Document& document, int start, int length) {
  const Span s = span(document, start, length);
  CommonCharFormat result;
  bool first = true;
  // The length test keeps a caret out of this loop, so it falls through to insertionFormat.
  for (int p = s.from.paragraph; p <= s.to.paragraph && length > 0; ++p) {
    const Paragraph& paragraph = document.paragraphs[p];
    const int from = p == s.from.paragraph ? s.from.offset : 0;
    const int to = p == s.to.paragraph ? s.to.offset : richtext::length(paragraph);
    int at = 0;
    for (const Inline& item : paragraph.inlines) {
      const auto* run = std::get_if<Run>(&item);
      if (!run) continue;
      const int size = units(*run);
      // A run counts when it overlaps [from, to) and has units: a run at 3 of size 2 is counted
      // for a selection from 4 to 6.
      if (at < to && from < at + size && size > 0) {
        const CharFormat& f = run->format;
        merge(result.font, f.font, first);
        merge(result.halfPoints, f.halfPoints, first);
        merge(result.color, f.color, first);
        merge(result.bold, f.bold, first);
        merge(result.italic, f.italic, first);
        merge(result.underline, f.underline, first);
        merge(result.strike, f.strike, first);
        first = false;
      }
      at += size;
    }
  }
  // When no run was counted, as for a caret or a span holding only opaque groups, the format comes
  // from insertionFormat.
  if (first) return common(insertionFormat(document, start, length));
  return result;
}

CommonParagraphFormat commonParagraphFormat(const Document& document, int start, int length) {
  const Span s = span(document, start, length);
  CommonParagraphFormat result;
  bool firstBulleted = true;
  for (int p = s.from.paragraph; p <= s.to.paragraph; ++p) {
    const ParagraphFormat& f = document.paragraphs[p].format;
    // Alignment and bullet merge over every touched paragraph; bulletIndent merges only over
    // bulleted ones, and firstBulleted seeds it from the first of those.
    merge(result.alignment, f.alignment, p == s.from.paragraph);
    merge(result.bullet, f.bullet, p == s.from.paragraph);
    if (!f.bullet) continue;
    merge(result.bulletIndent, f.bulletIndent, firstBulleted);
    firstBulleted = false;
    result.anyBulleted = true;
  }
  return result;
}

void formatCharacters(Document& document, int start, int length,
                      const std::function<void(CharFormat&)>& change) {
  if (length <= 0) return;
  const Span s = span(document, start, length);
  for (int p = s.from.paragraph; p <= s.to.paragraph; ++p) {
    Paragraph& paragraph = document.paragraphs[p];
    const int size = richtext::length(paragraph);
    const int from = p == s.from.paragraph ? s.from.offset : 0;
    const int to = p == s.to.paragraph ? s.to.offset : size + 2;
    // cutAt splits runs at the edges and returns item indexes, so only the selected text changes;
    // the end is clamped to the text, since the paragraph mark is no run.
    const int begin = cutAt(paragraph, from, true);
    const int end = cutAt(paragraph, std::min(to, size), false);
    for (int i = begin; i < end; ++i)
      if (auto* run = std::get_if<Run>(&paragraph.inlines[i])) change(run->format);
    // A selection reaching past the text takes in the paragraph mark, whose format text put into
    // an empty paragraph uses.
    if (to > size) change(paragraph.markFormat);
    // Rejoins runs that share a format again after the cuts.
    normalize(paragraph);
  }
}

void formatParagraphs(Document& document, int start, int length,
                      const std::function<void(ParagraphFormat&)>& change) {
  const Span s = span(document, start, length);
  // No length test here, so a caret changes the format of its own paragraph.
  for (int p = s.from.paragraph; p <= s.to.paragraph; ++p) change(document.paragraphs[p].format);
}

int fontNumber(Document& document, const QString& name) {
  const Font* found = nullptr;
  for (const Font& f : document.fonts)
    if (f.name.compare(name, Qt::CaseInsensitive) == 0 && (!found || f.charset == 0)) found = &f;
  return found ? found->number : document.addFont("nil", 0, name);
}

}  // namespace richtext
