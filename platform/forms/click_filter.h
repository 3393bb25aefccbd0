#pragma once
// Click and DblClick for windows without click signals of their own (labels, pictures,
// shapes, frames): a left-button release inside the window raises Click, a double click
// raises DblClick.

#include "platform/forms/event.h"

#include <QObject>

class QWidget;

namespace forms {

class ClickFilter : public QObject {
  Q_OBJECT

 public:
  ClickFilter(QWidget& window, Event<>& click, Event<>& doubleClick);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Event<>& click_;
  Event<>& doubleClick_;
};

}  // namespace forms
