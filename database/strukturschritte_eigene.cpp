// The upgrade steps whose values are computed per row or come from outside the database.
#include "database/soundexmodul.h"
#include "database/strukturschritte.h"

#include "platform/values/clock.h"
#include "runtime/add_in_50.h"
#include "runtime/ini.h"

using namespace Qt::StringLiterals;

namespace Datenbankmodul_50::Struktur {
namespace {

using Zeilenwerte = std::function<std::vector<dao::Value>(const std::vector<dao::Value>& quelle)>;

// Sets the target fields of every row from its source fields. The rows are read in full
// first: each write makes an open reader find its place again.
void Zeilenweise(const dao::Database& datenbank, const QString& tabelle, const QStringList& quellen,
                 const QStringList& ziele, const Zeilenwerte& werte) {
  QString auswahl = u"SELECT Counter"_s;
  for (const QString& feld : quellen) auswahl += u", ["_s + feld + u']';
  dao::Recordset rs = datenbank.openRecordset(auswahl + u" FROM ["_s + tabelle + u']', dao::RecordsetType::Snapshot);
  std::vector<std::vector<dao::Value>> zeilen;
  for (; !rs.eof(); rs.moveNext()) {
    std::vector<dao::Value> zeile;
    zeile.reserve(quellen.size() + 1);
    for (int i = 0; i <= quellen.size(); ++i) zeile.push_back(rs.value(i));
    zeilen.push_back(std::move(zeile));
  }
  rs.close();

  QStringList setzen;
  for (const QString& feld : ziele) setzen << u'[' + feld + u"] = ?"_s;
  const QString aendern = u"UPDATE ["_s + tabelle + u"] SET "_s + setzen.join(u", "_s) + u" WHERE Counter = ?"_s;
  for (const std::vector<dao::Value>& zeile : zeilen) {
    std::vector<dao::Value> parameter = werte({zeile.begin() + 1, zeile.end()});
    parameter.push_back(zeile.front());
    datenbank.execute(aendern, parameter);
  }
}

// The phonetic code of each source text; Null codes as the empty text.
std::vector<dao::Value> Codes(const std::vector<dao::Value>& texte) {
  std::vector<dao::Value> codes;
  for (const dao::Value& text : texte) codes.emplace_back(Soundexmodul::Soundex(text.toString()));
  return codes;
}

struct Kennzeichen {
  const char16_t* feld;
  const char16_t* vorgabe;
  const char16_t* aelter;  // the older field it is copied from, where there is one
};
constexpr Kennzeichen kKennzeichen[] = {
    {u"KzTitelvor", u"[", u"kztitelliste"},       {u"KzTitelnach", u"]", u"kztiteltafel"},
    {u"KzRufnamevor", u"°", u"kzrufnameliste"},   {u"KzRufnamenach", u"°", u"kzrufnametafel"},
    {u"KzGeburtsnamevor", u"{", nullptr},          {u"KzGeburtsnamenach", u"}", nullptr},
};

}  // namespace

void Kennzeichen_uebernehmen(Schrittlauf& lauf) {
  dao::Recordset& version = lauf.stand.rsVersion;
  version.moveFirst();
  if (version.eof()) return;
  version.edit();
  for (const Kennzeichen& k : kKennzeichen) {
    const QString feld = QString::fromUtf16(k.feld);
    version.setValue(feld, QString::fromUtf16(k.vorgabe));
    if (!k.aelter || !version.hasField(QString::fromUtf16(k.aelter))) continue;
    // A mark holds one character, and an empty one is no mark: the default stays.
    const QString aelter = version.value(QString::fromUtf16(k.aelter)).toString();
    if (!aelter.isEmpty()) version.setValue(feld, aelter.left(1));
  }
  version.update();
}

void Soundex_setzen(Schrittlauf& lauf) {
  const dao::Database& datenbank = lauf.stand.Datenbank;
  lauf.weiter();
  lauf.weiter();
  Zeilenweise(datenbank, u"Namen"_s, {u"Namen"_s}, {u"Soundex"_s}, Codes);
  lauf.weiter();
  // The version-4 name fields where the file still has them, else the version-5 ones.
  const bool version4 = lauf.stand.rsDaten.hasField(u"vnamen"_s);
  Zeilenweise(datenbank, u"Daten"_s,
              version4 ? QStringList{u"vnamen"_s, u"nnamen"_s} : QStringList{u"GIVN"_s, u"SURN"_s},
              {u"VNSoundex"_s, u"NNSoundex"_s}, Codes);
  lauf.weiter();
  Zeilenweise(datenbank, u"Ort"_s, {u"Name"_s}, {u"Soundex"_s}, Codes);
  lauf.weiter();
}

void GUIDs_vergeben(Schrittlauf& lauf) {
  Zeilenweise(lauf.stand.Datenbank, u"Daten"_s, {}, {u"GUID"_s},
              [](const std::vector<dao::Value>&) { return std::vector<dao::Value>{neue_GUID()}; });
}

void Listennamen_merken(Schrittlauf&) {
  INI::Wert_schreiben(Add_in_50::Datenpfad + u"/programm.ini"_s, u"DB_Check"_s, u"Listennamen"_s, u"True"_s);
}

void Navigation_leeren(Schrittlauf& lauf) { lauf.stand.Datenbank.execute(u"DELETE FROM Navigation"_s); }

// Living are the persons without a death date born within the last 36500 days, or without a
// known birth year.
void Lebende_markieren(Schrittlauf& lauf) {
  const QDate grenze = values::today().addDays(-36500);
  const dao::Database& datenbank = lauf.stand.Datenbank;
  if (lauf.stand.rsDaten.hasField(u"Sterbedatum"_s)) {
    // The version-4 fields: day 767011 (1 January 4000) stands for no date.
    datenbank.execute(u"UPDATE Daten SET Lebt = True WHERE Sterbedatum = ? AND Geburtsdatum >= ?"_s,
                      {dao::Value::fromDayNumber(767011), grenze});
    return;
  }
  // By the parts of the birth date, a day or month not given counting as the first.
  const int jahr = grenze.year(), monat = grenze.month(), tag = grenze.day();
  datenbank.execute(
      u"UPDATE Daten SET Lebt = True WHERE SJahr = 0 AND (GJahr = 0 OR GJahr > ? OR (GJahr = ? AND "
      u"(IIf(GMonat = 0, 1, GMonat) > ? OR (IIf(GMonat = 0, 1, GMonat) = ? AND IIf(GTag = 0, 1, GTag) >= ?))))"_s,
      {jahr, jahr, monat, monat, tag});
}

}  // namespace Datenbankmodul_50::Struktur
