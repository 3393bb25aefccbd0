// What the target's grids show for a key: the same look-ups as the source's, read from the
// target's handles.
#include "datenfusion/auswahl.h"

#include "database/spaltenanzeige.h"

dao::Value Auswahl::Statuszeigen2(const dao::Value& Index) { return Spaltenanzeige::Statuszeigen(austausch.Ziel, Index); }
dao::Value Auswahl::Notizzeigen2(const dao::Value& Index) { return Spaltenanzeige::Notizzeigen(austausch.Ziel, Index); }
QString Auswahl::Ortzeigen2(const dao::Value& Index) { return Spaltenanzeige::Ortzeigen(austausch.Ziel, Index); }
