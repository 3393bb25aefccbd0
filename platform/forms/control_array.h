#pragma once
// A control array: controls of one kind under one name, told apart by their index, whose
// events share one handler that receives the index first.
//   ControlArray<Label> Titel{u"Titel"_s};
//   Titel.load(*this, 0);
//   Titel.on(&ProgressBar::Change, [this](int index, int value) { ... });
// A handler set with `on` also serves the elements loaded later.

#include "platform/forms/control.h"
#include "platform/forms/errors.h"

#include <QString>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace forms {

template <class C>
class ControlArray {
  static_assert(std::is_base_of_v<Control, C>);

 public:
  explicit ControlArray(QString name) : name_(std::move(name)) {}

  const QString& name() const { return name_; }

  // Makes the element of that index (error 360 when it exists), with the kind's further
  // constructor arguments.
  template <class... Args>
  C& load(Parent parent, int index, Args&&... args) {
    if (elements_.count(index)) raiseError(kAlreadyLoaded, name_);
    C* control = new C(parent, name_, index, std::forward<Args>(args)...);
    elements_[index] = control;
    for (const auto& bind : binders_) bind(*control);
    return *control;
  }

  // Destroys the element of that index (error 340 when there is none).
  void unload(int index) {
    delete &at(index);
    elements_.erase(index);
  }

  // Error 340 for an index without element.
  C& operator[](int index) const { return at(index); }
  C& at(int index) const {
    auto found = elements_.find(index);
    if (found == elements_.end()) raiseError(kControlArrayElementMissing, name_);
    return *found->second;
  }
  bool contains(int index) const { return elements_.count(index) > 0; }
  int count() const { return static_cast<int>(elements_.size()); }
  int lbound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
  int ubound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }

  // The elements in ascending index order.
  std::vector<C*> elements() const {
    std::vector<C*> list;
    for (const auto& [index, control] : elements_) list.push_back(control);
    return list;
  }

  // Sets one handler for an event of every element; it receives the element's index first.
  template <class E, class Kind, class Handler>
  void on(E Kind::*event, Handler handler) {
    static_assert(std::is_base_of_v<Kind, C>);
    auto bind = [event, handler](C& control) {
      int index = control.Index();
      control.*event = [handler, index](auto&&... args) {
        handler(index, std::forward<decltype(args)>(args)...);
      };
    };
    for (const auto& [index, control] : elements_) bind(*control);
    binders_.push_back(bind);
  }

 private:
  QString name_;
  std::map<int, C*> elements_;
  std::vector<std::function<void(C&)>> binders_;
};

}  // namespace forms
