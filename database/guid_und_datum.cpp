#include "database/datenbankmodul_50.h"

#include <QUuid>

namespace Datenbankmodul_50 {

QString neue_GUID() { return QUuid::createUuid().toString(QUuid::WithBraces).toUpper(); }

QDate Datum_aus_Teilen(quint8 Tag, quint8 Monat, qint16 Jahr) {
  const int jahr = Jahr == 0 ? 4000 : Jahr;
  const int monat = Monat == 0 ? 1 : Monat;
  const int tag = Tag == 0 ? 1 : Tag;
  // Parts beyond their range carry over, as a date built from parts does on the host:
  // 31 February is 3 March, month 13 is January of the next year.
  return QDate(jahr, 1, 1).addMonths(monat - 1).addDays(tag - 1);
}

}  // namespace Datenbankmodul_50
