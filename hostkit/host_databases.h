#pragma once
// The host's databases as the kit writes them, every table made from the schema description:
// the template "KV.MDB" and the sample "Beispiel.KV5" (sample_family.h) in the host program
// folder, and the six side databases beside them (side_databases.h). Rows are written as the
// host writes them: a field left out holds what the host stores for "nothing".

#include "database/schema.h"
#include "hostkit/installation.h"
#include "platform/dao/database.h"

#include <QDate>
#include <QString>
#include <QStringView>

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace hostkit {

// The structure version of every host database the kit writes.
inline constexpr QStringView kCurrentVersion = u"5.0.12";
// The day the kit's records were created and last changed.
inline const QDate kKitDay{2024, 5, 1};

// Writes a new database file in one transaction: the whole file, or an error and no file.
// An existing file of that name goes first, its logs with it.
void writeDatabaseFile(const QString& path, const std::function<void(dao::Database&)>& write);

// Creates the described table under the name (its own by default), with its fields in their
// order, under the spelling they are created with, and its indexes.
void createSchemaTable(dao::Database& db, const Datenbankschema::Table& table,
                       const QString& name = {});
// Every table of the schema that belongs in that file.
void createSchemaTables(dao::Database& db, Datenbankschema::Database file);

using FieldValues = std::vector<std::pair<QString, dao::Value>>;

// Appends rows to a described table. A field not given holds the host's empty value: the
// empty text (one blank, six in a date qualifier, where the field takes no empty text), 0,
// false, and the kit's day in dates. A name that is no field of the table is an error.
class TableWriter {
 public:
  TableWriter(const dao::Database& db, const Datenbankschema::Table& table, const QString& name = {});
  ~TableWriter();
  TableWriter(const TableWriter&) = delete;
  TableWriter& operator=(const TableWriter&) = delete;

  void add(const FieldValues& values);

 private:
  const Datenbankschema::Table& table_;
  dao::Recordset rows_;
};
// A date in parts with the text the host shows for it (day, month and year with the user's
// default formats "dd.mm.yyyy", "mmm yyyy" and "yyyy"); 0 for a part that is not known.
struct PartialDate {
  int tag = 0;
  int monat = 0;
  int jahr = 0;
  QStringView text = {};
};
// The five fields of a date (prefix "G" for birth: GTag, GMonat, GJahr, GDatum, GSort); the
// sort key has the year with four digits, the month and the day with two, cut to the known
// parts, and is empty without a year.
void addDate(FieldValues& row, QStringView prefix, const PartialDate& date);

// A place, below its parent place (0: none).
struct PlaceRow {
  int counter;
  QStringView name;
  int oberOrt;
  QStringView soundex;
};
void writePlaceRows(const dao::Database& db, std::span<const PlaceRow> places);

// A person as the host keeps one; an empty qualifier is stored as the host's six blanks.
struct PersonRow {
  int counter;
  QStringView geschlecht;
  QStringView givn;
  QStringView surn;
  QStringView familienname;  // empty when it is the birth surname
  QStringView rufname;
  QStringView nick;
  int vater;
  int mutter;
  PartialDate geburt;
  int geburtsort;
  QStringView ca1;
  PartialDate tod;
  int sterbeort;
  QStringView ca2;
  bool markiert;
  QStringView religion;
  int bild;
  int notiz;
  QStringView listentext;  // given names first, without dates
  QStringView vnSoundex;
  QStringView nnSoundex;
};
void writePersonRows(const dao::Database& db, std::span<const PersonRow> persons);

// A writer for a table of the host file.
TableWriter hostTable(const dao::Database& db, QStringView name);

// Every table of a host file, created empty, and the one `Version` row of the current
// structure, with the host's default marks.
void writeHostTables(dao::Database& db);
// "KV.MDB", the empty template new databases are copied from.
void writeTemplateDatabase(const QString& path);

// The template, the sample and the side databases in the host program folder.
void writeHostDatabases(const HostFolders& folders);

}  // namespace hostkit
