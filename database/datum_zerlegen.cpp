/*
 * Splits a date text into day, month, year and a sort key. The outputs are reset first, so every
 * path leaves them defined. A text the regional settings read as a date gives its parts; failing
 * that, a bare leading year is taken.
 */
#include "database/datum_zerlegen.h"

#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/text_rules.h"

#include <cmath>

namespace AllgemeineModule {
namespace {

QString Stellen(int zahl, int stellen) { return QString::number(zahl).rightJustified(stellen, u'0'); }

}  // namespace

QString Datum_zerlegen(const QString& Datum, quint8& Tag, quint8& Monat, qint16& Jahr, QString& Sortierschluessel) {
  Tag = 0;
  Monat = 0;
  Jahr = 0;
  Sortierschluessel.clear();
  const double fuehrende_Zahl = values::numberAtStart(Datum);
  if (const auto datum = values::readRegionalDate(Datum)) {
    Tag = static_cast<quint8>(datum->day());
    Monat = static_cast<quint8>(datum->month());
    Jahr = static_cast<qint16>(datum->year());
    // A month name with a year: the platform reads it as the first of the month.
    if (fuehrende_Zahl == 0 || fuehrende_Zahl >= 32 || values::trimBlanks(Datum).size() < 8) Tag = 0;
    Sortierschluessel = Stellen(Jahr, 4) + Stellen(Monat, 2) + Stellen(Tag, 2);
    if (Tag == 0) Sortierschluessel.truncate(6);
    return Datum;
  }
  if (fuehrende_Zahl > 200 && fuehrende_Zahl < values::today().year()) {
    // A text starting with 950 gives year 950, key "0950", and returns "950".
    Jahr = static_cast<qint16>(std::nearbyint(fuehrende_Zahl));
    Sortierschluessel = Stellen(Jahr, 4);
    return QString::number(Jahr);
  }
  return {};
}

}  // namespace AllgemeineModule
