// The sentence of an event by kind, with and without a partner, from either table of event types.
#include "database/datenbankmodul_50.h"
#include "database/ereignistext.h"
#include "runtime/add_in_50.h"
#include "tests/database/host_database.h"
#include "tests/support/qt_printers.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fields are in aggregate order art, person, typ, ereignis, partner, zusatz, von, bis, kurz,
// grund, ort. The defaults describe a type-2 call dated "um 1850" with short text "kurz", reason
// "Liebe" and place "Ulm", so a case spells out only what differs.
struct Aufruf {
  QString art;
  qint64 person;
  qint16 typ = 2;
  qint64 ereignis = 0;
  qint64 partner = 0;  // as passed
  QString zusatz = u"um"_s, von = u"1850"_s, bis = {}, kurz = u"kurz"_s, grund = u"Liebe"_s, ort = u"Ulm"_s;
};

// The routine takes the partner by reference and may replace it, so a local copy is passed and
// handed back only when asked. The trailing 25 shows up as the "25 " prefix of a Jahrestagetext.
QString satz(const Aufruf& a, qint64* partner = nullptr) {
  qint64 p = a.partner;
  const QString text = AllgemeineModule::Ereignistext_bilden(a.art, a.person, a.typ, a.zusatz, a.von, a.bis, a.kurz,
                                                             a.grund, a.ort, p, a.ereignis, 25);
  if (partner) *partner = p;
  return text;
}

// Type 7 comes from the master table "Deutsch" and types 2 and 3 from the database's own
// Ereignisdb. Types 2 and 3 differ only in OrtPos: with 0 the place follows the subject ("in Ulm
// mit Karl Kraus"), with 1 it follows the partner ("mit Karl Kraus in Ulm").
class Ereignissatz : public database_test::HostDatabase {
 protected:
  Ereignissatz() : HostDatabase({{7, u"Taufe"_s, u"~"_s}}) {
    // Emptied so that types 2 and 3 below are the only local types.
    db.execute(u"DELETE FROM Ereignisdb"_s);
    const struct {
      int index;
      const char16_t *art, *vor, *nach, *grund;
      int ortpos;
    } typen[] = {{2, u"Heirat", u"Heirat von", u"mit", u"Grund:", 0}, {3, u"Heirat", u"Heirat von", u"mit", u"Grund:", 1}};
    for (const auto& t : typen)
      db.execute(u"INSERT INTO Ereignisdb (Index, Art, Text_vor, Text_nach, Ereignisgrund, OrtPos) VALUES (?, ?, ?, ?, ?, ?)"_s,
                 {t.index, QString::fromUtf16(t.art), QString::fromUtf16(t.vor), QString::fromUtf16(t.nach),
                  QString::fromUtf16(t.grund), t.ortpos});
    // The master row's texts are written straight into the side database, so the module's
    // recordset is requeried to read them.
    Datenbankmodul_50::Ereignisdatenbank.execute(
        u"UPDATE Deutsch SET Text_vor = ' Taufe von ', Text_nach = ' ', Ereignisgrund = '', ortpos = 0 WHERE Index = 7"_s);
    Datenbankmodul_50::rsEreignisarten_Deutsch.requery();
    // Counter 9 has no row here, so a partner 9 renders as "?".
    for (auto [counter, name] : {std::pair{1, u"Anna Meier"}, {2, u"Karl Kraus"}, {3, u"Eva Berg"}})
      db.execute(u"INSERT INTO Daten (Counter, Listentext) VALUES (?, ?)"_s, {counter, QString::fromUtf16(name)});
    // 500: Anna and Karl; 501: Anna alone; 504: Eva with "D" before Karl with "d".
    for (auto [quelle, ursprung, ziel] :
         {std::tuple{1, u"d", 500}, {2, u"d", 500}, {1, u"d", 501}, {3, u"D", 504}, {2, u"d", 504}})
      db.execute(u"INSERT INTO Ereignis_DS (Quelle, Ursprung, Ziel) VALUES (?, ?, ?)"_s,
                 {quelle, QString::fromUtf16(ursprung), ziel});
  }

};

struct Fall {
  Aufruf aufruf;
  const char16_t* text;
};

// The streamed kind, person, type and event identify which case failed.
void pruefe(std::initializer_list<Fall> faelle) {
  for (const Fall& f : faelle)
    EXPECT_EQ(satz(f.aufruf), QString::fromUtf16(f.text))
        << f.aufruf.art.toStdString() << " person " << f.aufruf.person << " type " << f.aufruf.typ << " event "
        << f.aufruf.ereignis;
}

// Event 501 has only Anna, so there is no partner. Kind names match case-sensitively, so
// "listentext" and unknown kinds give an empty text. Person 0 without an event names the subject
// "?".
TEST_F(Ereignissatz, EveryKindWithoutAPartner) {
  pruefe({
      {{u"Chroniktext"_s, 1, 2, 501}, u"Heirat von Anna Meier in Ulm mit Grund: Liebe kurz"},
      {{u"Jahrestagetext"_s, 1, 2, 501}, u"25 Heirat von Anna Meier in Ulm mit Grund: Liebe kurz"},
      {{u"Listentext"_s, 1, 2, 501}, u"Heirat von Anna Meier in Ulm mit Grund: Liebe kurz"},
      {{u"Kurztext"_s, 1, 2, 501}, u"um 1850 Heirat von Anna Meier in Ulm mit Grund: Liebe kurz"},
      {{u"Ltext"_s, 1, 2, 501}, u" in Ulm Grund: Liebe kurz"},
      {{u"Ltext"_s, 2, 2, 501}, u" in Ulm Grund: Liebe kurz"},
      {{u"Geschichtetext"_s, 1, 2, 501}, u" Grund: Liebe kurz"},
      {{u"Ereignis Kurztext"_s, 1, 2, 501}, u"Heirat: um 1850 Heirat von Anna Meier in Ulm mit Grund: Liebe kurz"},
      {{u"listentext"_s, 1, 2, 501}, u""},
      {{u"Sonstwas"_s, 1, 2, 501}, u""},
      {{u"Listentext"_s, 0, 2, 0}, u"Heirat von ? in Ulm mit Grund: Liebe kurz"},
  });
}

// In event 500 the partner is the other participant: person 1 gets Karl and person 2 gets Anna.
// For person 3, who is not in the event, Ltext gives the full sentence.
TEST_F(Ereignissatz, WithAPartnerOtherThanTheSubjectAndThePlaceBeforeOrAfter) {
  pruefe({
      {{u"Listentext"_s, 1, 2, 500}, u"Heirat von Anna Meier in Ulm mit Karl Kraus Grund: Liebe kurz"},
      {{u"Listentext"_s, 1, 3, 500}, u"Heirat von Anna Meier mit Karl Kraus in Ulm Grund: Liebe kurz"},
      {{u"Jahrestagetext"_s, 1, 3, 500}, u"25 Heirat von Anna Meier mit Karl Kraus in Ulm Grund: Liebe kurz"},
      {{u"Kurztext"_s, 2, 2, 500}, u"um 1850 Heirat von Anna Meier in Ulm mit Karl Kraus Grund: Liebe kurz"},
      {{u"Ltext"_s, 1, 2, 500}, u" mit Karl Kraus in Ulm Grund: Liebe kurz"},
      {{u"Ltext"_s, 2, 2, 500}, u" mit Anna Meier in Ulm Grund: Liebe kurz"},
      {{u"Ltext"_s, 3, 2, 500}, u"Heirat von Anna Meier in Ulm mit Karl Kraus Grund: Liebe kurz"},
      {{u"Ereignis Kurztext"_s, 1, 3, 500}, u"Heirat: um 1850 Heirat von Anna Meier mit Karl Kraus in Ulm Grund: Liebe kurz"},
      // Without an event the partner is the one passed.
      {{u"Listentext"_s, 1, 2, 0, 3}, u"Heirat von Anna Meier in Ulm mit Eva Berg Grund: Liebe kurz"},
      {{u"Listentext"_s, 1, 2, 0, 9}, u"Heirat von Anna Meier in Ulm mit ? Grund: Liebe kurz"},
      // "D" is no participant: Karl is the subject and has no partner.
      {{u"Listentext"_s, 1, 2, 504}, u"Heirat von Karl Kraus in Ulm mit Grund: Liebe kurz"},
  });
  // Person 3 in event 500 gets partner 2. Anna alone in 501 gets 0. Without an event the passed 77
  // stays.
  qint64 partner = 77;
  satz({u"Listentext"_s, 3, 2, 500, 77}, &partner);
  EXPECT_EQ(partner, 2);
  satz({u"Listentext"_s, 1, 2, 501, 77}, &partner);
  EXPECT_EQ(partner, 0);
  satz({u"Listentext"_s, 1, 2, 0, 77}, &partner);
  EXPECT_EQ(partner, 77);
}

// When subject and partner are the same person, the type text, names and place all drop out and
// only reason and short text remain; Kurztext and Ereignis Kurztext keep their date, leaving a
// double space.
TEST_F(Ereignissatz, APartnerEqualToTheSubjectLeavesNoCore) {
  pruefe({
      {{u"Listentext"_s, 1, 2, 0, 1}, u" Grund: Liebe kurz"},
      {{u"Jahrestagetext"_s, 1, 2, 0, 1}, u" Grund: Liebe kurz"},
      {{u"Kurztext"_s, 1, 2, 0, 1}, u"um 1850  Grund: Liebe kurz"},
      {{u"Ltext"_s, 1, 2, 0, 1}, u" Grund: Liebe kurz"},
      {{u"Ereignis Kurztext"_s, 1, 2, 0, 1}, u"Heirat: um 1850  Grund: Liebe kurz"},
  });
}

// The master row's empty Ereignisgrund gives no "Grund:" before the reason. Type 99 is in neither
// table, so there is no type text and Ereignis Kurztext starts with ": ". The place " Ulm " passed
// with spaces still reads "in Ulm".
TEST_F(Ereignissatz, TypesFromTheMasterTableOrNeither) {
  pruefe({
      {{u"Listentext"_s, 1, 7, 0, 0, {}, {}, {}, u"kurz"_s, {}, u" Ulm "_s}, u"Taufe von Anna Meier in Ulm kurz"},
      {{u"Ereignis Kurztext"_s, 1, 7, 0}, u"Taufe: um 1850 Taufe von Anna Meier in Ulm  Liebe kurz"},
      {{u"Listentext"_s, 1, 99, 0}, u" Anna Meier in Ulm  Liebe kurz"},
      {{u"Ereignis Kurztext"_s, 1, 99, 0}, u": um 1850  Anna Meier in Ulm  Liebe kurz"},
      {{u"Listentext"_s, 1, 99, 0, 2}, u" Anna Meier in Ulm Karl Kraus  Liebe kurz"},
  });
}

// With both dates the text reads "1850 bis 1860", with only an end date "bis 1860". The addition "
// um " is trimmed to "um", and blank-only values vanish. The trailing space comes from Text_nach '
// '.
TEST_F(Ereignissatz, TheDatesInEveryOrder) {
  pruefe({
      {{u"Kurztext"_s, 1, 7, 0, 0, {}, u"1850"_s, u"1860"_s, {}, {}, {}}, u"1850 bis 1860 Taufe von Anna Meier "},
      {{u"Kurztext"_s, 1, 7, 0, 0, u" um "_s, {}, {}, {}, {}, {}}, u"um Taufe von Anna Meier "},
      {{u"Kurztext"_s, 1, 7, 0, 0, {}, {}, u"1860"_s, {}, {}, {}}, u"bis 1860 Taufe von Anna Meier "},
      {{u"Kurztext"_s, 1, 7, 0, 0, u"ca"_s, u"1850"_s, u"1860"_s, {}, {}, {}}, u"ca 1850 bis 1860 Taufe von Anna Meier "},
      {{u"Kurztext"_s, 1, 7, 0, 0, u"  "_s, u"  "_s, u"  "_s, {}, {}, {}}, u"Taufe von Anna Meier "},
  });
}

TEST_F(Ereignissatz, WortschatzNamesTheSubjectInLtextAndCutsTo255) {
  Add_in_50::laufendesProgramm = Add_in_50::Programm::Wortschatz;
  // The guard restores Datenfusion even when an assertion ends the test early.
  const auto zurueck = qScopeGuard([] { Add_in_50::laufendesProgramm = Add_in_50::Programm::Datenfusion; });
  pruefe({
      {{u"Ltext"_s, 2, 2, 501}, u"Anna Meier in Ulm Grund: Liebe kurz"},
      {{u"Ltext"_s, 1, 2, 501}, u" in Ulm Grund: Liebe kurz"},
      {{u"Ltext"_s, 3, 2, 500}, u"Anna Meier mit Karl Kraus in Ulm Grund: Liebe kurz"},
      {{u"Ltext"_s, 2, 2, 500}, u" mit Anna Meier in Ulm Grund: Liebe kurz"},
      {{u"Listentext"_s, 1, 2, 500}, u"Heirat von Anna Meier in Ulm mit Karl Kraus Grund: Liebe kurz"},
  });
  // With 300 characters of short text the result is cut to 255 under Wortschatz but runs past 300
  // under Datenfusion.
  Aufruf lang{u"Kurztext"_s, 1, 2, 501};
  lang.kurz = QString(300, u'x');
  EXPECT_EQ(satz(lang).size(), 255);
  // Switched back here so that the second call runs under Datenfusion.
  Add_in_50::laufendesProgramm = Add_in_50::Programm::Datenfusion;
  EXPECT_GT(satz(lang).size(), 300);
}

}  // namespace
