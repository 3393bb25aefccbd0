#pragma once
// Label: a caption that wraps at word boundaries inside the label's width (with AutoSize
// the label takes the size of its caption on one line instead), with an alignment (0 left,
// 1 right, 2 centred) and a transparent (0) or opaque (1) background.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

#include <QColor>
#include <QFont>

class QLabel;

namespace forms {

class Label : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(int Alignment READ Alignment WRITE setAlignment)
  Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
  Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)

 public:
  enum AlignmentValue { kLeft = 0, kRight = 1, kCenter = 2 };
  enum BackStyleValue { kTransparent = 0, kOpaque = 1 };

  Label(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("Label"); }

  QString Caption() const;
  void setCaption(const QString& caption);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);
  int Alignment() const { return alignment_; }
  void setAlignment(int alignment);
  int BackStyle() const { return backStyle_; }
  void setBackStyle(int style);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);

  QFont Font() const;
  void setFont(const QFont& font);
  QColor ForeColor() const;
  void setForeColor(const QColor& color);
  QColor BackColor() const;
  void setBackColor(const QColor& color);

  Event<> Click;
  Event<> DblClick;

 private:
  void fitToText();

  QLabel* label_;
  int alignment_ = kLeft;
  int backStyle_ = kOpaque;
  bool autoSize_ = false;
};

}  // namespace forms
