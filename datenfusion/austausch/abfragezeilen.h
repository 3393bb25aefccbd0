#pragma once
// The rows of a query, read completely before anything is written, so that a write does not
// make the open query keep a copy of itself; setting a table's index only when it changes,
// which keeps the table's prepared statements; and a key as the tables store it.
#include "platform/dao/database.h"
#include "platform/dao/error_text.h"
#include "platform/dao/recordset.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace Abfragezeilen {

class Zeilen {
 public:
  // Only the rows that `behalten` accepts, when it is given, are kept.
  using Behalten = std::function<bool(const dao::Recordset&)>;
  Zeilen(const dao::Database& datenbank, const QString& sql, const std::vector<dao::Value>& parameter = {},
         const Behalten& behalten = {}) {
    dao::Recordset rs = datenbank.openRecordset(sql, parameter);
    breite_ = rs.fieldCount();
    for (; !rs.eof(); rs.moveNext())
      if (!behalten || behalten(rs))
        for (int s = 0; s < breite_; ++s) werte_.push_back(rs.value(s));
    rs.close();
  }
  int breite() const { return breite_; }
  std::size_t size() const { return breite_ ? werte_.size() / static_cast<std::size_t>(breite_) : 0; }
  const dao::Value& operator()(std::size_t zeile, int spalte) const {
    return werte_[zeile * static_cast<std::size_t>(breite_) + static_cast<std::size_t>(spalte)];
  }

 private:
  int breite_ = 0;
  std::vector<dao::Value> werte_;
};

inline void Index_setzen(dao::Recordset& tabelle, const QString& index) {
  if (tabelle.index() != index) tabelle.setIndex(index);
}

// A key as the host's `Counter` fields hold it, a Currency value, exact over the whole range
// of that type (through a double, keys from about 9 * 10^11 on would lose their last digits);
// error 6 for a key beyond the range, never a value wrapped around.
inline dao::Value Schluesselwert(qint64 schluessel) {
  qint64 einheiten = 0;
  if (__builtin_mul_overflow(schluessel, dao::Value::kCurrencyScale, &einheiten)) dao::raise(dao::err::Overflow);
  return dao::Value::fromCurrencyUnits(einheiten);
}

}  // namespace Abfragezeilen
