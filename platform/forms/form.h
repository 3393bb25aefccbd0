#pragma once
// A form: a top-level window with the members the host's form code uses. Sizes and
// positions are twips; Left/Top/Width/Height are those of the outer frame, ScaleWidth and
// ScaleHeight those of the inside. A form class makes its controls in its constructor, in
// the form's control order. It is loaded on first touch through `form<F>()`, which builds it
// and runs its load handler; `Unload` destroys it, so the next touch builds it afresh and runs
// the load handler again. The program keeps the list of loaded forms in load order.

#include <QList>
#include <QString>
#include <QWidget>
#include <typeinfo>

class QMenuBar;

namespace forms {

class Control;

class Form : public QWidget {
  Q_OBJECT

 public:
  enum class Border { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3,
                      FixedToolWindow = 4, SizableToolWindow = 5 };
  enum UnloadMode { kFormControlMenu = 0, kFormCode = 1, kAppWindows = 2, kAppTaskManager = 3 };
  enum MousePointerShape { kDefault = 0, kArrow = 1, kHourglass = 11 };
  enum ShowMode { kModeless = 0, kModal = 1 };

  explicit Form(const QString& name);
  ~Form() override;

  QString Name() const { return objectName(); }
  QString Caption() const { return windowTitle(); }
  void setCaption(const QString& caption) { setWindowTitle(caption); }
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

  double Left() const;
  void setLeft(double twips);
  double Top() const;
  void setTop(double twips);
  double Width() const;
  void setWidth(double twips);
  double Height() const;
  void setHeight(double twips);
  void Move(double left, double top, double width, double height);
  double ScaleWidth() const;
  double ScaleHeight() const;

  int MousePointer() const { return mousePointer_; }
  void setMousePointer(int shape);

  bool Visible() const { return isVisible(); }
  // Loads the form first when it is not loaded. Modal: returns once the form is hidden or
  // unloaded.
  void Show(int mode = kModeless);
  void Hide() { hide(); }
  void Refresh() { repaint(); }
  bool isLoaded() const { return loaded_; }

  Border BorderStyle() const { return border_; }
  void setBorderStyle(Border border);
  bool ControlBox() const { return controlBox_; }
  void setControlBox(bool on);
  bool MinButton() const { return minButton_; }
  void setMinButton(bool on);
  bool MaxButton() const { return maxButton_; }
  void setMaxButton(bool on);
  bool ShowInTaskbar() const { return showInTaskbar_; }
  void setShowInTaskbar(bool on);
  bool TopMost() const { return topMost_; }
  void setTopMost(bool on);

  // The controls in the form's control order, nested ones included.
  const QList<Control*>& controls() const { return controls_; }
  // The control of that name (and index in its array); null when there is none.
  Control* control(const QString& name, int index = -1) const;

  // The bar of the form's menus, made with the first menu; it lies across the form's top,
  // so a form with menus places its other controls below MenuBarHeight.
  QMenuBar* menuBar();
  double MenuBarHeight() const;

  // True while a long operation of the form runs (see BusyGuard).
  bool Busy() const { return busy_; }

 signals:
  void hidden();

 protected:
  // The form's events, named as the host's form code names its handlers.
  virtual void Form_Load() {}
  virtual void Form_Resize() {}
  virtual void Form_QueryUnload(int& Cancel, int UnloadMode);
  virtual void Form_Unload(int& Cancel);

  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  friend class Control;
  friend class BusyGuard;
  friend bool Unload(Form& form, int mode);
  template <class F> friend F& form();

  void load();  // registers the form as loaded, then runs its load handler
  void addControl(Control* control) { controls_.append(control); }
  void removeControl(Control* control) { controls_.removeOne(control); }
  void applyWindowStyle();
  void placeMenuBar();
  void resizeOuter(int width, int height);
  QSize frameExtra() const;  // frame beyond the inside, once the window system tells it

  QString tag_;
  QList<Control*> controls_;
  QMenuBar* menuBar_ = nullptr;
  int mousePointer_ = kDefault;
  Border border_ = Border::Sizable;
  bool controlBox_ = true;
  bool minButton_ = true;
  bool maxButton_ = true;
  bool showInTaskbar_ = true;
  bool topMost_ = false;
  bool loaded_ = false;
  bool busy_ = false;
};

// The loaded forms, in load order.
QList<Form*> Forms();
// The loaded form of that name, without regard to case; null when none is loaded.
Form* loadedForm(const QString& name);

// The loaded form of class F; null when none is loaded.
template <class F>
F* loadedForm() {
  for (Form* f : Forms())
    if (typeid(*f) == typeid(F)) return static_cast<F*>(f);
  return nullptr;
}

// The form of class F, loaded on first touch: built, then its load handler run.
template <class F>
F& form() {
  if (F* loaded = loadedForm<F>()) return *loaded;
  F* made = new F();
  made->load();
  return *made;
}

// QueryUnload, then Unload; unless either cancels (or the form is busy), the form is hidden,
// leaves the list of loaded forms and is destroyed once control returns to the event loop.
// When the last form leaves, the program's event loop ends. False when the form stays.
bool Unload(Form& form, int mode = Form::kFormCode);

// Whether the program's event loop ends when its last form unloads: on in a running
// program (see Application), off in tests, whose event loops belong to the test.
void setQuitAfterLastForm(bool on);

// Marks a long operation of a form that lets events through. While it runs the form refuses
// to close or unload, and a second guard on the same form is not acquired:
//   forms::BusyGuard busy(*this);
//   if (!busy) return;
class BusyGuard {
 public:
  explicit BusyGuard(Form& form);
  ~BusyGuard();
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;
  explicit operator bool() const { return acquired_; }

 private:
  Form& form_;
  bool acquired_;
};

}  // namespace forms
