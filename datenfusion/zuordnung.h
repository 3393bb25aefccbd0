#pragma once
// The key map of one wizard window: per record kind (slot 0 to 10) and source `Counter`, 0 for
// a record not transferred, a positive target `Counter` for a record created in the target,
// or minus the target `Counter` that the source record is merged into. The map is dense from
// `Counter` 0 up to its bound; reading beyond the bound gives 0 and does not grow it.

#include <QtGlobal>
#include <array>
#include <vector>

class Zuordnungstabelle {
 public:
  static constexpr int kFaecher = 11;

  // 0 for a counter beyond the bound (or below 0); error 9 for a slot outside 0 to 10.
  qint64 Eintrag(int fach, qint64 counter) const;
  // Grows the map to the counter first when it lies beyond the bound; error 9 for a slot
  // outside 0 to 10 or a counter below 0.
  void setzen(int fach, qint64 counter, qint64 wert);
  // Grows the map to cover the counter, keeping every entry.
  void wachsen(qint64 counter);
  // Back to `Counter` 0 only, every entry 0.
  void leeren();
  // The largest counter the map covers.
  qint64 Grenze() const { return static_cast<qint64>(zeilen_.size()) - 1; }

 private:
  std::vector<std::array<qint64, kFaecher>> zeilen_ = std::vector<std::array<qint64, kFaecher>>(1);
};
