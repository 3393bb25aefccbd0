#pragma once
// The rich-text box ("RichTextBox"): a box with a tooltip that holds a rich-text document and
// shows the view its content layer puts into it; until then it is an empty white box.
// Positions (SelStart, SelLength, Find) count the characters of Text, CR LF two.

#include "platform/forms/control.h"
#include "platform/richtext/document.h"
#include "platform/richtext/text.h"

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

  // The first occurrence from start (-1: the insertion point) to end (-1: the end) with the
  // options richtext::kWholeWord and kMatchCase, which becomes the selection; -1 when none.
  int Find(const QString& text, int start = -1, int end = -1, int options = 0);

  const richtext::Document& document() const { return document_; }
  void setDocument(richtext::Document document);

  // Fills the box with the view, which the box then owns; a former view is destroyed.
  void setContent(QWidget* view);
  QWidget* content() const { return content_; }

 private:
  void select(int start, int length);
  const QString& plainText() const;

  QWidget* content_ = nullptr;
  richtext::Document document_ = richtext::emptyDocument();
  mutable std::optional<QString> text_;  // Text of document_, made when asked for
  int selStart_ = 0;
  int selLength_ = 0;
};

}  // namespace controls
