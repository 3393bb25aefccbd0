#pragma once
// The themed frame ("sevFrame"): a frame of the forms layer under its own type name. Its
// Refresh repaints the frame together with the controls inside it, at once.

#include "platform/forms/frame.h"

namespace controls {

class ThemedFrame : public forms::Frame {
  Q_OBJECT

 public:
  ThemedFrame(forms::Parent parent, const QString& name, int index = -1);
  QString typeName() const override { return QStringLiteral("sevFrame"); }
};

}  // namespace controls
