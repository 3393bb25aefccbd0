#pragma once
// A document in Qt's text document: fonts by name, sizes, switches, colours, alignment,
// indents, bullets and tab stops. The view on the screen builds its paragraphs with it, and
// so does whatever draws a document elsewhere (a printed page), in lengths of its own.

#include "platform/richtext/document.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>
#include <utility>
#include <vector>

namespace richtext {

// How font sizes go into the Qt document: in points, which Qt scales to its device, or as
// pixel sizes in twips, for a document laid out in twips.
enum class FontSizes { Points, Twips };

// Qt's formats for the formats of the document, made once per distinct format.
class QtFormats {
 public:
  explicit QtFormats(const Document& document, FontSizes sizes = FontSizes::Points)
      : document_(document), sizes_(sizes) {}
  const QTextCharFormat& of(const CharFormat& format);

 private:
  QTextCharFormat make(const CharFormat& format) const;

  const Document& document_;
  FontSizes sizes_;
  std::vector<std::pair<CharFormat, QTextCharFormat>> made_;
};

// Twips converted into the lengths of the Qt document.
using Lengths = std::function<qreal(int twips)>;

// Puts the paragraph at the cursor: into the cursor's block (intoBlock) or into a new block
// after it.
void insertParagraph(QTextCursor& cursor, QtFormats& formats, const Paragraph& paragraph, bool intoBlock,
                     const Lengths& lengths);

// A run's text as Qt holds it: a line break is Qt's line separator, a cell's end a tab.
QString shownText(const QString& text);

// The whole document into an empty Qt document.
void fillQtDocument(QTextDocument& target, const Document& document, const Lengths& lengths,
                    FontSizes sizes = FontSizes::Points);

}  // namespace richtext
