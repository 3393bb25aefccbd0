/*
 * Turns the fields of a person row into one display line. Personenname_bilden builds the line from
 * the separate name parts and the numeric date parts. Personenzeile only reads back the stored
 * list text and appends the stored date texts. Personenname first positions the host's shared
 * rsDaten on a key, then hands over to Personenzeile. Teil and Datumstext turn a read error into
 * an empty result.
 */
#include "database/personenname.h"

#include "database/datummodul.h"
#include "platform/system/error.h"
#include "platform/values/text_rules.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

namespace AllgemeineModule {
namespace {

QString getrimmt(const dao::Recordset& person, const QString& feld) {
  // Unlike Teil, this does not catch a read error, so the error reaches the caller.
  return values::trimBlanks(person.value(feld).toString()).toString();
}

// " *" or " +" with the qualifier and the date; nothing when the date is blank.
QString Datumsteil(const dao::Recordset& person, QStringView zeichen, const QString& ca, const QString& datum) {
  const QString tag = getrimmt(person, datum);
  // A blank date drops the qualifier too, so a lone qualifier never shows.
  if (tag.isEmpty()) return {};
  // The trim removes the blank when the qualifier is empty. ca1 "" with GDatum "1850" gives "
  // *1850"; ca1 "ca." gives " *ca. 1850".
  return zeichen.toString() + values::trimBlanks(getrimmt(person, ca) + u' ' + tag).toString();
}

// A part of the line: its text, or nothing when it cannot be read.
QString Teil(const dao::Recordset& person, const QString& feld) {
  try {
    return person.value(feld).toString();
  } catch (const os::Error&) {
    return {};
  }
}

void anfuegen(QString& zeile, const QString& teil) {
  zeile += teil;
  // Trimming after each part keeps an empty part from leaving a double blank: "Dr " plus ""
  // becomes "Dr", then "Dr " again.
  if (const QStringView getrimmt = values::trimBlanks(zeile); getrimmt.size() != zeile.size()) zeile = getrimmt.toString();
  zeile += u' ';
}

// The date text of the three parts, empty when one cannot be read or is Null.
QString Datumstext(const dao::Recordset& person, const QString& tag, const QString& monat, const QString& jahr) {
  try {
    // All three parts are read before any is checked, so a read error on any of them also gives
    // the empty text through the catch.
    const dao::Value teile[] = {person.value(tag), person.value(monat), person.value(jahr)};
    for (const dao::Value& teil : teile)
      if (teil.isNull()) return {};
    return Datummodul::Datum_anzeigen(static_cast<quint8>(teile[0].toInt()), static_cast<quint8>(teile[1].toInt()),
                                      static_cast<qint16>(teile[2].toInt()), 0);
  } catch (const os::Error&) {
    return {};
  }
}

}  // namespace

QString Personenname_bilden(const dao::Recordset& Person, qint16 Nachname_zuerst, qint16 mit_Daten) {
  const QString geburtsname = Teil(Person, u"SURN"_s);
  const QString familienname = values::trimBlanks(Teil(Person, u"familienname"_s)).toString();
  // The comparison is with the untrimmed SURN, so a SURN with outer blanks counts as different
  // from an otherwise equal familienname.
  const bool anderer_Familienname = !familienname.isEmpty() && familienname != geburtsname;
  const QString Nachname = anderer_Familienname ? familienname : geburtsname;
  const QString praefix = values::trimBlanks(Teil(Person, u"NPFX"_s)).toString();

  QString zeile;
  if (Nachname_zuerst == 0) {
    // With an empty prefix, the first anfuegen trims this leading blank away.
    zeile = praefix + u' ';
    for (const QString& feld : {u"GIVN"_s, u"SPFX"_s}) anfuegen(zeile, Teil(Person, feld));
    anfuegen(zeile, Nachname);
    for (const QString& feld : {u"NFSX"_s, u"Titl"_s}) anfuegen(zeile, Teil(Person, feld));
  } else {
    // No blank follows the prefix here, so "von" and "Berg" give "vonBerg".
    zeile = praefix;
    anfuegen(zeile, Nachname);
    anfuegen(zeile, Teil(Person, u"NFSX"_s));
    // If the given-name part is empty, anfuegen trims ", " to "," and then adds one blank, so the
    // spacing after the comma stays single.
    zeile = values::trimBlanks(zeile).toString() + u", "_s;
    for (const QString& feld : {u"GIVN"_s, u"SPFX"_s, u"Titl"_s}) anfuegen(zeile, Teil(Person, feld));
  }
  // The birth name follows text 1250 directly, with no blank added between them.
  if (anderer_Familienname) anfuegen(zeile, Sprachemodul::Text_holen(u"1250 geb."_s) + geburtsname);
  zeile = values::trimBlanks(zeile).toString();
  if (const QString spitzname = values::trimBlanks(Teil(Person, u"NICK"_s)).toString(); !spitzname.isEmpty())
    zeile += u" ["_s + spitzname + u']';

  if (mit_Daten == -1) {
    // Truncates or pads to exactly 50 characters, so the dates start at column 51. Underscores
    // turn into blanks only after this, so they count toward the 50.
    zeile = zeile.leftJustified(50, u' ', true);
    zeile.replace(u'_', u' ');
    // Uses the numeric day, month and year fields, not the stored GDatum text that Personenzeile
    // uses.
    if (const QString geburt = Datumstext(Person, u"GTag"_s, u"GMonat"_s, u"GJahr"_s); !geburt.isEmpty())
      zeile += u" *"_s + geburt;
    if (const QString tod = Datumstext(Person, u"sTag"_s, u"SMonat"_s, u"SJahr"_s); !tod.isEmpty())
      zeile += u" +"_s + tod;
  }
  return zeile;
}

QString Vornamen_mit_Praefix(const dao::Recordset& Person) {
  return values::trimBlanks(getrimmt(Person, u"NPFX"_s) + u' ' + getrimmt(Person, u"GIVN"_s)).toString();
}

QString Personenname(Datenbankmodul_50::Hostdatenbank& stand, const dao::Value& Person_counter, qint16 GEbtot) {
  dao::Recordset& person = stand.rsDaten;
  // The index must be set before the seek, which searches on the current index. Both calls change
  // the recordset for every other user of rsDaten.
  person.setIndex(u"Counter"_s);
  person.seek(u"="_s, {Person_counter});
  if (person.noMatch()) return u"?"_s;
  return Personenzeile(person, GEbtot);
}

QString Personenzeile(const dao::Recordset& Person, qint16 GEbtot) {
  // A read error here is not caught.
  QString zeile = getrimmt(Person, u"listentext"_s);
  if (GEbtot == -1)
    zeile += Datumsteil(Person, u" *", u"ca1"_s, u"GDatum"_s) + Datumsteil(Person, u" +", u"ca2"_s, u"SDatum"_s);
  return zeile;
}

}  // namespace AllgemeineModule
