#pragma once
// An item of the common controls (a tab, a toolbar button or its menu, a status panel, a column
// header): it carries a `Tag` of its own, where a form keeps the number of its text.

#include "platform/forms/element.h"

namespace controls {

class TaggedItem : public forms::Item {
  Q_OBJECT
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)

 public:
  explicit TaggedItem(forms::Element& owner);

  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

 private:
  QString tag_;
};

}  // namespace controls
