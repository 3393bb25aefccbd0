/*
 * Wraps either a QLineEdit or a QPlainTextEdit, chosen once in the constructor, and each accessor
 * branches on which of the two pointers is set. The multi-line editor holds "\n" line ends, while
 * Text and the selection members work in CR LF; toEditor, fromEditor, editorPosition and
 * textPosition translate between the two. The editors' change signals and focus events become
 * Change, GotFocus and LostFocus through dispatch. While code is setting the text, changingByCode_
 * mutes the signal path, so setText raises Change itself exactly once.
 */
#include "platform/forms/text_box.h"

#include "platform/forms/program.h"
#include "platform/values/text_positions.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace forms {
namespace {

// The editor keeps one "\n" per line end; Text reads and writes CR LF.
QString toEditor(QString text) {
  // CR LF is replaced first and a lone CR after, so "a\r\nb" becomes "a\nb" and not "a\n\nb".
  text.replace(u"\r\n"_s, u"\n"_s);
  text.replace(u'\r', u'\n');
  return text;
}
QString fromEditor(QString text) { return text.replace(u'\n', u"\r\n"_s); }

// A position in Text (CR LF counting two) as a position in the editor, and back.
int editorPosition(const QString& text, int position) {
  // Each CR LF before the position is one character in the editor: in "ab\r\ncd", position 5
  // (before 'd') has one pair before it and becomes 4.
  QString before = text.left(position);
  return position - static_cast<int>(before.count(u"\r\n"_s));
}
int textPosition(const QString& editorText, int position) {
  // The reverse adds one for each "\n" before the editor position, so 4 in "ab\ncd" becomes 5 in
  // Text.
  return position + static_cast<int>(editorText.left(position).count(u'\n'));
}

}  // namespace

TextBox::TextBox(Parent parent, const QString& name, int index, Lines lines)
    : Control(parent, name, index) {
  if (lines == kMultiLine) {
    plain_ = new QPlainTextEdit(parent.widget());
    // Tab moves on to the next control, as it does from every box of the host's forms.
    plain_->setTabChangesFocus(true);
    setWidget(plain_);
    QObject::connect(plain_, &QPlainTextEdit::textChanged, this, [this] { userChanged(); });
  } else {
    line_ = new QLineEdit(parent.widget());
    setWidget(line_);
    QObject::connect(line_, &QLineEdit::textChanged, this, [this] { userChanged(); });
  }
  // Focus events arrive at the editor widget and not at the control, so the filter is installed
  // there and eventFilter matches against editor().
  editor()->installEventFilter(this);
}

QWidget* TextBox::editor() const { return plain_ ? static_cast<QWidget*>(plain_) : line_; }

void TextBox::userChanged() {
  // Changes made by setText or by the cut below are ignored here; setText raises Change itself,
  // and the cut leads to the one dispatched Change below.
  if (changingByCode_) return;
  if (plain_ && maxLength_ > 0 && plain_->toPlainText().size() > maxLength_) {
    // The line edit refuses typing beyond MaxLength by itself; the multi-line editor is cut.
    QScopedValueRollback code(changingByCode_, true);
    // Replacing the text moves the caret, so after the cut it is placed at the end of what is
    // left.
    QTextCursor cursor = plain_->textCursor();
    plain_->setPlainText(plain_->toPlainText().left(maxLength_));
    cursor.movePosition(QTextCursor::End);
    plain_->setTextCursor(cursor);
  }
  // Typing and the cut alike raise Change through dispatch, not inside the editor's signal.
  dispatch([this] { Change(); });
}

QString TextBox::Text() const { return plain_ ? fromEditor(plain_->toPlainText()) : line_->text(); }

void TextBox::setText(const QString& text) {
  // The limit applies before the comparison, so setting a longer text whose first MaxLength
  // characters equal the current text raises nothing.
  QString limited = maxLength_ > 0 ? text.left(maxLength_) : text;
  if (limited == Text()) return;
  {
    // The flag is reset when the block ends, before Change runs, so a handler that sets the text
    // again takes the normal path.
    QScopedValueRollback code(changingByCode_, true);
    if (plain_) plain_->setPlainText(toEditor(limited));
    else line_->setText(limited);
  }
  Change();
}

QString TextBox::ToolTipText() const { return editor()->toolTip(); }
void TextBox::setToolTipText(const QString& text) { editor()->setToolTip(text); }

void TextBox::setMaxLength(int length) {
  // A negative length becomes 0, meaning no limit; the line edit then gets 32767 as its cap.
  maxLength_ = std::max(length, 0);
  if (line_) line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

bool TextBox::Locked() const { return plain_ ? plain_->isReadOnly() : line_->isReadOnly(); }
void TextBox::setLocked(bool locked) {
  if (plain_) plain_->setReadOnly(locked);
  else line_->setReadOnly(locked);
}

int TextBox::SelStart() const {
  if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  QTextCursor cursor = plain_->textCursor();
  return textPosition(plain_->toPlainText(), cursor.selectionStart());
}

int TextBox::SelLength() const { return static_cast<int>(SelText().size()); }

QString TextBox::SelText() const {
  if (line_) return line_->selectedText();
  // QTextCursor marks line ends in a selection with U+2029; they become "\n" and then CR LF, so
  // SelText matches Text and SelLength counts each line end as two.
  return fromEditor(plain_->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'));
}

void TextBox::select(int start, int length) {
  QString text = Text();
  // Start and length are first adjusted against Text by values::textSelection, then converted to
  // editor positions for the multi-line editor.
  values::TextSelection selection = values::textSelection(text, start, length);
  start = selection.start;
  length = selection.length;
  if (line_) {
    line_->setSelection(start, length);
    return;
  }
  QTextCursor cursor = plain_->textCursor();
  cursor.setPosition(editorPosition(text, start));
  // The anchor sits at the start and KeepAnchor moves the position to the end, so the selection
  // runs forward.
  cursor.setPosition(editorPosition(text, start + length), QTextCursor::KeepAnchor);
  plain_->setTextCursor(cursor);
  plain_->ensureCursorVisible();
}

void TextBox::setSelStart(int start) { select(start, 0); }
// SelStart is read first, so only the length changes.
void TextBox::setSelLength(int length) { select(SelStart(), length); }

void TextBox::setSelText(const QString& text) {
  int start = SelStart();
  QString whole = Text();
  // The whole text is rebuilt and set through setText, so MaxLength applies and Change is raised
  // if the text differs; the caret then goes just after the inserted text.
  setText(whole.left(start) + text + whole.mid(start + SelLength()));
  select(start + static_cast<int>(text.size()), 0);
}

bool TextBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor()) {
    // The focus events are also passed on to Control::eventFilter below.
    if (event->type() == QEvent::FocusIn) dispatch([this] { GotFocus(); });
    else if (event->type() == QEvent::FocusOut) dispatch([this] { LostFocus(); });
  }
  return Control::eventFilter(watched, event);
}

}  // namespace forms
