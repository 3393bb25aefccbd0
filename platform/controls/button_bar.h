#pragma once
// The button bar ("Coolbar"): a row of buttons, each reached by its key. A button is a plain
// button, a check button with a pressed state, or a spacer that only takes room; a button with
// menu entries opens its menu when pressed. Menu entries have keys of their own, so a button
// and a menu entry may share a key. ButtonClick(key) and MenuClick(key) follow the user's
// choice; a form's control array of bars receives the bar's index first. Code that sets a
// button's pressed state raises nothing. Buttons and entries are numbered from 1.

#include "platform/controls/menu_entry.h"
#include "platform/forms/control.h"
#include "platform/forms/event.h"
#include "platform/forms/picture.h"

#include <QList>

class QAction;
class QMenu;
class QToolButton;

namespace controls {

class BarButton;
class ButtonBar;

// A menu entry of a bar button, with a key of its own.
class BarMenuEntry : public MenuEntry {
  Q_OBJECT
  Q_PROPERTY(QString Key READ Key)

 public:
  BarMenuEntry(BarButton& button, QAction* action, const QString& key);
  QString Key() const { return key_; }

 private:
  QString key_;
};

class BarButton : public forms::Item {
  Q_OBJECT
  Q_PROPERTY(QString Key READ Key)
  Q_PROPERTY(int Style READ Style)
  Q_PROPERTY(QString Text READ Text WRITE setText)
  Q_PROPERTY(bool Bold READ Bold WRITE setBold)
  Q_PROPERTY(int Width READ Width WRITE setWidth)
  Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
  Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
  Q_PROPERTY(bool Value READ Value WRITE setValue)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
  Q_PROPERTY(QString ToolTipTitle READ ToolTipTitle WRITE setToolTipTitle)
  Q_PROPERTY(int MenuButtonCount READ MenuButtonCount)

 public:
  enum StyleValue { kNormal = 0, kCheck = 1, kSpacer = 2 };

  BarButton(ButtonBar& bar, const QString& key, int style);
  QStringList collectionNames() const override { return {QStringLiteral("MenuButtons")}; }
  QList<forms::Item*> collection(const QString& name) const override;

  QString Key() const { return key_; }
  int Style() const { return style_; }
  QString Text() const;
  void setText(const QString& text);
  bool Bold() const;
  void setBold(bool on);
  int Width() const;  // pixels; set to 0, the button is as wide as its text
  void setWidth(int pixels);
  bool Enabled() const;
  void setEnabled(bool on);
  bool Visible() const { return visible_; }
  void setVisible(bool on);
  bool Value() const;  // pressed; always false but for check buttons
  void setValue(bool pressed);
  QString ToolTipText() const { return toolTipText_; }
  void setToolTipText(const QString& text);
  QString ToolTipTitle() const { return toolTipTitle_; }
  void setToolTipTitle(const QString& title);
  const forms::Picture& Picture() const { return picture_; }
  void setPicture(const forms::Picture& picture);

  int MenuButtonCount() const { return static_cast<int>(entries_.size()); }
  // Error 35602 for a key the menu has already.
  BarMenuEntry& addMenuButton(const QString& key, const QString& caption);
  BarMenuEntry& menuButton(const QString& key) const;  // error 35601 for an unknown key
  BarMenuEntry& menuButton(int number) const;          // error 9 outside the menu

  QWidget* widget() const;  // the button's window in the bar

 private:
  friend class ButtonBar;
  void showToolTip();

  ButtonBar& bar_;
  QString key_;
  int style_;
  QWidget* spacer_ = nullptr;    // a spacer's window
  QToolButton* button_ = nullptr;  // every other button's
  QMenu* menu_ = nullptr;
  QList<BarMenuEntry*> entries_;
  int width_ = 0;
  bool visible_ = true;
  QString toolTipText_;
  QString toolTipTitle_;
  forms::Picture picture_;
};

class ButtonBar : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(int ButtonCount READ ButtonCount)
  Q_PROPERTY(int Align READ Align WRITE setAlign)

 public:
  // Align: where the bar keeps itself in its parent, as wide as the parent.
  enum AlignValue { kAlignNone = 0, kAlignTop = 1, kAlignBottom = 2 };

  ButtonBar(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("Coolbar"); }
  QStringList collectionNames() const override { return {QStringLiteral("Buttons")}; }
  QList<forms::Item*> collection(const QString& name) const override;

  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  int Align() const { return align_; }
  void setAlign(int align);

  // Error 35602 for a key the bar has already.
  BarButton& addButton(const QString& key, const QString& text = {},
                       int style = BarButton::kNormal);
  BarButton& button(const QString& key) const;  // error 35601 for an unknown key
  BarButton& button(int number) const;          // error 9 outside the bar

  // Holds back drawing while many buttons change; off again, the bar draws what changed.
  void LockUpdate(bool on);
  bool UpdateLocked() const { return locked_; }

  forms::Event<const QString&> ButtonClick;
  forms::Event<const QString&> MenuClick;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class BarButton;
  void arrange();  // places the buttons left to right
  void keepAligned();

  QWidget* window_;
  QList<BarButton*> buttons_;
  int align_ = kAlignNone;
  bool locked_ = false;
};

}  // namespace controls
