// The conditions that look for similar records in the target: the texts they write, and what
// they find in a database whose texts differ only in case or hold pattern characters.
#include "datenfusion/austausch/aehnlichkeit.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "hostkit/host_databases.h"
#include "hostkit/sample_family.h"
#include "hostkit/target_sample.h"
#include "platform/dao/engine.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using dao::Value;

// One person search case: the four source fields handed to Aehnlichkeit::Personenbedingung and the
// exact condition text it must return.
struct Personenfall {
  Value surn, givn, gjahr, sjahr;
  QString bedingung;
};

// A zero or absent year drops its clause, and the text "1890" writes the same clause as the
// integer while the text " 0" drops out like zero. Names become prefix patterns ending in *, with
// a quote doubled and each of [, *, ? and # wrapped in brackets so it matches itself. An empty or
// absent name gives the bare '*'.
TEST(Aehnlichkeit, PersonsMatchNamePrefixesLiterallyAndOnlyTheYearsThatAreKnown) {
  // Default Value for a field the source row lacks.
  const Value kein;
  const Personenfall faelle[] = {
      {u"O'Neil"_s, u"Anna"_s, Value::fromInteger(1890), Value::fromInteger(0),
       u"GJahr = 1890 AND SURN LIKE 'O''Neil*' AND GIVN LIKE 'Anna*'"_s},
      {u"[x"_s, u""_s, Value::fromInteger(0), Value::fromInteger(0), u"SURN LIKE '[[]x*' AND GIVN LIKE '*'"_s},
      {u"a*b"_s, kein, kein, Value::fromInteger(1950), u"SJahr = 1950 AND SURN LIKE 'a[*]b*' AND GIVN LIKE '*'"_s},
      {u"?"_s, u"J#"_s, kein, kein, u"SURN LIKE '[?]*' AND GIVN LIKE 'J[#]*'"_s},
      {u"#1"_s, u"x"_s, u"1890"_s, u" 0"_s, u"GJahr = 1890 AND SURN LIKE '[#]1*' AND GIVN LIKE 'x*'"_s},
      {kein, kein, kein, kein, u"SURN LIKE '*' AND GIVN LIKE '*'"_s},
  };
  for (const Personenfall& f : faelle)
    EXPECT_EQ(Aehnlichkeit::Personenbedingung(f.surn, f.givn, f.gjahr, f.sjahr), f.bedingung) << f.surn.debugText().toStdString();
}

// One kind case: the grid number that picks the kind through Datensatzarten::von_Grid, its source
// fields by name, and the condition it must write.
struct Artfall {
  int grid;
  QMap<QString, Value> quelle;
  QString bedingung;
};

// Events (grid 3) compare Art and the date exactly. A zero year drops year, month and day, and a
// zero month drops the day. Grids 4, 5 and 8 compare whole texts with =, so the * in "Ulm*" stays
// plain. Grids 6, 7, 9 and 10 write escaped prefix LIKE patterns. A missing Art writes 0 and a
// missing Bildfile writes ''.
TEST(Aehnlichkeit, EachKindHasItsCondition) {
  // Months and days as byte Values, kinds and years as integers, as the event rows below are
  // written.
  const auto b = [](int n) { return Value::fromByte(n); };
  const auto i = [](int n) { return Value::fromInteger(n); };
  const Artfall faelle[] = {
      {3, {{u"Art"_s, i(5)}, {u"vjahr"_s, i(1889)}, {u"vmonat"_s, b(11)}, {u"vtag"_s, b(5)}},
       u"Art = 5 AND vjahr = 1889 AND vmonat = 11 AND vtag = 5"_s},
      // The day of an event without a month says nothing.
      {3, {{u"Art"_s, i(5)}, {u"vjahr"_s, i(1889)}, {u"vmonat"_s, b(0)}, {u"vtag"_s, b(5)}},
       u"Art = 5 AND vjahr = 1889"_s},
      {3, {{u"Art"_s, i(3)}, {u"vjahr"_s, i(0)}, {u"vmonat"_s, b(5)}}, u"Art = 3"_s},
      {3, {}, u"Art = 0"_s},
      {4, {{u"Namen"_s, u"O'Neil"_s}}, u"Namen = 'O''Neil'"_s},
      {5, {{u"Name"_s, u"Ulm*"_s}}, u"Name = 'Ulm*'"_s},
      {6, {{u"Art"_s, i(2)}, {u"listentext"_s, u"Kirchen[buch] #3"_s}},
       u"Art = 2 AND Listentext LIKE 'Kirchen[[]buch] [#]3*'"_s},
      {7, {{u"listenname"_s, u"Amt?"_s}}, u"Listenname LIKE 'Amt[?]*'"_s},
      {8, {{u"bildfile"_s, u"hof.jpg"_s}}, u"Bildfile = 'hof.jpg'"_s},
      {8, {}, u"Bildfile = ''"_s},
      {9, {{u"Name"_s, u"Brief"_s}}, u"Name LIKE 'Brief*'"_s},
      {10, {{u"Stichwort"_s, u"Auswanderung"_s}}, u"Stichwort LIKE 'Auswanderung*'"_s},
  };
  for (const Artfall& f : faelle) {
    // QMap::value gives a default Value for a name the case lacks, so an empty map shows what the
    // condition writes for absent fields. The lookup is case-sensitive, so the keys use the
    // spelling the condition asks for.
    const auto feld = [&f](const QString& name) { return f.quelle.value(name); };
    EXPECT_EQ(Datensatzarten::von_Grid(f.grid).bedingung(feld), f.bedingung) << "grid " << f.grid;
  }
}

// A host file with persons, events and documents whose texts test the conditions.
class Abfrage : public ::testing::Test {
 protected:
  // The whole file is written before it is opened, so the tests query a finished database.
  Abfrage() {
    const QString pfad = tree.file(u"Ziel.KV5"_s);
    hostkit::writeDatabaseFile(pfad, [](dao::Database& db) {
      hostkit::writeHostTables(db);
      hostkit::TableWriter personen = hostkit::hostTable(db, u"Daten");
      // Persons 1 to 3 differ in the case of the umlaut, a longer name and the years. Persons 4/5,
      // 7/8 and 9/10 pair a name holding *, [ or # with a plain neighbour it must not pull in.
      const struct {
        int counter;
        const char16_t* surn;
        const char16_t* givn;
        int gjahr, sjahr;
      } kPersonen[] = {
          {1, u"Ärger", u"Hans", 1890, 1950}, {2, u"ärgerlich", u"hans peter", 1890, 0},
          {3, u"Ärger", u"Hans", 1891, 1950}, {4, u"a*b", u"", 0, 0},
          {5, u"ab", u"", 0, 0},              {6, u"O'Neil", u"Ann", 0, 1950},
          {7, u"[x]", u"", 0, 0},             {8, u"x", u"", 0, 0},
          {9, u"#1", u"", 0, 0},              {10, u"11", u"", 0, 0},
      };
      for (const auto& p : kPersonen)
        personen.add({{u"Counter"_s, Value::fromCurrency(p.counter)},
                      {u"SURN"_s, QString::fromUtf16(p.surn)},
                      {u"GIVN"_s, QString::fromUtf16(p.givn)},
                      {u"GJahr"_s, Value::fromInteger(p.gjahr)},
                      {u"SJahr"_s, Value::fromInteger(p.sjahr)}});
      hostkit::TableWriter ereignisse = hostkit::hostTable(db, u"Ereignis");
      // Counter, Art, year, month and day. Event 2 shares kind and year with event 1, event 3
      // differs in year, and event 4 differs in kind.
      const int kEreignisse[][5] = {{1, 5, 1889, 11, 5}, {2, 5, 1889, 3, 1}, {3, 5, 1888, 11, 5}, {4, 4, 1889, 11, 5}};
      for (const auto& e : kEreignisse)
        ereignisse.add({{u"Counter"_s, Value::fromCurrency(e[0])}, {u"Art"_s, Value::fromInteger(e[1])},
                        {u"vJahr"_s, Value::fromInteger(e[2])}, {u"vMonat"_s, Value::fromByte(e[3])},
                        {u"vTag"_s, Value::fromByte(e[4])}});
      // Documents 1 and 3 share kind 2 with differently cased texts. Document 2 matches 1 up to
      // case but is kind 1.
      hostkit::TableWriter dokumente = hostkit::hostTable(db, u"Dokument");
      dokumente.add({{u"Counter"_s, Value::fromCurrency(1)}, {u"Art"_s, Value::fromInteger(2)},
                     {u"Listentext"_s, u"Kirchenbuch Ulm"_s}});
      dokumente.add({{u"Counter"_s, Value::fromCurrency(2)}, {u"Art"_s, Value::fromInteger(1)},
                     {u"Listentext"_s, u"kirchenbuch Ulm"_s}});
      dokumente.add({{u"Counter"_s, Value::fromCurrency(3)}, {u"Art"_s, Value::fromInteger(2)},
                     {u"Listentext"_s, u"KIRCHENBUCH Blaubeuren"_s}});
    });
    // ~Abfrage closes it in its body, which runs before the members, and so tree, are destroyed.
    db = dao::engine().defaultWorkspace().openDatabase(pfad);
  }
  ~Abfrage() override { db.close(); }

  // The condition is pasted into the SQL unchanged. ORDER BY returns the counters ascending, as
  // the expected vectors list them.
  std::vector<int> treffer(const QString& tabelle, const QString& bedingung) const {
    dao::Recordset zeilen =
        db.openRecordset(u"SELECT Counter FROM "_s + tabelle + u" WHERE "_s + bedingung + u" ORDER BY Counter"_s);
    std::vector<int> counter;
    for (; !zeilen.eof(); zeilen.moveNext()) counter.push_back(zeilen.value(0).toInt());
    return counter;
  }

  testing_support::TempTree tree;
  dao::Database db;
};

// With "ärger", "HANS" and birth year 1890, persons 1 and 2 match, case ignored and "ärgerlich"
// and "hans peter" by prefix. Person 3 falls out on 1891. Death year 1950 drops person 2, whose
// SJahr is 0. "a*b", "[x" and "#1" each find only their literal row, and "?" finds none.
TEST_F(Abfrage, ConditionsFindTextsOfAnyCaseAndTakePatternCharactersLiterally) {
  using Aehnlichkeit::Personenbedingung;
  // Zero years, which the condition leaves out.
  const Value null = Value::fromInteger(0);
  const struct {
    Value surn, givn, gjahr, sjahr;
    std::vector<int> counter;
  } faelle[] = {
      {u"ärger"_s, u"HANS"_s, Value::fromInteger(1890), null, {1, 2}},
      {u"ÄRGER"_s, u"hans"_s, null, null, {1, 2, 3}},
      {u"Ärger"_s, u"Hans"_s, null, Value::fromInteger(1950), {1, 3}},
      {u"a*b"_s, u""_s, null, null, {4}},
      {u"o'neil"_s, u""_s, null, null, {6}},
      {u"[x"_s, u""_s, null, null, {7}},
      {u"#1"_s, u""_s, null, null, {9}},
      {u"?"_s, u""_s, null, null, {}},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(treffer(u"Daten"_s, Personenbedingung(f.surn, f.givn, f.gjahr, f.sjahr)), f.counter) << f.surn.debugText().toStdString();

  // Month 0 drops the day, so events 1 and 2 match, while event 3 (1888) and event 4 (kind 4) do
  // not.
  const QMap<QString, Value> tod{{u"Art"_s, Value::fromInteger(5)}, {u"vjahr"_s, Value::fromInteger(1889)},
                                 {u"vmonat"_s, Value::fromByte(0)}, {u"vtag"_s, Value::fromByte(5)}};
  EXPECT_EQ(treffer(u"Ereignis"_s, Datensatzarten::von_Grid(3).bedingung([&](const QString& f) { return tod.value(f); })),
            (std::vector<int>{1, 2}));
  // Kind 2 with the prefix "kirchenBuch" finds documents 1 and 3 in any case, but not document 2
  // of kind 1.
  const QMap<QString, Value> dokument{{u"Art"_s, Value::fromInteger(2)}, {u"listentext"_s, u"kirchenBuch"_s}};
  EXPECT_EQ(treffer(u"Dokument"_s, Datensatzarten::von_Grid(6).bedingung([&](const QString& f) { return dokument.value(f); })),
            (std::vector<int>{1, 3}));
}

// The kit's two family databases: every kind of search finds a partner for some record of
// the sample.
TEST(Aehnlichkeit, TheKitsSimilarRecordsArePartnersOfEveryKind) {
  testing_support::TempTree tree;
  const QString quelle = tree.file(u"Beispiel.KV5"_s), ziel = tree.file(u"Ziel.KV5"_s);
  hostkit::writeSampleDatabase(quelle);
  hostkit::writeTargetDatabase(ziel);
  dao::Database q = dao::engine().defaultWorkspace().openDatabase(quelle), z = dao::engine().defaultWorkspace().openDatabase(ziel);
  // True when at least one target row meets the condition. Only the first row is looked at, so no
  // order is needed.
  const auto partner = [&z](const QString& tabelle, const QString& bedingung) {
    dao::Recordset zeilen = z.openRecordset(u"SELECT Counter FROM "_s + tabelle + u" WHERE "_s + bedingung);
    return !zeilen.eof();
  };
  // Builds the kind's condition from each source row's own fields and stops at the first row with
  // a partner. It is false only when no row finds one.
  const auto irgendeiner = [&](int grid, const QString& tabelle) {
    for (dao::Recordset r = q.openRecordset(tabelle, dao::RecordsetType::Table); !r.eof(); r.moveNext()) {
      const QString bedingung =
          Datensatzarten::von_Grid(grid).bedingung([&r](const QString& f) { return r.value(f); });
      if (partner(tabelle, bedingung)) return true;
    }
    return false;
  };
  // Indexed by grid number. Grids 1 and 2 have no table and are skipped, and the 11 entries cover
  // the loop's 0 to 10.
  const char16_t* const tabellen[] = {u"Daten", nullptr, nullptr, u"Ereignis", u"Namen", u"Ort",
                                      u"Dokument", u"Adressen", u"Bilder", u"Notiz", u"Stichwort"};
  for (int grid = 0; grid <= 10; ++grid)
    if (tabellen[grid]) {
      EXPECT_TRUE(irgendeiner(grid, QString::fromUtf16(tabellen[grid]))) << grid;
    }
  q.close();
  z.close();
}

}  // namespace
