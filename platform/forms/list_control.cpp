/*
 * ListControl works over the item model given by setList. Entry text is in DisplayRole and
 * ItemData in UserRole, so setList must be called before any member that uses the model. The
 * selection is read and moved through the subclass's currentRow and showCurrentRow. Insertions and
 * removals block the widget's signals, then put the selection back so the same entry stays
 * selected.
 */
#include "platform/forms/list_control.h"

#include "platform/forms/errors.h"
#include "platform/forms/program.h"

#include <QAbstractItemModel>
#include <QSignalBlocker>
#include <QWidget>

namespace forms {
ListControl::ListControl(Parent parent, const QString& name, int index)
    : Control(parent, name, index) {}

void ListControl::setList(QWidget* widget, QAbstractItemModel* model) {
  setWidget(widget);
  model_ = model;
}

int ListControl::ListCount() const { return model_->rowCount(); }

QString ListControl::List(int index) const {
  return model_->index(index, 0).data(Qt::DisplayRole).toString();
}

void ListControl::setListIndex(int index) {
  // Accepts -1 to ListCount()-1. Setting the index it already has raises no Click.
  if (index < -1 || index >= ListCount()) raiseError(kInvalidPropertyValue, Name());
  if (index == currentRow()) return;
  showCurrentRow(index);
  Click();
}

QString ListControl::ToolTipText() const { return widget()->toolTip(); }
void ListControl::setToolTipText(const QString& text) { widget()->setToolTip(text); }

void ListControl::AddItem(const QString& text, int index) {
  int count = ListCount();
  // An index out of range, including the default -1, appends the entry.
  if (index < 0 || index > count) index = count;
  if (sorted_) {
    // A sorted list ignores the given index and inserts after the last entry that compares less
    // than or equal without regard to case. For example, "b" goes into [a, B, c] at 2, after the
    // equal "B".
    index = 0;
    while (index < count && List(index).compare(text, Qt::CaseInsensitive) <= 0) ++index;
  }
  // The row is read before the insert. For example, with row 3 selected and an insert at 1, the
  // selection moves to 4.
  int selected = currentRow();
  QSignalBlocker quiet(widget());
  model_->insertRow(index);
  model_->setData(model_->index(index, 0), text, Qt::DisplayRole);
  // Entries are added without touching the selection the user sees.
  showCurrentRow(selected >= index ? selected + 1 : selected);
}

void ListControl::RemoveItem(int index) {
  if (index < 0 || index >= ListCount()) raiseError(kInvalidProcedureCall, Name());
  int selected = currentRow();
  QSignalBlocker quiet(widget());
  model_->removeRow(index);
  // Removing the selected entry leaves nothing selected. Entries below a removed one move up: with
  // 4 selected, removing 2 gives 3.
  showCurrentRow(selected == index ? -1 : selected > index ? selected - 1 : selected);
}

void ListControl::Clear() {
  QSignalBlocker quiet(widget());
  model_->removeRows(0, ListCount());
  showCurrentRow(-1);
}

int ListControl::ItemData(int index) const {
  // An index outside the list gives an invalid model index, whose data converts to 0.
  return model_->index(index, 0).data(Qt::UserRole).toInt();
}

void ListControl::setItemData(int index, int data) {
  if (index < 0 || index >= ListCount()) raiseError(kInvalidProcedureCall, Name());
  model_->setData(model_->index(index, 0), data, Qt::UserRole);
}

// Click runs through dispatch, the same path the other user events take.
void ListControl::userSelected() { dispatch([this] { Click(); }); }

}  // namespace forms
