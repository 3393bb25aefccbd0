/*
 * Gives every control its place on a form, its registration there and the window properties
 * measured in twips; Parent decides which widget a new control's window goes into, and each
 * property reaches the window through window(), which raises error 438 for a kind without one.
 */
#include "platform/forms/control.h"

#include "platform/forms/errors.h"
#include "platform/forms/form.h"
#include "platform/forms/screen.h"

#include <QMetaProperty>
#include <array>
#include <cstring>

namespace forms {
namespace {

// The property names that a windowless control hides.
constexpr std::array kWindowProperties{"Enabled", "Visible", "Left", "Top", "Width", "Height"};

}  // namespace

Parent::Parent(Form& form) : form_(&form) {}
Parent::Parent(Control& container) : form_(&container.form()), container_(&container) {}

QWidget* Parent::widget() const {
  if (!container_) return form_;
  QWidget* area = container_->childArea();
  // A container kind without a child area asserts in debug builds and otherwise falls back to the
  // container's own widget.
  Q_ASSERT_X(area, "forms::Parent", "the control is no container");
  return area ? area : container_->widget();
}

Control::Control(Parent parent, const QString& name, int index)
    : Element(&parent.form()), form_(&parent.form()), container_(parent.container()),
      name_(name), index_(index) {
  setObjectName(name);
  // Registering here, in the base constructor, puts the control in the form's list in the order
  // controls are made.
  form_->addControl(this);
}

Control::~Control() {
  form_->removeControl(this);
  // widget_ is a QPointer, so a window already destroyed elsewhere reads as null and the delete
  // does nothing.
  delete widget_.data();
}

void Control::setWidget(QWidget* widget) {
  widget_ = widget;
  widget->setObjectName(name_);
}

bool Control::offersProperty(const QMetaProperty& property) const {
  if (widget_) return true;
  for (const char* name : kWindowProperties)
    if (std::strcmp(property.name(), name) == 0) return false;
  return true;
}

QWidget& Control::window() const {
  if (!widget_) raiseError(kNoSuchProperty, name_);
  return *widget_;
}

// WA_ForceDisabled is the control's own flag, so a control inside a disabled frame still reads
// Enabled.
bool Control::Enabled() const { return !window().testAttribute(Qt::WA_ForceDisabled); }
void Control::setEnabled(bool enabled) { window().setEnabled(enabled); }
// The control's own flag: a control inside a hidden frame is still Visible.
bool Control::Visible() const { return !window().isHidden(); }
void Control::setVisible(bool visible) { window().setVisible(visible); }

double Control::Left() const { return twipsX(window().x()); }
double Control::Top() const { return twipsY(window().y()); }
double Control::Width() const { return twipsX(window().width()); }
double Control::Height() const { return twipsY(window().height()); }
void Control::setLeft(double twips) { window().move(pixelsX(twips), window().y()); }
void Control::setTop(double twips) { window().move(window().x(), pixelsY(twips)); }
void Control::setWidth(double twips) { window().resize(pixelsX(twips), window().height()); }
void Control::setHeight(double twips) { window().resize(window().width(), pixelsY(twips)); }

void Control::Move(double left, double top, double width, double height) {
  window().setGeometry(pixelsX(left), pixelsY(top), pixelsX(width), pixelsY(height));
}

void Control::Refresh() { window().repaint(); }
void Control::SetFocus() { window().setFocus(Qt::OtherFocusReason); }

}  // namespace forms
