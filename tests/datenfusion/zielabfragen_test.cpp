// The look-ups in the target without the window: names behind keys, the person line, the
// partner of an event and the one-line text of an event, read from the target's own handles.
#include "database/ereignis_ehepartner.h"
#include "database/personenname.h"
#include "database/spaltenanzeige.h"
#include "datenfusion/austausch/ereignis_kurztext.h"
#include "hostkit/target_sample.h"
#include "tests/datenfusion/austausch_fixture.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

// Opens the sample target and rebuilds persons 12–14 and their links to events 500–502, so that
// every test reads known rows.
class Zielabfragen : public austausch_test::Austauschfixture {
 protected:
  Zielabfragen() {
    Ziel_oeffnen(hostkit::kTargetSampleName.toString());
    dao::Database& ziel = austausch.Ziel.Datenbank;
    // Old rows for these counters are removed first, so the inserts below cannot clash with them.
    for (const QString& tabelle : {u"Daten"_s, u"Status"_s, u"Notiz"_s, u"Ort"_s})
      ziel.execute(u"DELETE FROM "_s + tabelle + u" WHERE Counter IN (12, 13, 14)"_s);
    ziel.execute(u"DELETE FROM Ereignis_DS WHERE Ziel IN (500, 501, 502)"_s);
    // The arguments are list text, birth-date qualifier, birth date, death qualifier and death
    // date. A single space stands for an empty field.
    person(12, u"Anna Meier "_s, u"ca."_s, u"12.03.1850"_s, u" "_s, u"1910"_s);
    person(13, u"Otto Meier"_s, u" "_s, u" "_s, u"err."_s, u"3.4.1901"_s);
    person(14, u"Karl Schmidt"_s, u" "_s, u" "_s, u" "_s, u" "_s);
    // Person 13 keeps its dates but gets a Null list text.
    ziel.execute(u"UPDATE Daten SET listentext = Null WHERE Counter = 13"_s);
    // Spaces are stored on purpose: `Statuszeigen` returns " ledig " as stored, while `Ortzeigen`
    // is expected to give "Hamburg" trimmed.
    ziel.execute(u"INSERT INTO Status (Counter, Namen) VALUES (12, ' ledig ')"_s);
    ziel.execute(u"INSERT INTO Notiz (Counter, Name) VALUES (12, 'Brief')"_s);
    ziel.execute(u"INSERT INTO Ort (Counter, Name) VALUES (12, ' Hamburg ')"_s);
    ziel.execute(u"INSERT INTO Status (Counter, Namen) VALUES (13, Null)"_s);
    // Event 500 links 12 and 14 with "d" and 13 with "D". Event 501 has only person 12. Event 502
    // has 13 with "D" and 12 with "d".
    link(12, 500, u"d"_s);
    link(13, 500, u"D"_s);
    link(14, 500, u"d"_s);
    link(12, 501, u"d"_s);
    link(13, 502, u"D"_s);
    link(12, 502, u"d"_s);
  }

  void person(int counter, const QString& liste, const QString& ca1, const QString& gdatum, const QString& ca2,
              const QString& sdatum) {
    // The counter goes in as a currency value.
    austausch.Ziel.Datenbank.execute(
        u"INSERT INTO Daten (Counter, listentext, ca1, GDatum, ca2, SDatum) VALUES (?, ?, ?, ?, ?, ?)"_s,
        {dao::Value::fromCurrency(counter), liste, ca1, gdatum, ca2, sdatum});
  }
  void link(int person, int ereignis, const QString& ursprung) {
    austausch.Ziel.Datenbank.execute(u"INSERT INTO Ereignis_DS (Quelle, Ziel, Ursprung) VALUES (?, ?, ?)"_s,
                                     {dao::Value::fromCurrency(person), dao::Value::fromCurrency(ereignis), ursprung});
  }
};

// Every kind of key the grids and the report hand over.
struct Schluessel {
  const char* name;
  dao::Value wert;
  bool findet;
};
// Only the currency 12 and the text "12" name a stored row. Empty, non-numeric, zero, Null and
// unknown keys all give the empty text, and "?" for the person name.
const Schluessel kSchluessel[] = {
    {"12", dao::Value::fromCurrency(12), true}, {"text 12", u"12"_s, true}, {"empty", u""_s, false},
    {"abc", u"abc"_s, false},                   {"0", dao::Value::fromLong(0), false},
    {"Null", dao::Value(), false},              {"missing", dao::Value::fromLong(777), false},
};

TEST_F(Zielabfragen, EveryKindOfKeyFindsTheTargetsRowOrGivesTheEmptyText) {
  db::Hostdatenbank& ziel = austausch.Ziel;
  for (const Schluessel& s : kSchluessel) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(Spaltenanzeige::Statuszeigen(ziel, s.wert).toString(), s.findet ? u" ledig "_s : u""_s);
    EXPECT_EQ(Spaltenanzeige::Notizzeigen(ziel, s.wert).toString(), s.findet ? u"Brief"_s : u""_s);
    EXPECT_EQ(Spaltenanzeige::Ortzeigen(ziel, s.wert), s.findet ? u"Hamburg"_s : u""_s);
    // With `GEbtot` 0, only the list text is returned, without its trailing space.
    EXPECT_EQ(AllgemeineModule::Personenname(ziel, s.wert, 0), s.findet ? u"Anna Meier"_s : u"?"_s);
  }
  // A name that is Null in the target shows as the empty text.
  EXPECT_EQ(Spaltenanzeige::Statuszeigen(ziel, dao::Value::fromCurrency(13)).toString(), u""_s);
}

TEST_F(Zielabfragen, ThePersonLineCarriesTheDatesThatAreKnown) {
  struct Fall {
    int counter;
    qint16 GEbtot;
    QString zeile;
  };
  // With `GEbtot` -1, "*" plus qualifier plus birth date and "+" plus qualifier plus death date
  // are added where known. For 12, the blank death qualifier leaves just "+1910".
  const Fall faelle[] = {
      {12, -1, u"Anna Meier *ca. 12.03.1850 +1910"_s},
      {12, 0, u"Anna Meier"_s},
      {13, -1, u" +err. 3.4.1901"_s},  // a Null list line is empty; only the death date
      {14, -1, u"Karl Schmidt"_s},
      {15, -1, u"?"_s},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(AllgemeineModule::Personenname(austausch.Ziel, dao::Value::fromCurrency(f.counter), f.GEbtot), f.zeile)
        << f.counter << ' ' << f.GEbtot;
  // The source's line is the same routine on the module state, which has no person 15.
  EXPECT_EQ(AllgemeineModule::Personenname(dao::Value::fromCurrency(15), -1), u"?"_s);
}

TEST_F(Zielabfragen, ThePartnerOfAnEventIsTheFirstOtherPersonLinkedWithSmallD) {
  struct Fall {
    qint64 person, ereignis, partner;
  };
  // For 12 on event 500, the answer is 14 because 13's "D" link does not count. For 12 on event
  // 502, the only other person is linked with "D", so the answer is 0. Asking from 13 on event 502
  // still finds 12.
  const Fall faelle[] = {
      {12, 500, 14},  // 13 is linked with "D"
      {14, 500, 12}, {12, 501, 0},  // one person only
      {12, 502, 0}, {13, 502, 12}, {12, 503, 0},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(db::ereignis_ehepartner(austausch.Ziel.Datenbank, f.person, f.ereignis, false), f.partner)
        << f.person << ' ' << f.ereignis;
}

TEST_F(Zielabfragen, TheEventTextNamesTypePersonPlacePartnerAndReasonAndWritesBackWhatItUsed) {
  struct Fall {
    const char* name;
    qint64 person;
    int art;
    QString grund, ort;
    qint64 ereignis;
    QString text;
    qint64 person_danach, partner_danach;
    QString grund_danach, ort_danach;
  };
  // The place and reason are written back with their lead words (" in Hamburg", " Ursache:
  // Fieber"). For event 500, the given person 99 becomes 12 and the partner becomes 14. Type 999
  // has no type word, so the text starts with the name.
  const Fall faelle[] = {
      {"death with place and cause", 12, 5, u" Fieber "_s, u"  Hamburg "_s, 0,
       u"Tod von Anna Meier in Hamburg  Ursache: Fieber kurz"_s, 12, 0, u" Ursache: Fieber"_s, u" in Hamburg"_s},
      {"marriage: the event's persons", 99, 3, u" "_s, u""_s, 500, u"Heirat von Anna Meier mit Karl Schmidt kurz"_s, 12,
       14, u""_s, u""_s},
      {"no person", 0, 6, u""_s, u""_s, 0, u"Beerdigung von ?  kurz"_s, 0, 0, u""_s, u""_s},
      {"unknown type", 14, 999, u"x"_s, u""_s, 0, u"Karl Schmidt  x kurz"_s, 14, 0, u"  x"_s, u""_s},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // The person, reason, place and partner are passed in and changed by the call, so fresh copies
    // are made for each case.
    qint64 person = f.person, partner = 0;
    QString grund = f.grund, ort = f.ort;
    EXPECT_EQ(Ereignis_kurztext(austausch.Ziel, person, f.art, u"kurz"_s, grund, ort, partner, f.ereignis), f.text);
    EXPECT_EQ(person, f.person_danach);
    EXPECT_EQ(partner, f.partner_danach);
    EXPECT_EQ(grund, f.grund_danach);
    EXPECT_EQ(ort, f.ort_danach);
  }
}

}  // namespace
