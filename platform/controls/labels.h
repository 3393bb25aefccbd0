#pragma once
// The labels of the bought controls: the themed label ("sevLabel") and the read-only label
// ("roLabel"), whose text the user can select and copy but not change. Both are labels of the
// forms layer under their own type names.

#include "platform/forms/label.h"

namespace controls {

class ThemedLabel : public forms::Label {
  Q_OBJECT

 public:
  ThemedLabel(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevLabel"); }
};

class ReadOnlyLabel : public forms::Label {
  Q_OBJECT

 public:
  ReadOnlyLabel(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("roLabel"); }
};

}  // namespace controls
