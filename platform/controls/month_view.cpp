/*
 * Builds a container widget with a centred caption label above a calendar. Caption, ToolTipText
 * and Value are mapped onto those children, and the calendar's selected date is the value.
 */
#include "platform/controls/month_view.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QVBoxLayout>

namespace controls {

MonthView::MonthView(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index) {
  auto* window = new QWidget(parent.widget());
  setWidget(window);
  caption_ = new QLabel(window);
  caption_->setAlignment(Qt::AlignCenter);
  calendar_ = new QCalendarWidget(window);
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(caption_);
  // A stretch of 1 gives the calendar all extra height, while the caption keeps its natural
  // height.
  layout->addWidget(calendar_, 1);
}

QString MonthView::Caption() const { return caption_->text(); }
void MonthView::setCaption(const QString& caption) { caption_->setText(caption); }
QString MonthView::ToolTipText() const { return widget()->toolTip(); }

void MonthView::setToolTipText(const QString& text) {
  widget()->setToolTip(text);
  // The getter reads only the container, so the calendar is given the same text to match it.
  calendar_->setToolTip(text);
}

QDate MonthView::Value() const { return calendar_->selectedDate(); }
void MonthView::setValue(const QDate& day) { calendar_->setSelectedDate(day); }

}  // namespace controls
