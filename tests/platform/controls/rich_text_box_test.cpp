// The rich-text box as the merge, the conflict report and the lexicon use it, without a view.
#include "platform/controls/rich_text_box.h"
#include "platform/forms/form.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture for the tests below: one form with two boxes, a source and a target as the memo rule
// pairs them, built fresh for each test.
class RichTextBoxTest : public ::testing::Test {
 protected:
  // The form is declared before both boxes, so it is built before the boxes that are made on it.
  RichTextBoxTest() : form(u"Allgemein"_s), source(form, u"RTFtext"_s), target(form, u"RTFtext2"_s) {}
  forms::Form form;
  controls::RichTextBox source;
  controls::RichTextBox target;
};

TEST_F(RichTextBoxTest, TheMemoRuleAppendsThePlainTextOfTheSource) {
  // The source is in Courier, at \fs40 half-points, in bold, and has two paragraphs, so that the
  // test can show none of this reaches the target.
  source.setTextRTF(uR"({\rtf1{\fonttbl{\f0\fmodern\fcharset0 Courier;}}\pard\f0\fs40\b Quelle\par\pard zwei\par})"_s);
  target.setTextRTF(uR"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\f0\fs20\i Ziel\par})"_s);
  source.setSelStart(0);
  // This selects all of Text. SelText then gives the plain text with "\r\n" between paragraphs and
  // no break after the last one.
  source.setSelLength(static_cast<int>(source.Text().size()));
  EXPECT_EQ(source.SelText(), u"Quelle\r\nzwei"_s);
  // An empty selection at the end of Text is the insertion point for setSelText.
  target.setSelStart(static_cast<int>(target.Text().size()));
  target.setSelText(source.SelText());
  EXPECT_EQ(target.Text(), u"ZielQuelle\r\nzwei"_s);
  // After the insertion the caret stands behind the inserted text, with nothing selected.
  EXPECT_EQ(target.SelStart(), target.Text().size());
  EXPECT_EQ(target.SelLength(), 0);
  // The inserted text takes the target's formatting at the insertion point (Arial, \fs20, italic)
  // in both of its paragraphs. The source's Courier never enters the target's font table.
  QString rtf = target.TextRTF();
  EXPECT_TRUE(rtf.contains(u"\\pard\\plain\\f0\\fs20\\i ZielQuelle\\par\r\n\\pard\\plain\\f0\\fs20\\i zwei\\par\r\n}"_s))
      << rtf.toStdString();
  EXPECT_FALSE(rtf.contains(u"Courier"_s));
}

TEST_F(RichTextBoxTest, PlainTextInIsRichTextOut) {
  // A text without an RTF header is read as plain text. The writer then emits a cp1252 header and
  // an Arial font table, and writes "ö" as \'f6.
  target.setTextRTF(u"Folgende Daten konnten nicht verschmolzen werden:\r\nOrt = K\u00f6ln"_s);
  EXPECT_EQ(target.Text(), u"Folgende Daten konnten nicht verschmolzen werden:\r\nOrt = K\u00f6ln"_s);
  EXPECT_EQ(target.TextRTF(),
            u"{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
            "\\pard\\plain\\f0\\fs20 Folgende Daten konnten nicht verschmolzen werden:\\par\r\n"
            "\\pard\\plain\\f0\\fs20 Ort = K\\'f6ln\\par\r\n}\r\n"_s);
  // A lone "\r" and a lone "\n" each become a paragraph end, so "a\rb\nc" reads back as three
  // paragraphs.
  target.setText(u"a\rb\nc"_s);
  EXPECT_EQ(target.Text(), u"a\r\nb\r\nc"_s);
  // What the writer wrote reads back as the same text, and a rich text kept in a memo can
  // hold characters beyond a byte.
  target.setTextRTF(target.TextRTF());
  EXPECT_EQ(target.Text(), u"a\r\nb\r\nc"_s);
  target.setTextRTF(u"{\\rtf1 \u20ac\u0416}"_s);
  EXPECT_EQ(target.Text(), u"\u20ac\u0416"_s);
}

TEST_F(RichTextBoxTest, FindSelectsWhatItFoundAndSelTextReplacesIt) {
  target.setTextRTF(
      uR"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\qc{\b\fs32 <<Begriff>>}\par\pard{\i <<siehe>>} und <<Begriff>>\par})"_s);
  target.setSelStart(0);
  // Find ignores case unless told otherwise. It returns the start of the match and selects it, 11
  // characters here.
  EXPECT_EQ(target.Find(u"<<begriff>>"_s), 0);
  EXPECT_EQ(target.SelLength(), 11);
  target.setSelText(u"Hof"_s);
  // After the replacement Text is "Hof\r\n<<siehe>> und <<Begriff>>". The match starts at 3 + 2 +
  // 9 + 5 = 19.
  EXPECT_EQ(target.Find(u"<<Begriff>>"_s, 0, -1, richtext::kMatchCase), 19);
  EXPECT_EQ(target.Find(u"<<fehlt>>"_s, 0), -1);
  EXPECT_EQ(target.SelStart(), 19);  // a search that finds nothing leaves the selection
  target.setSelStart(0);
  // "<<siehe>>" starts at 5, after "Hof" and the paragraph's "\r\n".
  ASSERT_EQ(target.Find(u"<<siehe>>"_s), 5);
  target.setSelText(u"Stall"_s);
  EXPECT_EQ(target.Text(), u"Hof\r\nStall und <<Begriff>>"_s);
  // Replacing inside a run keeps that run's bold or italic and the paragraph's centring.
  const auto& paragraphs = target.document().paragraphs;
  EXPECT_TRUE(std::get<richtext::Run>(paragraphs[0].inlines[0]).format.bold);
  EXPECT_TRUE(std::get<richtext::Run>(paragraphs[1].inlines[0]).format.italic);
  EXPECT_EQ(paragraphs[0].format.alignment, richtext::Alignment::Centre);
}

TEST_F(RichTextBoxTest, SelectionsStayInsideTheText) {
  // Text "ab\r\ncd" has positions 0 to 6. A start of 3 falls inside the break and moves back to 2,
  // a negative start becomes 0, and a length of 100 from 1 is cut to the 5 characters that are
  // left.
  target.setText(u"ab\r\ncd"_s);
  target.setSelStart(3);
  EXPECT_EQ(target.SelStart(), 2);
  target.setSelStart(-5);
  EXPECT_EQ(target.SelStart(), 0);
  target.setSelStart(1);
  target.setSelLength(100);
  EXPECT_EQ(target.SelLength(), 5);
  EXPECT_EQ(target.SelText(), u"b\r\ncd"_s);
  // The property names reach the same setters. Position 4 is after the break, so SelText is empty
  // there, and "X" is put in before "cd".
  target.writeProperty(u"SelStart"_s, 4);
  EXPECT_EQ(target.readProperty(u"SelText"_s).toString(), u""_s);
  target.writeProperty(u"SelText"_s, u"X"_s);
  EXPECT_EQ(target.readProperty(u"Text"_s).toString(), u"ab\r\nXcd"_s);
}

}  // namespace

namespace {

// SelChange is raised only when the start or the length really changes, and this holds while the
// box is disabled too. Find's selection of "Hof" counts once, and setSelText counts once.
TEST(RichTextBoxSelChange, RaisedOnceForEachChangeByCodeAlsoWhileDisabled) {
  forms::Form form(u"Allgemein"_s);
  controls::RichTextBox box(form, u"RTFtext"_s);
  box.setText(u"Hof\r\nMeier"_s);
  int raised = 0;
  box.SelChange = [&] { ++raised; };
  box.setEnabled(false);
  box.setSelStart(5);
  EXPECT_EQ(raised, 1);
  box.setSelStart(5);  // the same selection again
  box.setSelLength(0);
  EXPECT_EQ(raised, 1);
  box.setSelLength(5);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(box.Find(u"Hof"_s, 0), 0);
  EXPECT_EQ(raised, 3);
  box.setSelText(u"Gut"_s);
  EXPECT_EQ(raised, 4);
  box.setText(u"neu"_s);  // a new text, though the selection stays at the start
  box.setSelStart(0);
  // The setText and the setSelStart(0) that follows it raise one report between them.
  EXPECT_EQ(raised, 5);
}

}  // namespace
