#pragma once
// Positions of Text inside the document's paragraphs, for the editing and formatting that
// work by positions. A line break inside a run counts two, as its CR LF in Text does.

#include "platform/richtext/document.h"

namespace richtext {

int units(const Run& run);
// The paragraph's length in Text, without its CR LF.
int length(const Paragraph& paragraph);

// A position of Text as a paragraph and a position in its text.
struct Place {
  int paragraph = 0;
  int offset = 0;
};
Place locate(const Document& document, int position);

// The format of the character at a position of the paragraph's text; its mark's at its end.
const CharFormat& formatAt(const Paragraph& paragraph, int offset);

// Cuts the paragraph's inlines at a position of its text and returns the index of the first
// inline after it; a piece at the position itself stays before it when afterPieces is set.
int cutAt(Paragraph& paragraph, int offset, bool afterPieces);

}  // namespace richtext
