#pragma once
// ListBox: a list of text entries that code adds and removes. ListWidgetControl is the
// part that list boxes and file lists share: the list window and its selection.

#include "platform/forms/list_control.h"

class QListWidget;

namespace forms {

class ListWidgetControl : public ListControl {
  Q_OBJECT

 protected:
  ListWidgetControl(Parent parent, const QString& name, int index);
  int currentRow() const override;
  void showCurrentRow(int row) override;
  QListWidget* list() const { return list_; }

 private:
  QListWidget* list_;
};

class ListBox : public ListWidgetControl {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text)

 public:
  enum Order { kUnsorted, kSorted };

  ListBox(Parent parent, const QString& name, int index = -1, Order order = kUnsorted);
  QString typeName() const override { return QStringLiteral("ListBox"); }

  using ListControl::AddItem;
  using ListControl::Clear;
  using ListControl::ItemData;
  using ListControl::RemoveItem;
  using ListControl::setItemData;
  using ListControl::Sorted;

  QString Text() const { return List(ListIndex()); }  // the selected entry
};

}  // namespace forms
