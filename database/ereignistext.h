#pragma once
// The sentence of an event as lists, chronicles and the link lists show it: built from the
// event type's sentence parts, its participants, place, dates, reason and short text.

#include "database/datenbankmodul_50.h"

#include <QString>
#include <QtGlobal>

namespace AllgemeineModule {

// Kind: "Chroniktext", "Jahrestagetext", "Listentext", "Kurztext", "Ltext", "Geschichtetext"
// or "Ereignis Kurztext"; any other gives an empty text. The subject is the first participant
// of the event linked with "d", else the person passed; the partner is the event's other "d"
// participant and is written back. For event 0 the partner is taken as passed. The event
// type's texts come from the database's event types, else the master table; a type neither
// knows, or one that cannot be read, leaves them empty. Under Wortschatz results are cut to
// 255 characters and "Ltext" names the subject where it is not the person passed.
QString Ereignistext_bilden(Datenbankmodul_50::Hostdatenbank& stand, const QString& Art, qint64 Person,
                            qint16 Ereignisart, const QString& Datumszusatz, const QString& Datum_von,
                            const QString& Datum_bis, const QString& Kurztext, const QString& Grund,
                            const QString& Ort, qint64& Partner, qint64 Ereignis, qint16 Jahrestag);

inline QString Ereignistext_bilden(const QString& Art, qint64 Person, qint16 Ereignisart,
                                   const QString& Datumszusatz, const QString& Datum_von,
                                   const QString& Datum_bis, const QString& Kurztext, const QString& Grund,
                                   const QString& Ort, qint64& Partner, qint64 Ereignis, qint16 Jahrestag) {
  return Ereignistext_bilden(Datenbankmodul_50::Modulstand, Art, Person, Ereignisart, Datumszusatz, Datum_von,
                             Datum_bis, Kurztext, Grund, Ort, Partner, Ereignis, Jahrestag);
}

}  // namespace AllgemeineModule
