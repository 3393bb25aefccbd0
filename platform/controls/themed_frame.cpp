/*
 * Adds nothing to forms::Frame beyond the header's type name.
 */
#include "platform/controls/themed_frame.h"

namespace controls {

ThemedFrame::ThemedFrame(forms::Parent parent, const QString& name, int index)
    : forms::Frame(parent, name, index) {}

}  // namespace controls
