/*
 * Appends the program's major, minor and revision, such as "5.0.3", directly after text 1001,
 * adding no space between them.
 */
#include "runtime/versionstext.h"

#include "platform/forms/app.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

namespace Add_in_50 {

QString Versionstext() {
  return Sprachemodul::Text_holen(1001) +
         u"%1.%2.%3"_s.arg(forms::App::Major()).arg(forms::App::Minor()).arg(forms::App::Revision());
}

}  // namespace Add_in_50
