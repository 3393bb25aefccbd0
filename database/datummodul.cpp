/*
 * Formats a partial date: the parts that are known pick the pattern, and the missing parts are
 * filled with 1 to build the date.
 */
#include "database/datummodul.h"

#include "platform/values/dates.h"
#include "runtime/ini.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace Datummodul {
namespace {

// The pattern of a mode: the user's from "programm.ini" or the neutral one; none for others.
std::optional<QString> Muster(quint8 Modus, const QString& schluessel, const QString& vorgabe, const QString& neutral) {
  // Mode 0 reads the user's pattern from the ini file on every call, falling back to the default
  // given.
  if (Modus == 0) return INI::Programmwert(u"Ansicht"_s, schluessel, vorgabe);
  if (Modus == 1) return neutral;
  return std::nullopt;
}

}  // namespace

QString Datum_anzeigen(quint8 Tag, quint8 Monat, qint16 Jahr, quint8 Modus) {
  std::optional<QString> muster;
  QDate datum;
  if (Tag != 0) {
    muster = Muster(Modus, u"Datumformat_ddmmyyyy"_s, u"dd.mm.yyyy"_s, u"dd-mm-yyyy"_s);
    if (muster) datum = values::dateFromParts(Jahr, Monat, Tag);
  } else if (Monat != 0) {
    muster = Muster(Modus, u"Datumformat_mmyyyy"_s, u"mmm yyyy"_s, u"mm-yyyy"_s);
    // Day 0, month 3 builds the first of March of that year and uses the month pattern.
    if (muster) datum = values::dateFromParts(Jahr, Monat, 1);
  } else if (Jahr > 0) {
    muster = Muster(Modus, u"Datumformat_yyyy"_s, u"yyyy"_s, u"yyyy"_s);
    if (muster) datum = values::dateFromParts(Jahr, 1, 1);
  }
  // Year 0 with no day and no month finds no pattern, and year 4000 gives an empty text even once
  // a date is built.
  if (!muster || Jahr == 4000 || Jahr == 0) return {};
  return values::formatDate(datum, *muster);
}

}  // namespace Datummodul
