// The reader over a table of documents: the plain text each gives, and the parts of the
// model that the document is there to show.
#include "platform/richtext/reader.h"
#include "platform/richtext/text.h"
#include "platform/richtext/writer.h"
#include "tests/platform/richtext/sample_documents.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace richtext;

namespace {

// Looks a sample up by name. An unknown name records a failure and returns an empty Document, so
// the test goes on.
Document sample(const char* name) {
  for (const auto& s : richtext_test::samples())
    if (QByteArrayView(s.name) == QByteArrayView(name)) return read(s.rtf);
  ADD_FAILURE() << "no sample " << name;
  return {};
}

const Run& runAt(const Paragraph& paragraph, int index) { return std::get<Run>(paragraph.inlines.at(index)); }

// Without a parameter the word carries no number, as \field or \trowd do.
ControlWord w(const char* name, std::optional<qint32> parameter = std::nullopt) {
  return ControlWord{QByteArray(name), parameter};
}

TEST(RichTextReader, EachSampleReadsAsItsText) {
  for (const auto& s : richtext_test::samples())
    EXPECT_EQ(plainText(read(s.rtf)), s.text) << s.name;
}

// {\b bold} sets bold only inside its group. The run after it returns to the outer format, which
// without any \fs has 24 half-points.
TEST(RichTextReader, SwitchesHoldUntilTheirGroupEnds) {
  Document d = sample("group scope");
  ASSERT_EQ(d.paragraphs.size(), 1);
  const Paragraph& p = d.paragraphs[0];
  ASSERT_EQ(p.inlines.size(), 2);
  EXPECT_EQ(runAt(p, 0).text, u"bold"_s);
  EXPECT_TRUE(runAt(p, 0).format.bold);
  EXPECT_EQ(runAt(p, 1).text, u" plain"_s);
  EXPECT_FALSE(runAt(p, 1).format.bold);
  EXPECT_EQ(runAt(p, 1).format.halfPoints, 24);
}

// Fonts keep the numbers \f0 and \f2 that the table gives them, and runs refer to those numbers,
// not to list positions. Colour 0 is the empty entry before the first ';'.
TEST(RichTextReader, TablesKeepTheirNumbers) {
  Document d = sample("font and colour tables");
  ASSERT_EQ(d.fonts.size(), 2);
  EXPECT_EQ(d.fonts[0], (Font{0, "roman", 0, u"Times New Roman"_s, {}, {}}));
  EXPECT_EQ(d.fonts[1], (Font{2, "swiss", 1, u"Arial"_s, {}, {}}));  // no \fcharset: the document's
  ASSERT_EQ(d.colors.size(), 3);
  EXPECT_TRUE(d.colors[0].isAutomatic());
  EXPECT_EQ(d.colors[2], (Color{0, 0, 255, {}}));
  const Paragraph& p = d.paragraphs[0];
  EXPECT_EQ(runAt(p, 0).format.font, 2);
  EXPECT_EQ(runAt(p, 0).format.color, 2);
  EXPECT_EQ(runAt(p, 1).format.color, 1);
}

TEST(RichTextReader, BytesFollowTheCodePageOfTheirFont) {
  // "\'c4" is a Cyrillic letter in the font of character set 204 and an umlaut in the other.
  Document d = sample("cyrillic font");
  EXPECT_EQ(runAt(d.paragraphs[0], 0).text, u"\u0414\u0430 "_s);
  EXPECT_EQ(runAt(d.paragraphs[0], 1).text, u"\u00c4"_s);
  // A double-byte page decodes the two bytes of a character together.
  Document japanese = read(R"({\rtf1{\fonttbl{\f0\fcharset128 MS Mincho;}}\f0 \'93\'fa\'96\'7b})");
  EXPECT_EQ(plainText(japanese), u"\u65e5\u672c"_s);
  // Under another document code page, a font of the default character set follows it.
  Document greek = read(R"({\rtf1\ansi\ansicpg1253 \'e1})");
  EXPECT_EQ(plainText(greek), u"\u03b1"_s);
}

// \\, \{ and \} in the font table are read as characters of the name. The writer must escape them
// again for the name to come back the same.
TEST(RichTextReader, AFontNameKeepsItsEscapedCharactersThroughTheWriter) {
  const Document d = read(R"({\rtf1{\fonttbl{\f0\fnil A\\B\{C\};}}\f0 x})");
  ASSERT_EQ(d.fonts.size(), 1);
  EXPECT_EQ(d.fonts[0].name, u"A\\B{C}"_s);
  EXPECT_EQ(read(write(d)).fonts[0].name, d.fonts[0].name);
}

// The \pntext group's bullet and tab give no text. The \pn group sets bullet and a bulletIndent of
// 360, and \fi-360\li360 set the indents.
TEST(RichTextReader, ABulletIsAFormatAndItsTextIsNoText) {
  Document d = sample("bullet");
  const ParagraphFormat& f = d.paragraphs[0].format;
  EXPECT_TRUE(f.bullet);
  EXPECT_EQ(f.bulletIndent, 360);
  EXPECT_EQ(f.leftIndent, 360);
  EXPECT_EQ(f.firstLineIndent, -360);
}

// Words the model has no field for are kept in order: \sa120 with the paragraph, and \kerning2
// with the run it comes before.
TEST(RichTextReader, ParagraphFormatsAndTheirWords) {
  Document d = sample("several paragraphs");
  ASSERT_EQ(d.paragraphs.size(), 3);
  EXPECT_EQ(d.paragraphs[0].format.alignment, Alignment::Centre);
  EXPECT_EQ(d.paragraphs[1].format.alignment, Alignment::Right);
  EXPECT_EQ(d.paragraphs[2].format.alignment, Alignment::Justified);
  EXPECT_EQ(d.paragraphs[2].format.rightIndent, 20);
  Document unknown = sample("unknown words");
  EXPECT_EQ(unknown.paragraphs[0].format.words, ControlWords{w("sa", 120)});
  EXPECT_EQ(runAt(unknown.paragraphs[0], 0).format.words, ControlWords{w("kerning", 2)});
}

// A starred destination goes whole into headerPieces. An unknown unstarred one keeps its text and
// leaves its word on the run. The field splits into "Sieh ", the \fldinst group as one Opaque
// piece, "hier" with field and fldrslt on its run, and " nach".
TEST(RichTextReader, DestinationsWithoutTextAreKeptWhole) {
  EXPECT_EQ(sample("starred destination").headerPieces, QList<QByteArray>{R"({\*\generator x;})"});
  Document unknown = sample("unknown destination");
  EXPECT_EQ(runAt(unknown.paragraphs[0], 0).format.words, ControlWords{w("xyzdest")});
  Document field = sample("field");
  const Paragraph& p = field.paragraphs[0];
  ASSERT_EQ(p.inlines.size(), 4);
  EXPECT_EQ(std::get<Opaque>(p.inlines[1]).rtf, QByteArray(R"({\*\fldinst HYPERLINK "http://x"})"));
  EXPECT_EQ(runAt(p, 2).text, u"hier"_s);
  EXPECT_EQ(runAt(p, 2).format.words, (ControlWords{w("field"), w("fldrslt")}));
}

// The row-definition words before \pard go to rowWords in order, and \row ends the paragraph as a
// row. "C", ended by a plain \par, does not end a row.
TEST(RichTextReader, ATableRowIsAParagraphWithItsDefinition) {
  Document d = sample("two-cell table");
  ASSERT_EQ(d.paragraphs.size(), 2);
  const Paragraph& row = d.paragraphs[0];
  EXPECT_TRUE(row.endsRow);
  EXPECT_EQ(row.rowWords, (ControlWords{w("trowd"), w("trgaph", 108), w("cellx", 2000), w("cellx", 4000)}));
  EXPECT_EQ(row.format.words, ControlWords{w("intbl")});
  EXPECT_FALSE(d.paragraphs[1].endsRow);
}

// After \bin6 and its space delimiter, the next six bytes {}}\x} are taken raw, so their braces do
// not count as groups. The } that follows closes the picture.
TEST(RichTextReader, BinaryDataIsReadByItsCount) {
  Document d = sample("picture with binary data");
  const Paragraph& p = d.paragraphs[0];
  ASSERT_EQ(p.inlines.size(), 3);
  EXPECT_EQ(std::get<Opaque>(p.inlines[1]).rtf, QByteArray("{\\pict\\wmetafile8\\picw10\\pich10\\bin6 {}}\\x}}"));
  // A count beyond the end is cut to what is there, and the group closed.
  Document cut = read("{\\rtf1 {\\pict\\bin99 ab");
  EXPECT_EQ(std::get<Opaque>(cut.paragraphs[0].inlines[0]).rtf, QByteArray("{\\pict\\bin2 ab}"));
}

// Each line repeats \lined\plain\f0\fs20, and each \line is a line break, so all of it stays one
// paragraph.
TEST(RichTextReader, ThePrintTextFormReadsAsLineBreaks) {
  Document d = sample("print text form");
  ASSERT_EQ(d.paragraphs.size(), 1);
  EXPECT_EQ(runAt(d.paragraphs[0], 0).format.halfPoints, 20);
  EXPECT_EQ(d.headerWords, ControlWords{w("lined")});  // the first, before any text
}

// \fs99999999999 is clamped to 2147483647, and \li-99999999999 to -2147483648.
TEST(RichTextReader, NumbersAreClampedTo32Bits) {
  Document d = sample("numbers beyond 32 bits");
  EXPECT_EQ(runAt(d.paragraphs[0], 0).format.halfPoints, 2147483647);
  EXPECT_EQ(d.paragraphs[0].format.leftIndent, -2147483648);
}

// A \par right before the closing brace adds no paragraph, while a second \par adds an empty one.
// An empty or missing document still has one paragraph.
TEST(RichTextReader, AParagraphEndBeforeTheClosingBraceAddsNoParagraph) {
  EXPECT_EQ(read(R"({\rtf1 A\par})").paragraphs.size(), 1);
  EXPECT_EQ(sample("empty paragraphs").paragraphs.size(), 2);
  EXPECT_EQ(sample("empty document").paragraphs.size(), 1);
  EXPECT_EQ(sample("nothing").paragraphs.size(), 1);
}

// Input that does not begin as RTF keeps its braces as text. CR LF splits it into paragraphs, each
// at the plain-text default of 20 half-points.
TEST(RichTextReader, ATextThatIsNotRichTextIsPlainText) {
  Document d = readContent(u"{Hallo}\r\nzweite"_s);
  EXPECT_EQ(plainText(d), u"{Hallo}\r\nzweite"_s);
  ASSERT_EQ(d.paragraphs.size(), 2);
  EXPECT_EQ(runAt(d.paragraphs[0], 0).format.halfPoints, 20);
}

// The groups at depths 2 to kMaxDepth are read normally, which is kMaxDepth - 1 of the inner
// braces. The rest, with x\b y inside, form one piece kept as bytes whose text is not counted, so
// the plain text is "ab".
TEST(RichTextReader, NestingBeyondTheLimitIsOnePieceWrittenBackByteForByte) {
  constexpr int kGroups = 100'000;
  QByteArray rtf = "{\\rtf1 a" + QByteArray(kGroups, '{') + "x\\b y" + QByteArray(kGroups, '}') + "b}";
  Document d = read(rtf);
  EXPECT_EQ(plainText(d), u"ab"_s);
  // The document's group is the first, so the piece opens at the limit plus one.
  const int kept = kGroups - (kMaxDepth - 1);
  QByteArray deep = QByteArray(kept, '{') + "x\\b y" + QByteArray(kept, '}');
  EXPECT_TRUE(write(d).contains(deep));
  // One more brace before the piece would mean the piece started a level too early.
  EXPECT_FALSE(write(d).contains('{' + deep));
}

TEST(RichTextReader, EveryCutOfAMemoReads) {
  QByteArray memo = richtext_test::memoSample();
  ASSERT_GE(memo.size(), 2048);
  QString whole = plainText(read(memo));
  // Every prefix of the memo, from 0 bytes to the whole, must read, and its written form must be a
  // fixed point. ASSERT stops at the first cut that fails.
  for (qsizetype length = 0; length <= memo.size(); ++length) {
    Document d = read(memo.left(length));
    QByteArray written = write(d);
    ASSERT_EQ(write(read(written)), written) << "cut at " << length;
  }
  EXPECT_TRUE(whole.startsWith(u"Familie M\u00fcller\r\nGeboren am 3. M\u00e4rz"_s)) << whole.toStdString();
  EXPECT_TRUE(whole.contains(u"\u041f\u0438\u0441\u044c\u043c\u043e"_s));
  EXPECT_TRUE(whole.contains(u"Ort\tJahr\t\r\nK\u00f6ln\t1851\t"_s));
  EXPECT_TRUE(whole.contains(u"Quelle\tEnde\r\nzweite Zeile\u2014fertig"_s));
  EXPECT_TRUE(whole.contains(u"(\u20ac 12, \U0001F600)"_s));
}

}  // namespace
