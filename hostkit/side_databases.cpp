/*
 * Writes the side databases into a folder, one file for each entry of the schema's side-database
 * list. The event-type file is written by writeEventTypeDatabase. Every other file gets each
 * schema table that belongs to it, and each such table is filled with the fixed rows rowsOf gives
 * for that database. Each row names only the fields it sets, and its Counter keys count up from 1.
 */
#include "hostkit/side_databases.h"

#include "database/schema.h"
#include "hostkit/event_types.h"
#include "hostkit/host_databases.h"

using namespace Qt::StringLiterals;

namespace hostkit {
namespace {

using Datenbankschema::Database;

// A few rows of reference data per side database.
std::vector<FieldValues> rowsOf(Database file) {
  // Each case returns the rows as a list of field-name and value pairs, one list per row.
  switch (file) {
    case Database::Geschichtedatenbank:
      return {{{u"Counter"_s, 1}, {u"Jahr"_s, dao::Value::fromInteger(1848)},
               {u"Titel"_s, u"Märzrevolution"_s},
               {u"Text"_s, u"Aufstände in den Staaten des Deutschen Bundes."_s}},
              {{u"Counter"_s, 2}, {u"Jahr"_s, dao::Value::fromInteger(1871)},
               {u"Titel"_s, u"Reichsgründung"_s},
               {u"Text"_s, u"Gründung des Deutschen Kaiserreichs."_s}}};
    case Database::Namenbank:
      return {{{u"Counter"_s, 1}, {u"Namen"_s, u"Johann"_s}, {u"Vorkommen"_s, u"V"_s},
               {u"Soundex"_s, u"J5 "_s}},
              {{u"Counter"_s, 2}, {u"Namen"_s, u"Brenner"_s}, {u"Vorkommen"_s, u"N"_s},
               {u"Soundex"_s, u"B656 "_s}}};
    case Database::Ortebank:
      return {{{u"Counter"_s, 1}, {u"Name"_s, u"Ulm"_s}, {u"Gebiet"_s, u"Württemberg"_s},
               {u"Land"_s, u"Deutschland"_s}, {u"Soundex"_s, u"U45 "_s}},
              {{u"Counter"_s, 2}, {u"Name"_s, u"Milwaukee"_s}, {u"Gebiet"_s, u"Wisconsin"_s},
               {u"Land"_s, u"USA"_s}, {u"Soundex"_s, u"M42 "_s}}};
    case Database::Adressenbank:
      return {{{u"Counter"_s, 1}, {u"Name"_s, u"Landeskirchliches Archiv"_s},
               {u"Strasse"_s, u"Balinger Straße 33"_s}, {u"PLZ"_s, u"70567"_s},
               {u"Stadt"_s, u"Stuttgart"_s}, {u"Gebiet"_s, u"Baden-Württemberg"_s},
               {u"Land"_s, u"Deutschland"_s}},
              {{u"Counter"_s, 2}, {u"Name"_s, u"Milwaukee County Historical Society"_s},
               {u"Strasse"_s, u"910 N Old World 3rd St"_s}, {u"PLZ"_s, u"53203"_s},
               {u"Stadt"_s, u"Milwaukee"_s}, {u"Gebiet"_s, u"Wisconsin"_s}, {u"Land"_s, u"USA"_s}}};
    case Database::Notizenbank:
      return {{{u"Counter"_s, 1}, {u"Name"_s, u"Kirchenbücher"_s},
               {u"Text"_s, u"Taufen, Trauungen und Beerdigungen stehen in getrennten Bänden."_s}}};
    // These two have no rows here and reach the empty list below.
    case Database::Host:
    case Database::Ereignisdatenbank: break;
  }
  return {};
}

// A side database with its one table of the schema and its rows.
void writeSideDatabase(const QString& path, Database file) {
  // The rows follow the database, not the table, so a database with two schema tables would get
  // the same rows in both. With one table per side database, as the header describes, each list
  // lands in exactly one table.
  writeDatabaseFile(path, [file](dao::Database& db) {
    for (const Datenbankschema::Table& table : Datenbankschema::tables()) {
      if (table.database != file) continue;
      createSchemaTable(db, table);
      TableWriter rows(db, table);
      for (const FieldValues& row : rowsOf(file)) rows.add(row);
    }
  });
}

}  // namespace

void writeSideDatabases(const QString& folder) {
  for (const Datenbankschema::SideDatabase& side : Datenbankschema::sideDatabases()) {
    // The path joins the folder and the schema's file name with a forward slash, which Qt accepts
    // on every platform.
    const QString path = folder + u'/' + side.fileName.toString();
    // The event-type file has its own tables and rows, so it does not go through rowsOf.
    if (side.database == Database::Ereignisdatenbank)
      writeEventTypeDatabase(path);
    else
      writeSideDatabase(path, side.database);
  }
}

}  // namespace hostkit
