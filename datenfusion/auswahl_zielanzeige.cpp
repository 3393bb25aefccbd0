// What the target shows for a key: the same look-ups as the source's, read from the
// target's handles.
#include "datenfusion/auswahl.h"

#include "database/ereignis_ehepartner.h"
#include "database/personenname.h"
#include "database/spaltenanzeige.h"
#include "datenfusion/austausch/ereignis_kurztext.h"

// Index is handed on unchanged, and the value returned is whatever the shared Spaltenanzeige
// look-up gives for the target's handles.
dao::Value Auswahl::Statuszeigen2(const dao::Value& Index) { return Spaltenanzeige::Statuszeigen(austausch.Ziel, Index); }
dao::Value Auswahl::Notizzeigen2(const dao::Value& Index) { return Spaltenanzeige::Notizzeigen(austausch.Ziel, Index); }
QString Auswahl::Ortzeigen2(const dao::Value& Index) { return Spaltenanzeige::Ortzeigen(austausch.Ziel, Index); }

// GEbtot is passed on unchanged to AllgemeineModule::Personenname.
QString Auswahl::Personenname2(const dao::Value& Person_counter, qint16 GEbtot) {
  return AllgemeineModule::Personenname(austausch.Ziel, Person_counter, GEbtot);
}

// Asks the target's Datenbank for the spouse of a person at an event, with false as the last
// argument.
qint64 Auswahl::ereignis_ehepartner2(qint64 Personen_counter, qint64 ereignis_counter) {
  return Datenbankmodul_50::ereignis_ehepartner(austausch.Ziel.Datenbank, Personen_counter, ereignis_counter, false);
}

// The type and the three date texts are not read. Only the kind, the short text and the counters
// go on to Ereignis_kurztext, the reference parameters among them as they are.
QString Auswahl::kurztxt2(const QString& /*typ*/, qint64& Person_counter, int Ereignis_art, const QString& /*Datumca*/,
                          const QString& /*datumvon*/, const QString& /*datumbis*/, const QString& Kurztext,
                          QString& Grund, QString& Ort, qint64& ehepartner_counter, qint64 ereignis_counter) {
  return Ereignis_kurztext(austausch.Ziel, Person_counter, Ereignis_art, Kurztext, Grund, Ort, ehepartner_counter,
                           ereignis_counter);
}
