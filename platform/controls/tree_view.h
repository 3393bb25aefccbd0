#pragma once
// The tree view of the common controls ("TreeView"): nodes with a text, under a node or at the
// top. It has no texts that a form's translation changes.

#include "platform/forms/control.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace controls {

class TreeView : public forms::Control {
  Q_OBJECT

 public:
  TreeView(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("TreeView"); }

  // A node under `under`, or at the top when it is null.
  QTreeWidgetItem* addNode(const QString& text, QTreeWidgetItem* under = nullptr);
  int topLevelCount() const;

 private:
  QTreeWidget* tree_;
};

}  // namespace controls
