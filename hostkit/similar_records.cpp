/*
 * Adds one record with key 101 to each of seven host tables, one record for each kind the merge
 * lists. Each hostTable call adds a single row that sets only the fields it names.
 */
#include "hostkit/similar_records.h"

#include "hostkit/host_databases.h"

using namespace Qt::StringLiterals;

namespace hostkit {

void writeSimilarRecords(const dao::Database& db) {
  // The event carries its date three ways: day, month and year fields, the display text, and a
  // year-month-day sort key. For 5 November 1889 that key is 18891105.
  hostTable(db, u"Ereignis")
      .add({{u"Counter"_s, 101}, {u"Art"_s, dao::Value::fromInteger(5)}, {u"Chronik"_s, u"K"_s},
            {u"Listentext"_s, u"Tod von Johann Friedrich Brenner"_s},
            {u"vTag"_s, dao::Value::fromByte(5)}, {u"vMonat"_s, dao::Value::fromByte(11)},
            {u"vJahr"_s, dao::Value::fromInteger(1889)}, {u"vDatum"_s, u"05.11.1889"_s},
            {u"vSort"_s, u"18891105"_s}});
  hostTable(db, u"Namen").add({{u"Counter"_s, 101}, {u"Namen"_s, u"Brenner"_s}, {u"Vorkommen"_s, u"N"_s}});
  hostTable(db, u"Dokument")
      .add({{u"Counter"_s, 101}, {u"Dok_Art"_s, u"D"_s}, {u"vorlage"_s, u"A"_s},
            {u"Listentext"_s, u"Kirchenbuch Ulm, Taufen und Trauungen 1840-1860 (Abschrift)"_s}});
  hostTable(db, u"Adressen")
      .add({{u"Counter"_s, 101}, {u"Listenname"_s, u"Brenner, Robert, Milwaukee WI"_s},
            {u"Name"_s, u"Brenner"_s}, {u"Vorname"_s, u"Robert"_s}, {u"Stadt"_s, u"Milwaukee"_s}});
  hostTable(db, u"Bilder")
      .add({{u"Counter"_s, 101}, {u"Listentext"_s, u"Familie Brenner, Abzug"_s},
            {u"bildfile"_s, u"Familie_Brenner_1880.jpg"_s}, {u"bildpfad"_s, u"Bilder"_s}});
  hostTable(db, u"Notiz").add({{u"Counter"_s, 101}, {u"Name"_s, u"Auswanderung nach Amerika 1895"_s}});
  hostTable(db, u"Stichwort").add({{u"Counter"_s, 101}, {u"Stichwort"_s, u"Auswanderer aus Württemberg"_s}});
}

}  // namespace hostkit
