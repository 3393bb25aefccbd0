#pragma once
// Keys of one record kept in different tables need not share a numeric type: a link table may
// hold as Integer or Double what the table it points into holds as Long or Currency.

#include "platform/dao/value.h"

namespace dao {

// Two numbers of the same value, whatever numeric type each side is stored in. False when
// either is Null or a text.
bool sameNumber(const Value& a, const Value& b);

}  // namespace dao
