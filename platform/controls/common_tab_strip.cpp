/*
 * Keeps a list of CommonTab objects in step with the tabs of a QTabBar. Each tab finds its bar
 * index from its place in the strip's list, so the list and the bar must gain tabs in the same
 * order. A change of selection by the user raises Click through dispatch. Changes made by code,
 * including the first tab added, raise nothing.
 */
#include "platform/controls/common_tab_strip.h"

#include "platform/forms/errors.h"
#include "platform/forms/program.h"

#include <QScopedValueRollback>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace controls {

CommonTab::CommonTab(CommonTabStrip& strip, QTabBar& bar)
    : TaggedItem(strip), strip_(strip), bar_(bar) {}

// The index is looked up on each call instead of being stored.
int CommonTab::position() const { return static_cast<int>(strip_.tabs_.indexOf(this)); }
QString CommonTab::Caption() const { return bar_.tabText(position()); }
void CommonTab::setCaption(const QString& caption) { bar_.setTabText(position(), caption); }
QString CommonTab::ToolTipText() const { return bar_.tabToolTip(position()); }
void CommonTab::setToolTipText(const QString& text) { bar_.setTabToolTip(position(), text); }

CommonTabStrip::CommonTabStrip(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index), bar_(new QTabBar(parent.widget())) {
  setWidget(bar_);
  QObject::connect(bar_, &QTabBar::currentChanged, this, [this] {
    if (!byCode_) forms::dispatch([this] { Click(); });
  });
}

QList<forms::Item*> CommonTabStrip::collection(const QString& name) const {
  if (name != u"Tabs"_s) return forms::Control::collection(name);
  return {tabs_.begin(), tabs_.end()};
}

CommonTab& CommonTabStrip::addTab(const QString& caption) {
  // Adding the first tab makes it current and fires currentChanged; byCode_ keeps that from
  // raising Click.
  const QScopedValueRollback<bool> byCode(byCode_, true);
  auto* made = new CommonTab(*this, *bar_);
  tabs_.append(made);
  bar_->addTab(caption);
  return *made;
}

CommonTab& CommonTabStrip::tab(int number) const {
  if (number < 1 || number > tabs_.size()) forms::raiseError(forms::kSubscriptOutOfRange, Name());
  return *tabs_.at(number - 1);
}

// currentIndex is -1 while the bar has no tabs, which gives 0.
int CommonTabStrip::SelectedTab() const { return bar_->currentIndex() + 1; }

void CommonTabStrip::setSelectedTab(int number) {
  // Valid numbers are 1 to the tab count; anything else raises invalid procedure call before the
  // bar is touched.
  if (number < 1 || number > tabs_.size()) forms::raiseError(forms::kInvalidProcedureCall, Name());
  const QScopedValueRollback<bool> byCode(byCode_, true);
  bar_->setCurrentIndex(number - 1);
}

}  // namespace controls
