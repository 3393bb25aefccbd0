#pragma once
// The rows of a query, read completely before anything is written, so that a write does not
// make the open query keep a copy of itself; and setting a table's index only when it changes,
// which keeps the table's prepared statements.
#include "platform/dao/database.h"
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

}  // namespace Abfragezeilen
