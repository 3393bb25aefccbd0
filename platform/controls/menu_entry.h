#pragma once
// An entry of a button's drop-down menu: a caption ("-" makes it a separator line) that can
// be enabled and disabled. Owned by the button whose menu holds it.

#include "platform/forms/element.h"

class QAction;

namespace controls {

class MenuEntry : public forms::Item {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)

 public:
  MenuEntry(forms::Element& owner, QAction* action);

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);
  bool Enabled() const;
  void setEnabled(bool on);
  QAction* action() const { return action_; }

 private:
  QAction* action_;
  QString caption_;
};

}  // namespace controls
