#pragma once
// The key map of one wizard window: per record kind (slot 0 to 10) and source `Counter`, 0 for
// a record not transferred, a positive target `Counter` for a record created in the target,
// or minus the target `Counter` that the source record is merged into.
//
// The map covers `Counter` 0 up to its bound, the largest counter written (or grown to); an
// entry beyond the bound reads 0 and reading never grows the map. Only entries that were
// written are stored, so a key near the top of the counter range costs one entry.

#include <QtGlobal>
#include <array>
#include <unordered_map>

class Zuordnungstabelle {
 public:
  static constexpr int kFaecher = 11;

  // 0 for a counter beyond the bound. Error 9 for a slot outside 0 to 10 or a counter below 0.
  qint64 Eintrag(int fach, qint64 counter) const;
  // Grows the map to the counter first when it lies beyond the bound. Error 9 for a slot
  // outside 0 to 10 or a counter below 0.
  void setzen(int fach, qint64 counter, qint64 wert);
  // Grows the map to cover the counter, keeping every entry; never shrinks it.
  void wachsen(qint64 counter);
  // Back to `Counter` 0 only, every entry 0.
  void leeren();
  // The largest counter the map covers.
  qint64 Grenze() const { return grenze_; }
  // Whether an entry of the slot for a source counter from 1 up has the target counter as its
  // absolute value: a target record some source record is merged into or was created as.
  // Error 9 for a slot outside 0 to 10.
  bool hat_Ziel(int fach, qint64 ziel) const;

  // A counter as a grid cell or a query gives it: a whole number from 0 up, else error 9
  // naming the value.
  static qint64 Counter_aus(double wert);

 private:
  using Zeile = std::array<qint64, kFaecher>;
  void Ziel_zaehlen(int fach, qint64 counter, qint64 wert, int schritt);
  std::unordered_map<qint64, Zeile> zeilen_;  // only counters with an entry that was written
  // Per slot, how many entries of source counters from 1 up hold each absolute value, so that
  // asking for a target counter costs one look-up however many rows a grid paints.
  std::array<std::unordered_map<qint64, int>, kFaecher> ziele_;
  qint64 grenze_ = 0;
};
