#pragma once
// The status bar of the common controls ("StatusBar"): panels side by side, each with a text,
// a `Tag` and a tooltip. Panels are numbered from 1.

#include "platform/controls/tagged_item.h"
#include "platform/forms/control.h"

#include <QList>

class QLabel;

namespace controls {

class StatusPanel : public TaggedItem {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE setText)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)

 public:
  StatusPanel(forms::Element& owner, QLabel* label);

  QString Text() const;
  void setText(const QString& text);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);

 private:
  QLabel* label_;
};

class StatusBar : public forms::Control {
  Q_OBJECT

 public:
  StatusBar(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("StatusBar"); }
  QStringList collectionNames() const override { return {QStringLiteral("Panels")}; }
  QList<forms::Item*> collection(const QString& name) const override;

  StatusPanel& addPanel(const QString& text = {});
  StatusPanel& panel(int number) const;  // error 9 outside the panels

 private:
  QList<StatusPanel*> panels_;
};

}  // namespace controls
