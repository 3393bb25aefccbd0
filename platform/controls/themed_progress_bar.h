#pragma once
// The themed progress bar ("sevProgress"): a value between Min and Max. A value outside the
// range is taken as the nearer end; so is the value when the range moves past it. Every change
// of the value raises Change(value), also one that a change of the range causes. A new value
// is drawn at the next paint, never at once; Refresh repaints the bar at once, for code that
// does not return to the event loop meanwhile.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QProgressBar;

namespace controls {

class ThemedProgressBar : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(int Min READ Min WRITE setMin)
  Q_PROPERTY(int Max READ Max WRITE setMax)
  Q_PROPERTY(int Value READ Value WRITE setValue)

 public:
  ThemedProgressBar(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevProgress"); }

  int Min() const { return min_; }
  void setMin(int value);  // a minimum above Max moves Max up to it
  int Max() const { return max_; }
  void setMax(int value);  // a maximum below Min moves Min down to it
  int Value() const { return value_; }
  void setValue(int value);

  forms::Event<int> Change;

 private:
  void show(int value);

  QProgressBar* bar_;
  int min_ = 0;
  int max_ = 100;
  int value_ = 0;
};

}  // namespace controls
