// The writer's fixed form, and round trips: reading what it wrote gives an equal document,
// and writing that gives the same bytes.
#include "platform/richtext/reader.h"
#include "platform/richtext/text.h"
#include "platform/richtext/writer.h"
#include "tests/platform/richtext/sample_documents.h"

#include <QLocale>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace richtext;

namespace {

// The lexicon's kind of template: fonts, a colour, header words, centred paragraphs of runs.
Document builtTemplate() {
  // addFont and addColor return the numbers runs refer to. The expected output writes Times as
  // \f0, Courier as \f1 and blue as \cf1, after the automatic colour.
  Document d;
  d.headerWords = {ControlWord{"deflang", 1031}};
  int times = d.addFont("roman", 0, u"Times New Roman"_s);
  int courier = d.addFont("modern", 0, u"Courier New"_s);
  int arial = d.addFont("swiss", 0, u"Arial"_s);
  int blue = d.addColor(0, 0, 255);
  // Sizes are given in points and stored as half-points, so 16 points is written as \fs32.
  auto run = [](int font, int points, QString text, int color = 0, bool bold = false) {
    CharFormat f;
    f.font = font;
    f.halfPoints = points * 2;
    f.color = color;
    f.bold = bold;
    return Run{f, std::move(text)};
  };
  ParagraphFormat centred;
  centred.alignment = Alignment::Centre;
  d.paragraphs = {
      Paragraph{centred, {}, {run(times, 16, u"<<Begriff>>"_s, blue, true)}, false, {}},
      Paragraph{centred, {}, {run(courier, 8, QString(43, QChar(0xAF)))}, false, {}},
      Paragraph{centred, {}, {run(arial, 12, u"<<Erlaeuterung>>"_s, 0, true), run(times, 10, u"<<siehetitel>>"_s)}, false, {}},
      Paragraph{centred, {}, {}, false, {}},
  };
  return d;
}

Document builtPlain() {
  // Holds characters the writer must escape or encode: braces, a backslash, a tab, umlauts and €
  // of code page 1252, a Cyrillic letter, and a character outside the basic plane.
  Document d = fromPlainText(u"Gr\u00fc\u00dfe aus K\u00f6ln \u20ac\r\n\tzweite {Zeile} \\ \u0416 \U0001F600"_s);
  return d;
}

// Checks both halves of a round trip: the read-back model equals the original, and writing it
// again yields identical bytes.
void expectRoundTrip(const Document& d, const char* name) {
  QByteArray written = write(d);
  Document again = read(written);
  EXPECT_TRUE(equal(again, d)) << name << "\n" << written.toStdString() << "\n" << write(again).toStdString();
  EXPECT_EQ(write(again), written) << name;
}

TEST(RichTextWriter, EveryDocumentRoundTrips) {
  for (const auto& s : richtext_test::samples()) expectRoundTrip(read(s.rtf), s.name);
  expectRoundTrip(read(richtext_test::memoSample()), "memo");
  expectRoundTrip(builtTemplate(), "built template");
  expectRoundTrip(builtPlain(), "built plain text");
  expectRoundTrip(emptyDocument(), "empty");
}

TEST(RichTextWriter, TheFormOfPlainText) {
  QByteArray written = write(fromPlainText(u"Eins\r\nZwei \u00e4\u20ac\u0416"_s));
  EXPECT_EQ(written,
            "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
            "\\pard\\plain\\f0\\fs20 Eins\\par\r\n"
            "\\pard\\plain\\f0\\fs20 Zwei \\'e4\\'80\\u1046?\\par\r\n"
            "}\r\n");
}

// The leading ';' of the colour table is the automatic colour 0, so the one added colour is
// written as \cf1.
TEST(RichTextWriter, AColourTableOnlyWhenAColourIsUsed) {
  Document plain = builtPlain();
  EXPECT_FALSE(write(plain).contains("\\colortbl"));
  QByteArray coloured = write(builtTemplate());
  EXPECT_TRUE(coloured.contains("{\\colortbl ;\\red0\\green0\\blue255;}"));
  EXPECT_TRUE(coloured.contains("\\fcharset0 Arial"));
  EXPECT_TRUE(coloured.contains("\\plain\\f0\\fs32\\b\\cf1 <<Begriff>>"));
  EXPECT_TRUE(coloured.contains("\\plain\\f1\\fs16\\'af\\'af"));
  EXPECT_TRUE(coloured.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl"));
  EXPECT_TRUE(coloured.endsWith("\\par\r\n}\r\n"));
  // Four paragraphs, including the empty last one, give four \par and four centred \pard.
  EXPECT_EQ(coloured.count("\\par\r\n"), 4);
  EXPECT_EQ(coloured.count("\\pard\\qc"), 4);
}

TEST(RichTextWriter, TheSameBytesUnderEveryRegionalSetting) {
  // The previous default is kept and restored so the locale change does not leak into other tests.
  QLocale before;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  QByteArray german = write(builtTemplate()) + write(read(richtext_test::memoSample()));
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QByteArray english = write(builtTemplate()) + write(read(richtext_test::memoSample()));
  QLocale::setDefault(before);
  // Numbers in the output must not depend on the default locale's formatting.
  EXPECT_EQ(german, english);
}

TEST(RichTextWriter, AMemoKeepsItsPiecesWhenTextIsAppended) {
  QByteArray memo = richtext_test::memoSample();
  Document d = read(memo);
  int end = static_cast<int>(plainText(d).size());
  replaceText(d, end, 0, u" angef\u00fcgt"_s);
  QByteArray written = write(d);
  Document again = read(written);
  // The picture byte for byte, the table's words and cells in order, the text at the end.
  qsizetype picture = memo.indexOf("{\\pict\\pngblip");
  // The picture group is taken up to the first } after its start, since its hex data holds no
  // brace.
  QByteArray pictureGroup = memo.mid(picture, memo.indexOf('}', picture) + 1 - picture);
  EXPECT_TRUE(written.contains(pictureGroup));
  EXPECT_TRUE(written.contains("{\\pict\\wmetafile8\\bin8 \x01{}\x02\\\x03}\x04}"));
  // The table's row words come first, then the row's cells in order, each run restating its full
  // format after \plain.
  EXPECT_TRUE(written.contains("\\trowd\\trgaph108\\trleft-108\\cellx3000\\cellx6000\\pard\\intbl\\plain\\f0\\fs20\\cf1 Ort\\cell Jahr\\cell\\row"))
      << written.toStdString();
  QString text = plainText(again);
  EXPECT_TRUE(text.contains(u"Ort\tJahr\t\r\nK\u00f6ln\t1851\t"_s));
  EXPECT_TRUE(text.endsWith(u"fett. angef\u00fcgt"_s)) << text.toStdString();
  // The appended ü is written as the escaped byte \'fc in the last paragraph, just before the
  // closing brace.
  EXPECT_TRUE(written.endsWith(" angef\\'fcgt\\par\r\n}\r\n")) << written.right(80).toStdString();
}

}  // namespace
