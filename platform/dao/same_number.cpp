#include "platform/dao/same_number.h"

namespace dao {

bool sameNumber(const Value& a, const Value& b) {
  if (!a.isNumeric() || !b.isNumeric()) return false;
  // Whole numbers and Currency are exact in currency units; a Double or a Date is not.
  const auto exact = [](const Value& v) { return v.type() != Value::Type::Double && v.type() != Value::Type::Date; };
  if (exact(a) && exact(b)) return a.currencyUnits() == b.currencyUnits();
  return a.toDouble() == b.toDouble();
}

}  // namespace dao
