#pragma once
// A control of a form. Every control has the type name of its kind as the host's form code
// tests it ("Label", "sevGrid"), a name, an index in its control array (-1 when it is not
// in one), a `Tag`, and (when it has a window) Enabled, Visible and its position and size in
// twips, relative to the control or form it sits in. A control registers itself with its
// form when it is made, so a form lists its controls in the order they were made, nested
// ones (in frames, tab strips, wizard pages) included.

#include "platform/forms/element.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace forms {

class Control;
class Form;

// Where a control sits: on the form itself or inside a container control.
class Parent {
 public:
  Parent(Form& form);            // NOLINT(google-explicit-constructor): reads like the host's
  Parent(Control& container);    // NOLINT(google-explicit-constructor)

  Form& form() const { return *form_; }
  Control* container() const { return container_; }
  QWidget* widget() const;  // the widget that a new control's widget goes into

 private:
  Form* form_;
  Control* container_ = nullptr;
};

class Control : public Element {
  Q_OBJECT
  Q_PROPERTY(QString Name READ Name)
  Q_PROPERTY(int Index READ Index)
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
  Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
  Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
  Q_PROPERTY(double Left READ Left WRITE setLeft)
  Q_PROPERTY(double Top READ Top WRITE setTop)
  Q_PROPERTY(double Width READ Width WRITE setWidth)
  Q_PROPERTY(double Height READ Height WRITE setHeight)

 public:
  Control(Parent parent, const QString& name, int index = -1);
  ~Control() override;

  // The kind's type name as the host's form code tests it.
  virtual QString typeName() const = 0;

  QString Name() const { return name_; }
  int Index() const { return index_; }
  Form& form() const { return *form_; }
  Control* container() const { return container_; }

  // The control's window; null for a kind without one (timer, image list, menu).
  QWidget* widget() const { return widget_; }
  // Where the controls inside this one go; null unless the kind is a container.
  virtual QWidget* childArea() const { return nullptr; }

  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

  // Without a window these raise error 438, as reading them by name does.
  virtual bool Enabled() const;
  virtual void setEnabled(bool enabled);
  virtual bool Visible() const;
  virtual void setVisible(bool visible);
  double Left() const;
  void setLeft(double twips);
  double Top() const;
  void setTop(double twips);
  double Width() const;
  void setWidth(double twips);
  double Height() const;
  void setHeight(double twips);
  void Move(double left, double top, double width, double height);

  void Refresh();  // repaints the control now
  void SetFocus();

 protected:
  // Gives the control its window, made by the kind's constructor inside parent.widget().
  void setWidget(QWidget* widget);
  // A control without a window offers none of the window's properties.
  bool offersProperty(const QMetaProperty& property) const override;

 private:
  QWidget& window() const;  // error 438 without one

  Form* form_;
  Control* container_;
  QString name_;
  int index_;
  QString tag_;
  QPointer<QWidget> widget_;
};

}  // namespace forms
