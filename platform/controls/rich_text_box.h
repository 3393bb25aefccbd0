#pragma once
// The rich-text box ("RichTextBox"): a box with a tooltip that shows the view its content
// layer puts into it; until then it is an empty white box.

#include "platform/forms/control.h"

namespace controls {

class RichTextBox : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)

 public:
  RichTextBox(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("RichTextBox"); }

  QString ToolTipText() const;
  void setToolTipText(const QString& text);

  // Fills the box with the view, which the box then owns; a former view is destroyed.
  void setContent(QWidget* view);
  QWidget* content() const { return content_; }

 private:
  QWidget* content_ = nullptr;
};

}  // namespace controls
