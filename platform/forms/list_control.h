#pragma once
// What list boxes, combo boxes and file lists share: entries numbered from 0, each with a
// number of its own (ItemData), and the selected entry ListIndex (-1: none). Click is raised
// when the user selects an entry and when code changes ListIndex.

#include "platform/forms/control.h"
#include "platform/forms/event.h"

class QAbstractItemModel;

namespace forms {

class ListControl : public Control {
  Q_OBJECT
  Q_PROPERTY(int ListCount READ ListCount)
  Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex)
  Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)

 public:
  int ListCount() const;
  // The entry's text; empty outside the list.
  QString List(int index) const;
  int ListIndex() const { return currentRow(); }
  // -1 clears the selection; error 380 outside the list.
  void setListIndex(int index);
  QString ToolTipText() const;
  void setToolTipText(const QString& text);

  Event<> Click;
  Event<> DblClick;

 protected:
  ListControl(Parent parent, const QString& name, int index);

  // The kind's widget shows the entries of this model and knows its selected row.
  void setList(QWidget* widget, QAbstractItemModel* model);
  virtual int currentRow() const = 0;
  virtual void showCurrentRow(int row) = 0;  // without signals

  // Sorted lists put a new entry in its place by text, without regard to case.
  void AddItem(const QString& text, int index = -1);
  void RemoveItem(int index);  // error 5 outside the list
  void Clear();
  int ItemData(int index) const;
  void setItemData(int index, int data);
  void setSorted(bool sorted) { sorted_ = sorted; }
  bool Sorted() const { return sorted_; }

  void userSelected();  // for the kind's selection signal

 private:
  QAbstractItemModel* model_ = nullptr;
  bool sorted_ = false;
};

}  // namespace forms
