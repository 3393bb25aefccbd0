/*
 * Builds the wizard as one window that stacks a header (title, description, picture), the page
 * stack and a row of five buttons, with sunken lines between them. Each page adds itself through
 * addPage in its constructor and leaves through removePage in its destructor, so pages_ and the
 * stack stay in step, and current_ follows them. Every change of state runs showHeader and
 * showButtons. These rebuild the labels and each button's visible and enabled state from the flags
 * that code set and from the current page's position. Clicks are queued through forms::dispatch
 * and reach pressed, which moves between pages or raises the click events.
 */
#include "platform/controls/wizard.h"

#include "platform/forms/errors.h"
#include "platform/forms/form.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace controls {
namespace {

// Matches the size of buttons_ and the count of Button values, since the constructor's loop casts
// each index to a Button.
constexpr int kButtonCount = 5;
constexpr int kLeastButtonWidth = 88;  // pixels
// The header's starting height, which the constructor applies through setHeaderHeight.
constexpr double kDefaultHeaderHeight = 900;  // twips

QFrame* separator(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

Wizard::Wizard(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index) {
  auto* window = new QWidget(parent.widget());
  setWidget(window);

  header_ = new QWidget(window);
  header_->setAutoFillBackground(true);
  header_->setBackgroundRole(QPalette::Base);
  title_ = new QLabel(header_);
  QFont bold = title_->font();
  bold.setBold(true);
  title_->setFont(bold);
  description_ = new QLabel(header_);
  description_->setWordWrap(true);
  description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  pictureLabel_ = new QLabel(header_);
  pictureLabel_->setAlignment(Qt::AlignCenter);
  auto* texts = new QVBoxLayout;
  texts->setContentsMargins(0, 0, 0, 0);
  texts->addWidget(title_);
  auto* indented = new QHBoxLayout;
  indented->addSpacing(16);
  indented->addWidget(description_, 1);
  texts->addLayout(indented, 1);
  auto* headerLayout = new QHBoxLayout(header_);
  headerLayout->setContentsMargins(12, 8, 8, 4);
  headerLayout->addLayout(texts, 1);
  headerLayout->addWidget(pictureLabel_);

  stack_ = new QStackedWidget(window);

  auto* buttonRow = new QHBoxLayout;
  buttonRow->setContentsMargins(8, 6, 8, 6);
  // The index order is the Button order, so buttons_[i] holds the state of static_cast<Button>(i).
  // The stretch after Help pushes Back through Cancel to the right.
  for (int i = 0; i < kButtonCount; ++i) {
    auto* button = new QPushButton(window);
    button->setAutoDefault(false);
    button->setMinimumWidth(kLeastButtonWidth);
    buttons_[i].widget = button;
    const auto which = static_cast<Button>(i);
    // The lambda captures only which button was clicked, so pressed checks that button's current
    // state when the dispatched call runs.
    QObject::connect(button, &QPushButton::clicked, this,
                     [this, which] { forms::dispatch([this, which] { pressed(which); }); });
    buttonRow->addWidget(button);
    if (which == Button::Help) buttonRow->addStretch(1);
  }

  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(header_);
  layout->addWidget(separator(window));
  layout->addWidget(stack_, 1);
  layout->addWidget(separator(window));
  layout->addLayout(buttonRow);

  // Runs after the labels exist because setHeaderHeight calls setPicture. With no pages,
  // showButtons shows Finish and disables Back and Next.
  setHeaderHeight(kDefaultHeaderHeight);
  showButtons();
}

QWidget* Wizard::childArea() const { return stack_; }

void Wizard::setHeaderTitleDefault(const QString& text) {
  titleDefault_ = text;
  showHeader();
}

void Wizard::setHeaderDescrDefault(const QString& text) {
  descrDefault_ = text;
  showHeader();
}

// The maximum height equals the fixed height that setHeaderHeight set, so converting it back gives
// the twips last set, up to pixel rounding.
double Wizard::HeaderHeight() const { return forms::twipsY(header_->maximumHeight()); }

void Wizard::setHeaderHeight(double twips) {
  header_->setFixedHeight(forms::pixelsY(twips));
  // Rescales from the stored picture's own image, so shrinking and then growing the header does
  // not leave a smaller copy.
  setPicture(picture_);  // fits the picture to the new height
}

void Wizard::setPicture(const forms::Picture& picture) {
  picture_ = picture;
  const QImage& image = picture.image();
  // 12 pixels stay free. For example, a 60-pixel header takes a picture up to 48 pixels high: a
  // 100-pixel image is scaled to 48 with its aspect ratio kept, and a 40-pixel image stays as it
  // is.
  const int room = header_->maximumHeight() - 12;
  pictureLabel_->setPixmap(QPixmap::fromImage(
      image.isNull() || image.height() <= room
          ? image
          : image.scaledToHeight(room, Qt::SmoothTransformation)));
}

QString Wizard::buttonText(Button button) const { return state(button).widget->text(); }
void Wizard::setButtonText(Button button, const QString& text) { state(button).widget->setText(text); }

void Wizard::setButtonEnabled(Button button, bool on) {
  state(button).enabled = on;
  showButtons();
}

void Wizard::setButtonVisible(Button button, bool on) {
  state(button).visible = on;
  showButtons();
}

void Wizard::setFinishOnEveryPage(bool on) {
  finishOnEveryPage_ = on;
  showButtons();
}

void Wizard::setCurrentPage(int page) {
  if (page < 1 || page > PageCount()) forms::raiseError(forms::kInvalidProcedureCall, Name());
  if (page == current_) return;
  const int old = current_;
  current_ = page;
  stack_->setCurrentIndex(page - 1);
  // Next is set usable again before PageChange is raised, so a handler that disables it has the
  // last word.
  state(Button::Next).enabled = true;
  showHeader();
  showButtons();
  // Raised last, once the stack, header and buttons already show the new page.
  PageChange(old, page);
}

WizardPage& Wizard::page(int number) const {
  if (number < 1 || number > PageCount()) forms::raiseError(forms::kSubscriptOutOfRange, Name());
  return *pages_.at(number - 1);
}

QString Wizard::shownTitle() const { return title_->text(); }
QString Wizard::shownDescription() const { return description_->text(); }

void Wizard::addPage(WizardPage& page) {
  pages_.append(&page);
  stack_->addWidget(page.widget());
  if (current_ == 0) {
    current_ = 1;
    stack_->setCurrentIndex(0);
    showHeader();
  }
  showButtons();
}

void Wizard::removePage(WizardPage& page) {
  // indexOf gives -1 for a page not in the list, which becomes 0 here and ends the call.
  const int number = static_cast<int>(pages_.indexOf(&page)) + 1;
  if (number == 0) return;
  pages_.removeAt(number - 1);
  stack_->removeWidget(page.widget());
  // Removing a page before the current one shifts the number down by one. Removing the current
  // last page moves to the new last page; for example, with 3 pages on page 3, removing page 3
  // leaves page 2. Removing the only page leaves 0. No PageChange is raised.
  if (number < current_ || current_ > PageCount()) --current_;
  if (current_ > 0) stack_->setCurrentIndex(current_ - 1);
  showHeader();
  showButtons();
}

void Wizard::pressed(Button button) {
  // A click that arrives for a button that is no longer offered does nothing.
  const QPushButton* widget = state(button).widget;
  if (widget->isHidden() || !widget->isEnabled()) return;
  // A page entered while its form is busy would start its work inside the long operation.
  const bool moves = button == Button::Back || button == Button::Next;
  if (moves && form().Busy()) return;
  switch (button) {
    case Button::Help: HelpClick(); break;
    case Button::Back: setCurrentPage(current_ - 1); break;
    case Button::Next: setCurrentPage(current_ + 1); break;
    case Button::Finish: FinishClick(); break;
    case Button::Cancel: CancelClick(); break;
  }
}

void Wizard::showHeader() {
  // The defaults show both when there is no page and when the page's own text is empty.
  const WizardPage* shown = current_ > 0 ? pages_.at(current_ - 1) : nullptr;
  const QString title = shown ? shown->HeaderTitle() : QString();
  const QString descr = shown ? shown->HeaderDescr() : QString();
  title_->setText(title.isEmpty() ? titleDefault_ : title);
  description_->setText(descr.isEmpty() ? descrDefault_ : descr);
}

void Wizard::showButtons() {
  const bool last = onLastPage();
  // Finish is offered when there are no pages, on the last page, or on every page when
  // FinishOnEveryPage is set.
  const bool finishHere = last || finishOnEveryPage_ || PageCount() == 0;
  auto show = [this](Button button, bool offered, bool usable) {
    ButtonState& s = state(button);
    // A button shows only when both the code's flag and the page position allow it, so the stored
    // flags keep what code set even while the position hides the button.
    s.widget->setVisible(s.visible && offered);
    s.widget->setEnabled(s.enabled && usable);
  };
  show(Button::Help, true, true);
  show(Button::Back, true, current_ > 1);
  // Next is hidden only on the last page without FinishOnEveryPage, and is usable only before the
  // last page. For example, on page 2 of 3 with FinishOnEveryPage set, Next and Finish both show.
  show(Button::Next, !(last && !finishOnEveryPage_), current_ > 0 && !last);
  show(Button::Finish, finishHere, true);
  show(Button::Cancel, true, true);
}

WizardPage::WizardPage(forms::Parent parent, const QString& name, int index)
    : forms::Control(parent, name, index), wizard_(qobject_cast<Wizard*>(parent.container())) {
  if (!wizard_) forms::raiseError(forms::kInvalidProcedureCall, name);
  setWidget(new QWidget(parent.widget()));
  // Adding the page here numbers pages in the order they are made, and the first page becomes
  // current.
  wizard_->addPage(*this);
}

WizardPage::~WizardPage() {
  // QPointer becomes null once the wizard is destroyed, so a page that outlives its wizard skips
  // the removal.
  if (wizard_) wizard_->removePage(*this);
}

void WizardPage::setHeaderTitle(const QString& text) {
  title_ = text;
  if (wizard_) wizard_->showHeader();
}

void WizardPage::setHeaderDescr(const QString& text) {
  descr_ = text;
  if (wizard_) wizard_->showHeader();
}

}  // namespace controls
