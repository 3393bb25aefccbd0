#include "tests/presentation/host_fixture.h"

#include "database/schema.h"
#include "platform/dao/engine.h"
#include "platform/dao/recordset.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

using namespace Qt::StringLiterals;

namespace presentation_test {

HostFixture::HostFixture() {
  Add_in_50::aktuelleSprache = u"Deutsch"_s;
  Add_in_50::Datenpfad = kit.daten;
  Sprachemodul::Sprachdatenbank_oeffnen(kit.programm + u"/language.mdb"_s);
}

dao::Database HostFixture::Datenbank(const QString& name, std::initializer_list<const char16_t*> tabellen,
                                     bool adressenbank) {
  dao::Database db = dao::engine().defaultWorkspace().createDatabase(tree.file(name));
  const auto welche = adressenbank ? Datenbankschema::Database::Adressenbank : Datenbankschema::Database::Host;
  for (const char16_t* tabellenname : tabellen) {
    const Datenbankschema::Table* tabelle = Datenbankschema::table(welche, tabellenname);
    EXPECT_NE(tabelle, nullptr) << QString::fromUtf16(tabellenname).toStdString();
    if (tabelle == nullptr) continue;
    dao::TableDef def = db.createTableDef(tabelle->name.toString());
    for (const Datenbankschema::Field& feld : tabelle->fields)
      def.appendField({feld.name.toString(), feld.type, feld.size, feld.allowZeroLength});
    db.appendTableDef(def);
  }
  return db;
}

void HostFixture::Zeilen(const dao::Database& db, const QString& tabelle, const std::vector<Zeile>& zeilen) {
  const Datenbankschema::Table* schema = Datenbankschema::table(tabelle);
  dao::Recordset rs = db.openRecordset(tabelle, dao::RecordsetType::Table);
  for (const Zeile& zeile : zeilen) {
    rs.addNew();
    if (schema != nullptr)
      for (const Datenbankschema::Field& feld : schema->fields) {
        const QString leer = Datenbankschema::emptyText(*schema, feld);
        if (!leer.isNull() && rs.hasField(feld.name.toString())) rs.setValue(feld.name.toString(), leer);
      }
    for (const auto& [feld, wert] : zeile) rs.setValue(feld, wert);
    rs.update();
  }
  rs.close();
}

QStringList HostFixture::Werte(const dao::Database& db, const QString& sql) {
  QStringList werte;
  dao::Recordset rs = db.openRecordset(sql);
  for (; !rs.eof(); rs.moveNext()) werte << rs.value(0).toString();
  rs.close();
  return werte;
}

}  // namespace presentation_test
