/*
 * Runs the form's life cycle, its twip geometry and its window style on top of QWidget. A
 * file-wide list records loaded forms in load order: load appends the form and runs Form_Load.
 * Unload asks Form_QueryUnload and Form_Unload, then hides the form and defers its deletion. The
 * destructor drops the form from the list and deletes its controls, the last made first. Close and
 * resize events reach the form's own handlers through dispatch, and the six style setters each
 * store a flag and rebuild the Qt window flags.
 */
#include "platform/forms/form.h"

#include "platform/forms/control.h"
#include "platform/forms/program.h"
#include "platform/forms/screen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <algorithm>

namespace forms {
namespace {

QList<Form*>& loadedForms() {
  static QList<Form*> forms;
  return forms;
}

// Off until setQuitAfterLastForm turns it on; Unload reads it once the last form has left.
bool quitAfterLastForm = false;

bool isFixed(Form::Border border) {
  return border == Form::Border::FixedSingle || border == Form::Border::FixedDialog ||
         border == Form::Border::FixedToolWindow;
}

bool isToolWindow(Form::Border border) {
  return border == Form::Border::FixedToolWindow || border == Form::Border::SizableToolWindow;
}

}  // namespace

Form::Form(const QString& name) : QWidget(nullptr) { setObjectName(name); }

Form::~Form() {
  // Matters for a form deleted without Unload; after Unload the form has already left the list.
  loadedForms().removeOne(this);
  // Controls go before the widgets they live in; the last made goes first.
  QList<Control*> controls = std::exchange(controls_, {});
  // controls_ is already empty here, so a removeControl call made while a control is deleted
  // cannot disturb this walk.
  std::for_each(controls.rbegin(), controls.rend(), [](Control* c) { delete c; });
}

void Form::load() {
  // The form is registered and loaded_ is set before Form_Load runs. The handler can then find the
  // form through Forms, and an Unload from inside it goes through.
  loadedForms().append(this);
  loaded_ = true;
  Form_Load();
}

QSize Form::frameExtra() const {
  return frameGeometry().size() - geometry().size();
}

double Form::Left() const { return twipsX(frameGeometry().x()); }
double Form::Top() const { return twipsY(frameGeometry().y()); }
double Form::Width() const { return twipsX(frameGeometry().width()); }
double Form::Height() const { return twipsY(frameGeometry().height()); }
double Form::ScaleWidth() const { return twipsX(width()); }
double Form::ScaleHeight() const { return twipsY(height()); }

// QWidget::move places the frame's corner, so these setters mirror the frameGeometry values that
// the getters read.
void Form::setLeft(double twips) { move(pixelsX(twips), frameGeometry().y()); }
void Form::setTop(double twips) { move(frameGeometry().x(), pixelsY(twips)); }
void Form::setWidth(double twips) {
  resizeOuter(pixelsX(twips), frameGeometry().height());
}
void Form::setHeight(double twips) {
  resizeOuter(frameGeometry().width(), pixelsY(twips));
}

void Form::Move(double left, double top, double width, double height) {
  move(pixelsX(left), pixelsY(top));
  resizeOuter(pixelsX(width), pixelsY(height));
}

void Form::resizeOuter(int width, int height) {
  // Example: an outer 400 by 300 pixels with a frame of 16 by 39 leaves an inside of 384 by 261. A
  // size smaller than the frame gives zero instead of a negative size.
  QSize inside = QSize(width, height) - frameExtra();
  inside = inside.expandedTo(QSize(0, 0));
  // A fixed border stops the user from resizing, not the code.
  if (isFixed(border_)) setFixedSize(inside);
  else resize(inside);
}

void Form::setMousePointer(int shape) {
  mousePointer_ = shape;
  // Only the hourglass and the arrow set a cursor. Any other value falls back to the inherited
  // cursor, while MousePointer still reports the number that was stored.
  if (shape == kHourglass) setCursor(Qt::WaitCursor);
  else if (shape == kArrow) setCursor(Qt::ArrowCursor);
  else unsetCursor();
}

void Form::Show(int mode) {
  if (!loaded_) {
    load();
    if (!loaded_) return;  // the load handler unloaded the form again
  }
  if (mode != kModal) {
    show();
    return;
  }
  // A modal show runs a nested event loop that ends when the form is hidden or destroyed.
  setWindowModality(Qt::ApplicationModal);
  // The form may be destroyed while the loop runs, so self guards the call after it.
  QPointer<Form> self(this);
  QEventLoop loop;
  connect(this, &Form::hidden, &loop, &QEventLoop::quit);
  connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
  show();
  loop.exec();
  if (self) setWindowModality(Qt::NonModal);
}

void Form::setBorderStyle(Border border) {
  border_ = border;
  applyWindowStyle();
}
void Form::setControlBox(bool on) {
  controlBox_ = on;
  applyWindowStyle();
}
void Form::setMinButton(bool on) {
  minButton_ = on;
  applyWindowStyle();
}
void Form::setMaxButton(bool on) {
  maxButton_ = on;
  applyWindowStyle();
}
void Form::setShowInTaskbar(bool on) {
  showInTaskbar_ = on;
  applyWindowStyle();
}
void Form::setTopMost(bool on) {
  topMost_ = on;
  applyWindowStyle();
}

void Form::applyWindowStyle() {
  // setWindowFlags hides a visible window, so visibility is noted here and restored at the end.
  bool wasVisible = isVisible();
  // A window kept out of the task bar is a tool window to the window system.
  Qt::WindowFlags flags = isToolWindow(border_) || !showInTaskbar_ ? Qt::Tool : Qt::Window;
  if (border_ == Border::None) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox_) {
      flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      // Tool windows never get minimise or maximise buttons, and fixed borders never get maximise.
      if (minButton_ && !isToolWindow(border_)) flags |= Qt::WindowMinimizeButtonHint;
      if (maxButton_ && !isToolWindow(border_) && !isFixed(border_))
        flags |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (topMost_) flags |= Qt::WindowStaysOnTopHint;
  setWindowFlags(flags);
  // A fixed border pins the present size. The other borders lift any earlier pin, so switching
  // back to Sizable lets the user resize again.
  if (isFixed(border_)) {
    setFixedSize(size());
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  if (wasVisible) show();
}

Control* Form::control(const QString& name, int index) const {
  for (Control* c : controls_)
    if (c->Name().compare(name, Qt::CaseInsensitive) == 0 && c->Index() == index) return c;
  return nullptr;
}

QMenuBar* Form::menuBar() {
  if (!menuBar_) {
    // Made on first use as a child placed by hand at the top, so placeMenuBar has to run on every
    // resize and every show.
    menuBar_ = new QMenuBar(this);
    placeMenuBar();
    menuBar_->show();
  }
  return menuBar_;
}

void Form::placeMenuBar() {
  if (menuBar_) menuBar_->setGeometry(0, 0, width(), menuBar_->sizeHint().height());
}

double Form::MenuBarHeight() const {
  // Zero twips for a form without menus, so controls placed below it start at the very top.
  return menuBar_ ? twipsY(menuBar_->sizeHint().height()) : 0.0;
}

// The default handlers never cancel.
void Form::Form_QueryUnload(int&, int) {}
void Form::Form_Unload(int&) {}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeMenuBar();
  // Resizes before the form is loaded do not reach Form_Resize.
  if (loaded_) dispatch([this] { Form_Resize(); });
}

void Form::closeEvent(QCloseEvent* event) {
  // The form decides itself, through its unload events, whether and how it goes.
  event->ignore();
  // Runs with kFormControlMenu, so Form_QueryUnload can tell a close from the window apart from an
  // Unload in code.
  dispatch([this] { Unload(*this, kFormControlMenu); });
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  placeMenuBar();
}

void Form::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A modal Show waits for this signal.
  emit hidden();
}

QList<Form*> Forms() { return loadedForms(); }

Form* loadedForm(const QString& name) {
  for (Form* f : loadedForms())
    if (f->Name().compare(name, Qt::CaseInsensitive) == 0) return f;
  return nullptr;
}

bool Unload(Form& form, int mode) {
  // An unloaded form gives true and a busy one gives false, both without running either handler.
  if (!form.loaded_ || form.busy_) return !form.loaded_;
  int cancel = 0;
  form.Form_QueryUnload(cancel, mode);
  // Any non-zero Cancel from either handler keeps the form loaded.
  if (cancel != 0) return false;
  form.Form_Unload(cancel);
  if (cancel != 0) return false;
  // Cleared before hide, so events raised while hiding already see the form as unloaded.
  form.loaded_ = false;
  loadedForms().removeOne(&form);
  form.hide();
  // Deferred, so the handler that called Unload can still return through the form.
  form.deleteLater();
  // Quit is queued, so it runs once control is back in the event loop and not inside this call.
  if (loadedForms().isEmpty() && quitAfterLastForm)
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
  return true;
}

void setQuitAfterLastForm(bool on) { quitAfterLastForm = on; }

// A guard made while the form is already busy does not acquire, and its destructor leaves busy_
// set for the guard that did.
BusyGuard::BusyGuard(Form& form) : form_(form), acquired_(!form.busy_) { form_.busy_ = true; }

BusyGuard::~BusyGuard() {
  if (acquired_) form_.busy_ = false;
}

}  // namespace forms
