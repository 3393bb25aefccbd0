/*
 * Each accessor calls its setter when one is set; otherwise it returns a default-constructed
 * database.
 */
#include "presentation/offene_datenbanken.h"

namespace Offene_Datenbanken {

std::function<dao::Database()> aktuelleDatenbank;
std::function<dao::Database()> Adressenbank;

dao::Database aktuelle() { return aktuelleDatenbank ? aktuelleDatenbank() : dao::Database(); }
dao::Database Adressen() { return Adressenbank ? Adressenbank() : dao::Database(); }

}  // namespace Offene_Datenbanken
