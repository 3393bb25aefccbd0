#pragma once
// What a grid shows for a key: the name of the linked record, found by its "Counter" in a
// host database's handles (the module state's unless another set is named). A key is a value
// of any type the engine compares with a key, a grid cell's text included; a key that finds
// no row (0, Null, "", "abc") gives the empty text. Each look-up leaves its table's current
// index on "Counter" and moves its current row.

#include "database/datenbankmodul_50.h"
#include "platform/dao/value.h"

#include <QString>

namespace Spaltenanzeige {

// The name as stored, blanks and Null included.
dao::Value Statuszeigen(Datenbankmodul_50::Hostdatenbank& stand, const dao::Value& Index);
dao::Value Notizzeigen(Datenbankmodul_50::Hostdatenbank& stand, const dao::Value& Index);
// The word of a name, the parent of a name word.
dao::Value Namenzeigen(Datenbankmodul_50::Hostdatenbank& stand, const dao::Value& Index);

// The name without blanks around it; a Null name gives the empty text.
QString Ortzeigen(Datenbankmodul_50::Hostdatenbank& stand, const dao::Value& Index);
QString Stichwortzeigen(Datenbankmodul_50::Hostdatenbank& stand, const dao::Value& Index);
QString Dokumentzeigen(Datenbankmodul_50::Hostdatenbank& stand, const dao::Value& Index);

// The same in the module state.
inline dao::Value Statuszeigen(const dao::Value& Index) { return Statuszeigen(Datenbankmodul_50::Modulstand, Index); }
inline dao::Value Notizzeigen(const dao::Value& Index) { return Notizzeigen(Datenbankmodul_50::Modulstand, Index); }
inline QString Ortzeigen(const dao::Value& Index) { return Ortzeigen(Datenbankmodul_50::Modulstand, Index); }
inline QString Stichwortzeigen(const dao::Value& Index) {
  return Stichwortzeigen(Datenbankmodul_50::Modulstand, Index);
}
inline QString Dokumentzeigen(const dao::Value& Index) {
  return Dokumentzeigen(Datenbankmodul_50::Modulstand, Index);
}

}  // namespace Spaltenanzeige
