// What the grids show for a key: the names of linked records, and the other person of an
// event.
#include "database/datenbankmodul_50.h"
#include "database/ereignis_ehepartner.h"
#include "database/spaltenanzeige.h"
#include "tests/database/host_database.h"
#include "tests/support/qt_printers.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace modul = Datenbankmodul_50;

namespace {

class Nachschlagen : public database_test::HostDatabase {
 protected:
  Nachschlagen() {
    // Key 7 holds a name with blanks around it, key 8 a Null name.
    const struct {
      const char16_t *table, *field, *name;
    } rows[] = {{u"Status", u"Namen", u" ledig "},   {u"Notiz", u"Name", u" Brief "},
                {u"Ort", u"Name", u" Berlin "},      {u"Stichwort", u"Stichwort", u" Krieg "},
                {u"Dokument", u"Listentext", u" Taufbuch "}};
    for (const auto& r : rows) {
      const QString insert = u"INSERT INTO %1 (Counter, %2) VALUES (?, ?)"_s.arg(
          QStringView(r.table), QStringView(r.field));
      db.execute(insert, {7, QString::fromUtf16(r.name)});
      db.execute(insert, {8, dao::Value()});
    }
  }
};

struct LookUp {
  const char* name;
  std::function<dao::Value(const dao::Value&)> call;
  dao::Recordset* table;
  dao::Value found;      // for key 7
  dao::Value nullName;   // for key 8
};

std::vector<LookUp> lookUps() {
  const auto text = [](QString (*f)(const dao::Value&)) {
    return [f](const dao::Value& key) { return dao::Value(f(key)); };
  };
  return {
      {"Statuszeigen", Spaltenanzeige::Statuszeigen, &modul::rsStatus, u" ledig "_s, {}},
      {"Notizzeigen", Spaltenanzeige::Notizzeigen, &modul::rsNotiz, u" Brief "_s, {}},
      {"Ortzeigen", text(Spaltenanzeige::Ortzeigen), &modul::rsOrt, u"Berlin"_s, u""_s},
      {"Stichwortzeigen", text(Spaltenanzeige::Stichwortzeigen), &modul::rsStichwort, u"Krieg"_s, u""_s},
      {"Dokumentzeigen", text(Spaltenanzeige::Dokumentzeigen), &modul::rsDokument, u"Taufbuch"_s, u""_s},
  };
}

TEST_F(Nachschlagen, EveryLookUpFindsItsNameByKeyAndAnEmptyTextWithoutARow) {
  const dao::Value keyless[] = {dao::Value(999), dao::Value(0), dao::Value(), dao::Value(u""_s),
                                dao::Value(u"abc"_s), dao::Value(u"7,5"_s)};
  for (const LookUp& l : lookUps()) {
    SCOPED_TRACE(l.name);
    l.table->setIndex({});
    EXPECT_EQ(l.call(dao::Value(7)), l.found);
    EXPECT_EQ(l.table->index(), u"Counter"_s);
    // A grid hands over its cell's text.
    EXPECT_EQ(l.call(dao::Value(u"7"_s)), l.found);
    EXPECT_EQ(l.call(dao::Value::fromCurrency(7)), l.found);
    // The untrimmed look-ups pass a Null name on; the trimmed ones show an empty text.
    EXPECT_EQ(l.call(dao::Value(8)), l.nullName);
    for (const dao::Value& key : keyless) {
      SCOPED_TRACE(key.debugText().toStdString());
      EXPECT_EQ(l.call(key), dao::Value(u""_s));
    }
  }
}

class Ehepartner : public database_test::HostDatabase {
 protected:
  void link(int person, int event, const QString& ursprung) {
    db.execute(u"INSERT INTO Ereignis_DS (Quelle, Ziel, Ursprung) VALUES (?, ?, ?)"_s,
               {person, event, ursprung});
  }
};

TEST_F(Ehepartner, TheOtherPersonLinkedWithLowerCaseD) {
  link(1, 10, u"D"_s);  // event 10: both persons with "D"
  link(2, 10, u"D"_s);
  link(1, 11, u"d"_s);  // event 11: the person and one other
  link(3, 11, u"d"_s);
  link(1, 12, u"d"_s);  // event 12: a partner with "D" does not count, one with "d" does
  link(4, 12, u"D"_s);
  link(5, 12, u"d"_s);
  link(6, 12, u"O"_s);  // a place, whatever its letter
  link(1, 13, u"d"_s);  // event 13: the person alone

  const struct {
    qint64 person, event, partner;
  } cases[] = {
      {1, 10, 0}, {1, 11, 3}, {3, 11, 1}, {1, 12, 5}, {5, 12, 1},
      {1, 13, 0}, {1, 99, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "person " << c.person << ", event " << c.event);
    EXPECT_EQ(modul::ereignis_ehepartner(c.person, c.event), c.partner);
  }
}

TEST_F(Ehepartner, OfTwoOthersTheFirstTheQueryReturns) {
  link(1, 20, u"d"_s);
  link(2, 20, u"d"_s);
  link(3, 20, u"d"_s);
  const qsizetype open = db.recordsets().size();
  const qint64 partner = modul::ereignis_ehepartner(1, 20);
  EXPECT_TRUE(partner == 2 || partner == 3) << partner;
  // The query's recordset is closed again.
  EXPECT_EQ(db.recordsets().size(), open);
}

}  // namespace
