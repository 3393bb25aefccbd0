#pragma once
// The one-line text of an event of a host database, as the conflict report names an event of
// the target: the text before the type, the event's person, its place, the text after, the
// partner, the reason and the short text.

#include "database/datenbankmodul_50.h"

#include <QString>

// Ereignis_counter not 0: the event's first person linked with "d" (exactly, lower case)
// becomes Person_counter, and the other "d" person ehepartner_counter. Ort becomes " in "
// and the place, Grund the blank, the type's reason word, a blank and the reason; each stays
// empty when blank. The type's texts come from the master event types; an unknown type gives
// none. The database's partner search lets no events through.
QString Ereignis_kurztext(Datenbankmodul_50::Hostdatenbank& stand, qint64& Person_counter, int Ereignis_art,
                          const QString& Kurztext, QString& Grund, QString& Ort, qint64& ehepartner_counter,
                          qint64 ereignis_counter);
