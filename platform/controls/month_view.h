#pragma once
// The month view ("sevMonthView"): a calendar month under a caption, with a tooltip; the
// chosen day is Value.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

#include <QDate>

class QCalendarWidget;
class QLabel;

namespace controls {

class MonthView : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(QDate Value READ Value WRITE setValue)

 public:
  MonthView(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevMonthView"); }

  QString Caption() const;
  void setCaption(const QString& caption);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);
  QDate Value() const;
  void setValue(const QDate& day);

 private:
  QLabel* caption_;
  QCalendarWidget* calendar_;
};

}  // namespace controls
