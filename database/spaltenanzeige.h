#pragma once
// What a grid shows for a key: the name of the linked record in the open database, found by
// its "Counter". A key is a value of any type the engine compares with a key, a grid cell's
// text included; a key that finds no row (0, Null, "", "abc") gives the empty text. Each
// look-up leaves its table's current index on "Counter" and moves its current row.

#include "platform/dao/value.h"

#include <QString>

namespace Spaltenanzeige {

// The name as stored, blanks and Null included.
dao::Value Statuszeigen(const dao::Value& Index);
dao::Value Notizzeigen(const dao::Value& Index);

// The name without blanks around it; a Null name gives the empty text.
QString Ortzeigen(const dao::Value& Index);
QString Stichwortzeigen(const dao::Value& Index);
QString Dokumentzeigen(const dao::Value& Index);

}  // namespace Spaltenanzeige
