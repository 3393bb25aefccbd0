#pragma once
// Positions in a text as the host's boxes count them: UTF-16 characters of the text, a CR LF
// counting two. A selection never begins or ends between the CR and the LF of a line end nor
// between the halves of a surrogate pair: such a position is moved before them.

#include <QStringView>

namespace values {

struct TextSelection {
  int start = 0;
  int length = 0;
  int end() const { return start + length; }
};

// The position clamped into 0..size and moved before a CR LF or surrogate pair it splits.
int textPosition(QStringView text, int position);

// The selection clamped into the text: its start as textPosition, its length at least 0 and
// at most up to the end, its end moved the same way.
TextSelection textSelection(QStringView text, int start, int length);

}  // namespace values
