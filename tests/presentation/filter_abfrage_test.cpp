// The conditions of the grammar run through the engine on persons of a host database: the
// rows they find, with the engine's own text comparison (case and umlauts ignored).
#include "platform/dao/error.h"
#include "presentation/filterbedingung.h"
#include "tests/presentation/host_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"

#include <QDateTime>

using namespace Qt::StringLiterals;
using Filterbedingung::Regeln;
using Filterbedingung::Spalte;

namespace {

// Each test builds its own database file with a Daten table of six persons, so every expected
// Counter list below is fixed.
class FilterAbfrage : public presentation_test::HostFixture {
 protected:
  // db is set in the initializer list, before the body runs, so the rows below have a table to go
  // into; Datenbank creates the file and its Daten table from the host schema.
  FilterAbfrage() : db(Datenbank(u"Filter.KV5"_s, {u"Daten"})) {
    // Builds one row. Marker is -1 for odd counters and 0 for even ones, so persons 1, 3 and 5 are
    // the marked rows that the marked-row checks expect.
    const auto person = [](int counter, const QString& name, const QString& gsort, const QDateTime& erfasst,
                           bool lebt, const QString& geschlecht) {
      return presentation_test::Zeile{{u"Counter"_s, dao::Value::fromCurrency(counter)},
                                      {u"SURN"_s, name},
                                      {u"GSort"_s, gsort},
                                      {u"erfasst"_s, erfasst},
                                      {u"Lebt"_s, lebt},
                                      {u"Geschlecht"_s, geschlecht},
                                      {u"Marker"_s, dao::Value::fromInteger(counter % 2 ? -1 : 0)}};
    };
    const QDate tag(1900, 6, 1);
    // The rows sit on the edges the filters test. Person 1 is the first minute of 1900, person 2
    // is half an hour before 1900 ends, and person 3 is one minute before 1900 begins. Müller
    // appears in two spellings, O'Brien has an apostrophe, and person 4 has an umlaut name and an
    // empty GSort.
    Zeilen(db, u"Daten"_s,
           {person(1, u"Müller"_s, u"1850"_s, QDateTime(QDate(1900, 1, 1), QTime(0, 0)), true, u"M"_s),
            person(2, u"MÜLLER"_s, u"185005"_s, QDateTime(QDate(1900, 12, 31), QTime(23, 30)), false, u"W"_s),
            person(3, u"O'Brien"_s, u"18500512"_s, QDateTime(QDate(1899, 12, 31), QTime(23, 59)), true, u"m"_s),
            person(4, u"Özdemir"_s, u""_s, QDateTime(QDate(1901, 1, 1), QTime(0, 0)), false, u"W"_s),
            person(5, u"Berg"_s, u"0800"_s, QDateTime(tag, QTime(12, 0)), true, u"M"_s),
            person(6, u"Schmidt"_s, u"18510101"_s, QDateTime(QDate(2031, 3, 5), QTime(0, 0)), false, u"M"_s)});
  }

  // The persons (their Counter) that the filter of one column finds.
  QStringList gefunden(const QString& feld, int datentyp, const QString& filter, const Regeln& regeln = {}) {
    // The column is switched on and has an empty Tag. Its key is also its field name, and its
    // table is Daten, so the condition refers to [Daten].[feld].
    const Spalte spalte{feld, filter, false, datentyp, {}, feld, u"Daten"_s};
    // Only one condition is used. Wheretext adds the Marker restriction only when
    // regeln.nur_Markierte is set.
    QStringList bedingungen{Filterbedingung::Bedingung(spalte, regeln)};
    // Ordering by Counter lets the result be compared directly with the expected lists.
    return Werte(db, u"SELECT Counter FROM Daten WHERE "_s +
                         Filterbedingung::Wheretext(bedingungen, regeln.nur_Markierte) + u" ORDER BY Counter"_s);
  }

  dao::Database db;
};

// Because the engine compares text without regard to case, "müller" and "= MÜLLER" both find
// persons 1 and 2, and "<> Müller" leaves out both.
TEST_F(FilterAbfrage, TextFiltersFindNamesWithoutRegardToCaseAndUmlauts) {
  const struct {
    QString filter;
    QStringList erwartet;
  } faelle[] = {
      {u"Mü*"_s, {u"1"_s, u"2"_s}},
      {u"müller"_s, {u"1"_s, u"2"_s}},
      {u"= MÜLLER"_s, {u"1"_s, u"2"_s}},
      {u"<> Müller"_s, {u"3"_s, u"4"_s, u"5"_s, u"6"_s}},
      {u"ö*"_s, {u"4"_s}},
      {u"*dem*"_s, {u"4"_s}},
      {u"NOT LIKE *e*"_s, {u"6"_s}},
      {u"O'Brien"_s, {u"3"_s}},
      {u"= 'O''Brien'"_s, {u"3"_s}},
      {u">= S"_s, {u"6"_s}},
      // Injection attempts find only what their text is.
      {u"x' OR '1'='1"_s, {}},
      {u"= 'a' OR 'b'='b'"_s, {}},
      {u"'Berg'"_s, {}},
  };
  for (const auto& fall : faelle) {
    // All cases share one EXPECT_EQ, so the trace names the filter text of the case that failed.
    SCOPED_TRACE(fall.filter.toStdString());
    EXPECT_EQ(gefunden(u"SURN"_s, 0, fall.filter), fall.erwartet);
  }
}

// The year 1850 becomes the range '1850' to '18509999', which takes in the keys 1850, 185005 and
// 18500512 of persons 1 to 3. With leere_Geburtsschluessel set, person 4's empty key passes too.
TEST_F(FilterAbfrage, SortKeysFindEveryKeyOfTheirYears) {
  Regeln mit_leeren;
  mit_leeren.leere_Geburtsschluessel = true;
  const struct {
    QString filter;
    Regeln regeln;
    QStringList erwartet;
  } faelle[] = {
      {u"1850"_s, {}, {u"1"_s, u"2"_s, u"3"_s}},
      {u"1850..1851"_s, {}, {u"1"_s, u"2"_s, u"3"_s, u"6"_s}},
      {u"1851.."_s, {}, {u"6"_s}},
      {u"800"_s, {}, {u"5"_s}},
      {u"1850"_s, mit_leeren, {u"1"_s, u"2"_s, u"3"_s, u"4"_s}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.filter.toStdString());
    EXPECT_EQ(gefunden(u"GSort"_s, 0, fall.filter, fall.regeln), fall.erwartet);
  }
}

// "1900" finds persons 1, 2 and 5. Person 3, at 23:59 on 31.12.1899, joins only when the range
// starts at 1899.
TEST_F(FilterAbfrage, DateRangesTakeInTheirFirstAndLastDay) {
  const struct {
    QString filter;
    QStringList erwartet;
  } faelle[] = {
      {u"1900"_s, {u"1"_s, u"2"_s, u"5"_s}},
      {u"1899..1900"_s, {u"1"_s, u"2"_s, u"3"_s, u"5"_s}},
      {u"1901.."_s, {u"4"_s}},
      {u"1.1.1901"_s, {u"4"_s}},
      {u"5.3.2031"_s, {u"6"_s}},
      {u"< 1.1.1900"_s, {u"3"_s}},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.filter.toStdString());
    EXPECT_EQ(gefunden(u"erfasst"_s, 3, fall.filter), fall.erwartet);
  }
}

// "Person lebt" becomes Lebt = True, which finds 1, 3 and 5. "Männlich" becomes LIKE 'M*', and the
// engine ignores case there, so person 3's "m" is found as well.
TEST_F(FilterAbfrage, WordColumnsAndMarkedRows) {
  EXPECT_EQ(gefunden(u"Lebt"_s, 2, u"Person lebt"_s), (QStringList{u"1"_s, u"3"_s, u"5"_s}));
  EXPECT_EQ(gefunden(u"Lebt"_s, 2, u"verstorben"_s), (QStringList{u"2"_s, u"4"_s, u"6"_s}));
  EXPECT_EQ(gefunden(u"Geschlecht"_s, 0, u"Männlich"_s), (QStringList{u"1"_s, u"3"_s, u"5"_s, u"6"_s}));

  // With nur_Markierte set, person 6 drops out, because its even counter gave it Marker 0.
  Regeln markierte;
  markierte.nur_Markierte = true;
  EXPECT_EQ(gefunden(u"Geschlecht"_s, 0, u"Männlich"_s, markierte), (QStringList{u"1"_s, u"3"_s, u"5"_s}));
  // With no conditions and only marked rows, the WHERE still gets a condition: the Marker test
  // alone.
  EXPECT_EQ(Werte(db, u"SELECT Counter FROM Daten WHERE "_s + Filterbedingung::Wheretext({}, true) +
                          u" ORDER BY Counter"_s),
            (QStringList{u"1"_s, u"3"_s, u"5"_s}));
}

// The grammar lets "NOT Müller" through as [SURN] NOT 'Müller'. The test expects a nonzero error
// number when the query runs, not an empty result.
TEST_F(FilterAbfrage, NotBeforeAPlainValueIsLeftToTheEngineToRefuse) {
  const Spalte spalte{u"SURN"_s, u"NOT Müller"_s, false, 0, {}, u"SURN"_s, u"Daten"_s};
  const QString bedingung = Filterbedingung::Bedingung(spalte, Regeln());
  EXPECT_NE(testing_support::errorNumberOf([&] { Werte(db, u"SELECT Counter FROM Daten WHERE "_s + bedingung); }), 0);
}

}  // namespace
