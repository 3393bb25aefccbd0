/*
 * Wraps a QTreeWidget as a flat list of rows. Each added header widens the tree by one column and
 * gets a ColumnHeader that reads and writes that column's header text. Headers are kept in append
 * order, so header number n (from 1) is tree column n-1. The headers are exposed as the
 * ColumnHeaders collection, and rows are added as top-level tree items.
 */
#include "platform/controls/list_view.h"

#include "platform/forms/errors.h"

#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace controls {

ColumnHeader::ColumnHeader(forms::Element& owner, QTreeWidget& list, int column)
    : TaggedItem(owner), list_(list), column_(column) {}

QString ColumnHeader::Text() const { return list_.headerItem()->text(column_); }
void ColumnHeader::setText(const QString& text) { list_.headerItem()->setText(column_, text); }

ListView::ListView(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index), list_(new QTreeWidget(parent.widget())) {
  setWidget(list_);
  // Hiding the root decoration makes the tree look like a plain list, and it starts with no
  // columns until headers are added.
  list_->setRootIsDecorated(false);
  list_->setColumnCount(0);
}

QList<forms::Item*> ListView::collection(const QString& name) const {
  // Any other collection name is passed to the base control.
  if (name != u"ColumnHeaders"_s) return forms::Control::collection(name);
  return {headers_.begin(), headers_.end()};
}

QString ListView::ToolTipText() const { return list_->toolTip(); }
void ListView::setToolTipText(const QString& text) { list_->setToolTip(text); }

ColumnHeader& ListView::addColumnHeader(const QString& text) {
  const int column = static_cast<int>(headers_.size());
  list_->setColumnCount(column + 1);
  auto* made = new ColumnHeader(*this, *list_, column);
  made->setText(text);
  headers_.append(made);
  return *made;
}

ColumnHeader& ListView::columnHeader(int number) const {
  // A number outside 1..count raises subscript-out-of-range with the control's name.
  if (number < 1 || number > headers_.size()) forms::raiseError(forms::kSubscriptOutOfRange, Name());
  return *headers_.at(number - 1);
}

// The item is constructed with the tree as parent, which appends it as a top-level row owned by
// the tree.
void ListView::addRow(const QStringList& texts) { new QTreeWidgetItem(list_, texts); }
int ListView::rowCount() const { return list_->topLevelItemCount(); }

}  // namespace controls
