#pragma once
// The display text of a partial date, as date texts are stored in host databases.

#include <QString>
#include <QtGlobal>

namespace Datummodul {

// Day and month 0 are unknown; a year of 0 or 4000 gives no date at all. Mode 0 writes with the
// user's patterns of "programm.ini" (section "Ansicht", read at each call), mode 1 with the
// neutral "dd-mm-yyyy", "mm-yyyy" and "yyyy"; any other mode gives an empty text. The date is
// built as the platform builds one from parts (carry-over, two-digit years); a date outside the
// years 100 to 9999 raises error 5.
QString Datum_anzeigen(quint8 Tag, quint8 Monat, qint16 Jahr, quint8 Modus);

}  // namespace Datummodul
