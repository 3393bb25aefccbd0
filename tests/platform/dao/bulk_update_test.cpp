// The bulk writes of table rows: a row updated from another recordset's row, each field
// stored exactly as Edit, SetValue with the source's value and Update store it, with the same
// errors, whether the cell goes into the file as it is or through a Value; and a row added
// from values as AddNew, SetValue and Update add it.
#include "platform/dao/database_impl.h"
#include "platform/dao/recordset.h"
#include "platform/dao/table_def.h"
#include "tests/platform/dao/dao_test_support.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

const QStringList kFelder = {u"B"_s, u"Y"_s, u"I"_s, u"L"_s, u"C"_s, u"D"_s, u"Dt"_s, u"T"_s, u"Z"_s, u"M"_s};

class Sammelschreiben : public dao_test::DaoTest {
 protected:
  Sammelschreiben() {
    dao::Database db = create(u"bulk.mdb"_s);
    for (const QString& tabelle : {u"Quelle"_s, u"Ziel"_s})
      addTable(db, tabelle,
               {{u"Counter"_s, dao::FieldType::Long}, {u"B"_s, dao::FieldType::Boolean}, {u"Y"_s, dao::FieldType::Byte},
                {u"I"_s, dao::FieldType::Integer}, {u"L"_s, dao::FieldType::Long}, {u"C"_s, dao::FieldType::Currency},
                {u"D"_s, dao::FieldType::Double}, {u"Dt"_s, dao::FieldType::Date}, {u"T"_s, dao::FieldType::Text, 10},
                {u"Z"_s, dao::FieldType::Text, 10, true}, {u"M"_s, dao::FieldType::Memo}},
               {{u"Counter"_s, {u"Counter"_s}, true, true}});
    db.close();
  }

  // Runs SQL on a connection of its own, past the layer's conversions.
  void roh(const QString& sql) {
    bool readOnly = false;
    sqlite3* c = dao::openConnection(tree.file(u"bulk.mdb"_s), false, &readOnly);
    ASSERT_EQ(sqlite3_exec(c, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sql.toStdString();
    sqlite3_close_v2(c);
  }
  // The stored cells of a target row, as SQLite holds them.
  QString Zellen(qint64 counter) {
    bool readOnly = false;
    sqlite3* c = dao::openConnection(tree.file(u"bulk.mdb"_s), true, &readOnly);
    sqlite3_stmt* s = nullptr;
    QStringList teile;
    for (const QString& f : kFelder) teile << u"typeof(\"%1\") || ':' || quote(\"%1\")"_s.arg(f);
    sqlite3_prepare_v2(c, (u"SELECT "_s + teile.join(u" || ' ' || "_s) + u" FROM Ziel WHERE Counter = "_s +
                           QString::number(counter)).toUtf8().constData(), -1, &s, nullptr);
    const QString zellen = sqlite3_step(s) == SQLITE_ROW
                               ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)))
                               : u"none"_s;
    sqlite3_finalize(s);
    sqlite3_close_v2(c);
    return zellen;
  }
};

// Every kind of field against cells in and out of its range, of its own storage and of
// another, texts too long, empty and not UTF-8: the two ways store the same and fail alike.
TEST_F(Sammelschreiben, StoresEachCellAsEditAndUpdateStoreIt) {
  const struct {
    const char* feld;
    const char* zelle;
  } faelle[] = {
      {"B", "1"},          {"B", "-1"},          {"B", "0"},           {"B", "'ja'"},
      {"Y", "255"},        {"Y", "256"},         {"Y", "2.0"},         {"Y", "'7'"},      {"I", "-32768"},
      {"I", "40000"},      {"L", "2147483647"},  {"L", "2147483648"},  {"C", "12"},       {"C", "900000000001"},
      {"C", "1.23456"},    {"C", "'x'"},         {"D", "2.0"},         {"D", "3"},        {"D", "9007199254740993"},
      {"Dt", "45000"},     {"Dt", "45000.5"},    {"Dt", "45000.0"},    {"Dt", "3000000"},  {"Dt", "-700000.5"},
      {"D", "2.5"},        {"D", "1e300"},    {"T", "'Müller'"},    {"T", "''"},       {"T", "'12345678901'"},
      {"T", "'ÄÄÄÄÄÄ'"},   {"T", "'ÄÄÄÄÄÄÄÄÄÄÄ'"}, {"T", "12"},        {"T", "CAST(x'C3' AS TEXT)"}, {"Z", "''"},
      {"M", "'lang'"},     {"M", "NULL"},        {"M", "4.5"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::string(f.feld) + " = " + f.zelle);
    roh(u"DELETE FROM Quelle; DELETE FROM Ziel; INSERT INTO Ziel (Counter, T) VALUES (1, 'alt'), (2, 'alt');"_s);
    roh(u"INSERT INTO Quelle (Counter, \"%1\") VALUES (7, %2)"_s.arg(QString::fromLatin1(f.feld), QString::fromUtf8(f.zelle)));
    dao::Database db = open(u"bulk.mdb"_s);
    dao::Recordset quelle = db.openRecordset(u"SELECT * FROM Quelle"_s, dao::RecordsetType::Dynaset);
    dao::Recordset ziel = db.openRecordset(u"Ziel"_s);
    ziel.setIndex(u"Counter"_s);
    std::vector<dao::FieldWrite> schreiben;
    for (const QString& feld : kFelder) schreiben.push_back({ziel.field(feld).position(), quelle.field(feld).position(), {}});
    const int einzeln = testing_support::errorNumberOf([&] {
      ziel.seek(u"="_s, {1});
      ziel.edit();
      for (const dao::FieldWrite& w : schreiben) ziel.setValue(w.field, quelle.value(w.sourceField));
      ziel.update();
    });
    const int gesammelt = testing_support::errorNumberOf([&] { EXPECT_TRUE(ziel.updateRow({2}, quelle, schreiben)); });
    quelle.close();
    ziel.close();
    db.close();
    EXPECT_EQ(gesammelt, einzeln);
    EXPECT_EQ(Zellen(2), Zellen(1));
  }
}

// Given values are converted and checked as SetValue does; a key without a row writes
// nothing; the written row is current afterwards; a source row in edit gives its pending value.
TEST_F(Sammelschreiben, GivenValuesMissingRowsAndTheRowAfterwards) {
  roh(u"INSERT INTO Quelle (Counter, T) VALUES (7, 'quelle'); INSERT INTO Ziel (Counter, T) VALUES (1, 'alt'), (2, 'alt');"_s);
  dao::Database db = open(u"bulk.mdb"_s);
  dao::Recordset quelle = db.openRecordset(u"SELECT * FROM Quelle"_s, dao::RecordsetType::Dynaset);
  dao::Recordset ziel = db.openRecordset(u"Ziel"_s);
  ziel.setIndex(u"Counter"_s);
  const int t = ziel.field(u"T"_s).position(), l = ziel.field(u"L"_s).position();
  EXPECT_TRUE(ziel.updateRow({1}, quelle, {{l, -1, u"12"_s}, {t, quelle.field(u"T"_s).position(), {}}}));
  EXPECT_EQ(ziel.value(u"Counter"_s).toInt(), 1);
  ziel.moveNext();
  EXPECT_EQ(ziel.value(u"Counter"_s).toInt(), 2);
  EXPECT_DAO_ERROR(ziel.updateRow({2}, quelle, {{t, -1, u"viel zu lang"_s}}), dao::err::FieldTooSmall);
  EXPECT_FALSE(ziel.updateRow({3}, quelle, {{t, -1, u"neu"_s}}));
  quelle.edit();
  quelle.setValue(u"T"_s, u"geändert"_s);
  EXPECT_TRUE(ziel.updateRow({2}, quelle, {{t, quelle.field(u"T"_s).position(), {}}}));
  quelle.cancelUpdate();
  EXPECT_EQ(rows(db, u"SELECT Counter, L, T FROM Ziel ORDER BY Counter"_s), QStringList({u"1|12|quelle"_s, u"2||geändert"_s}));
  EXPECT_DAO_ERROR(quelle.updateRow({1}, ziel, {}), dao::err::OperationNotSupported);
}

// Rows added from values: the fields not given as AddNew leaves them, the errors of a value
// that does not fit, of an empty text where none is allowed and of a key left empty.
TEST_F(Sammelschreiben, AddsARowAsAddNewAndUpdateAddIt) {
  const struct {
    const char* fall;
    std::vector<std::pair<QString, dao::Value>> werte;
  } faelle[] = {
      {"a few fields", {{u"T"_s, u"Müller"_s}, {u"L"_s, u"12"_s}, {u"B"_s, true}, {u"Dt"_s, 45000.5}}},
      {"only the key", {}},
      {"a text too long", {{u"T"_s, u"viel zu lang"_s}}},
      {"an empty text where none is allowed", {{u"T"_s, u""_s}}},
      {"a number that is none", {{u"Y"_s, u"x"_s}}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    roh(u"DELETE FROM Ziel"_s);
    dao::Database db = open(u"bulk.mdb"_s);
    dao::Recordset ziel = db.openRecordset(u"Ziel"_s);
    const auto hinzufuegen = [&](int counter, bool gesammelt) {
      return testing_support::errorNumberOf([&] {
        std::vector<std::pair<int, dao::Value>> werte{{ziel.field(u"Counter"_s).position(), counter}};
        for (const auto& [feld, wert] : f.werte) werte.push_back({ziel.field(feld).position(), wert});
        if (gesammelt) return ziel.addRow(werte);
        ziel.addNew();
        for (const auto& [feld, wert] : werte) ziel.setValue(feld, wert);
        ziel.update();
      });
    };
    const int einzeln = hinzufuegen(1, false);
    EXPECT_EQ(hinzufuegen(2, true), einzeln);
    ziel.close();
    db.close();
    EXPECT_EQ(Zellen(2), Zellen(1));
  }
  dao::Database db = open(u"bulk.mdb"_s);
  dao::Recordset ziel = db.openRecordset(u"Ziel"_s);
  EXPECT_DAO_ERROR(ziel.addRow({{ziel.field(u"T"_s).position(), u"ohne"_s}}), dao::err::NullInIndex);
}

}  // namespace
