#pragma once
// ComboBox: an edit line with a drop-down list (Style 0), or a drop-down list only (Style 2).
// Click is raised when an entry is chosen; Change when the user or code changes the text of
// the edit line.

#include "platform/forms/list_control.h"

class QComboBox;

namespace forms {

class ComboBox : public ListControl {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE setText)
  Q_PROPERTY(int Style READ Style)

 public:
  enum StyleValue { kDropdownCombo = 0, kDropdownList = 2 };

  ComboBox(Parent parent, const QString& name, int index = -1, int style = kDropdownCombo);
  QString typeName() const override { return QStringLiteral("ComboBox"); }

  using ListControl::AddItem;
  using ListControl::Clear;
  using ListControl::ItemData;
  using ListControl::RemoveItem;
  using ListControl::setItemData;

  int Style() const { return style_; }
  QString Text() const;
  // A drop-down list only takes one of its entries (error 383 otherwise).
  void setText(const QString& text);

  Event<> Change;

 protected:
  int currentRow() const override;
  void showCurrentRow(int row) override;

 private:
  QComboBox* combo_;
  int style_;
};

}  // namespace forms
