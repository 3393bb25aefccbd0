#pragma once
// Timer: raises Timer every Interval milliseconds while Enabled (an Interval of 0 never
// fires). A handler that disables its timer makes it fire once. Enabling a running timer
// leaves its count as it is; a new Interval starts the count again.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QTimer;

namespace forms {

class Timer : public Control {
  Q_OBJECT
  Q_PROPERTY(int Interval READ Interval WRITE setInterval)

 public:
  Timer(Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("Timer"); }

  bool Enabled() const override { return enabled_; }
  void setEnabled(bool enabled) override;
  int Interval() const { return interval_; }
  void setInterval(int milliseconds);

  Event<> Tick;  // the platform calls it the timer's Timer event

 protected:
  bool offersProperty(const QMetaProperty& property) const override;

 private:
  void restart();

  QTimer* timer_;
  bool enabled_ = true;
  int interval_ = 0;
};

}  // namespace forms
