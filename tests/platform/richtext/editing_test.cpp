// Editing by positions of Text as the merge, the conflict report and the lexicon do it.
#include "platform/richtext/reader.h"
#include "platform/richtext/text.h"
#include "platform/richtext/writer.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace richtext;

namespace {

// std::get throws std::bad_variant_access when the inline at index is not a Run, so a wrong kind
// of inline fails the test instead of being read as text.
const Run& runAt(const Paragraph& paragraph, int index) { return std::get<Run>(paragraph.inlines.at(index)); }

// "Ziel" bold and blue, then " Text" italic; the source has its own fonts and colours.
constexpr const char* kTarget =
    R"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fcharset0 Times;}}{\colortbl ;\red0\green0\blue255;})"
    R"(\pard\f1\fs28{\b\cf1 Ziel}{\i  Text}\par})";
// Courier, red, 40 half-points and underline: none of these may reach the target when the source's
// plain text is inserted there.
constexpr const char* kSource =
    R"({\rtf1{\fonttbl{\f0\fmodern\fcharset0 Courier;}}{\colortbl ;\red255\green0\blue0;}\pard\f0\fs40\cf1\ul Quelle\par})";

// The target's text "Ziel Text" has 9 units, so inserting the 6 units of "Quelle" at 9 returns 15.
// The new text joins the last run instead of adding a third one.
TEST(RichTextEditing, TextAppendedTakesTheFormatFoundAtTheEnd) {
  Document source = read(kSource);
  Document target = read(kTarget);
  QString sourceText = plainText(source);
  int end = static_cast<int>(plainText(target).size());
  EXPECT_EQ(replaceText(target, end, 0, sourceText), end + sourceText.size());
  EXPECT_EQ(plainText(target), u"Ziel TextQuelle"_s);
  const Paragraph& p = target.paragraphs[0];
  ASSERT_EQ(p.inlines.size(), 2);
  EXPECT_EQ(runAt(p, 1).text, u" TextQuelle"_s);
  EXPECT_TRUE(runAt(p, 1).format.italic);
  EXPECT_FALSE(runAt(p, 1).format.underline);
  EXPECT_EQ(runAt(p, 1).format.font, 1);
  EXPECT_EQ(runAt(p, 1).format.halfPoints, 28);
  EXPECT_EQ(target.colors.size(), 2);  // the source's colour does not come along
}

// With no run, the only format is the one in force at \par (\f0\fs18\b), so inserted text must
// take it. A document made from empty plain text gives 20 half-points instead.
TEST(RichTextEditing, TextInAnEmptyDocumentTakesTheParagraphMarksFormat) {
  Document empty = read(R"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\f0\fs18\b\par})");
  replaceText(empty, 0, 0, u"neu"_s);
  EXPECT_EQ(plainText(empty), u"neu"_s);
  EXPECT_TRUE(runAt(empty.paragraphs[0], 0).format.bold);
  EXPECT_EQ(runAt(empty.paragraphs[0], 0).format.halfPoints, 18);
  Document plain = fromPlainText(u""_s);
  replaceText(plain, 0, 0, u"x"_s);
  EXPECT_EQ(runAt(plain.paragraphs[0], 0).format.halfPoints, 20);
}

TEST(RichTextEditing, PlaceholdersAreFoundFromTheStartAndFilledInTheirOwnFormat) {
  Document d = read(
      R"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fcharset0 Times;}})"
      R"(\pard\qc{\f1\fs32\b <<Begriff>>}{\f0\fs24 <<Erlaeuterung>>}\par\pard\qc{\f1\fs20\i <<quellen>>}{\f0 <<Begriff>>}\par})");
  struct Fill {
    const char16_t* placeholder;
    const char16_t* value;
  };
  const Fill fills[] = {{u"<<Begriff>>", u"Ahnentafel"},
                        {u"<<Erlaeuterung>>", u"Liste der Vorfahren\r\nmit Zahlen"},
                        {u"<<quellen>>", u""},
                        {u"<<fehlt>>", u"nie"}};
  // Each placeholder is searched from position 0 in the current text, so only its first occurrence
  // is replaced. <<fehlt>> is absent, so find returns -1 and it is skipped.
  for (const Fill& fill : fills) {
    QString placeholder = QString::fromUtf16(fill.placeholder);
    int at = find(plainText(d), placeholder, 0, -1, 0);
    if (at < 0) continue;
    replaceText(d, at, static_cast<int>(placeholder.size()), QString::fromUtf16(fill.value));
  }
  // The second <<Begriff>> stays. The CR LF in the explanation raises the paragraph count from two
  // to three, and the empty value deletes <<quellen>> with nothing in its place.
  EXPECT_EQ(plainText(d), u"AhnentafelListe der Vorfahren\r\nmit Zahlen\r\n<<Begriff>>"_s);
  ASSERT_EQ(d.paragraphs.size(), 3);
  const Paragraph& first = d.paragraphs[0];
  EXPECT_TRUE(runAt(first, 0).format.bold);
  EXPECT_EQ(runAt(first, 0).format.halfPoints, 32);
  EXPECT_EQ(runAt(first, 1).text, u"Liste der Vorfahren"_s);
  EXPECT_FALSE(runAt(first, 1).format.bold);
  // The inserted line end made a paragraph of the placeholder's format in its paragraph's.
  EXPECT_EQ(d.paragraphs[1].format.alignment, Alignment::Centre);
  EXPECT_EQ(runAt(d.paragraphs[1], 0).format.halfPoints, 24);
  // The emptied placeholder leaves the rest of its paragraph in its formats.
  EXPECT_EQ(runAt(d.paragraphs[2], 0).format.font, 0);
}

// Positions: Anna at 0, anna at 5, Annabell at 10, CR LF at 18, ANNA at 20 to 23. Without
// kMatchCase the search ignores case, and kWholeWord rejects Annabell. The fourth argument is an
// end position, and -1 means the text's end.
TEST(RichTextEditing, FindOptionsAndRanges) {
  const QString text = u"Anna anna Annabell\r\nANNA"_s;
  EXPECT_EQ(find(text, u"anna"_s, 0, -1, 0), 0);
  EXPECT_EQ(find(text, u"anna"_s, 0, -1, kMatchCase), 5);
  EXPECT_EQ(find(text, u"Anna"_s, 1, -1, kMatchCase), 10);
  EXPECT_EQ(find(text, u"Anna"_s, 1, -1, kMatchCase | kWholeWord), -1);
  EXPECT_EQ(find(text, u"anna"_s, 6, -1, kWholeWord), 20);
  EXPECT_EQ(find(text, u"anna"_s, 6, 23, kWholeWord), -1);  // ends beyond the range's end
  EXPECT_EQ(find(text, u""_s, 0, -1, 0), -1);
}

// The text indexes a0 b1 CR2 LF3 c4 CR5 LF6 d7, then the surrogate pair at 8 and 9, then e10. A
// start or end inside a CR LF or a pair is moved back to its first unit. The return value is the
// position just after the inserted text, e.g. 5 plus the 4 units of "Y\r\nZ" gives 9.
TEST(RichTextEditing, PositionsAroundLineEndsAndOutsideTheBasicPlane) {
  Document d = read(R"({\rtf1 ab\line c\par d)"
                    "\\u-10179?\\u-8704?"
                    R"(e})");
  const QString text = plainText(d);
  ASSERT_EQ(text, u"ab\r\nc\r\nd\U0001F600e"_s);
  // Inside the CR LF of the line break (3) and of the paragraph end (6), inside the pair (9).
  struct Case {
    int start;
    int length;
    const char16_t* insert;
    const char16_t* result;
    int after;
  };
  const Case cases[] = {
      {3, 0, u"X", u"abX\r\nc\r\nd\U0001F600e", 3},
      {6, 0, u"X", u"ab\r\ncX\r\nd\U0001F600e", 6},
      {9, 0, u"X", u"ab\r\nc\r\ndX\U0001F600e", 9},
      {1, 2, u"", u"a\r\nc\r\nd\U0001F600e", 1},  // its end moved before the CR LF
      {2, 2, u"-", u"ab-c\r\nd\U0001F600e", 3},     // the line break replaced
      {4, 4, u"", u"ab\r\n\U0001F600e", 4},           // two paragraphs joined
      {5, 2, u"Y\r\nZ", u"ab\r\ncY\r\nZd\U0001F600e", 9},
      {0, 100, u"neu", u"neu", 3},
  };
  // Each case edits its own copy of d. The edited copy must then survive writing and reading back
  // as an equal document.
  for (const Case& c : cases) {
    Document copy = d;
    int after = replaceText(copy, c.start, c.length, QString::fromUtf16(c.insert));
    EXPECT_EQ(plainText(copy), QString::fromUtf16(c.result)) << c.start << "," << c.length;
    EXPECT_EQ(after, c.after) << c.start << "," << c.length;
    Document again = read(write(copy));
    EXPECT_TRUE(equal(again, copy)) << c.start << "," << c.length;
  }
}

}  // namespace
