/*
 * Finds an event's other participant from its "D"/"d" rows in Ereignis_DS. The four-argument form
 * does the work; the two-argument one passes the module's open database and lets events through.
 */
#include "database/ereignis_ehepartner.h"

#include "database/datenbankmodul_50.h"
#include "platform/forms/app.h"

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50 {

qint64 ereignis_ehepartner(dao::Database& datenbank, qint64 person, qint64 ereignis, bool Ereignisse_durchlassen) {
  // The condition on "D" or "d" ignores case, as every text condition does; the letter is told
  // apart below.
  dao::Recordset teilnehmer = datenbank.openRecordset(
      u"Select DISTINCT Quelle,Ursprung FROM Ereignis_DS "
      u"WHERE ( Ursprung = 'D' OR Ursprung = 'd' ) AND Ziel = ? ;"_s,
      {dao::Value::fromCurrency(static_cast<double>(ereignis))});
  qint64 partner = 0;
  for (; !teilnehmer.eof(); teilnehmer.moveNext()) {
    const qint64 quelle = teilnehmer.value(u"Quelle"_s).toLongLong();
    // Only an exact lower-case "d" counts; the first such row whose source is not the person ends
    // the search.
    if (teilnehmer.value(u"Ursprung"_s).toString() == u"d"_s && quelle != person) {
      partner = quelle;
      break;
    }
    // Pending events are processed only after rows that do not match.
    if (Ereignisse_durchlassen) forms::DoEvents();
  }
  teilnehmer.close();
  return partner;
}

qint64 ereignis_ehepartner(qint64 person, qint64 ereignis) {
  return ereignis_ehepartner(aktuelleDatenbank, person, ereignis, true);
}

}  // namespace Datenbankmodul_50
