#pragma once
// A form's controls made from one table in the form's control order, as a designer would have
// left them: each row names the member the control goes into, where it sits, its rectangle
// and the properties set by name. The form tells what a row's place means.
//   const forms::ControlRow<Auswahl, int> rows[] = {
//       {forms::single<&Auswahl::Knopf>, u"Knopf", -1, 0, forms::TwipsRect{0, 0, 900, 300},
//        {{"Caption", u"57 Abbrechen"_s}}},
//   };
//   forms::makeControls(*this, rows, [&](int place) -> forms::Parent { ... });

#include "platform/forms/control.h"
#include "platform/forms/control_array.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <span>
#include <vector>

namespace forms {

struct TwipsRect {
  double left, top, width, height;
};

struct PropertySetting {
  const char* property;  // as the form code reads it by name
  QVariant value;
};

// Makes the control of a row on its parent and stores it in the form's member.
template <class F>
using ControlMaker = Control& (*)(F& form, Parent parent, const QString& name, int index);

template <class F, class Place>
struct ControlRow {
  ControlMaker<F> make;
  const char16_t* name;
  int index;  // the element of a control array; -1 for a single control
  Place place;
  std::optional<TwipsRect> rect;  // none for the kinds without a window
  std::vector<PropertySetting> settings;
};

namespace control_table_detail {

template <class M>
struct Member;
template <class F, class C>
struct Member<C* F::*> {
  using Form = F;
  using Kind = C;
};
template <class F, class C>
struct Member<ControlArray<C> F::*> {
  using Form = F;
  using Kind = C;
};

}  // namespace control_table_detail

// The maker of a single control held by a pointer member.
template <auto field>
Control& single(typename control_table_detail::Member<decltype(field)>::Form& form, Parent parent,
                const QString& name, int /*index*/) {
  using Kind = typename control_table_detail::Member<decltype(field)>::Kind;
  form.*field = new Kind(parent, name);
  return *(form.*field);
}

// The maker of an element of a control array member.
template <auto field>
Control& element(typename control_table_detail::Member<decltype(field)>::Form& form, Parent parent,
                 const QString& /*name*/, int index) {
  return (form.*field).load(parent, index);
}

// Makes the rows' controls in their order, each on the parent its place gives, then moves it
// to its rectangle and sets its properties; `placed` is told of each control made, with its
// place, before it moves (a tab strip takes its controls onto their tabs there).
template <class F, class Place, class ParentOf, class Placed>
void makeControls(F& form, std::span<const ControlRow<F, Place>> rows, ParentOf parentOf, Placed placed) {
  for (const ControlRow<F, Place>& row : rows) {
    Control& control = row.make(form, parentOf(row.place), QString::fromUtf16(row.name), row.index);
    placed(row.place, control);
    if (row.rect) control.Move(row.rect->left, row.rect->top, row.rect->width, row.rect->height);
    for (const PropertySetting& setting : row.settings)
      control.writeProperty(QString::fromLatin1(setting.property), setting.value);
  }
}

}  // namespace forms
