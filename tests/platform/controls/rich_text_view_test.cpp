// The rich-text box's view, offscreen: what the user selects and types arrives in the box in
// Text's positions, and what code changes in the box appears in the view at once.
#include "platform/controls/rich_text_box.h"
#include "platform/forms/form.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// "Hof", then "erste", a line break and "Meier Anna" in a second paragraph:
// Text "Hof\r\nerste\r\nMeier Anna", "Meier" at 12.
const QString kDocument =
    uR"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\plain\f0\fs20 Hof\par)"
    uR"(\pard\plain\f0\fs20 erste\line Meier\b  Anna\par})"_s;

class RichTextViewTest : public ::testing::Test {
 protected:
  RichTextViewTest() : form(u"Auswahl"_s), box(form, u"Textfeld"_s) {
    form.Move(0, 0, 6000, 4000);
    box.Move(100, 100, 5500, 3000);
    box.setTextRTF(kDocument);
    form.show();
    box.SelChange = [this] { ++raised; };
  }
  richtext::View& view() { return *dynamic_cast<richtext::View*>(box.content()); }
  // The middle of the character at a position of Qt's document, in the viewport.
  QPoint pointAt(int qtPosition) {
    QTextCursor cursor(view().document());
    cursor.setPosition(qtPosition);
    return view().cursorRect(cursor).center() + QPoint(3, 0);
  }
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(&view(), key, modifiers); }

  forms::Form form;
  controls::RichTextBox box;
  int raised = 0;
};

TEST_F(RichTextViewTest, ADoubleClickSelectsTheWordInTextsPositions) {
  const int meier = static_cast<int>(view().toPlainText().indexOf(u"Meier"_s));
  QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, pointAt(meier + 1));
  EXPECT_EQ(box.SelStart(), 13);
  EXPECT_EQ(raised, 1);
  QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, pointAt(meier + 1));
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(box.SelStart(), 12);
  EXPECT_EQ(box.SelLength(), 5);
  EXPECT_EQ(box.SelText(), u"Meier"_s);  // without the blank after it
}

TEST_F(RichTextViewTest, ADoubleClickEndsTheWordAtTheTextsWordBoundaries) {
  box.setTextRTF(uR"({\rtf1{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\plain\f0\fs40 )"
                 uR"(Siehe:Urkunde\'af\'af\'af\'af Auch:Martini's Zins\par})"_s);
  const struct {
    const char16_t* wort;
    int zeichen;  // the character clicked, from the word's first
  } kFaelle[] = {{u"Urkunde", 1}, {u"Urkunde", 6}, {u"Martini's", 8}, {u"Siehe", 0}, {u"Zins", 3}};
  for (const auto& fall : kFaelle) {
    const QString wort = QString::fromUtf16(fall.wort);
    SCOPED_TRACE(wort.toStdString() + " " + std::to_string(fall.zeichen));
    raised = 0;
    QTest::mouseDClick(view().viewport(), Qt::LeftButton, {},
                       pointAt(static_cast<int>(view().toPlainText().indexOf(wort)) + fall.zeichen));
    EXPECT_EQ(box.SelText(), wort);
    EXPECT_LE(raised, 1);  // one report, of the word
  }
}

TEST_F(RichTextViewTest, TheKeyboardExtendsTheSelectionOverLineAndParagraphEnds) {
  struct Case {
    int start;
    QList<int> lengths;  // after each Shift+Right
  };
  const Case cases[] = {
      {2, {1, 3, 4}},    // "f", the paragraph end, "e"
      {9, {1, 3, 4}},    // "e", the line break, "M"
      {20, {1, 2, 2}},   // up to the end, and no further
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    raised = 0;
    box.setSelStart(c.start);
    EXPECT_EQ(raised, 1);
    int expected = 1, before = 0;
    for (int length : c.lengths) {
      key(Qt::Key_Right, Qt::ShiftModifier);
      EXPECT_EQ(box.SelLength(), length);
      EXPECT_EQ(box.SelStart(), c.start);
      expected += length != before;
      before = length;
    }
    EXPECT_EQ(raised, expected);
    EXPECT_EQ(box.SelText(), box.Text().mid(c.start, c.lengths.back()));
  }
  // Back to the left of the start: the selection's start moves, its length counts from there.
  box.setSelStart(12);
  key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(box.SelStart(), 10);
  EXPECT_EQ(box.SelLength(), 2);
}

TEST_F(RichTextViewTest, SelectionsByCodeShowInTheViewAndRaiseOnceAlsoWhileDisabled) {
  box.setEnabled(false);
  box.setSelStart(12);
  box.setSelLength(5);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(view().textCursor().selectedText(), u"Meier"_s);
  box.setSelLength(5);
  EXPECT_EQ(raised, 2);  // the same selection again
  box.setSelStart(12);
  box.setSelStart(12);
  EXPECT_EQ(raised, 3);
  EXPECT_FALSE(view().textCursor().hasSelection());
  box.setEnabled(true);
  EXPECT_EQ(box.Find(u"Anna"_s, 0), 18);
  EXPECT_EQ(raised, 4);
  EXPECT_EQ(view().textCursor().selectedText(), u"Anna"_s);
}

TEST_F(RichTextViewTest, TypingGoesInTheFormattingAtTheInsertionPoint) {
  box.setSelStart(22);  // after the bold "Anna"
  QTest::keyClicks(&view(), u"x"_s);
  EXPECT_EQ(box.Text(), u"Hof\r\nerste\r\nMeier Annax"_s);
  EXPECT_EQ(box.SelStart(), 23);
  EXPECT_TRUE(box.TextRTF().contains(u"\\b  Annax\\par"_s)) << box.TextRTF().toStdString();
  // A bold switched on at the insertion point applies to what is typed there.
  box.setSelStart(3);
  box.setSelBold(true);
  QTest::keyClicks(&view(), u"z"_s);
  box.setSelStart(3);
  box.setSelLength(1);
  EXPECT_TRUE(box.SelBold().toBool());
  box.setSelStart(2);
  box.setSelLength(1);
  EXPECT_FALSE(box.SelBold().toBool());
  // Backspace takes the character before, a line break as a whole; Delete the one after.
  box.setSelStart(14);  // after the "M"
  raised = 0;
  key(Qt::Key_Backspace);
  key(Qt::Key_Backspace);
  EXPECT_EQ(box.Text(), u"Hofz\r\nersteeier Annax"_s);
  EXPECT_EQ(box.SelStart(), 11);
  EXPECT_EQ(raised, 2);
  key(Qt::Key_Delete);
  key(Qt::Key_Return);
  EXPECT_EQ(box.Text(), u"Hofz\r\nerste\r\nier Annax"_s);
  // Pasting puts plain text in, in the formatting at the insertion point.
  QGuiApplication::clipboard()->setText(u"P1\nP2"_s);
  box.setSelStart(0);
  box.setSelLength(3);
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), u"P1\r\nP2z\r\nerste\r\nier Annax"_s);
  EXPECT_EQ(view().toPlainText(), u"P1\nP2z\nerste\nier Annax"_s);
  // Tab types a tab instead of leaving the view.
  box.setSelStart(0);
  key(Qt::Key_Tab);
  EXPECT_TRUE(box.Text().startsWith(u"\tP1"_s));
  // Selecting all and typing leaves the one typed character.
  key(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(box.SelLength(), box.Text().size());
  QTest::keyClicks(&view(), u"q"_s);
  EXPECT_EQ(box.Text(), u"q"_s);
  EXPECT_EQ(view().toPlainText(), u"q"_s);
}

TEST_F(RichTextViewTest, ALockedViewSelectsButIgnoresTyping) {
  box.setLocked(true);
  box.setSelStart(0);
  QTest::keyClicks(&view(), u"zz"_s);
  key(Qt::Key_Delete);
  key(Qt::Key_Return);
  key(Qt::Key_Tab);
  key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(box.Text(), u"Hof\r\nerste\r\nMeier Anna"_s);
  key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(box.SelLength(), 1);
  key(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), u"H"_s);
}

// The view's blocks and fragments with what they show of their formats.
QString shownAs(const QTextEdit& view) {
  QString shown;
  for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
    const QTextBlockFormat f = block.blockFormat();
    shown += u"[%1 %2 %3 %4]"_s.arg(int(f.alignment())).arg(f.leftMargin()).arg(f.textIndent()).arg(block.textList() != nullptr);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat c = it.fragment().charFormat();
      shown += u"{%1|%2 %3 %4%5%6%7 %8}"_s.arg(it.fragment().text(), c.fontFamilies().toStringList().join(u','))
                   .arg(c.fontPointSize())
                   .arg(c.fontWeight() == QFont::Bold)
                   .arg(c.fontItalic())
                   .arg(c.fontUnderline())
                   .arg(c.fontStrikeOut())
                   .arg(c.foreground().color().name());
    }
    shown += u'\n';
  }
  return shown;
}

TEST_F(RichTextViewTest, TheViewFollowsEveryChangeAsAViewBuiltAfreshShowsIt) {
  struct Change {
    const char* name;
    std::function<void(controls::RichTextBox&)> make;
    QString shownText;
  };
  const Change changes[] = {
      {"text set by code", [](auto& b) { b.setText(u"neu\r\nzwei"_s); }, u"neu\nzwei"_s},
      {"a paragraph put before", [](auto& b) { b.setSelText(u"vor\r\n"_s); }, u"vor\nHof\nerste\nMeier Anna"_s},
      {"the last paragraph gone",
       [](auto& b) {
         b.setSelStart(3);
         b.setSelLength(100);
         b.setSelText({});
       },
       u"Hof"_s},
      {"bold over two paragraphs",
       [](auto& b) {
         b.setSelStart(1);
         b.setSelLength(6);
         b.setSelBold(true);
       },
       u"Hof\nerste\nMeier Anna"_s},
      {"a blue, centred, bulleted middle",
       [](auto& b) {
         b.setTextRTF(u"{\\rtf1 a\\par b\\par c\\par}"_s);
         b.setSelStart(3);
         b.setSelColor(0xFF0000);
         b.setSelAlignment(2);
         b.setBulletIndent(300);
         b.setSelBullet(true);
         b.setSelLength(1);
         b.setSelColor(0xFF0000);
         b.setSelFontName(u"Courier New"_s);
         b.setSelFontSize(14);
       },
       u"a\nb\nc"_s},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    box.setTextRTF(kDocument);
    change.make(box);
    EXPECT_EQ(view().toPlainText(), change.shownText);
    controls::RichTextBox fresh(form, u"Vorlagertf"_s);
    fresh.setDocument(box.document());
    fresh.setVisible(true);
    fresh.widget()->show();
    EXPECT_EQ(shownAs(view()), shownAs(*dynamic_cast<richtext::View*>(fresh.content())));
  }
  // The centred, bulleted paragraph and its blue run as Qt holds them.
  const QTextBlock middle = view().document()->findBlockByNumber(1);
  EXPECT_EQ(middle.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  ASSERT_NE(middle.textList(), nullptr);
  EXPECT_EQ(middle.textList()->format().style(), QTextListFormat::ListDisc);
  EXPECT_EQ(middle.blockFormat().leftMargin(), 360 * view().logicalDpiX() / 1440);  // the least room for a bullet
  const QTextCharFormat blue = middle.begin().fragment().charFormat();
  EXPECT_EQ(blue.foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(blue.fontFamilies().toStringList(), QStringList{u"Courier New"_s});
  EXPECT_EQ(blue.fontPointSize(), 14);
  EXPECT_EQ(view().document()->findBlockByNumber(0).textList(), nullptr);
  EXPECT_EQ(view().document()->findBlockByNumber(2).textList(), nullptr);
}

TEST_F(RichTextViewTest, TabStopsAndIndentsInPixels) {
  const auto pixels = [this](int twips) { return twips * view().logicalDpiX() / 1440; };
  box.setTextRTF(u"{\\rtf1\\pard\\li720\\fi-360\\ri1440\\tx1440\\tqr\\tx4320 a\\tab b\\tab c\\par}"_s);
  const QTextBlockFormat f = view().document()->firstBlock().blockFormat();
  EXPECT_EQ(f.leftMargin(), pixels(720));
  EXPECT_EQ(f.textIndent(), pixels(-360));
  EXPECT_EQ(f.rightMargin(), pixels(1440));
  ASSERT_EQ(f.tabPositions().size(), 2);
  EXPECT_EQ(f.tabPositions()[0].position, pixels(1440));
  EXPECT_EQ(f.tabPositions()[0].type, QTextOption::LeftTab);
  EXPECT_EQ(f.tabPositions()[1].position, pixels(4320));
  EXPECT_EQ(f.tabPositions()[1].type, QTextOption::RightTab);
}

}  // namespace
