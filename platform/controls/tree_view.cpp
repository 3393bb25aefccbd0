/*
 * Wraps a QTreeWidget with its header hidden as a form control, and adds text nodes at the top
 * level or under a given node.
 */
#include "platform/controls/tree_view.h"

#include <QTreeWidget>

namespace controls {

TreeView::TreeView(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index), tree_(new QTreeWidget(parent.widget())) {
  setWidget(tree_);
  tree_->setHeaderHidden(true);
}

QTreeWidgetItem* TreeView::addNode(const QString& text, QTreeWidgetItem* under) {
  // A null `under` puts the node at the top level, where topLevelCount counts it.
  auto* node = under ? new QTreeWidgetItem(under) : new QTreeWidgetItem(tree_);
  node->setText(0, text);
  return node;
}

int TreeView::topLevelCount() const { return tree_->topLevelItemCount(); }

}  // namespace controls
