#pragma once
// The command button ("Command"): a caption and a picture; as a check button it keeps a pressed
// state that each of the user's clicks turns over before Click is raised. Code that sets Value
// changes the state and raises nothing, so a form can restore a state without acting on it.
// Menu buttons 1 to MenuButtonCount open from the button's arrow ("-" is a separator line) and
// raise MenuClick with their number. Its tooltip is `tooltip` under the title `ToolTipTitle`.
// The whole caption always shows: it breaks between words and the button grows to fit it.

#include "platform/controls/menu_entry.h"
#include "platform/forms/control.h"
#include "platform/forms/event.h"
#include "platform/forms/picture.h"

#include <QList>

class QMenu;

namespace controls {

class WrappingToolButton;

class Command : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(bool CheckButton READ CheckButton WRITE setCheckButton)
  Q_PROPERTY(bool Value READ Value WRITE setValue)
  Q_PROPERTY(QString tooltip READ tooltip WRITE settooltip)
  Q_PROPERTY(QString ToolTipTitle READ ToolTipTitle WRITE setToolTipTitle)
  Q_PROPERTY(int MenuButtonCount READ MenuButtonCount)

 public:
  Command(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("Command"); }
  QStringList collectionNames() const override { return {QStringLiteral("MenuButtons")}; }
  QList<forms::Item*> collection(const QString& name) const override;

  QString Caption() const;
  void setCaption(const QString& caption);
  const forms::Picture& Picture() const { return picture_; }
  void setPicture(const forms::Picture& picture);
  bool CheckButton() const;
  void setCheckButton(bool on);
  bool Value() const;
  void setValue(bool pressed);
  QString tooltip() const { return tooltip_; }
  void settooltip(const QString& text);
  QString ToolTipTitle() const { return toolTipTitle_; }
  void setToolTipTitle(const QString& title);

  int MenuButtonCount() const { return static_cast<int>(menuButtons_.size()); }
  MenuEntry& addMenuButton(const QString& caption);
  MenuEntry& menuButton(int number) const;  // error 9 outside the menu

  forms::Event<> Click;
  forms::Event<int> MenuClick;  // the menu button's number

 private:
  void showToolTip();

  WrappingToolButton* button_;
  QMenu* menu_ = nullptr;
  QList<MenuEntry*> menuButtons_;
  forms::Picture picture_;
  QString tooltip_;
  QString toolTipTitle_;
};

}  // namespace controls
