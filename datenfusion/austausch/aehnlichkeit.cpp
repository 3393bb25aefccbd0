/*
 * Builds the text of conditions that find, in the target, records resembling a source record.
 * Numbers are compared exactly, texts are compared as quoted literals or as escaped LIKE prefixes,
 * and the parts are joined with AND. Zahl reads every value as a number the same way for the date
 * parts and the years.
 */
#include "datenfusion/austausch/aehnlichkeit.h"

#include "platform/dao/literal.h"
#include "platform/values/text_rules.h"

using namespace Qt::StringLiterals;

namespace Aehnlichkeit {

QString Datumsteile(const Quellfeld& quelle) {
  QString bedingung;
  for (const QString& teil : {u"vjahr"_s, u"vmonat"_s, u"vtag"_s}) {
    const dao::Value wert = quelle(teil);
    // Year 1850, month 3, day 0 gives " AND vjahr = 1850 AND vmonat = 3".
    if (Zahl(wert) == 0) break;
    bedingung += u" AND "_s + gleich_Zahl(teil, wert);
  }
  return bedingung;
}

double Zahl(const dao::Value& wert) {
  if (wert.isNull()) return 0;
  return wert.isText() ? values::numberAtStart(wert.text()) : wert.toDouble();
}

QString gleich_Text(const QString& feld, const dao::Value& wert) {
  return feld + u" = "_s + dao::quoteText(wert.toString());
}

QString gleich_Zahl(const QString& feld, const dao::Value& wert) {
  // 17 significant digits let the double read back unchanged.
  return feld + u" = "_s + QString::number(Zahl(wert), 'g', 17);
}

QString beginnt_mit(const QString& feld, const dao::Value& wert) {
  // The star is added after escaping, so it alone acts as a wildcard.
  return feld + u" LIKE "_s + dao::quoteText(dao::escapeLikePattern(wert.toString()) + u'*');
}

QString Personenbedingung(const dao::Value& SURN, const dao::Value& GIVN, const dao::Value& Gjahr,
                          const dao::Value& Sjahr) {
  // The years first: a number compares at a fraction of the cost of a text pattern, and most
  // persons fail there already.
  QString jahre;
  if (Zahl(Gjahr) != 0) jahre += gleich_Zahl(u"GJahr"_s, Gjahr) + u" AND "_s;
  if (Zahl(Sjahr) != 0) jahre += gleich_Zahl(u"SJahr"_s, Sjahr) + u" AND "_s;
  // With both years 0, the condition is just the two name prefixes.
  return jahre + beginnt_mit(u"SURN"_s, SURN) + u" AND "_s + beginnt_mit(u"GIVN"_s, GIVN);
}

}  // namespace Aehnlichkeit
