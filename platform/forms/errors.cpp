/*
 * Hands forms' errors on to the system layer's raiseError unchanged.
 */
#include "platform/forms/errors.h"

#include "platform/system/raise_error.h"

namespace forms {

void raiseError(int number, const QString& detail) { os::raiseError(number, detail); }

}  // namespace forms
