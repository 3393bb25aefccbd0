/*
 * Wraps a QComboBox as a list control: choosing an entry goes through userSelected, typing in the
 * edit line raises Change, and code-set text or rows change the box with its signals held back.
 */
#include "platform/forms/combo_box.h"

#include "platform/forms/errors.h"
#include "platform/forms/program.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace forms {

ComboBox::ComboBox(Parent parent, const QString& name, int index, int style)
    : ListControl(parent, name, index), combo_(new QComboBox(parent.widget())), style_(style) {
  setList(combo_, combo_->model());
  combo_->setEditable(style != kDropdownList);
  // Entering text never adds an entry to the list.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setCurrentIndex(-1);
  QObject::connect(combo_, &QComboBox::activated, this, [this] { userSelected(); });
  if (combo_->lineEdit())
    QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, this,
                     [this] { dispatch([this] { Change(); }); });
}

QString ComboBox::Text() const { return combo_->currentText(); }

void ComboBox::setText(const QString& text) {
  if (style_ == kDropdownList) {
    // MatchFixedString matches the whole text ignoring case, so "abc" picks an entry "ABC".
    int row = combo_->findText(text, Qt::MatchFixedString);
    if (row < 0) raiseError(kPropertyReadOnly, Name());
    setListIndex(row);
    return;
  }
  // The same text again raises no Change.
  if (text == Text()) return;
  {
    QSignalBlocker quiet(combo_);
    combo_->setEditText(text);
  }
  Change();
}

int ComboBox::currentRow() const { return combo_->currentIndex(); }

void ComboBox::showCurrentRow(int row) {
  QSignalBlocker quiet(combo_);
  combo_->setCurrentIndex(row);
}

}  // namespace forms
