/*
 * Sets up the host environment for the presentation tests. The constructor resets the runtime,
 * writes program and data folders, copies the prepared language.mdb, sets the language to Deutsch
 * and the data path, then opens the language database. The destructor clears both database globals
 * and resets the runtime again. The helpers create a database file with schema tables, write rows
 * through TableWriter, and read a query's first column as strings.
 */
#include "tests/presentation/host_fixture.h"

#include "database/datenbankmodul_50.h"
#include "database/schema.h"
#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"
#include "tests/runtime/host_tree.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace presentation_test {
namespace {

// Chooses the schema in which table names are looked up.
Datenbankschema::Database Datei(bool adressenbank) {
  return adressenbank ? Datenbankschema::Database::Adressenbank : Datenbankschema::Database::Host;
}

}  // namespace

HostFixture::HostFixture() : kit(hostkit::hostFolders(tree.file(u"Host"_s))) {
  runtime_test::reset_runtime();
  hostkit::writeProgramFolders(kit);
  // The copy must succeed before Sprachdatenbank_oeffnen opens the file. A failed copy is
  // reported, but setup goes on.
  EXPECT_TRUE(QFile::copy(runtime_test::preparedHostInstallation().programm + u"/language.mdb"_s,
                          kit.programm + u"/language.mdb"_s));
  hostkit::writeDataFolder(kit);
  Add_in_50::aktuelleSprache = u"Deutsch"_s;
  Add_in_50::Datenpfad = kit.daten;
  Sprachemodul::Sprachdatenbank_oeffnen(kit.programm + u"/language.mdb"_s);
}

HostFixture::~HostFixture() {
  Datenbankmodul_50::aktuelleDatenbank = {};
  Datenbankmodul_50::Adressenbank = {};
  runtime_test::reset_runtime();
}

dao::Database HostFixture::Datenbank(const QString& name, std::initializer_list<const char16_t*> tabellen,
                                     bool adressenbank) {
  dao::Database db = dao::engine().defaultWorkspace().createDatabase(tree.file(name));
  for (const char16_t* tabelle : tabellen) {
    const Datenbankschema::Table* schema = Datenbankschema::table(Datei(adressenbank), tabelle);
    // An unknown table name is reported with its name and skipped, so the remaining tables are
    // still created.
    if (schema == nullptr) ADD_FAILURE() << QString::fromUtf16(tabelle).toStdString();
    else hostkit::createSchemaTable(db, *schema);
  }
  return db;
}

void HostFixture::Zeilen(const dao::Database& db, const QString& tabelle, const std::vector<Zeile>& zeilen,
                         bool adressenbank) {
  const Datenbankschema::Table* schema = Datenbankschema::table(Datei(adressenbank), tabelle);
  // An ASSERT in a void helper only leaves Zeilen; the calling test goes on.
  ASSERT_NE(schema, nullptr) << tabelle.toStdString();
  hostkit::TableWriter schreiber(db, *schema);
  for (const Zeile& zeile : zeilen) schreiber.add(zeile);
}

QStringList HostFixture::Werte(const dao::Database& db, const QString& sql) {
  QStringList werte;
  dao::Recordset rs = db.openRecordset(sql);
  // Only column 0 is read, so the query decides which value is collected.
  for (; !rs.eof(); rs.moveNext()) werte << rs.value(0).toString();
  rs.close();
  return werte;
}

}  // namespace presentation_test
