#include "tests/database/host_database.h"

#include "database/datenbankmodul_50.h"
#include "platform/dao/engine.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"

using namespace Qt::StringLiterals;

namespace database_test {

dao::Database createFromSchema(const QString& path, Datenbankschema::Database database) {
  dao::Database file = dao::engine().defaultWorkspace().createDatabase(path);
  for (const Datenbankschema::Table& table : Datenbankschema::tables()) {
    if (table.database != database) continue;
    dao::TableDef definition = file.createTableDef(table.name.toString());
    for (const Datenbankschema::Field& field : table.fields)
      definition.appendField({field.name.toString(), field.type, field.size, field.allowZeroLength});
    for (const Datenbankschema::Index& index : table.indexes) {
      QStringList fields;
      for (QStringView name : index.fields()) fields << name.toString();
      definition.appendIndex({index.name.toString(), fields, index.unique, index.primary});
    }
    file.appendTableDef(definition);
  }
  return file;
}

HostDatabase::HostDatabase(std::initializer_list<Ereignisart> arten)
    : programm(tree.mkdir(u"Programm"_s)), daten(tree.mkdir(u"Daten"_s)) {
  Add_in_50::Addinpfad = programm;
  Add_in_50::Programmpfad = programm;
  Add_in_50::Datenpfad = daten;
  Add_in_50::aktuelleSprache = u"Deutsch"_s;

  for (const Datenbankschema::SideDatabase& side : Datenbankschema::sideDatabases()) {
    dao::Database file = createFromSchema(programm + u'/' + side.fileName.toString(), side.database);
    if (side.database == Datenbankschema::Database::Ereignisdatenbank)
      for (const Ereignisart& art : arten)
        file.execute(u"INSERT INTO Deutsch (Index, Art, txtzeichen, [Level], mainindex) "
                     u"VALUES (?, ?, ?, ?, -1)"_s,
                     {art.index, art.art, art.txtzeichen, art.level});
    file.close();
  }
  dao::Database host = createFromSchema(daten + u"/Test.KV5"_s, Datenbankschema::Database::Host);
  host.execute(u"INSERT INTO Version (versionname) VALUES ('5.0.12')"_s);
  host.close();

  QString ordner = daten, datei = u"Test.KV5"_s;
  Datenbankmodul_50::Datenbank_oeffnen(ordner, datei, 0);
  db = Datenbankmodul_50::aktuelleDatenbank;
}

HostDatabase::~HostDatabase() {
  Datenbankmodul_50::Datenbanken_schliessen({});
  for (QString* value : {&Add_in_50::Addinpfad, &Add_in_50::Programmpfad, &Add_in_50::Datenpfad,
                         &Add_in_50::aktuelleSprache})
    value->clear();
}

void HostDatabase::setProgrammIni(const QString& section, const QString& key, const QString& value) {
  ASSERT_TRUE(os::iniWrite(daten + u"/programm.ini"_s, section, key, value));
}

}  // namespace database_test
