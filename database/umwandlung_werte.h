#pragma once
// What the conversion of a version-4 database computes from the old values of one row: the
// name pieces of a person from its name links, and the parts of a date from the old date and
// its "X" flags. Plain values in, plain values out; the conversion reads and writes the rows.

#include "platform/dao/value.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace Datenbankmodul_50::Umwandlung {

// One link of a person to a name word, as `Namen_DS` holds it.
struct Namenslink {
  qint64 wort = 0;      // `Ziel`, the word in `Namen`
  QString rollen;       // `Art`, one or more role letters
  dao::Value namen;     // `Namen`, the word itself; Null adds nothing
};

// A name word that gains a role letter in its `Vorkommen`.
struct Vorkommen_Zusatz {
  qint64 wort;
  QChar buchstabe;  // G, M or U
};

// The pieces as the person's fields take them, each trimmed.
struct Namensteile {
  QString NPFX, GIVN, SPFX, SURN, Familienname, TITL, NICK, Patronym, NameNOTE, RufNamen;
  std::vector<Vorkommen_Zusatz> vorkommen;  // in the order the links gave them
};

// The links in the order of their `Stellung`; each role letter acted on in the order
// V, R, N, G, S, P, D, T.
Namensteile Namen_bilden(const std::vector<Namenslink>& links);

// The list text of a person whose name line comes out blank: the old given names and surname
// and the new title, joined by one blank, followed by one blank, at most 255 characters.
QString Listentext_ersatz(const dao::Value& Vnamen, const dao::Value& Nnamen, const QString& TITL);

// A date in parts (day, month and year 0 where not given).
struct Datumsteile {
  quint8 Tag = 0, Monat = 0;
  qint16 Jahr = 0;
  QString Datum;  // as shown, in the user's formats
  QString Sort;   // yyyymmdd cut to the known parts
};

// The old date with its flags ("X__" no day, "XX_" no day and month, "XXX" no date; only the
// first three characters count). A Null date is a missing one, a Null flag none. The display
// text raises the platform's error 5 for a year outside 100 to 9999.
Datumsteile Datum_umwandeln(const dao::Value& datum, const dao::Value& flags);

// The four event types whose numbers changed; every other number stays.
qint16 Ereignisart_neu(qint16 art);

}  // namespace Datenbankmodul_50::Umwandlung
