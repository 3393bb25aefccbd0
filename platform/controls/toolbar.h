#pragma once
// The toolbar of the common controls ("Toolbar"): buttons with a key, a caption, a `Tag` and a
// tooltip; a button with button menus opens them from its arrow. The user's click raises
// ButtonClick(key), the choice of a button menu ButtonMenuClick(key). Numbered from 1.

#include "platform/controls/tagged_item.h"
#include "platform/forms/control.h"
#include "platform/forms/event.h"

#include <QList>

class QAction;
class QMenu;
class QToolBar;

namespace controls {

class ToolbarButtonMenu : public TaggedItem {
  Q_OBJECT
  Q_PROPERTY(QString Key READ Key)
  Q_PROPERTY(QString Text READ Text WRITE setText)

 public:
  ToolbarButtonMenu(forms::Element& owner, QAction* action, const QString& key);

  QString Key() const { return key_; }
  QString Text() const;
  void setText(const QString& text);
  QAction* action() const { return action_; }

 private:
  QAction* action_;
  QString key_;
};

class Toolbar;

class ToolbarButton : public TaggedItem {
  Q_OBJECT
  Q_PROPERTY(QString Key READ Key)
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)

 public:
  ToolbarButton(Toolbar& bar, QAction* action, const QString& key);
  QStringList collectionNames() const override { return {QStringLiteral("ButtonMenus")}; }
  QList<forms::Item*> collection(const QString& name) const override;

  QString Key() const { return key_; }
  QString Caption() const;
  void setCaption(const QString& caption);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);

  ToolbarButtonMenu& addButtonMenu(const QString& key, const QString& text);
  ToolbarButtonMenu& buttonMenu(int number) const;  // error 9 outside the menus
  QAction* action() const { return action_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Toolbar& bar_;
  QAction* action_;
  QString toolTip_;
  QMenu* menu_ = nullptr;
  QString key_;
  QList<ToolbarButtonMenu*> menus_;
};

class Toolbar : public forms::Control {
  Q_OBJECT

 public:
  Toolbar(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("Toolbar"); }
  QStringList collectionNames() const override { return {QStringLiteral("Buttons")}; }
  QList<forms::Item*> collection(const QString& name) const override;

  ToolbarButton& addButton(const QString& key, const QString& caption);
  ToolbarButton& button(int number) const;  // error 9 outside the bar

  forms::Event<const QString&> ButtonClick;
  forms::Event<const QString&> ButtonMenuClick;

 private:
  friend class ToolbarButton;
  QToolBar* bar_;
  QList<ToolbarButton*> buttons_;
};

}  // namespace controls
