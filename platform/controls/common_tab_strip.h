#pragma once
// The tab strip of the common controls ("TabStrip"): one row of tabs, each with a caption, a
// `Tag` and a tooltip. The user's choice of another tab raises Click. Tabs are numbered from 1.

#include "platform/controls/tagged_item.h"
#include "platform/forms/control.h"
#include "platform/forms/event.h"

#include <QList>

class QTabBar;

namespace controls {

class CommonTabStrip;

class CommonTab : public TaggedItem {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)

 public:
  CommonTab(CommonTabStrip& strip, QTabBar& bar);

  QString Caption() const;
  void setCaption(const QString& caption);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);

 private:
  int position() const;

  CommonTabStrip& strip_;
  QTabBar& bar_;
};

class CommonTabStrip : public forms::Control {
  Q_OBJECT
  Q_PROPERTY(int SelectedTab READ SelectedTab WRITE setSelectedTab)

 public:
  CommonTabStrip(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("TabStrip"); }
  QStringList collectionNames() const override { return {QStringLiteral("Tabs")}; }
  QList<forms::Item*> collection(const QString& name) const override;

  CommonTab& addTab(const QString& caption);
  CommonTab& tab(int number) const;  // error 9 outside the tabs
  int SelectedTab() const;           // from 1; 0 while there is none
  void setSelectedTab(int number);   // error 5 outside the tabs; raises nothing

  forms::Event<> Click;

 private:
  friend class CommonTab;
  QTabBar* bar_;
  QList<CommonTab*> tabs_;
  bool byCode_ = false;
};

}  // namespace controls
