/*
 * Builds the text of conditions that find, in the target, records resembling a source record. Each
 * comparison is made from a quoted literal or an escaped LIKE prefix and joined with AND.
 * Bedingung chooses the condition by grid number and reads the source's fields through the
 * Quellfeld callback. Personenbedingung builds the condition for persons from given values.
 */
#include "datenfusion/aehnlichkeit.h"

#include "platform/dao/literal.h"
#include "platform/forms/errors.h"
#include "platform/values/text_rules.h"

using namespace Qt::StringLiterals;

namespace Aehnlichkeit {
namespace {

QString und(const QString& links, const QString& rechts) { return links + u" AND "_s + rechts; }

// The date parts of an event: year, then month, then day, each only while the one before
// it is known.
QString Datumsteile(const Quellfeld& quelle) {
  QString bedingung;
  for (const QString& teil : {u"vjahr"_s, u"vmonat"_s, u"vtag"_s}) {
    const dao::Value wert = quelle(teil);
    // The loop stops at the first part that is 0. Year 1850, month 0, day 7 gives only " AND vjahr
    // = 1850", and year 0 gives an empty text. The leading " AND " lets it follow another
    // condition.
    if (Zahl(wert) == 0) break;
    bedingung += u" AND "_s + gleich_Zahl(teil, wert);
  }
  return bedingung;
}

}  // namespace

double Zahl(const dao::Value& wert) {
  if (wert.isNull()) return 0;
  // A text is read for the number at its start; other values convert to double.
  return wert.isText() ? values::numberAtStart(wert.text()) : wert.toDouble();
}

QString gleich_Text(const QString& feld, const dao::Value& wert) {
  return feld + u" = "_s + dao::quoteText(wert.toString());
}

QString gleich_Zahl(const QString& feld, const dao::Value& wert) {
  // 17 significant digits write a double so that it reads back to the same value.
  return feld + u" = "_s + QString::number(Zahl(wert), 'g', 17);
}

QString beginnt_mit(const QString& feld, const dao::Value& wert) {
  // The star is appended after escaping, so it is the only wildcard in the pattern.
  return feld + u" LIKE "_s + dao::quoteText(dao::escapeLikePattern(wert.toString()) + u'*');
}

QString Personenbedingung(const dao::Value& SURN, const dao::Value& GIVN, const dao::Value& Gjahr,
                          const dao::Value& Sjahr) {
  // The years first: a number compares at a fraction of the cost of a text pattern, and most
  // persons fail there already.
  QString jahre;
  if (Zahl(Gjahr) != 0) jahre += gleich_Zahl(u"GJahr"_s, Gjahr) + u" AND "_s;
  if (Zahl(Sjahr) != 0) jahre += gleich_Zahl(u"SJahr"_s, Sjahr) + u" AND "_s;
  // With both years 0, only the two prefix tests remain.
  return jahre + und(beginnt_mit(u"SURN"_s, SURN), beginnt_mit(u"GIVN"_s, GIVN));
}

// Grid numbers 3 to 10 each name a kind of record. Some source fields are read under lowercase
// names while the target's are capitalised.
QString Bedingung(int grid, const Quellfeld& quelle) {
  switch (grid) {
    case 3: return gleich_Zahl(u"Art"_s, quelle(u"Art"_s)) + Datumsteile(quelle);
    case 4: return gleich_Text(u"Namen"_s, quelle(u"Namen"_s));
    case 5: return gleich_Text(u"Name"_s, quelle(u"Name"_s));
    case 6:
      return und(gleich_Zahl(u"Art"_s, quelle(u"Art"_s)), beginnt_mit(u"Listentext"_s, quelle(u"listentext"_s)));
    case 7: return beginnt_mit(u"Listenname"_s, quelle(u"listenname"_s));
    case 8: return gleich_Text(u"Bildfile"_s, quelle(u"bildfile"_s));
    case 9: return beginnt_mit(u"Name"_s, quelle(u"Name"_s));
    case 10: return beginnt_mit(u"Stichwort"_s, quelle(u"Stichwort"_s));
    // Any grid number outside 3 to 10 raises subscript out of range.
    default: forms::raiseError(forms::kSubscriptOutOfRange);
  }
}

}  // namespace Aehnlichkeit
