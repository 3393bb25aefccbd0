/*
 * Builds the strip's window around three kinds of child: a shared pane for controls no tab
 * carries, one pane per tab, and a row widget raised above them that paints the tabs and takes
 * clicks and tooltip requests. relayout measures every caption in bold, plus any picture, gets
 * places from placeTabs and resizes each pane and the row. It runs on a resize and after any
 * change to a caption, an image, the image list, MultiRow or MinTabWidth. select shows only the
 * chosen tab's pane, and a click goes through tabAt to select and then dispatches TabClick.
 */
#include "platform/controls/tab_strip.h"

#include "platform/controls/tool_tip.h"
#include "platform/forms/errors.h"
#include "platform/forms/program.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace controls {
namespace {

constexpr int kTextPadding = 8;    // pixels either side of a caption
// rowHeight never drops below this size, so a tab's picture always fits its row.
constexpr int kPictureSize = 16;
constexpr int kPictureGap = 4;

// The strip's window: its page frame below the tabs, and it lays the strip out when resized.
class StripWindow : public QWidget {
 public:
  StripWindow(QWidget* parent, std::function<void()> resized, std::function<int()> rowHeight)
      : QWidget(parent), resized_(std::move(resized)), tabRowHeight_(std::move(rowHeight)) {}

 protected:
  void resizeEvent(QResizeEvent*) override { resized_(); }
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The callback reads the strip's current TabRowHeight at each paint, so the page frame starts
    // on the last pixel row of the tab area however many rows there are.
    const QRect page = rect().adjusted(0, tabRowHeight_() - 1, -1, -1);
    painter.fillRect(page, palette().window());
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(page);
  }

 private:
  std::function<void()> resized_;
  std::function<int()> tabRowHeight_;
};

}  // namespace

// The row (or rows) of tabs, above the tabs' panes so that it gets the clicks.
class TabStripRow : public QWidget {
 public:
  TabStripRow(TabStrip& strip, QWidget* parent) : QWidget(parent), strip_(strip) {}

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override {
    // Only the left button selects; any other button does nothing.
    if (event->button() == Qt::LeftButton) strip_.clicked(event->position().toPoint());
  }
  bool event(QEvent* event) override;

 private:
  void paintTab(QPainter& painter, int number) const;

  TabStrip& strip_;
};

TabStripTab::TabStripTab(TabStrip& strip) : forms::Item(strip), strip_(strip) {}

void TabStripTab::setCaption(const QString& caption) {
  caption_ = caption;
  strip_.relayout();
}

void TabStripTab::setImage(int position) {
  image_ = position;
  strip_.relayout();
}

TabStrip::TabStrip(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index) {
  // Both callbacks capture this strip: a resize lays the tabs out again, and each paint asks where
  // the page begins.
  window_ = new StripWindow(parent.widget(), [this] { relayout(); }, [this] { return TabRowHeight(); });
  setWidget(window_);
  shared_ = new QWidget(window_);
  row_ = new TabStripRow(*this, window_);
  // Run here with no tabs, relayout gives no places and a tab area one row high.
  relayout();
}

QWidget* TabStrip::childArea() const { return shared_; }

QList<forms::Item*> TabStrip::collection(const QString& name) const {
  if (name != u"Tabs"_s) return forms::Control::collection(name);
  return {tabs_.begin(), tabs_.end()};
}

TabStripTab& TabStrip::addTab(const QString& caption) {
  auto* tab = new TabStripTab(*this);
  tabs_.append(tab);
  auto* pane = new QWidget(window_);
  panes_.append(pane);
  // Setting the caption after both lists have grown lets its relayout place the new tab and size
  // the new pane together.
  tab->setCaption(caption);
  // The first tab added becomes selected; later tabs keep the current selection.
  if (selected_ == 0) select(1);
  // Hides a later tab's pane: with tab 1 selected, adding tab 3 gives selected_ 1, not 3, so its
  // pane stays hidden.
  pane->setVisible(selected_ == tabCount());
  // Each new pane is stacked above the row, so the row is raised again to keep receiving clicks.
  row_->raise();
  return *tab;
}

TabStripTab& TabStrip::tab(int number) const {
  if (number < 1 || number > tabCount()) forms::raiseError(forms::kSubscriptOutOfRange, Name());
  return *tabs_.at(number - 1);
}

void TabStrip::setImageList(forms::ImageList* images) {
  images_ = images;
  relayout();
}

forms::Picture TabStrip::tabPicture(int number) const {
  const int position = tab(number).Image();
  // A missing image list, including one since deleted (images_ is a QPointer), or a position
  // outside 1 to Count gives the empty picture.
  if (!images_ || position < 1 || position > images_->Count()) return {};
  return images_->image(position).Picture();
}

void TabStrip::carry(int tabNumber, forms::Control& control) {
  tab(tabNumber);  // error 9 for a tab that does not exist
  QWidget* moved = control.widget();
  // Reparenting hides a widget, so its own visibility is saved first and restored after; its
  // geometry stays valid because every pane covers the whole window.
  const bool shown = !moved->isHidden();
  const QRect place = moved->geometry();
  moved->setParent(panes_.at(tabNumber - 1));
  moved->setGeometry(place);
  moved->setVisible(shown);
}

void TabStrip::setSelectedTab(int number) {
  // Unlike a click, code may not choose 0 or a tab that does not exist (error 5), and no TabClick
  // is raised.
  if (number < 1 || number > tabCount()) forms::raiseError(forms::kInvalidProcedureCall, Name());
  select(number);
}

void TabStrip::select(int number) {
  selected_ = number;
  for (int i = 0; i < panes_.size(); ++i) panes_.at(i)->setVisible(i + 1 == number);
  row_->update();
}

void TabStrip::setMultiRow(bool on) {
  multiRow_ = on;
  relayout();
}

void TabStrip::setMinTabWidth(int pixels) {
  minTabWidth_ = pixels;
  relayout();
}

int TabStrip::rowHeight() const {
  // For a 13-pixel font the row is max(13, 16) + 8 = 24 pixels high.
  return std::max(window_->fontMetrics().height(), kPictureSize) + 8;
}

// With no tabs the area still takes one row; the 2 pixels are the top margin that tabRect starts
// at, so two 24-pixel rows give 50.
int TabStrip::TabRowHeight() const { return std::max(rows(), 1) * rowHeight() + 2; }

QRect TabStrip::tabRect(int number) const {
  if (number < 1 || number > static_cast<int>(places_.size())) return {};
  const TabPlace& place = places_.at(number - 1);
  return {place.left, 2 + place.row * rowHeight(), place.width, rowHeight()};
}

void TabStrip::relayout() {
  std::vector<int> natural;
  QFont bold = window_->font();  // the selected tab's caption is bold and must fit
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  for (int number = 1; number <= tabCount(); ++number) {
    int width = metrics.horizontalAdvance(tab(number).Caption()) + 2 * kTextPadding;
    if (!tabPicture(number).isEmpty()) width += kPictureSize + kPictureGap;
    natural.push_back(width);
  }
  // The width is the window's current one, so a resize can change how many rows the tabs wrap
  // into.
  places_ = placeTabs(natural, minTabWidth_, window_->width(), multiRow_);
  const QRect all = window_->rect();
  shared_->setGeometry(all);
  // Panes and the shared area all cover the whole window, so carried controls keep coordinates
  // from the strip's top left corner.
  for (QWidget* pane : panes_) pane->setGeometry(all);
  row_->setGeometry(0, 0, all.width(), TabRowHeight());
  row_->raise();
  row_->update();
  window_->update();
}

int TabStrip::tabAt(QPoint at) const {
  for (int number = 1; number <= tabCount(); ++number)
    if (tabRect(number).contains(at)) return number;
  return 0;
}

void TabStrip::clicked(QPoint at) {
  const int number = tabAt(at);
  // A click on empty space or on the selected tab, or one while the strip is disabled, changes
  // nothing and raises no TabClick.
  if (number == 0 || number == selected_ || !Enabled()) return;
  select(number);
  // The selection is made first, so a TabClick handler already sees the new SelectedTab.
  forms::dispatch([this] { TabClick(); });
}

void TabStripRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int number = 1; number <= strip_.tabCount(); ++number)
    if (number != strip_.SelectedTab()) paintTab(painter, number);
  if (strip_.SelectedTab() > 0) paintTab(painter, strip_.SelectedTab());  // drawn over its neighbours
}

void TabStripRow::paintTab(QPainter& painter, int number) const {
  const TabStripTab& tab = strip_.tab(number);
  const bool selected = number == strip_.SelectedTab();
  QRectF box = strip_.tabRect(number);
  // The half-pixel insets put the antialiased outline on pixel centres; the selected tab's box
  // reaches 2 pixels higher and 1 lower than the others.
  box = selected ? box.adjusted(0.5, -1.5, -0.5, 0.5) : box.adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath outline;
  outline.addRoundedRect(box, 3, 3);
  painter.fillPath(outline, selected ? palette().base() : palette().button());
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawPath(outline);

  // The full padding stays on the left but only half on the right, giving the caption a little
  // more room.
  QRect inside = box.toRect().adjusted(kTextPadding, 0, -kTextPadding / 2, 0);
  const forms::Picture picture = strip_.tabPicture(number);
  if (!picture.isEmpty()) {
    const QRect place(inside.left(), inside.center().y() - kPictureSize / 2 + 1, kPictureSize,
                      kPictureSize);
    painter.drawImage(place, picture.image());
    inside.setLeft(place.right() + 1 + kPictureGap);
  }
  QFont font = painter.font();
  font.setBold(selected);
  painter.setFont(font);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::ButtonText));
  const QString caption = painter.fontMetrics().elidedText(tab.Caption(), Qt::ElideRight,
                                                           inside.width());
  // TextShowMnemonic draws an ampersand in the caption as an underline under the next letter.
  painter.drawText(inside, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextShowMnemonic, caption);
}

bool TabStripRow::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const int number = strip_.tabAt(help->pos());
  const QString tip = number == 0 ? QString()
                                  : titledToolTip(strip_.tab(number).ToolTipTitle(),
                                                  strip_.tab(number).ToolTipText());
  if (tip.isEmpty()) {
    QToolTip::hideText();
    // With no tip, any tooltip still showing from another tab is hidden.
    event->ignore();
  } else {
    // Passing the tab's rectangle makes Qt hide the tip once the mouse leaves that tab.
    QToolTip::showText(help->globalPos(), tip, this, strip_.tabRect(number));
  }
  return true;
}

}  // namespace controls
