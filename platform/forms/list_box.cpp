/*
 * ListWidgetControl connects a QListWidget and its model to ListControl. A change of current row
 * by the user raises Click through userSelected, and a double click raises DblClick through
 * dispatch. showCurrentRow moves the row with the widget's signals blocked, so changes made by
 * code do not come back as user selections.
 */
#include "platform/forms/list_box.h"

#include "platform/forms/program.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace forms {

ListWidgetControl::ListWidgetControl(Parent parent, const QString& name, int index)
    : ListControl(parent, name, index), list_(new QListWidget(parent.widget())) {
  setList(list_, list_->model());
  QObject::connect(list_, &QListWidget::currentRowChanged, this, [this] { userSelected(); });
  QObject::connect(list_, &QListWidget::itemDoubleClicked, this,
                   [this] { dispatch([this] { DblClick(); }); });
}

int ListWidgetControl::currentRow() const { return list_->currentRow(); }

void ListWidgetControl::showCurrentRow(int row) {
  // Blocking stops currentRowChanged from calling userSelected; setListIndex raises Click itself.
  QSignalBlocker quiet(list_);
  list_->setCurrentRow(row);
  // Row -1 also clears the selection, so no entry stays highlighted.
  if (row < 0) list_->clearSelection();
}

ListBox::ListBox(Parent parent, const QString& name, int index, Order order)
    : ListWidgetControl(parent, name, index) {
  setSorted(order == kSorted);
}

}  // namespace forms
