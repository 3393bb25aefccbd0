#pragma once
// Controls that shared code reaches by name on a form it is handed, as the host's code does:
// a form without the control, or with a control of another kind under that name, raises the
// platform's error 438.

#include "platform/forms/control.h"
#include "platform/forms/errors.h"
#include "platform/forms/form.h"

namespace forms {

template <class C = Control>
C& namedControl(const Form& form, const QString& name) {
  C* control = qobject_cast<C*>(form.control(name));
  if (!control) raiseError(kNoSuchProperty, form.Name() + u'.' + name);
  return *control;
}

// The loaded form of that name; error 438 when none is loaded.
inline Form& namedForm(const QString& name) {
  Form* form = loadedForm(name);
  if (!form) raiseError(kNoSuchProperty, name);
  return *form;
}

}  // namespace forms
