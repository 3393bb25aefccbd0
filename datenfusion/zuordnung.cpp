/*
 * Keeps one row of kFaecher entries per counter, from 0 up to the bound; reads past the bound give
 * 0 and leave the rows alone, while setzen grows them first so its counter is covered.
 */
#include "datenfusion/zuordnung.h"

#include "platform/forms/errors.h"

namespace {

void pruefe_Fach(int fach) {
  if (fach < 0 || fach >= Zuordnungstabelle::kFaecher) forms::raiseError(forms::kSubscriptOutOfRange);
}

}  // namespace

qint64 Zuordnungstabelle::Eintrag(int fach, qint64 counter) const {
  pruefe_Fach(fach);
  if (counter < 0 || counter > Grenze()) return 0;
  return zeilen_[static_cast<size_t>(counter)][static_cast<size_t>(fach)];
}

void Zuordnungstabelle::setzen(int fach, qint64 counter, qint64 wert) {
  pruefe_Fach(fach);
  if (counter < 0) forms::raiseError(forms::kSubscriptOutOfRange);
  wachsen(counter);
  zeilen_[static_cast<size_t>(counter)][static_cast<size_t>(fach)] = wert;
}

void Zuordnungstabelle::wachsen(qint64 counter) {
  // New rows start at 0; e.g. bound 3 and counter 7 add rows 4 to 7, and a counter at or below the
  // bound changes nothing.
  if (counter > Grenze()) zeilen_.resize(static_cast<size_t>(counter) + 1);
}

void Zuordnungstabelle::leeren() { zeilen_.assign(1, {}); }
