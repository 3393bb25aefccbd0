/*
 * Keeps a richtext::Document as the one copy of the box's content and shows it in a view, which
 * reports the user's selections and edits back through callbacks into select and editByUser. Every
 * change of the document passes through documentChanged, which drops the cached plain text and any
 * pending format and redraws the view. The selection lives in selStart_ and selLength_, fitted by
 * values::textSelection to the plain text, and each real change of it raises SelChange. A
 * character format set on an empty selection waits in pendingFormat_ and applies to the next text
 * put there, until the selection moves.
 */
#include "platform/controls/rich_text_box.h"

#include "platform/forms/errors.h"
#include "platform/richtext/reader.h"
#include "platform/richtext/writer.h"
#include "platform/system/codepage.h"
#include "platform/values/text_positions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

#include <QFrame>
#include <QVBoxLayout>

namespace controls {

RichTextBox::RichTextBox(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index) {
  // The frame is the control's widget; the content sits in its layout one pixel inside the sunken
  // border.
  auto* box = new QFrame(parent.widget());
  box->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  box->setAutoFillBackground(true);
  box->setBackgroundRole(QPalette::Base);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(1, 1, 1, 1);
  setWidget(box);
  setContent(new richtext::View);
}

QString RichTextBox::ToolTipText() const { return widget()->toolTip(); }

void RichTextBox::setToolTipText(const QString& text) {
  widget()->setToolTip(text);
  if (content_) content_->setToolTip(text);
}

void RichTextBox::setContent(QWidget* view) {
  // The former content is deleted first; a null view leaves the box empty, and a widget that is no
  // richtext::View leaves view_ null, so nothing shows the document while it still takes edits
  // from code.
  delete content_;
  content_ = view;
  view_ = dynamic_cast<richtext::View*>(view);
  if (!view) return;
  view->setParent(widget());
  view->setToolTip(widget()->toolTip());
  widget()->layout()->addWidget(view);
  if (view_) {
    view_->setFrameStyle(QFrame::NoFrame);
    // The new view takes the lock, document and selection already in force before its callbacks
    // are set.
    view_->setLocked(locked_);
    view_->display(document_);
    view_->select(selStart_, selLength_);
    view_->selected = [this](int start, int length) { select(start, length); };
    view_->edited = [this](int start, int length, const QString& text) { editByUser(start, length, text); };
  }
  view->show();
}

void RichTextBox::setLocked(bool locked) {
  locked_ = locked;
  if (view_) view_->setLocked(locked);
}

void RichTextBox::editByUser(int start, int length, const QString& text) {
  const values::TextSelection replaced = values::textSelection(plainText(), start, length);
  // When the view replaced exactly the current selection, as typing at the insertion point does
  // (start selStart_, length 0), a pending format survives and applies to the typed text;
  // otherwise the selection moves onto the replaced part without SelChange and the pending format
  // is dropped.
  if (replaced.start != selStart_ || replaced.length != selLength_) {
    // The part replaced is no selection of its own: the edit moves the selection once.
    pendingFormat_.reset();
    selStart_ = replaced.start;
    selLength_ = replaced.length;
  }
  setSelText(text);
}

QString RichTextBox::Text() const { return plainText(); }

void RichTextBox::setText(const QString& text) { setDocument(richtext::fromPlainText(text)); }

QString RichTextBox::TextRTF() const { return richtext::writeContent(document_); }

void RichTextBox::setTextRTF(const QString& content) { setDocument(richtext::readContent(content)); }

void RichTextBox::setDocument(richtext::Document document) {
  document_ = std::move(document);
  documentChanged();
  // newText true raises SelChange even when the selection already was 0, 0.
  select(0, 0, true);
}

void RichTextBox::documentChanged() {
  text_.reset();
  pendingFormat_.reset();
  if (view_) view_->display(document_);
}

const QString& RichTextBox::plainText() const {
  // text_ is mutable so const readers can fill it; documentChanged empties it after every change.
  if (!text_) text_ = richtext::plainText(document_);
  return *text_;
}

void RichTextBox::select(int start, int length, bool newText) {
  values::TextSelection selection = values::textSelection(plainText(), start, length);
  // An unchanged selection keeps its pending format and raises no SelChange, so setting SelStart
  // to where it already is leaves a pending bold in place.
  if (!newText && selection.start == selStart_ && selection.length == selLength_) return;
  pendingFormat_.reset();
  selStart_ = selection.start;
  selLength_ = selection.length;
  if (view_) view_->select(selStart_, selLength_);
  SelChange();
}

void RichTextBox::setSelStart(int start) { select(start, 0); }

void RichTextBox::setSelLength(int length) { select(selStart_, length); }

QString RichTextBox::SelText() const { return plainText().mid(selStart_, selLength_); }

void RichTextBox::setSelText(const QString& text) {
  // after is the position past the inserted text, so only the inserted range takes the pending
  // format; with selStart_ 5 and an after of 8, characters 5 to 7 change.
  int after = richtext::replaceText(document_, selStart_, selLength_, text);
  if (pendingFormat_)
    richtext::formatCharacters(document_, selStart_, after - selStart_,
                               [&](richtext::CharFormat& f) { f = *pendingFormat_; });
  // Drops the pending format once it has been applied, so it serves one insertion only.
  documentChanged();
  select(after, 0);
}

int RichTextBox::Find(const QString& text, int start, int end, int options) {
  // A negative start searches from the insertion point; a match becomes a selection as long as the
  // text searched for.
  int found = richtext::find(plainText(), text, start < 0 ? selStart_ : start, end, options);
  if (found >= 0) select(found, static_cast<int>(text.size()));
  return found;
}

namespace {

dao::Value valueOf(const std::optional<bool>& on) { return on ? dao::Value(*on) : dao::Value(); }
dao::Value valueOf(const std::optional<int>& number) { return number ? dao::Value(*number) : dao::Value(); }

int colorNumber(const richtext::Document& document, int entry) {
  // Entry 0 and entries outside the table read 0, the automatic colour. Red 255, green 128, blue 0
  // gives 255 + 32768 = 33023.
  if (entry <= 0 || entry >= document.colors.size()) return 0;
  const richtext::Color& c = document.colors[entry];
  return c.red.value_or(0) + 256 * c.green.value_or(0) + 65536 * c.blue.value_or(0);
}

}  // namespace

richtext::CommonCharFormat RichTextBox::selectedCharFormat() const {
  // The pending format is read first, so an attribute set on an empty selection reads back as set.
  if (pendingFormat_) return richtext::common(*pendingFormat_);
  return richtext::commonCharFormat(document_, selStart_, selLength_);
}

void RichTextBox::formatCharacters(const std::function<void(richtext::CharFormat&)>& change) {
  if (selLength_ == 0) {
    // The pending format starts from the format an insertion there would take; later changes stack
    // on it until the selection moves.
    if (!pendingFormat_) pendingFormat_ = richtext::insertionFormat(document_, selStart_, 0);
    change(*pendingFormat_);
    return;
  }
  richtext::formatCharacters(document_, selStart_, selLength_, change);
  documentChanged();
}

void RichTextBox::formatParagraphs(const std::function<void(richtext::ParagraphFormat&)>& change) {
  richtext::formatParagraphs(document_, selStart_, selLength_, change);
  documentChanged();
}

dao::Value RichTextBox::SelBold() const { return valueOf(selectedCharFormat().bold); }
void RichTextBox::setSelBold(bool on) { formatCharacters([on](richtext::CharFormat& f) { f.bold = on; }); }
dao::Value RichTextBox::SelItalic() const { return valueOf(selectedCharFormat().italic); }
void RichTextBox::setSelItalic(bool on) { formatCharacters([on](richtext::CharFormat& f) { f.italic = on; }); }
dao::Value RichTextBox::SelUnderline() const { return valueOf(selectedCharFormat().underline); }
void RichTextBox::setSelUnderline(bool on) {
  formatCharacters([on](richtext::CharFormat& f) { f.underline = on; });
}
dao::Value RichTextBox::SelStrikeThru() const { return valueOf(selectedCharFormat().strike); }
void RichTextBox::setSelStrikeThru(bool on) {
  formatCharacters([on](richtext::CharFormat& f) { f.strike = on; });
}

// The alignments by their numbers; justified has the number after the three that can be set.
constexpr richtext::Alignment kAlignments[] = {richtext::Alignment::Left, richtext::Alignment::Right,
                                               richtext::Alignment::Centre, richtext::Alignment::Justified};

dao::Value RichTextBox::SelAlignment() const {
  auto alignment = richtext::commonParagraphFormat(document_, selStart_, selLength_).alignment;
  // Null when the paragraphs differ; otherwise the index into kAlignments, so Justified reads 3.
  if (!alignment) return {};
  return static_cast<int>(std::find(std::begin(kAlignments), std::end(kAlignments), *alignment) -
                          std::begin(kAlignments));
}

void RichTextBox::setSelAlignment(int alignment) {
  // Only 0 to 2 are accepted, so Justified can be read but never set.
  if (alignment < 0 || alignment > 2) forms::raiseError(forms::kInvalidPropertyValue);
  formatParagraphs([&](richtext::ParagraphFormat& f) { f.alignment = kAlignments[alignment]; });
}

dao::Value RichTextBox::SelBullet() const {
  return valueOf(richtext::commonParagraphFormat(document_, selStart_, selLength_).bullet);
}

void RichTextBox::setSelBullet(bool on) {
  formatParagraphs([&](richtext::ParagraphFormat& f) {
    // A paragraph newly bulleted takes bulletIndent_, one already bulleted keeps its own indent,
    // and removing the bullet zeroes the indent.
    if (on && !f.bullet) f.bulletIndent = bulletIndent_;
    f.bullet = on;
    if (!on) f.bulletIndent = 0;
  });
}

dao::Value RichTextBox::BulletIndent() const {
  richtext::CommonParagraphFormat common = richtext::commonParagraphFormat(document_, selStart_, selLength_);
  // With no bulleted paragraph selected, the stored indent is what the next SelBullet would give.
  if (!common.anyBulleted) return bulletIndent_;
  return valueOf(common.bulletIndent);
}

void RichTextBox::setBulletIndent(int twips) {
  // Stored for later bullets; among the selected paragraphs only bulleted ones change now.
  bulletIndent_ = twips;
  formatParagraphs([&](richtext::ParagraphFormat& f) {
    if (f.bullet) f.bulletIndent = twips;
  });
}

dao::Value RichTextBox::SelFontName() const {
  std::optional<int> font = selectedCharFormat().font;
  if (!font) return {};
  const richtext::Font* entry = document_.font(*font);
  return entry ? entry->name : QString();
}

void RichTextBox::setSelFontName(const QString& name) {
  const int number = richtext::fontNumber(document_, name);
  formatCharacters([number](richtext::CharFormat& f) { f.font = number; });
}

dao::Value RichTextBox::SelFontSize() const {
  std::optional<int> halfPoints = selectedCharFormat().halfPoints;
  if (!halfPoints) return {};
  // Half points to points: 21 reads 10.5.
  return *halfPoints / 2.0;
}

void RichTextBox::setSelFontSize(double points) {
  // Rounds to half points: 10.3 becomes 20.6, then 21, stored as 10.5 points. The negated test
  // also rejects NaN, which fails both comparisons.
  const double halfPoints = std::round(points * 2);
  if (!(halfPoints >= 1 && halfPoints <= 2 * 1638)) forms::raiseError(forms::kInvalidPropertyValue);
  formatCharacters([&](richtext::CharFormat& f) { f.halfPoints = static_cast<int>(halfPoints); });
}

dao::Value RichTextBox::SelColor() const {
  std::optional<int> color = selectedCharFormat().color;
  if (!color) return {};
  return colorNumber(document_, *color);
}

void RichTextBox::setSelColor(int color) {
  if (color < 0 || color > 0xFFFFFF) forms::raiseError(forms::kInvalidPropertyValue);
  // Splits the number into its bytes: 0x0080FF gives red 255, green 128, blue 0; the entry
  // returned is what the characters refer to.
  const int entry = document_.addColor(color & 0xFF, (color >> 8) & 0xFF, color >> 16);
  formatCharacters([entry](richtext::CharFormat& f) { f.color = entry; });
}

void RichTextBox::LoadFile(const QString& path, int kind) {
  QFileInfo info(path);
  if (!info.exists()) forms::raiseError(forms::kFileNotFound, path);
  QFile file(path);
  if (info.isDir() || !file.open(QIODevice::ReadOnly)) forms::raiseError(forms::kPathFileAccessError, path);
  const QByteArray bytes = file.readAll();
  // Only kind 0 with a leading "{\rtf" is read as rich text; all else is decoded as plain text.
  if (kind == 0 && bytes.startsWith("{\\rtf")) setDocument(richtext::read(bytes));
  else setDocument(richtext::fromPlainText(os::decodeText(bytes)));
}

void RichTextBox::SaveFile(const QString& path, int kind) const {
  QFileInfo info(path);
  if (!info.absoluteDir().exists()) forms::raiseError(forms::kPathNotFound, path);
  QByteArray bytes;
  if (kind == 0) {
    bytes = richtext::write(document_);
  } else {
    const QString text = plainText();
    // Plain text is written in code page 1252 when it can be encoded there, otherwise as UTF-8.
    bytes = os::encode(text, os::TextEncoding::Cp1252).value_or(text.toUtf8());
  }
  QFile file(path);
  // A short write counts as an access error too.
  if (info.isDir() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
    forms::raiseError(forms::kPathFileAccessError, path);
}

}  // namespace controls
