#pragma once
// Menu: an entry of the form's menu bar (made on the form) or of another entry's menu (made
// inside that entry). A caption "-" makes a separator. Click is raised when the user chooses
// the entry.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QAction;
class QMenu;

namespace forms {

class Menu : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(bool Checked READ Checked WRITE setChecked)

 public:
  Menu(Parent parent, const QString& name, int index = -1);
  ~Menu() override;
  QString typeName() const override { return QStringLiteral("Menu"); }

  QString Caption() const;
  void setCaption(const QString& caption);
  bool Checked() const;
  void setChecked(bool checked);
  bool Enabled() const override;
  void setEnabled(bool enabled) override;
  bool Visible() const override;
  void setVisible(bool visible) override;

  QAction* action() const { return action_; }
  QMenu* submenu();  // the menu of the entries inside this one, made on first use

  Event<> Click;

 protected:
  bool offersProperty(const QMetaProperty& property) const override;

 private:
  QAction* action_;
  QMenu* submenu_ = nullptr;
};

}  // namespace forms
