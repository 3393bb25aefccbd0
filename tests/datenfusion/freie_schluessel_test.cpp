// The transfer's remembering free-key search against the host's own search, which walks up
// from 0 each time: on the same tables, with keys added between the searches, both give the
// same key.
#include "datenfusion/austausch/freie_schluessel.h"

#include "database/datensatz_50.h"
#include "tests/platform/dao/dao_test_support.h"

#include <random>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class Freie_Schluessel_Test : public dao_test::DaoTest {
 protected:
  Freie_Schluessel_Test() {
    db = create(u"keys.mdb"_s);
    addTable(db, u"Ort"_s, {{u"Counter"_s, dao::FieldType::Currency}, {u"Name"_s, dao::FieldType::Text, 50}},
             {{u"Counter"_s, {u"Counter"_s}, true, true}});
    tabelle = db.openRecordset(u"Ort"_s);
  }

  void nehmen(qint64 key) { db.execute(u"INSERT INTO Ort (Counter) VALUES (?)"_s, {dao::Value::fromCurrency(double(key))}); }
  // Many keys at once, in a transaction of their own.
  void nehmen(qint64 von, qint64 bis) {
    dao::engine().defaultWorkspace().beginTrans();
    for (qint64 k = von; k <= bis; ++k) nehmen(k);
    dao::engine().defaultWorkspace().commitTrans();
  }
  void nehmen(const std::set<qint64>& keys) {
    for (const qint64 k : keys) nehmen(k);
  }
  qint64 wortgetreu() { return Datensatz_50::freien_Counter_suchen(tabelle); }

  dao::Database db;
  dao::Recordset tabelle;
};

// Key sets where the walks stop at every kind of place, the host's own examples among them;
// between searches the key found is taken, and now and then other keys as well: near the
// stops, far above them, on multiples of 200 and 20.
TEST_F(Freie_Schluessel_Test, GivesTheHostsKeyAfterEveryInsert) {
  std::mt19937 zufall(4711);
  const auto irgendwo = [&](qint64 bis) { return std::uniform_int_distribution<qint64>(1, bis)(zufall); };
  std::set<qint64> dicht, luecken, oben, gemischt;
  for (qint64 k = 1; k <= 650; ++k) dicht.insert(k);
  for (qint64 k = 1; k <= 1200; ++k)
    if (k % 200 != 0 && (k + 1) % 200 != 0 && k % 20 != 0 && (k - 1) % 20 != 0) luecken.insert(k);
  oben = {4999, 5000, 900000000000000};  // the last near the highest key a Currency holds
  for (int i = 0; i < 300; ++i) gemischt.insert(irgendwo(1500));
  std::set<qint64> bis1000, zwei_bloecke{250, 251, 252, 253, 254, 255, 256, 257, 258, 259, 260};
  for (qint64 k = 1; k <= 1000; ++k) bis1000.insert(k);
  for (qint64 k = 1; k <= 100; ++k) zwei_bloecke.insert(k);
  const struct {
    const char* name;
    std::set<qint64> keys;
    qint64 erster;  // the first key, where the host names it
  } cases[] = {{"empty", {}, 1},
               {"1 to 1000", bis1000, 1001},
               {"1 to 100 and 250 to 260", zwei_bloecke, 101},
               {"only 200", {200}, 201},
               {"dense from 1", dicht, 651},
               {"gaps at and around multiples of 200 and 20", luecken, 0},
               {"single keys near the top", oben, 0},
               {"random", gemischt, 0}};
  dao::engine().defaultWorkspace().beginTrans();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    db.execute(u"DELETE FROM Ort"_s);
    nehmen(c.keys);
    Schluesselsuche suche;
    for (int schritt = 0; schritt < 700; ++schritt) {
      const qint64 gefunden = suche.naechster(tabelle);
      if (schritt == 0) {
        if (c.erster) {
          EXPECT_EQ(gefunden, c.erster);
        }
        EXPECT_EQ(tabelle.index(), u"Counter"_s);
      }
      ASSERT_EQ(gefunden, wortgetreu()) << "search " << schritt;
      nehmen(gefunden);
      const qint64 naehe[] = {gefunden + 1, gefunden + 19, gefunden + 20, gefunden + 200 - gefunden % 200,
                              gefunden - gefunden % 20 + 20, irgendwo(6000)};
      if (schritt % 7 == 3) {
        const qint64 anderer = naehe[irgendwo(std::size(naehe)) - 1];
        tabelle.seek(u"="_s, {dao::Value::fromCurrency(double(anderer))});
        if (tabelle.noMatch()) nehmen(anderer);
      }
    }
  }
  dao::engine().defaultWorkspace().rollback();
}

// A rollback takes keys away again; a search of the next run walks afresh and meets the
// table as it is, where the places the old one remembered would skip free keys.
TEST_F(Freie_Schluessel_Test, ARunAfterARollbackFindsTheKeysItFreed) {
  nehmen(1, 390);
  dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
  arbeitsbereich.beginTrans();
  Schluesselsuche alte;
  for (int i = 0; i < 50; ++i) nehmen(alte.naechster(tabelle));
  arbeitsbereich.rollback();
  Schluesselsuche neue;
  EXPECT_EQ(neue.naechster(tabelle), 391);
  EXPECT_EQ(neue.naechster(tabelle), wortgetreu());
  EXPECT_NE(alte.naechster(tabelle), 391);
}

// One search per table: the keys of one table do not move the search of another.
TEST_F(Freie_Schluessel_Test, KeepsOneSearchPerTable) {
  addTable(db, u"Notiz"_s, {{u"Counter"_s, dao::FieldType::Currency}}, {{u"Counter"_s, {u"Counter"_s}, true, true}});
  dao::Recordset notizen = db.openRecordset(u"Notiz"_s);
  nehmen(1, 500);
  Freie_Schluessel schluessel;
  EXPECT_EQ(schluessel.naechster(tabelle), 501);
  EXPECT_EQ(schluessel.naechster(notizen), 1);
  nehmen(501);
  EXPECT_EQ(schluessel.naechster(tabelle), 502);
}

}  // namespace
