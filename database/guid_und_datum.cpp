/*
 * Two small helpers: a new braced GUID in capitals, and a date built from parts.
 */
#include "database/datenbankmodul_50.h"

#include "platform/values/dates.h"

#include <QUuid>

namespace Datenbankmodul_50 {

QString neue_GUID() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

QDate Datum_aus_Teilen(quint8 Tag, quint8 Monat, qint16 Jahr) {
  // Unknown parts are filled in: year 0 becomes 4000, and month or day 0 becomes 1.
  return values::dateFromParts(Jahr == 0 ? 4000 : Jahr, Monat == 0 ? 1 : Monat, Tag == 0 ? 1 : Tag);
}

}  // namespace Datenbankmodul_50
