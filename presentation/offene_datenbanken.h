#pragma once
// The open databases that the filter lists and the type-ahead completion read: the host's
// current database and its address bank. They belong to the database layer; until that
// layer is there, whoever opens them sets these. An empty one stands for no open database.

#include "platform/dao/database.h"

#include <functional>

namespace Offene_Datenbanken {

extern std::function<dao::Database()> aktuelleDatenbank;
extern std::function<dao::Database()> Adressenbank;

// The database a setter gives; an invalid one when none is set.
dao::Database aktuelle();
dao::Database Adressen();

}  // namespace Offene_Datenbanken
