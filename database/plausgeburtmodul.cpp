/*
 * Estimates a birth year for a person whose own year is missing. It tries the person's birth year
 * first, then the death year. Next it walks breadth first down through children and, failing that,
 * up through parents. Both walks use the host's shared rsDaten, positioned by gefunden on the
 * Counter index. Zahl turns a Null field into an error, and Jahre reads the year spans from the
 * settings.
 */
#include "database/plausgeburtmodul.h"

#include "platform/system/error.h"
#include "platform/values/clock.h"
#include "platform/values/text_rules.h"
#include "runtime/ini.h"

#include <cmath>
#include <vector>

using namespace Qt::StringLiterals;

namespace Plausgeburtmodul {
namespace {

// These caps end each walk even when parent links form a cycle.
constexpr int kHoechstens_abwaerts = 2001;
constexpr int kHoechstens_aufwaerts = 2000;

struct Eintrag {
  qint64 person;
  int abstand;  // generations from the person asked about, 1 for the person
};

qint64 Zahl(const dao::Recordset& zeile, const QString& feld) {
  const dao::Value wert = zeile.value(feld);
  // A Null raises an error instead of reading as 0, which callers treat as "not given" or "no
  // parent".
  if (wert.isNull()) throw os::Error(os::kInvalidUseOfNull, os::errorText(os::kInvalidUseOfNull));
  return wert.toLongLong();
}

int Jahre(const QString& schluessel, const QString& vorgabe) {
  // Reads the leading number of the setting and rounds it to a whole year; the default "80" gives
  // 80.
  return static_cast<int>(std::nearbyint(values::numberAtStart(INI::Programmwert(u"Alter"_s, schluessel, vorgabe))));
}

bool gefunden(dao::Recordset& daten, qint64 person) {
  // Seeks on whatever index rsDaten has, so the caller must set "Counter" first.
  daten.seek(u"="_s, {dao::Value::fromCurrency(static_cast<double>(person))});
  return !daten.noMatch();
}

// Whether the current row is born in a known year, before today.
bool datiert(const dao::Recordset& daten) {
  const qint64 jahr = Zahl(daten, u"GJahr"_s);
  // Year 0 means unknown, so the row is not dated even when day and month are set.
  if (jahr == 0) return false;
  const QDate geburt = Datenbankmodul_50::Datum_aus_Teilen(static_cast<quint8>(Zahl(daten, u"GTag"_s)),
                                                           static_cast<quint8>(Zahl(daten, u"GMonat"_s)),
                                                           static_cast<qint16>(jahr));
  // A birth date after today does not count as dated.
  return geburt < values::today();
}

}  // namespace

qint16 Geburtsjahr_schaetzen(Datenbankmodul_50::Hostdatenbank& stand, qint64 Person) {
  dao::Recordset& daten = stand.rsDaten;
  daten.setIndex(u"Counter"_s);
  if (!gefunden(daten, Person)) return 0;
  if (const qint64 jahr = Zahl(daten, u"GJahr"_s); jahr != 0) return static_cast<qint16>(jahr);
  if (const qint64 jahr = Zahl(daten, u"SJahr"_s); jahr != 0)
    return static_cast<qint16>(jahr - Jahre(u"Lebenserwartung"_s, u"80"_s));
  const int Generation = Jahre(u"Generationenzeitraum"_s, u"30"_s);

  std::vector<Eintrag> liste{{Person, 1}};
  // 0 means "none yet" for both, so a computed value of exactly 0 counts as no result.
  qint64 Schaetzung = 0, Ersatz = 0;
  for (std::size_t j = 0; j < liste.size() && Schaetzung == 0 && j < kHoechstens_abwaerts; ++j) {
    const Eintrag eintrag = liste[j];
    const dao::Value schluessel = dao::Value::fromCurrency(static_cast<double>(eintrag.person));
    dao::Recordset kinder = stand.Datenbank.openRecordset(
        u"SELECT Counter FROM Daten WHERE Vater = ? OR Mutter = ?"_s, {schluessel, schluessel});
    for (; !kinder.eof(); kinder.moveNext()) {
      const qint64 kind = Zahl(kinder, u"Counter"_s);
      if (!gefunden(daten, kind)) continue;
      if (datiert(daten)) {
        // A child born in 1900 gives 1870 from the person (abstand 1) and 1840 from a child entry
        // (abstand 2).
        Schaetzung = Zahl(daten, u"GJahr"_s) - qint64(Generation) * eintrag.abstand;
        break;
      }
      // Only the first positive plausgeburt is kept, shifted like a dated child's year.
      if (const qint64 plausibel = Zahl(daten, u"plausgeburt"_s); Ersatz == 0 && plausibel > 0)
        Ersatz = plausibel - qint64(Generation) * eintrag.abstand;
      liste.push_back({kind, eintrag.abstand + 1});
    }
    // This is also reached after the break, so each child query is closed.
    kinder.close();
  }

  if (Schaetzung == 0) {
    // Keeps only the person, with abstand 1, to reuse the list for the upward walk.
    liste.resize(1);
    for (std::size_t k = 0; k < liste.size() && Schaetzung == 0 && k < kHoechstens_aufwaerts; ++k) {
      const Eintrag eintrag = liste[k];
      if (!gefunden(daten, eintrag.person)) continue;
      // Both parent keys are read before either is sought, because each seek moves the current row
      // away from this entry.
      const qint64 eltern[] = {Zahl(daten, u"vater"_s), Zahl(daten, u"mutter"_s)};
      for (const qint64 elternteil : eltern) {
        if (elternteil == 0 || !gefunden(daten, elternteil)) continue;
        if (datiert(daten)) {
          // A father born in 1840 gives 1870 for the person.
          Schaetzung = Zahl(daten, u"GJahr"_s) + qint64(Generation) * eintrag.abstand;
          break;
        }
        liste.push_back({elternteil, eintrag.abstand + 1});
      }
    }
  }

  if (Schaetzung != 0) return static_cast<qint16>(Schaetzung);
  // The fallback counts only when it is at least 1.
  return Ersatz >= 1 ? static_cast<qint16>(Ersatz) : 0;
}

}  // namespace Plausgeburtmodul
