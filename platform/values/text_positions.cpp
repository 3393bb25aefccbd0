/*
 * Keeps positions and selections of a text off the middle of a CR LF pair or a surrogate pair.
 * textPosition clamps a position and steps it back one place when it splits such a pair.
 * textSelection corrects both ends that way and derives the length from them.
 */
#include "platform/values/text_positions.h"

#include <algorithm>

namespace values {

int textPosition(QStringView text, int position) {
  position = std::clamp(position, 0, static_cast<int>(text.size()));
  // Positions 0 and size cannot split a pair.
  if (position > 0 && position < text.size()) {
    QChar before = text[position - 1];
    QChar after = text[position];
    if ((before == u'\r' && after == u'\n') || (before.isHighSurrogate() && after.isLowSurrogate()))
      --position;
  }
  return position;
}

TextSelection textSelection(QStringView text, int start, int length) {
  int first = textPosition(text, start);
  // Widened so that a large length cannot overflow int. In "ab\r\ncd", start 3 and length 5 give
  // first 2, end min(7,6)=6 and length 4.
  long long wantedEnd = static_cast<long long>(first) + std::max(length, 0);
  int end = textPosition(text, static_cast<int>(std::min<long long>(wantedEnd, text.size())));
  return {first, std::max(end - first, 0)};
}

}  // namespace values
