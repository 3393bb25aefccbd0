#pragma once
// TextBox: one line, or several (MultiLine, fixed when the box is made; its lines end in
// CR LF as the host's texts do). Change is raised for every change of the text, by the user
// and by code; code that sets the text it already has raises nothing.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QLineEdit;
class QPlainTextEdit;

namespace forms {

class TextBox : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE setText)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(bool MultiLine READ MultiLine)
  Q_PROPERTY(int MaxLength READ MaxLength WRITE setMaxLength)
  Q_PROPERTY(bool Locked READ Locked WRITE setLocked)
  Q_PROPERTY(int SelStart READ SelStart WRITE setSelStart)
  Q_PROPERTY(int SelLength READ SelLength WRITE setSelLength)
  Q_PROPERTY(QString SelText READ SelText WRITE setSelText)

 public:
  enum Lines { kSingleLine, kMultiLine };

  TextBox(Parent parent, const QString& name, int index = -1, Lines lines = kSingleLine);
  QString typeName() const override { return QStringLiteral("TextBox"); }

  QString Text() const;
  void setText(const QString& text);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);
  bool MultiLine() const { return plain_ != nullptr; }
  int MaxLength() const { return maxLength_; }  // 0: no limit
  void setMaxLength(int length);
  bool Locked() const;
  void setLocked(bool locked);
  // The selection in characters of Text (a CR LF counts two, as it is in Text).
  int SelStart() const;
  void setSelStart(int start);  // also scrolls the position into view
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const;
  void setSelText(const QString& text);

  Event<> Change;
  Event<> GotFocus;
  Event<> LostFocus;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* editor() const;
  void select(int start, int length);
  void userChanged();

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  int maxLength_ = 0;
  bool changingByCode_ = false;
};

}  // namespace forms
