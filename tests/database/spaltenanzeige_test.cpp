// What the grids show for a key: the names of linked records, and the other person of an
// event.
#include "database/datenbankmodul_50.h"
#include "database/ereignis_ehepartner.h"
#include "database/spaltenanzeige.h"
#include "hostkit/host_databases.h"
#include "tests/database/host_database.h"
#include "tests/support/qt_printers.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace modul = Datenbankmodul_50;

namespace {

using modul::Hostdatenbank;

// The rows every look-up reads: key 7 holds a name with blanks around it, key 8 a Null name.
struct Zeile {
  const char16_t *table, *field, *name;
};
constexpr Zeile kZeilen[] = {{u"Status", u"Namen", u" ledig "},   {u"Notiz", u"Name", u" Brief "},
                             {u"Ort", u"Name", u" Berlin "},      {u"Stichwort", u"Stichwort", u" Krieg "},
                             {u"Dokument", u"Listentext", u" Taufbuch "}};

void Zeilen_schreiben(const dao::Database& db, int key, bool mit_Namen) {
  for (const Zeile& r : kZeilen) {
    const QString insert =
        u"INSERT INTO %1 (Counter, %2) VALUES (?, ?)"_s.arg(QStringView(r.table), QStringView(r.field));
    db.execute(insert, {key, mit_Namen ? dao::Value(QString::fromUtf16(r.name)) : dao::Value()});
  }
}

class Nachschlagen : public database_test::HostDatabase {
 protected:
  Nachschlagen() {
    Zeilen_schreiben(db, 7, true);
    Zeilen_schreiben(db, 8, false);
  }
};

struct LookUp {
  const char* name;
  std::function<dao::Value(Hostdatenbank&, const dao::Value&)> call;
  dao::Recordset Hostdatenbank::*table;
  dao::Value found;      // for key 7
  dao::Value nullName;   // for key 8
};

std::vector<LookUp> lookUps() {
  const auto text = [](QString (*f)(Hostdatenbank&, const dao::Value&)) {
    return [f](Hostdatenbank& stand, const dao::Value& key) { return dao::Value(f(stand, key)); };
  };
  using Wert = dao::Value (*)(Hostdatenbank&, const dao::Value&);
  return {
      {"Statuszeigen", Wert(Spaltenanzeige::Statuszeigen), &Hostdatenbank::rsStatus, u" ledig "_s, {}},
      {"Notizzeigen", Wert(Spaltenanzeige::Notizzeigen), &Hostdatenbank::rsNotiz, u" Brief "_s, {}},
      {"Ortzeigen", text(Spaltenanzeige::Ortzeigen), &Hostdatenbank::rsOrt, u"Berlin"_s, u""_s},
      {"Stichwortzeigen", text(Spaltenanzeige::Stichwortzeigen), &Hostdatenbank::rsStichwort, u"Krieg"_s, u""_s},
      {"Dokumentzeigen", text(Spaltenanzeige::Dokumentzeigen), &Hostdatenbank::rsDokument, u"Taufbuch"_s, u""_s},
  };
}

TEST_F(Nachschlagen, EveryLookUpFindsItsNameByKeyAndAnEmptyTextWithoutARow) {
  const dao::Value keyless[] = {dao::Value(999), dao::Value(0), dao::Value(), dao::Value(u""_s),
                                dao::Value(u"abc"_s), dao::Value(u"7,5"_s)};
  for (const LookUp& l : lookUps()) {
    SCOPED_TRACE(l.name);
    Hostdatenbank& stand = modul::Modulstand;
    (stand.*l.table).setIndex({});
    EXPECT_EQ(l.call(stand, dao::Value(7)), l.found);
    EXPECT_EQ((stand.*l.table).index(), u"Counter"_s);
    // A grid hands over its cell's text.
    EXPECT_EQ(l.call(stand, dao::Value(u"7"_s)), l.found);
    EXPECT_EQ(l.call(stand, dao::Value::fromCurrency(7)), l.found);
    // The untrimmed look-ups pass a Null name on; the trimmed ones show an empty text.
    EXPECT_EQ(l.call(stand, dao::Value(8)), l.nullName);
    for (const dao::Value& key : keyless) {
      SCOPED_TRACE(key.debugText().toStdString());
      EXPECT_EQ(l.call(stand, key), dao::Value(u""_s));
    }
  }
}

TEST_F(Nachschlagen, EveryLookUpReadsTheHandlesItIsGiven) {
  hostkit::writeDatabaseFile(familien() + u"/Zweite.KV5"_s, hostkit::writeHostTables);
  Hostdatenbank zweite;
  QString ordner = familien(), datei = u"Zweite.KV5"_s;
  modul::Datenbank_oeffnen(zweite, ordner, datei, 0);
  Zeilen_schreiben(zweite.Datenbank, 9, true);  // only the second database has key 9
  for (const LookUp& l : lookUps()) {
    SCOPED_TRACE(l.name);
    EXPECT_EQ(l.call(zweite, dao::Value(9)), l.found);
    EXPECT_EQ(l.call(zweite, dao::Value(7)), dao::Value(u""_s));
    EXPECT_EQ(l.call(modul::Modulstand, dao::Value(9)), dao::Value(u""_s));
    EXPECT_EQ(l.call(modul::Modulstand, dao::Value(7)), l.found);
  }
  modul::Datenbank_schliessen(zweite);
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
