#pragma once
// The document as plain text, and the editing a box does on it by positions in that text.
// Text: the paragraphs joined by CR LF, a line break CR LF too, a tab a tab, a table cell's
// end a tab. Positions count the characters of Text (values/text_positions.h): CR LF two,
// and a position inside a CR LF or a surrogate pair is moved before it.

#include "platform/richtext/document.h"

#include <QString>
#include <QStringView>

namespace richtext {

QString plainText(const Paragraph& paragraph);
QString plainText(const Document& document);

// The format text put in place of the selection takes: the first selected character's; for
// an empty selection the character's before the insertion point in its paragraph, at the
// start of a paragraph its first character's, in an empty paragraph its mark's.
CharFormat insertionFormat(const Document& document, int start, int length);

// Replaces the selection by plain text in insertionFormat. A line end in the text (CR LF, a
// lone CR or LF) splits the paragraph, the new ones taking its paragraph format. Returns the
// position just after the inserted text.
int replaceText(Document& document, int start, int length, QStringView text);

enum FindOption { kWholeWord = 2, kMatchCase = 4 };

// The first position from start on where what occurs wholly before end (-1: the text's end)
// in text; -1 when it does not.
int find(QStringView text, QStringView what, int start, int end, int options);

// One paragraph per line (CR LF, a lone CR or LF) in the box's default format.
Document fromPlainText(QStringView text);

// A content as a box takes it: rich text when it begins with "{\rtf", else plain text.
Document readContent(QStringView content);
// The writer's form as a text of the host (CP1252 characters, one per byte).
QString writeContent(const Document& document);

}  // namespace richtext
