#include "database/personenname.h"

#include "platform/values/text_rules.h"

using namespace Qt::StringLiterals;

namespace AllgemeineModule {
namespace {

QString getrimmt(const dao::Recordset& person, const QString& feld) {
  return values::trimBlanks(person.value(feld).toString()).toString();
}

// " *" or " +" with the qualifier and the date; nothing when the date is blank.
QString Datumsteil(const dao::Recordset& person, QStringView zeichen, const QString& ca, const QString& datum) {
  const QString tag = getrimmt(person, datum);
  if (tag.isEmpty()) return {};
  return zeichen.toString() + values::trimBlanks(getrimmt(person, ca) + u' ' + tag).toString();
}

}  // namespace

QString Personenname(Datenbankmodul_50::Hostdatenbank& stand, const dao::Value& Person_counter, qint16 GEbtot) {
  dao::Recordset& person = stand.rsDaten;
  person.setIndex(u"Counter"_s);
  person.seek(u"="_s, {Person_counter});
  if (person.noMatch()) return u"?"_s;
  QString zeile = getrimmt(person, u"listentext"_s);
  if (GEbtot == -1)
    zeile += Datumsteil(person, u" *", u"ca1"_s, u"GDatum"_s) + Datumsteil(person, u" +", u"ca2"_s, u"SDatum"_s);
  return zeile;
}

}  // namespace AllgemeineModule
