/*
 * Holds the kit's eleven event types in one constant table, read by eventTypes and eventType and
 * written to the database file. writeEventTypeDatabase passes writeDatabaseFile a callback that
 * calls writeTypes once per language; each call makes a table of the master layout and adds one
 * row per type, with index, level, tag, sign and counts shared and the wording chosen through a
 * member pointer.
 */
#include "hostkit/event_types.h"

#include "database/schema.h"
#include "hostkit/host_databases.h"
#include "platform/dao/engine.h"

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

// Fields follow EventType's order; e.g. row 2 names main type 1, which names 0, whose -1 ends the
// chain at level 1.
constexpr EventType kEventTypes[] = {
    {0, -1, 1, u"BIRT", u"*", 0, 1,
     {u"Geburt", u"Geburt von", u"", u"", u"Kind;Vater;Mutter"},
     {u"Birth", u"Birth of", u"", u"", u"Child;Father;Mother"}},
    {1, 0, 2, u"CHR", u"~", 0, 1,
     {u"Taufe", u"Taufe von", u"", u"", u"Täufling;Pate"},
     {u"Baptism", u"Baptism of", u"", u"", u"Child;Godparent"}},
    {2, 1, 3, u"CHR", u"~N", 0, 1,
     {u"Nottaufe", u"Nottaufe von", u"", u"", u"Täufling"},
     {u"Emergency baptism", u"Emergency baptism of", u"", u"", u"Child"}},
    {3, -1, 1, u"MARR", u"oo", 1, 2,
     {u"Heirat", u"Heirat von", u"mit", u"", u"Ehemann;Ehefrau;Trauzeuge"},
     {u"Marriage", u"Marriage of", u"to", u"", u"Husband;Wife;Witness"}},
    {4, 3, 2, u"MARR", u"oo K", 1, 2,
     {u"Kirchliche Trauung", u"Kirchliche Trauung von", u"mit", u"", u"Ehemann;Ehefrau"},
     {u"Church wedding", u"Church wedding of", u"to", u"", u"Husband;Wife"}},
    {5, -1, 1, u"DEAT", u"+", 0, 1,
     {u"Tod", u"Tod von", u"", u"Ursache:", u"Verstorbener"},
     {u"Death", u"Death of", u"", u"Cause:", u"Deceased"}},
    {6, 5, 2, u"BURI", u"[]", 0, 1,
     {u"Beerdigung", u"Beerdigung von", u"", u"", u"Verstorbener"},
     {u"Burial", u"Burial of", u"", u"", u"Deceased"}},
    {7, -1, 1, u"OCCU", u"B", 0, 1,
     {u"Beruf", u"Beruf von", u"", u"", u"Person"},
     {u"Occupation", u"Occupation of", u"", u"", u"Person"}},
    {8, -1, 1, u"RESI", u"W", 0, 1,
     {u"Wohnort", u"Wohnort von", u"", u"", u"Bewohner"},
     {u"Residence", u"Residence of", u"", u"", u"Resident"}},
    {9, 8, 2, u"EMIG", u"A", 0, 1,
     {u"Auswanderung", u"Auswanderung von", u"", u"Grund:", u"Auswanderer"},
     {u"Emigration", u"Emigration of", u"", u"Reason:", u"Emigrant"}},
    {10, 8, 2, u"CENS", u"VZ", 0, 9,
     {u"Volkszählung", u"Volkszählung mit", u"", u"", u"Haushalt"},
     {u"Census", u"Census with", u"", u"", u"Household"}},
};

void writeTypes(dao::Database& db, const QString& language,
                EventTypeWording EventType::*wording) {
  // Both languages take the German master layout of the event database, so their tables share the
  // same columns.
  const Datenbankschema::Table& master =
      *Datenbankschema::table(Datenbankschema::Database::Ereignisdatenbank, u"Deutsch");
  createSchemaTable(db, master, language);
  TableWriter rows(db, master, language);
  for (const EventType& type : kEventTypes) {
    // The member pointer picks this row's wording: with &EventType::english, row 5's art is
    // "Death".
    const EventTypeWording& w = type.*wording;
    // Numbers go in through fromInteger and ortPos through fromByte; the string views become
    // QStrings for the row.
    rows.add({{u"Index"_s, dao::Value::fromInteger(type.index)},
              {u"Art"_s, w.art.toString()},
              {u"Text_vor"_s, w.textVor.toString()},
              {u"Text_nach"_s, w.textNach.toString()},
              {u"Level"_s, dao::Value::fromInteger(type.level)},
              {u"GedTag"_s, type.gedTag.toString()},
              {u"personenarten"_s, w.personenarten.toString()},
              {u"maxhauptpersonen"_s, dao::Value::fromInteger(type.maxHauptpersonen)},
              {u"Ereignisgrund"_s, w.ereignisgrund.toString()},
              {u"txtzeichen"_s, type.sign.toString()},
              {u"mainindex"_s, dao::Value::fromInteger(type.mainIndex)},
              {u"ortpos"_s, dao::Value::fromByte(type.ortPos)}});
  }
}

}  // namespace

// The span views the static array and stays valid for the whole run.
std::span<const EventType> eventTypes() { return kEventTypes; }

// Linear search over the table; an index outside 0 to 10 yields nullptr.
const EventType* eventType(int index) {
  for (const EventType& type : kEventTypes)
    if (type.index == index) return &type;
  return nullptr;
}

void writeEventTypeDatabase(const QString& path) {
  // Both tables are written inside one writeDatabaseFile call, German before English.
  writeDatabaseFile(path, [](dao::Database& db) {
    writeTypes(db, u"Deutsch"_s, &EventType::deutsch);
    writeTypes(db, u"English"_s, &EventType::english);
  });
}

}  // namespace hostkit
