/*
 * Maps positions of Text onto paragraphs and offsets inside them, counting each paragraph end as
 * two units and each line break inside a run as two. locate walks the paragraph lengths, formatAt
 * walks the runs to find the one that covers an offset, and cutAt splits a run so that an edit can
 * work on whole inlines.
 */
#include "platform/richtext/places.h"

#include <algorithm>

namespace richtext {

// Each line break adds one unit to the text's size, so a run holding "ab", a line break and "c"
// counts 5.
int units(const Run& run) { return static_cast<int>(run.text.size() + run.text.count(kLineBreak)); }

int length(const Paragraph& paragraph) {
  int total = 0;
  for (const Inline& item : paragraph.inlines)
    if (const auto* run = std::get_if<Run>(&item)) total += units(*run);
  return total;
}

Place locate(const Document& document, int position) {
  int start = 0;
  const int last = static_cast<int>(document.paragraphs.size()) - 1;
  for (int i = 0; i < last; ++i) {
    int size = length(document.paragraphs[i]);
    // A position at a paragraph's end stays in that paragraph, and one inside its CR LF moves to
    // the next at offset 0: with lengths 3 and 5, position 3 gives {0, 3} and position 4 gives {1,
    // 0}.
    if (position <= start + size) return {i, std::max(position - start, 0)};
    start += size + 2;
  }
  // The last paragraph takes every position left over, clamped to its length.
  return {last, std::clamp(position - start, 0, length(document.paragraphs[last]))};
}

const CharFormat& formatAt(const Paragraph& paragraph, int offset) {
  int start = 0;
  for (const Inline& item : paragraph.inlines)
    if (const auto* run = std::get_if<Run>(&item)) {
      int size = units(*run);
      if (offset < start + size) return run->format;
      start += size;
    }
  return paragraph.markFormat;
}

int cutAt(Paragraph& paragraph, int offset, bool afterPieces) {
  int start = 0;
  for (int i = 0; i < paragraph.inlines.size(); ++i) {
    auto* run = std::get_if<Run>(&paragraph.inlines[i]);
    if (!run) {
      // Non-run pieces have no width; one lying at the offset is returned as the first inline
      // after the cut unless afterPieces keeps it before.
      if (start < offset || afterPieces) continue;
      return i;
    }
    if (offset <= start) return i;
    int size = units(*run);
    if (offset < start + size) {
      int remaining = offset - start;
      int at = 0;
      while (remaining > 0) remaining -= run->text[at++] == kLineBreak ? 2 : 1;
      Run tail{run->format, run->text.mid(at)};
      run->text.truncate(at);
      paragraph.inlines.insert(i + 1, std::move(tail));
      return i + 1;
    }
    start += size;
  }
  return static_cast<int>(paragraph.inlines.size());
}

}  // namespace richtext
