/*
 * Shows a Document in a QTextEdit that only selects, and translates cursor positions between Qt
 * and Text. display stores the wanted document, and build replaces only the block range that
 * changed, then rebuilds extents_ and starts_, the per-paragraph tables that textPosition and
 * qtPosition use. Key presses, input method commits and pastes never change the widget; they are
 * handed to edited, and the screen changes only when display is called again. The user's cursor
 * changes are reported through selected, while building_ keeps the view's own cursor moves from
 * being reported.
 */
#include "platform/richtext/view.h"

#include "platform/richtext/places.h"
#include "platform/richtext/qt_document.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBoundaryFinder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <algorithm>

namespace richtext {
namespace {

constexpr int kTwipsPerInch = 1440;
// Twips: half an inch at kTwipsPerInch, so 48 pixels at 96 dpi.
constexpr int kDefaultTabStop = 720;

}  // namespace

View::View(QWidget* parent) : QTextEdit(parent) {
  setUndoRedoEnabled(false);
  setAcceptDrops(false);
  // No TextEditorInteraction, so Qt never changes the text itself. Input method events still
  // arrive because the attribute is set on the next line.
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setAttribute(Qt::WA_InputMethodEnabled, true);
  QTextOption option = document()->defaultTextOption();
  option.setTabStopDistance(pixels(kDefaultTabStop));
  document()->setDefaultTextOption(option);
  // Both signals can fire for one move; reportSelection drops repeats.
  connect(this, &QTextEdit::cursorPositionChanged, this, &View::reportSelection);
  connect(this, &QTextEdit::selectionChanged, this, &View::reportSelection);
}

void View::display(const Document& document) {
  wanted_ = document;
  // A hidden view only records the document; showEvent builds it later.
  if (isVisible()) build();
  else stale_ = true;
}

void View::showEvent(QShowEvent* event) {
  QTextEdit::showEvent(event);
  // Builds on the first show, and when a document arrived while the view was hidden.
  if (stale_ || !built_) build();
}

// Integer division truncates: 720 twips at 96 dpi gives 720 * 96 / 1440 = 48.
int View::pixels(int twips) const { return twips * logicalDpiX() / kTwipsPerInch; }

void View::build() {
  const QList<Paragraph>& before = shown_.paragraphs;
  const QList<Paragraph>& after = wanted_.paragraphs;
  // The formats of every paragraph depend on the tables, so when any table changed (or nothing is
  // built yet), head and tail stay 0 and every block is replaced.
  const bool sameTables = built_ && shown_.fonts == wanted_.fonts && shown_.colors == wanted_.colors &&
                          shown_.defaultFont == wanted_.defaultFont;
  // The paragraphs alike at the start (head) and at the end (tail) stay as they are shown.
  qsizetype head = 0, tail = 0;
  stale_ = false;
  if (sameTables) {
    const qsizetype common = std::min(before.size(), after.size());
    while (head < common && before[head] == after[head]) ++head;
    while (head + tail < common && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    // Nothing shown differs, but shown_ still takes fields such as the header.
    if (head == before.size() && head == after.size()) {
      shown_ = wanted_;
      return;
    }
    // Both sides of the change keep one paragraph at least, so the blocks taken out always
    // leave one to fill.
    if (head + tail == common) {
      // Example: with 5 paragraphs before and 6 after, where the first 2 and the last 3 match,
      // head 2 and tail 3 meet common 5, so tail drops to 2. Block 2 is then replaced by
      // paragraphs 2 and 3.
      if (tail > 0) --tail;
      else --head;
    }
  }

  // Keeps the cursor signals fired during removal and insertion from being reported as the user's.
  building_ = true;
  QTextDocument* shownDocument = document();
  const int oldBlocks = shownDocument->blockCount();
  QTextCursor cursor(shownDocument);
  cursor.beginEditBlock();
  cursor.setPosition(shownDocument->findBlockByNumber(static_cast<int>(head)).position());
  const QTextBlock last = shownDocument->findBlockByNumber(oldBlocks - static_cast<int>(tail) - 1);
  // The selection stops before the last replaced block's separator, so removing it leaves one
  // empty block at head. The first new paragraph goes into that block, hence the i == head
  // argument below.
  cursor.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();

  QtFormats formats(wanted_);
  const auto toPixels = [this](int twips) { return static_cast<qreal>(pixels(twips)); };
  std::vector<Extent> extents;
  for (qsizetype i = head; i < after.size() - tail; ++i) {
    const Paragraph& paragraph = after[i];
    insertParagraph(cursor, formats, paragraph, i == head, toPixels);
    Extent extent;
    int offset = 0;
    for (const Inline& item : paragraph.inlines) {
      const auto* run = std::get_if<Run>(&item);
      if (!run || run->text.isEmpty()) continue;
      // Break offsets are offsets in the paragraph's run text, which the header takes as Qt
      // offsets in the block; opaque inlines add nothing.
      for (qsizetype at = run->text.indexOf(kLineBreak); at >= 0; at = run->text.indexOf(kLineBreak, at + 1))
        extent.breaks.append(offset + static_cast<int>(at));
      offset += static_cast<int>(run->text.size());
    }
    // One more per break, since Text counts a break two: runs "ab", a break and "c" give breaks
    // [2] and units 5, matching "ab\r\nc".
    extent.units = offset + static_cast<int>(extent.breaks.size());
    extents.push_back(std::move(extent));
  }
  cursor.endEditBlock();

  // The same range that was replaced in the widget is replaced in extents_.
  extents_.erase(extents_.begin() + head, extents_.end() - tail);
  extents_.insert(extents_.begin() + head, std::make_move_iterator(extents.begin()),
                  std::make_move_iterator(extents.end()));
  starts_.resize(extents_.size());
  int start = 0;
  for (size_t i = 0; i < extents_.size(); ++i) {
    starts_[i] = start;
    // Plus 2 for the CR LF between paragraphs: units 5 and 3 give starts 0 and 7.
    start += extents_[i].units + 2;
  }
  shown_ = wanted_;
  built_ = true;
  building_ = false;
  // Puts the stored selection back in the rebuilt layout.
  showSelection();
}

int View::textPosition(int qtPosition) const {
  const QTextBlock block = document()->findBlock(qtPosition);
  // The clamp keeps the block number within extents_.
  const int number = std::clamp(block.blockNumber(), 0, static_cast<int>(extents_.size()) - 1);
  const int offset = qtPosition - block.position();
  const QList<int>& breaks = extents_[number].breaks;
  // Counts breaks strictly before the offset: with breaks [2], Qt offset 2 gives Text 2, and
  // offset 3 gives 4.
  const auto before = std::lower_bound(breaks.begin(), breaks.end(), offset) - breaks.begin();
  return starts_[number] + offset + static_cast<int>(before);
}

int View::qtPosition(int textPosition) const {
  // The last paragraph whose start is at most the position.
  const auto next = std::upper_bound(starts_.begin(), starts_.end(), textPosition);
  const int number = static_cast<int>(std::max<qsizetype>(next - starts_.begin() - 1, 0));
  const Extent& extent = extents_[number];
  // A position inside the CR LF after a paragraph is clamped to its end.
  const int offset = std::clamp(textPosition - starts_[number], 0, extent.units);
  int shown = offset;
  for (qsizetype k = 0; k < extent.breaks.size(); ++k) {
    const int breakInText = extent.breaks[k] + static_cast<int>(k);
    if (offset <= breakInText) break;
    // A Text position between the CR and LF of a break maps to the Qt position before the break:
    // with breaks [2], Text 2 and 3 both give 2, and 4 gives 3.
    if (offset == breakInText + 1) return document()->findBlockByNumber(number).position() + extent.breaks[k];
    --shown;
  }
  return document()->findBlockByNumber(number).position() + shown;
}

void View::select(int start, int length) {
  selStart_ = start;
  selLength_ = length;
  // When not built or not visible, the values wait for the next build, which calls showSelection.
  if (built_ && isVisible()) showSelection();
}

void View::showSelection() {
  const QTextCursor current = textCursor();
  const int anchor = textPosition(current.anchor()), position = textPosition(current.position());
  // If Qt's cursor already covers the same range, it is left alone, so its anchor side is kept.
  if (std::min(anchor, position) == selStart_ && std::abs(anchor - position) == selLength_) return;
  QTextCursor cursor(document());
  cursor.setPosition(qtPosition(selStart_));
  cursor.setPosition(qtPosition(selStart_ + selLength_), QTextCursor::KeepAnchor);
  // setTextCursor fires the selection signals, and these must not be reported back.
  building_ = true;
  setTextCursor(cursor);
  building_ = false;
}

void View::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt's selection is reported once it is cut to the word.
  building_ = true;
  // Qt's word selection happens here; building_ holds its report until narrowToWord has finished.
  QTextEdit::mouseDoubleClickEvent(event);
  if (event->button() == Qt::LeftButton) narrowToWord(event->position().toPoint());
  building_ = false;
  reportSelection();
}

// Qt ends a word only at a few punctuation marks of its own, so that a word runs on into the
// symbols after it (a line of "¯" right after a name) and stops at an apostrophe inside it;
// the word around the character clicked is taken as the text's word boundaries give it. A
// click on a blank or a mark keeps Qt's selection.
void View::narrowToWord(const QPoint& point) {
  // Only a selection Qt made is narrowed.
  if (!textCursor().hasSelection()) return;
  const QTextCursor nearest = cursorForPosition(point);
  const QTextBlock block = nearest.block();
  const QString text = block.text();
  int at = nearest.positionInBlock();
  // The nearest cursor lies between characters; a click left of it was on the character before.
  if (point.x() < cursorRect(nearest).x()) --at;  // the click fell on the character before
  if (at < 0 || at >= text.size()) return;
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  words.setPosition(at);
  // In "hello world", a click on the first "l" (2) is at no boundary, so from is the previous
  // boundary 0 and to the next one 5, giving "hello".
  const qsizetype from = words.isAtBoundary() ? at : words.toPreviousBoundary();
  words.setPosition(at);
  const qsizetype to = words.toNextBoundary();
  if (from < 0 || to <= from) return;
  const QStringView word = QStringView(text).mid(from, to - from);
  // A blank or punctuation keeps Qt's own selection.
  if (std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLetterOrNumber(); })) return;
  QTextCursor selection(document());
  selection.setPosition(block.position() + static_cast<int>(from));
  selection.setPosition(block.position() + static_cast<int>(to), QTextCursor::KeepAnchor);
  setTextCursor(selection);
}

void View::reportSelection() {
  // Nothing is reported before the first build or for the view's own cursor moves.
  if (building_ || !built_) return;
  const QTextCursor cursor = textCursor();
  const int anchor = textPosition(cursor.anchor()), position = textPosition(cursor.position());
  const int start = std::min(anchor, position), length = std::abs(anchor - position);
  // Drops the repeat when cursorPositionChanged and selectionChanged fire for one move.
  if (start == selStart_ && length == selLength_) return;
  selStart_ = start;
  selLength_ = length;
  if (selected) selected(start, length);
}

void View::setLocked(bool locked) {
  locked_ = locked;
  // A locked view takes no input method text.
  setAttribute(Qt::WA_InputMethodEnabled, !locked);
}

void View::keyPressEvent(QKeyEvent* event) {
  if (editByKey(event)) event->accept();
  else QTextEdit::keyPressEvent(event);
}

// Takes the keys that edit, also in a locked view, where they do nothing; the others move
// and select as Qt does.
bool View::editByKey(QKeyEvent* event) {
  // Works from the stored Text selection, not from Qt's cursor.
  const int start = selStart_, length = selLength_;
  // The part of Text from the insertion point to the character before or after it.
  const auto neighbour = [&](QTextCursor::MoveOperation move) {
    QTextCursor cursor(document());
    cursor.setPosition(qtPosition(start));
    cursor.movePosition(move);
    return textPosition(cursor.position());
  };
  // Shift is allowed, so shifted characters still type.
  const bool plainKey = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (event->matches(QKeySequence::Paste)) {
    if (!locked_) edit(start, length, QGuiApplication::clipboard()->text());
  } else if (event->matches(QKeySequence::Cut)) {
    if (!locked_ && length > 0) {
      copy();
      edit(start, length, {});
    }
  } else if (event->key() == Qt::Key_Backspace && plainKey) {
    // Returning true swallows the key, so Qt does nothing with it either.
    if (locked_) return true;
    if (length > 0) edit(start, length, {});
    else if (const int from = neighbour(QTextCursor::PreviousCharacter); from < start) edit(from, start - from, {});
  } else if (event->key() == Qt::Key_Delete && plainKey) {
    if (locked_) return true;
    if (length > 0) edit(start, length, {});
    else if (const int to = neighbour(QTextCursor::NextCharacter); to > start) edit(start, to - start, {});
  } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plainKey) {
    // CR LF makes the owner's replaceText split the paragraph.
    if (!locked_) edit(start, length, QStringLiteral("\r\n"));
  } else if (event->key() == Qt::Key_Tab && plainKey) {
    if (!locked_) edit(start, length, QStringLiteral("\t"));
  } else if (const QString text = event->text(); plainKey && !text.isEmpty() && text.front().isPrint()) {
    if (!locked_) edit(start, length, text);
  } else {
    // Moves and selections, and Ctrl+C, which matches none of the above, reach Qt, so its copy
    // works.
    return false;
  }
  return true;
}

bool View::focusNextPrevChild(bool next) {
  // Returning false lets Tab reach keyPressEvent; a locked view moves focus as usual.
  if (!locked_) return false;
  return QTextEdit::focusNextPrevChild(next);
}

void View::inputMethodEvent(QInputMethodEvent* event) {
  // Only committed text counts; preedit text is ignored, and the event is always accepted.
  if (!locked_ && !event->commitString().isEmpty()) edit(selStart_, selLength_, event->commitString());
  event->accept();
}

void View::edit(int start, int length, const QString& text) {
  // Nothing changes on screen here; the view follows only a later display.
  if (edited) edited(start, length, text);
}

}  // namespace richtext
