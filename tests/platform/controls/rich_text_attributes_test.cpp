// The selection attributes of the rich-text box over small documents. After every change the
// box's TextRTF reads back as the document in the box, so the writer carries each attribute.
#include "platform/controls/rich_text_box.h"
#include "platform/forms/form.h"
#include "platform/system/error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// "abc" plain, "def" bold, "ghi" plain in one paragraph; a second, centred paragraph "jkl".
const QString kDocument =
    uR"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\froman\fcharset0 Times New Roman;}})"
    uR"(\pard\plain\f0\fs20 abc\b def\plain\f0\fs20 ghi\par\pard\qc\plain\f0\fs20 jkl\par})"_s;

class RichTextAttributesTest : public ::testing::Test {
 protected:
  RichTextAttributesTest() : form(u"Allgemein"_s), box(form, u"RTFtext"_s) { box.setTextRTF(kDocument); }
  void select(int start, int length) {
    box.setSelStart(start);
    box.setSelLength(length);
  }
  void expectWriterCarriesTheDocument() {
    EXPECT_TRUE(richtext::equal(richtext::readContent(box.TextRTF()), box.document())) << box.TextRTF().toStdString();
  }
  // The bold switch of each character of the first paragraph's "abcdefghi", as 0 and 1.
  QString boldPattern() {
    QString pattern;
    for (int i = 0; i < 9; ++i) {
      select(i, 1);
      pattern += box.SelBold().toBool() ? u'1' : u'0';
    }
    return pattern;
  }
  forms::Form form;
  controls::RichTextBox box;
};

struct Switch {
  const char* name;
  dao::Value (controls::RichTextBox::*get)() const;
  void (controls::RichTextBox::*set)(bool);
};

const Switch kSwitches[] = {
    {"bold", &controls::RichTextBox::SelBold, &controls::RichTextBox::setSelBold},
    {"italic", &controls::RichTextBox::SelItalic, &controls::RichTextBox::setSelItalic},
    {"underline", &controls::RichTextBox::SelUnderline, &controls::RichTextBox::setSelUnderline},
    {"strike", &controls::RichTextBox::SelStrikeThru, &controls::RichTextBox::setSelStrikeThru},
};

TEST_F(RichTextAttributesTest, EachSwitchOverAWholeRunPartOfARunAndAMixedSelection) {
  for (const Switch& s : kSwitches) {
    SCOPED_TRACE(s.name);
    box.setTextRTF(kDocument);
    // The whole of "abc", then part of "ghi": the run is split, its neighbours keep their format.
    select(0, 3);
    EXPECT_FALSE((box.*s.get)().toBool());
    (box.*s.set)(true);
    EXPECT_TRUE((box.*s.get)().toBool());
    select(7, 1);
    (box.*s.set)(true);
    select(6, 3);
    EXPECT_TRUE((box.*s.get)().isNull());
    select(8, 1);
    EXPECT_FALSE((box.*s.get)().toBool());
    expectWriterCarriesTheDocument();
    // Mixed over the paragraph end, then uniform once set.
    select(5, 8);
    EXPECT_TRUE((box.*s.get)().isNull());
    (box.*s.set)(false);
    EXPECT_FALSE((box.*s.get)().isNull());
    EXPECT_FALSE((box.*s.get)().toBool());
    EXPECT_EQ(box.Text(), u"abcdefghi\r\njkl"_s);
    expectWriterCarriesTheDocument();
  }
  box.setTextRTF(kDocument);
  select(4, 1);
  box.setSelBold(false);
  EXPECT_EQ(boldPattern(), u"000101000"_s);
}

TEST_F(RichTextAttributesTest, AlignmentOfParagraphsTouched) {
  select(0, 1);
  EXPECT_EQ(box.SelAlignment().toInt(), 0);
  select(13, 0);
  EXPECT_EQ(box.SelAlignment().toInt(), 2);
  select(2, 10);
  EXPECT_TRUE(box.SelAlignment().isNull());
  // A selection up to just after a paragraph end does not touch the paragraph that follows.
  select(0, 11);
  EXPECT_EQ(box.SelAlignment().toInt(), 0);
  select(2, 10);
  box.setSelAlignment(1);
  select(0, 0);
  EXPECT_EQ(box.SelAlignment().toInt(), 1);
  expectWriterCarriesTheDocument();
  box.setTextRTF(uR"({\rtf1\pard\qj Block\par})"_s);
  EXPECT_EQ(box.SelAlignment().toInt(), 3);
  for (int refused : {5, -1, 3}) {
    try {
      box.setSelAlignment(refused);
      ADD_FAILURE() << refused << " was taken";
    } catch (const os::Error& e) {
      EXPECT_EQ(e.number(), 380);
    }
  }
  box.setSelAlignment(2);
  EXPECT_EQ(box.SelAlignment().toInt(), 2);
  expectWriterCarriesTheDocument();
}

TEST_F(RichTextAttributesTest, BulletsTakeTheIndentInForce) {
  select(0, 11);
  EXPECT_FALSE(box.SelBullet().toBool());
  box.setBulletIndent(300);
  box.setSelBullet(true);
  EXPECT_TRUE(box.SelBullet().toBool());
  EXPECT_EQ(box.BulletIndent().toInt(), 300);
  EXPECT_EQ(box.document().paragraphs[0].format.bulletIndent, 300);
  EXPECT_FALSE(box.document().paragraphs[1].format.bullet);
  expectWriterCarriesTheDocument();
  select(0, 13);
  EXPECT_TRUE(box.SelBullet().isNull());
  EXPECT_EQ(box.BulletIndent().toInt(), 300);  // of the bulleted paragraph only
  box.setBulletIndent(0);
  box.setSelBullet(false);
  EXPECT_FALSE(box.SelBullet().toBool());
  EXPECT_FALSE(box.document().paragraphs[0].format.bullet);
  EXPECT_EQ(box.document().paragraphs[0].format.bulletIndent, 0);
  expectWriterCarriesTheDocument();
  // With no indent in force a bullet has none.
  box.setSelBullet(true);
  EXPECT_EQ(box.BulletIndent().toInt(), 0);
  expectWriterCarriesTheDocument();
}

TEST_F(RichTextAttributesTest, FontNameSizeAndColourOverPartOfARun) {
  select(1, 1);
  EXPECT_EQ(box.SelFontName().toString(), u"Arial"_s);
  box.setSelFontName(u"Times New Roman"_s);
  box.setSelFontSize(10.5);
  EXPECT_DOUBLE_EQ(box.SelFontSize().toDouble(), 10.5);
  box.setSelFontSize(10.3);
  EXPECT_DOUBLE_EQ(box.SelFontSize().toDouble(), 10.5);
  box.setSelColor(0xFF0000);  // blue
  EXPECT_EQ(box.SelColor().toInt(), 0xFF0000);
  EXPECT_EQ(box.SelFontName().toString(), u"Times New Roman"_s);
  EXPECT_EQ(box.document().fonts.size(), 2);
  box.setSelFontName(u"Courier New"_s);
  EXPECT_EQ(box.SelFontName().toString(), u"Courier New"_s);
  expectWriterCarriesTheDocument();
  select(0, 1);
  EXPECT_EQ(box.SelFontName().toString(), u"Arial"_s);
  EXPECT_DOUBLE_EQ(box.SelFontSize().toDouble(), 10);
  EXPECT_EQ(box.SelColor().toInt(), 0);  // the automatic colour
  select(0, 3);
  EXPECT_TRUE(box.SelFontName().isNull());
  EXPECT_TRUE(box.SelFontSize().isNull());
  EXPECT_TRUE(box.SelColor().isNull());
  // Black is a colour of the table, not the automatic colour.
  box.setSelColor(0);
  EXPECT_EQ(box.SelColor().toInt(), 0);
  EXPECT_TRUE(box.TextRTF().contains(u"\\red0\\green0\\blue0;"_s));
  for (double refused : {0.0, -2.0, 0.2, 2000.0}) {
    try {
      box.setSelFontSize(refused);
      ADD_FAILURE() << refused << " was taken";
    } catch (const os::Error& e) {
      EXPECT_EQ(e.number(), 380);
    }
  }
  expectWriterCarriesTheDocument();
}

TEST_F(RichTextAttributesTest, AnEmptySelectionReadsAndSetsTheFormatAtTheInsertionPoint) {
  select(6, 0);  // after "def"
  EXPECT_TRUE(box.SelBold().toBool());
  select(3, 0);  // after "abc"
  EXPECT_FALSE(box.SelBold().toBool());
  box.setSelBold(true);
  EXPECT_TRUE(box.SelBold().toBool());
  EXPECT_EQ(boldPattern(), u"000111000"_s);  // moving the selection drops the pending format
  select(3, 0);
  EXPECT_FALSE(box.SelBold().toBool());
  box.setSelBold(true);
  box.setSelText(u"X"_s);
  select(3, 1);
  EXPECT_TRUE(box.SelBold().toBool());
  select(2, 1);
  EXPECT_FALSE(box.SelBold().toBool());
  expectWriterCarriesTheDocument();
}

}  // namespace
