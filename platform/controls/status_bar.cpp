/*
 * Builds a status bar as a horizontal row of sunken labels, one per panel, kept in front of a
 * trailing stretch so that the panels pack to the left. Each StatusPanel reads and writes its text
 * and tooltip straight through its label. The bar keeps the panels in the order they were added
 * and hands them out from 1, both as the "Panels" collection and by number.
 */
#include "platform/controls/status_bar.h"

#include "platform/forms/errors.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace controls {

StatusPanel::StatusPanel(forms::Element& owner, QLabel* label) : TaggedItem(owner), label_(label) {}

QString StatusPanel::Text() const { return label_->text(); }
void StatusPanel::setText(const QString& text) { label_->setText(text); }
QString StatusPanel::ToolTipText() const { return label_->toolTip(); }
void StatusPanel::setToolTipText(const QString& text) { label_->setToolTip(text); }

StatusBar::StatusBar(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index) {
  auto* window = new QWidget(parent.widget());
  setWidget(window);
  auto* layout = new QHBoxLayout(window);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addStretch(1);
}

QList<forms::Item*> StatusBar::collection(const QString& name) const {
  if (name != u"Panels"_s) return forms::Control::collection(name);
  return {panels_.begin(), panels_.end()};
}

StatusPanel& StatusBar::addPanel(const QString& text) {
  auto* label = new QLabel(text, widget());
  label->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* layout = static_cast<QHBoxLayout*>(widget()->layout());
  layout->insertWidget(layout->count() - 1, label);  // before the closing stretch
  auto* made = new StatusPanel(*this, label);
  panels_.append(made);
  return *made;
}

StatusPanel& StatusBar::panel(int number) const {
  // Numbers run from 1, so with three panels only 1 to 3 pass; 0 or 4 raise subscript out of range
  // with the bar's name.
  if (number < 1 || number > panels_.size()) forms::raiseError(forms::kSubscriptOutOfRange, Name());
  return *panels_.at(number - 1);
}

}  // namespace controls
