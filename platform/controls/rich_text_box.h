#pragma once
// The rich-text box ("RichTextBox"): a box with a tooltip that holds a rich-text document and
// shows it in a view (richtext::View), which takes the user's selections and edits into the
// document and follows every change of it.
// Positions (SelStart, SelLength, Find) count the characters of Text, CR LF two.

#include "platform/dao/value.h"
#include "platform/forms/control.h"
#include "platform/forms/event.h"
#include "platform/richtext/document.h"
#include "platform/richtext/formatting.h"
#include "platform/richtext/text.h"
#include "platform/richtext/view.h"

#include <functional>
#include <optional>

namespace controls {

class RichTextBox : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(QString Text READ Text WRITE setText)
  Q_PROPERTY(QString TextRTF READ TextRTF WRITE setTextRTF)
  Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart)
  Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength)
  Q_PROPERTY(QString SelText READ SelText WRITE setSelText)
  Q_PROPERTY(bool Locked READ Locked WRITE setLocked)

 public:
  RichTextBox(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("RichTextBox"); }

  QString ToolTipText() const;
  void setToolTipText(const QString& text);

  // Text is plain text (one paragraph per line in the default format, Arial 10 pt); a
  // TextRTF that does not begin with "{\rtf" is taken as plain text too. Setting either puts
  // the insertion point at the start.
  QString Text() const;
  void setText(const QString& text);
  QString TextRTF() const;
  void setTextRTF(const QString& content);

  int SelStart() const { return selStart_; }
  void setSelStart(int start);  // an empty selection there
  int SelLength() const { return selLength_; }
  void setSelLength(int length);
  // Reading gives the selection's plain text; setting replaces the selection by plain text in
  // the format of its first character (richtext::replaceText) and puts the insertion point
  // after it.
  QString SelText() const;
  void setSelText(const QString& text);

  // Locked: the user selects and copies but does not edit.
  bool Locked() const { return locked_; }
  void setLocked(bool locked);

  // The first occurrence from start (-1: the insertion point) to end (-1: the end) with the
  // options richtext::kWholeWord and kMatchCase, which becomes the selection; -1 when none.
  int Find(const QString& text, int start = -1, int end = -1, int options = 0);

  // The selection attributes: each reads Null when the selection mixes values, and with an
  // empty selection the format text put there would take. A character attribute set on an
  // empty selection applies to the text put there next, until the selection moves.
  dao::Value SelBold() const;
  void setSelBold(bool on);
  dao::Value SelItalic() const;
  void setSelItalic(bool on);
  dao::Value SelUnderline() const;
  void setSelUnderline(bool on);
  dao::Value SelStrikeThru() const;
  void setSelStrikeThru(bool on);
  // 0 left, 1 right, 2 centred; a justified paragraph reads 3 and cannot be set (380).
  dao::Value SelAlignment() const;
  void setSelAlignment(int alignment);
  dao::Value SelBullet() const;
  void setSelBullet(bool on);
  // Twips: the indent of the selection's bulleted paragraphs, and the one that setting
  // SelBullet gives; read without bulleted paragraphs it is the one in force.
  dao::Value BulletIndent() const;
  void setBulletIndent(int twips);
  dao::Value SelFontName() const;
  void setSelFontName(const QString& name);
  // Points, in half-point steps; 380 for a size under a half point or beyond 1638.
  dao::Value SelFontSize() const;
  void setSelFontSize(double points);
  // Red + 256 green + 65536 blue; the automatic colour reads 0, and 0 sets black.
  dao::Value SelColor() const;
  void setSelColor(int color);

  // kind 0 rich text (a file not beginning with "{\rtf" loads as plain text), 1 plain text.
  // 53 for a missing file, 75 for one that cannot be read or written, 76 for a missing folder.
  void LoadFile(const QString& path, int kind = 0);
  void SaveFile(const QString& path, int kind = 0) const;

  // Raised once for each change of the selection, by the user or by code, also while the box
  // is disabled.
  forms::Event<> SelChange;

  const richtext::Document& document() const { return document_; }
  void setDocument(richtext::Document document);

  // Fills the box with a view, which the box then owns; a former view is destroyed. A
  // richtext::View shows the document; the box is made with one.
  void setContent(QWidget* view);
  QWidget* content() const { return content_; }

 private:
  // A new text counts as a change of the selection even where it stays at the start.
  void select(int start, int length, bool newText = false);
  const QString& plainText() const;
  richtext::CommonCharFormat selectedCharFormat() const;
  void formatCharacters(const std::function<void(richtext::CharFormat&)>& change);
  void formatParagraphs(const std::function<void(richtext::ParagraphFormat&)>& change);
  void documentChanged();
  // The user's edit in the view: the part of Text replaced as SelText replaces the selection.
  void editByUser(int start, int length, const QString& text);

  QWidget* content_ = nullptr;
  richtext::View* view_ = nullptr;  // content_ when it is one
  bool locked_ = false;
  richtext::Document document_ = richtext::emptyDocument();
  mutable std::optional<QString> text_;  // Text of document_, made when asked for
  int selStart_ = 0;
  int selLength_ = 0;
  std::optional<richtext::CharFormat> pendingFormat_;  // set on the empty selection
  int bulletIndent_ = 0;
};

}  // namespace controls
