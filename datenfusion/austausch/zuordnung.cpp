/*
 * Implements the key map as sparse rows, one 11-slot array per written source counter, plus per
 * slot a count of entries by absolute target value. Writes go through setzen, which keeps those
 * counts in step with the rows, so hat_Ziel answers with one look-up. The bound only grows,
 * through writes or wachsen, and leeren resets it.
 */
#include "datenfusion/austausch/zuordnung.h"

#include "platform/system/raise_error.h"

#include <cmath>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

void pruefe_Fach(int fach) {
  if (fach < 0 || fach >= Zuordnungstabelle::kFaecher)
    os::raiseError(os::kSubscriptOutOfRange, u"Zuordnung %1"_s.arg(fach));
}

void pruefe_Counter(qint64 counter) {
  if (counter < 0) os::raiseError(os::kSubscriptOutOfRange, u"Counter %1"_s.arg(counter));
}

}  // namespace

qint64 Zuordnungstabelle::Eintrag(int fach, qint64 counter) const {
  pruefe_Fach(fach);
  pruefe_Counter(counter);
  // Past the bound nothing was written, so 0 is returned without a look-up.
  if (counter > grenze_) return 0;
  const auto zeile = zeilen_.find(counter);
  return zeile == zeilen_.end() ? 0 : zeile->second[static_cast<size_t>(fach)];
}

void Zuordnungstabelle::setzen(int fach, qint64 counter, qint64 wert) {
  pruefe_Fach(fach);
  pruefe_Counter(counter);
  wachsen(counter);
  const auto zeile = zeilen_.find(counter);
  if (zeile == zeilen_.end()) {
    // Writing 0 to a counter without a row stores nothing, so the rows stay sparse.
    if (wert == 0) return;
    zeilen_[counter][static_cast<size_t>(fach)] = wert;
    Ziel_zaehlen(fach, counter, wert, +1);
    return;
  }
  qint64& eintrag = zeile->second[static_cast<size_t>(fach)];
  // The old value is uncounted before the new one is counted: replacing -7 with 12 lowers the
  // count of 7 and raises that of 12.
  Ziel_zaehlen(fach, counter, eintrag, -1);
  eintrag = wert;
  Ziel_zaehlen(fach, counter, wert, +1);
}

bool Zuordnungstabelle::hat_Ziel(int fach, qint64 ziel) const {
  pruefe_Fach(fach);
  if (ziel == 0) return false;
  // The absolute value finds both created (positive) and merged-into (negative) entries.
  return ziele_[static_cast<size_t>(fach)].contains(std::abs(ziel));
}

void Zuordnungstabelle::Ziel_zaehlen(int fach, qint64 counter, qint64 wert, int schritt) {
  // Counter 0 is no source record; an entry 0 names no target.
  if (counter == 0 || wert == 0) return;
  auto& ziele = ziele_[static_cast<size_t>(fach)];
  const qint64 ziel = std::abs(wert);
  // A count reaching 0 is erased, so contains means at least one entry.
  if ((ziele[ziel] += schritt) == 0) ziele.erase(ziel);
}

void Zuordnungstabelle::wachsen(qint64 counter) {
  pruefe_Counter(counter);
  if (counter > grenze_) grenze_ = counter;
}

void Zuordnungstabelle::leeren() {
  zeilen_.clear();
  for (auto& ziele : ziele_) ziele.clear();
  grenze_ = 0;
}

qint64 Zuordnungstabelle::Counter_aus(double wert) {
  // Beyond 2^53 a double no longer tells neighbouring whole numbers apart.
  constexpr double kGroesster = 9007199254740992.0;
  // `!(wert >= 0)` also rejects NaN; 3.5 fails the trunc test.
  if (!(wert >= 0) || wert > kGroesster || std::trunc(wert) != wert)
    os::raiseError(os::kSubscriptOutOfRange, u"Counter %1"_s.arg(wert, 0, 'g', 17));
  return static_cast<qint64>(wert);
}
