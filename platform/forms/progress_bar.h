#pragma once
// ProgressBar: a Value between Min and Max (0 and 100 unless set); a value outside is held
// at the nearer end.

#include "platform/forms/control.h"

class QProgressBar;

namespace forms {

class ProgressBar : public Control {
  Q_OBJECT
  Q_PROPERTY(int Min READ Min WRITE setMin)
  Q_PROPERTY(int Max READ Max WRITE setMax)
  Q_PROPERTY(int Value READ Value WRITE setValue)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)

 public:
  ProgressBar(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("ProgressBar"); }

  int Min() const;
  void setMin(int min);
  int Max() const;
  void setMax(int max);
  int Value() const;
  void setValue(int value);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);

 private:
  QProgressBar* bar_;
};

}  // namespace forms
