#pragma once
// A form's controls made from one table in the form's control order. A row names the kind's
// maker, the control's name and index in its array, where the control sits (a place each
// form spells its own way), its design-time rectangle and the properties the form code reads
// by name:
//   using Zeile = forms::ControlRow<Auswahl, Platz>;
//   {forms::makeSingle<controls::Wizard, &Auswahl::sevWizard>, u"sevWizard", -1, ...}

#include "platform/forms/control.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

namespace forms {

struct DesignRect {
  double left, top, width, height;  // twips
};

struct DesignSetting {
  const char* property;
  QVariant value;
};

template <class F, class Place>
struct ControlRow {
  using Make = Control& (*)(F&, Parent, const ControlRow&);
  Make make;
  const char16_t* name;
  int index;  // -1 for a control outside an array
  Place place;
  std::optional<DesignRect> rect;  // none for the kinds without a window
  std::vector<DesignSetting> settings;
};

// A control of its own, kept in the form's member.
template <class C, auto Member, class F, class Place>
Control& makeSingle(F& form, Parent parent, const ControlRow<F, Place>& row) {
  form.*Member = new C(parent, QString::fromUtf16(row.name));
  return *(form.*Member);
}

// An element of the form's control array.
template <class C, auto Member, class F, class Place>
Control& makeElement(F& form, Parent parent, const ControlRow<F, Place>& row) {
  return (form.*Member).load(parent, row.index);
}

// Makes the row's control on the parent, puts it in its rectangle and sets its properties.
template <class F, class Place>
Control& makeControl(F& form, Parent parent, const ControlRow<F, Place>& row) {
  Control& control = row.make(form, parent, row);
  if (row.rect) control.Move(row.rect->left, row.rect->top, row.rect->width, row.rect->height);
  for (const DesignSetting& setting : row.settings)
    control.writeProperty(QString::fromLatin1(setting.property), setting.value);
  return control;
}

}  // namespace forms
