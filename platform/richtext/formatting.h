#pragma once
// The formatting of a selection of Text (start and length in Text's positions): what its
// characters and paragraphs have in common, and changes over it. A change splits the runs at
// the selection's ends and leaves everything outside it as it was; paragraph formats apply to
// every paragraph the selection touches.

#include "platform/richtext/document.h"

#include <functional>
#include <optional>

namespace richtext {

// Each attribute empty when the selected characters differ in it. A selection without
// characters (empty, or nothing but paragraph ends) has the format text put there would take.
struct CommonCharFormat {
  std::optional<int> font, halfPoints, color;
  std::optional<bool> bold, italic, underline, strike;
};
CommonCharFormat commonCharFormat(const Document& document, int start, int length);
CommonCharFormat common(const CharFormat& format);

// The paragraphs the selection touches; bulletIndent is that of the bulleted ones among them,
// empty when they differ or none is bulleted (anyBulleted tells which).
struct CommonParagraphFormat {
  std::optional<Alignment> alignment;
  std::optional<bool> bullet;
  std::optional<int> bulletIndent;
  bool anyBulleted = false;
};
CommonParagraphFormat commonParagraphFormat(const Document& document, int start, int length);

// Changes the selected characters' formats, and the marks of the paragraph ends selected.
void formatCharacters(Document& document, int start, int length,
                      const std::function<void(CharFormat&)>& change);
void formatParagraphs(Document& document, int start, int length,
                      const std::function<void(ParagraphFormat&)>& change);

// The number of the font of that name, added to the font table when it has none.
int fontNumber(Document& document, const QString& name);

}  // namespace richtext
