/*
 * Builds a Qt text document from the document: each paragraph becomes a block with alignment,
 * margins, first-line indent, tab stops and, when bulleted, a disc list, and each run's text is
 * inserted with a Qt character format. QtFormats makes one Qt format per distinct CharFormat and
 * hands it out again for equal formats. Lengths turns twips into the target's units, so the same
 * code serves screen and page.
 */
#include "platform/richtext/qt_document.h"

#include <QTextBlock>
#include <QTextList>
#include <algorithm>

namespace richtext {
namespace {

// A bullet needs room left of its text even where the paragraph gives it no indent.
constexpr int kLeastBulletIndent = 360;

// insertParagraph takes the entry it finds without a check, so each alignment a paragraph can hold
// needs an entry here.
constexpr std::pair<Alignment, Qt::Alignment> kAlignments[] = {
    {Alignment::Left, Qt::AlignLeft},
    {Alignment::Right, Qt::AlignRight},
    {Alignment::Centre, Qt::AlignHCenter},
    {Alignment::Justified, Qt::AlignJustify},
};

// Tab stops as the paragraph's words give them: a kind word (right, centred, decimal) before
// the position it applies to.
QList<QTextOption::Tab> tabStops(const ControlWords& words, const Lengths& lengths) {
  QList<QTextOption::Tab> stops;
  QTextOption::TabType kind = QTextOption::LeftTab;
  for (const ControlWord& word : words) {
    if (word.name == "tqr") kind = QTextOption::RightTab;
    else if (word.name == "tqc") kind = QTextOption::CenterTab;
    else if (word.name == "tqdec") kind = QTextOption::DelimiterTab;
    else if (word.name == "tx" && word.parameter) {
      stops.append(QTextOption::Tab(lengths(*word.parameter), kind, kind == QTextOption::DelimiterTab ? u',' : QChar()));
      // The kind applies only to the next stop: "\tqr\tx720\tx1440" gives a right stop at 720 and
      // a left one at 1440; a decimal stop aligns on a comma.
      kind = QTextOption::LeftTab;
    }
  }
  return stops;
}

}  // namespace

const QTextCharFormat& QtFormats::of(const CharFormat& format) {
  // A linear search by equality; the reference returned stays valid only until a later call adds a
  // format, since emplace_back may move the vector's entries.
  for (const auto& [known, made] : made_)
    if (known == format) return made;
  made_.emplace_back(format, make(format));
  return made_.back().second;
}

QTextCharFormat QtFormats::make(const CharFormat& format) const {
  QTextCharFormat made;
  const Font* font = document_.font(format.font);
  // An unknown font number falls back to the default font; with neither found, no family is set.
  if (!font) font = document_.font(document_.defaultFont);
  if (font) made.setFontFamilies({font->name});
  // In twips a size of 24 half-points (12 points) becomes a pixel size of 240; in points it
  // becomes 12.0.
  if (sizes_ == FontSizes::Twips) made.setProperty(QTextFormat::FontPixelSize, format.halfPoints * 10);
  else made.setFontPointSize(format.halfPoints / 2.0);
  made.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
  made.setFontItalic(format.italic);
  made.setFontUnderline(format.underline);
  made.setFontStrikeOut(format.strike);
  // Colour 0 and numbers beyond the table leave Qt's default colour, as do automatic entries; a
  // missing component counts 0.
  if (format.color > 0 && format.color < document_.colors.size()) {
    const Color& c = document_.colors[format.color];
    if (!c.isAutomatic()) made.setForeground(QColor(c.red.value_or(0), c.green.value_or(0), c.blue.value_or(0)));
  }
  return made;
}

QString shownText(const QString& text) {
  QString shown = text;
  for (QChar& c : shown) {
    if (c == kLineBreak) c = QChar::LineSeparator;
    else if (c == kCellMark) c = u'\t';
  }
  return shown;
}

void insertParagraph(QTextCursor& cursor, QtFormats& formats, const Paragraph& paragraph, bool intoBlock,
                     const Lengths& lengths) {
  const ParagraphFormat& f = paragraph.format;
  QTextBlockFormat block;
  block.setAlignment(std::find_if(std::begin(kAlignments), std::end(kAlignments), [&](const auto& a) {
                       return a.first == f.alignment;
                     })->second);
  // A bullet with no indent of its own still gets room: leftIndent 0 and bulletIndent 0 give a
  // margin of 360 twips.
  block.setLeftMargin(lengths(f.leftIndent + (f.bullet ? std::max(f.bulletIndent, kLeastBulletIndent) : 0)));
  block.setTextIndent(lengths(f.firstLineIndent));
  block.setRightMargin(lengths(f.rightIndent));
  block.setTabPositions(tabStops(f.words, lengths));
  const QTextCharFormat& mark = formats.of(paragraph.markFormat);
  if (intoBlock) {
    // Reusing the cursor's block, it is first taken out of any list, so that a paragraph without a
    // bullet does not keep one.
    if (QTextList* list = cursor.currentList()) list->remove(cursor.block());
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(mark);
  } else {
    cursor.insertBlock(block, mark);
  }
  if (f.bullet) {
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    // The list adds no indent because the block's margin already holds the bullet's room.
    bullets.setIndent(0);
    cursor.createList(bullets);
  }
  for (const Inline& item : paragraph.inlines) {
    const auto* run = std::get_if<Run>(&item);
    // Empty runs and non-run pieces add nothing to the Qt document.
    if (run && !run->text.isEmpty()) cursor.insertText(shownText(run->text), formats.of(run->format));
  }
}

void fillQtDocument(QTextDocument& target, const Document& document, const Lengths& lengths,
                    FontSizes sizes) {
  QtFormats formats(document, sizes);
  QTextCursor cursor(&target);
  cursor.beginEditBlock();
  // The first paragraph goes into the target's existing block, so an empty target ends with one
  // block per paragraph.
  bool first = true;
  for (const Paragraph& paragraph : document.paragraphs) {
    insertParagraph(cursor, formats, paragraph, first, lengths);
    first = false;
  }
  cursor.endEditBlock();
}

}  // namespace richtext
