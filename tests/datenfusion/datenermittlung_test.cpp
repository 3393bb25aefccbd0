// The scan of the linked data without its window: small sources built for each rule, the
// flags of every row of the nine tables afterwards, the general links by kind letter, and
// failures at chosen writes, which leave every flag as it was.
#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/datenermittlung.h"
#include "hostkit/host_databases.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/dao/write_hooks.h"
#include "tests/datenfusion/austausch_fixture.h"
#include "tests/support/qt_printers.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sqlite3.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
using austausch_test::Austauschfixture;
using Zeile = hostkit::FieldValues;

// The nine tables by kind letter, persons first.
const std::pair<QChar, QString> kTabellen[] = {
    {u'D', u"Daten"_s},  {u'E', u"Ereignis"_s}, {u'N', u"Namen"_s},   {u'O', u"Ort"_s},       {u'U', u"Dokument"_s},
    {u'A', u"Adressen"_s}, {u'B', u"Bilder"_s},  {u'R', u"Notiz"_s}, {u'S', u"Stichwort"_s},
};
// leeren() empties these link tables along with the nine record tables, so no link from the sample
// can reach the rows a case builds.
const QString kVerknuepfungen[] = {u"Ereignis_DS"_s, u"Adressen_DS"_s, u"Stichwort_DS"_s, u"Quellen_DS"_s,
                                   u"Daten_DS"_s};

// Every row that has a flag set, as "E3 DM" (letter, Counter, D for Druck, M for Marker).
using Flaggen = std::set<QString>;

// Collects the flags of every row of the nine tables. A row with neither flag adds nothing, so the
// set holds only flagged rows. For example, Ereignis Counter 3 with Druck and Marker true gives
// "E3 DM", and with only Marker true gives "E3 M".
Flaggen Flaggen_lesen() {
  Flaggen flaggen;
  for (const auto& [buchstabe, tabelle] : kTabellen) {
    // Each table is read whole, and its recordset is closed before the next table's query opens.
    dao::Recordset rs = db::aktuelleDatenbank.openRecordset(u"SELECT Counter, Druck, Marker FROM "_s + tabelle);
    for (; !rs.eof(); rs.moveNext()) {
      QString f;
      if (rs.value(1).toBool()) f += u'D';
      if (rs.value(2).toBool()) f += u'M';
      if (!f.isEmpty()) flaggen.insert(buchstabe + QString::number(rs.value(0).toLongLong()) + u' ' + f);
    }
    rs.close();
  }
  return flaggen;
}

// Joins the entries with ", " in the set's sorted order, so both sides of a failure message line
// up entry by entry.
std::string Text(const Flaggen& f) { return QStringList(f.begin(), f.end()).join(u", "_s).toStdString(); }

// Builders that write rows straight into the current database through hostkit's host table. Each
// one puts its own fields first and appends the caller's extra fields after them.
class Datenermittlung_ohne_Fenster : public Austauschfixture {
 public:  // the cases' builders reach it through a reference
  // The sample's rows give way to those of the test.
  void leeren() {
    // Every case of the table-driven test calls this first, so no row of an earlier case or of the
    // sample can change the flags of the next.
    for (const auto& [buchstabe, tabelle] : kTabellen) db::aktuelleDatenbank.execute(u"DELETE FROM "_s + tabelle);
    for (const QString& tabelle : kVerknuepfungen) db::aktuelleDatenbank.execute(u"DELETE FROM "_s + tabelle);
  }
  // Every builder below ends here and adds exactly one row.
  void neu(const QString& tabelle, const Zeile& zeile) { hostkit::hostTable(db::aktuelleDatenbank, tabelle).add(zeile); }
  // In the cases, the letter in Ursprung decides what is brought: for events a "D" link brings
  // nothing while a "d" link does, but for addresses and keywords "D" and "d" both bring the
  // target.
  void link(const QString& tabelle, int quelle, int ziel, const QString& ursprung) {
    neu(tabelle, {{u"Quelle"_s, quelle}, {u"Ziel"_s, ziel}, {u"Ursprung"_s, ursprung}});
  }
  // Writes a general link with the kind letter of each side. The tests also pass letters that
  // match no table, or that differ only in case, to check how they are skipped or matched.
  void allgemein(int quelle, const QString& art_quelle, int ziel, const QString& art_ziel) {
    neu(u"Quellen_DS"_s, {{u"Quelle"_s, quelle}, {u"Art_Quelle"_s, art_quelle}, {u"Ziel"_s, ziel}, {u"Art_Ziel"_s, art_ziel}});
  }
  // Names the place "Ort <counter>". An oberort of 0 is how the cases build a place with no
  // parent.
  void ort(int counter, int oberort, const Zeile& mehr = {}) {
    Zeile z{{u"Counter"_s, counter}, {u"Name"_s, u"Ort %1"_s.arg(counter)}, {u"OberOrt"_s, oberort}};
    z.insert(z.end(), mehr.begin(), mehr.end());
    neu(u"Ort"_s, z);
  }
  // gewaehlt goes into Druck and marks the person as chosen for the scan; the expected sets show
  // it as "D<counter> D".
  void person(int counter, bool gewaehlt, const Zeile& mehr = {}) {
    Zeile z{{u"Counter"_s, counter}, {u"Druck"_s, gewaehlt}};
    z.insert(z.end(), mehr.begin(), mehr.end());
    neu(u"Daten"_s, z);
  }
  void satz(const QString& tabelle, int counter, const Zeile& mehr = {}) {
    Zeile z{{u"Counter"_s, counter}};
    z.insert(z.end(), mehr.begin(), mehr.end());
    neu(tabelle, z);
  }
  // Runs the full scan with no progress callback; markierte is the option that the second case
  // switches on.
  void ermitteln(bool markierte) { Datenermittlung::Daten_ermitteln(markierte, {}); }
};

// The single true value used for the Druck, Marker and Markierung fields of built rows.
const dao::Value ja = true;

TEST_F(Datenermittlung_ohne_Fenster, EachRuleOnASourceBuiltForIt) {
  // Each case has a label for SCOPED_TRACE, a builder that fills the emptied tables, the option
  // passed to the scan, and the complete set of flagged rows expected afterwards.
  const struct {
    const char* fall;
    std::function<void(Datenermittlung_ohne_Fenster&)> aufbauen;
    bool markierte;
    Flaggen erwartet;
  } faelle[] = {
      {"no chosen person, the option off: only the flags of the eight tables are cleaned",
       [](auto& t) {
         // Person 1 is not chosen but has Marker set. The expected set keeps "D1 M" only, so the
         // flags of every row in the other eight tables are cleared while this person's Marker
         // survives.
         t.person(1, false, {{u"Marker"_s, ja}, {u"Markierung"_s, ja}, {u"Ort"_s, 1}});
         t.ort(1, 0, {{u"Druck"_s, ja}, {u"Marker"_s, ja}, {u"Markierung"_s, ja}});
         t.satz(u"Ereignis"_s, 1, {{u"Druck"_s, ja}, {u"Marker"_s, ja}, {u"Ort"_s, 1}});
         t.satz(u"Namen"_s, 1, {{u"Namen"_s, u"Name1"_s}, {u"Druck"_s, ja}, {u"Marker"_s, ja}});
         t.satz(u"Dokument"_s, 1, {{u"Marker"_s, ja}});
         t.satz(u"Adressen"_s, 1, {{u"Druck"_s, ja}});
         t.satz(u"Bilder"_s, 1, {{u"Druck"_s, ja}, {u"Marker"_s, ja}});
         t.satz(u"Notiz"_s, 1, {{u"Druck"_s, ja}, {u"Marker"_s, ja}});
         t.satz(u"Stichwort"_s, 1, {{u"Druck"_s, ja}, {u"Marker"_s, ja}});
       },
       false,
       {u"D1 M"_s}},
      {"the option on: host-marked rows listed, their places chosen with parents, pictures and notes",
       [](auto& t) {
         t.person(1, false);
         t.satz(u"Ereignis"_s, 1, {{u"Markierung"_s, ja}, {u"Ort"_s, 1}});
         t.satz(u"Adressen"_s, 1, {{u"Markierung"_s, ja}, {u"Ort"_s, 2}});
         t.satz(u"Dokument"_s, 1, {{u"Markierung"_s, ja}, {u"Ort"_s, 3}});
         t.satz(u"Bilder"_s, 1, {{u"Markierung"_s, ja}, {u"Ort"_s, 4}});
         t.satz(u"Namen"_s, 1, {{u"Namen"_s, u"Wort"_s}, {u"Markierung"_s, ja}});
         t.satz(u"Stichwort"_s, 1, {{u"Markierung"_s, ja}});
         t.satz(u"Notiz"_s, 1, {{u"Markierung"_s, ja}});
         t.ort(1, 0);
         t.ort(2, 0);
         t.ort(3, 0);
         // Place 4 carries parent 5, picture 2 and note 2, and all three end with both flags, as
         // places 1 to 4 do.
         t.ort(4, 5, {{u"Bild"_s, 2}, {u"Notiz"_s, 2}});
         t.ort(5, 0);
         t.satz(u"Bilder"_s, 2);
         t.satz(u"Notiz"_s, 2);
         t.satz(u"Ereignis"_s, 2, {{u"Ort"_s, 6}});  // not marked: its place stays
         t.ort(6, 0);
         // Listed only through the option: its parents are listed, not chosen.
         t.ort(7, 8, {{u"Markierung"_s, ja}});
         t.ort(8, 9);
         t.ort(9, 0);
       },
       true,
       {u"E1 M"_s, u"A1 M"_s, u"U1 M"_s, u"B1 M"_s, u"N1 M"_s, u"S1 M"_s, u"R1 M"_s, u"O1 DM"_s, u"O2 DM"_s,
        u"O3 DM"_s, u"O4 DM"_s, u"O5 DM"_s, u"B2 DM"_s, u"R2 DM"_s, u"O7 M"_s, u"O8 M"_s, u"O9 M"_s}},
      {"an event linked \"D\" is not brought, one linked \"d\" is, also beside a \"D\"",
       [](auto& t) {
         t.person(1, true);
         for (int i = 1; i <= 3; ++i) t.satz(u"Ereignis"_s, i);
         t.link(u"Ereignis_DS"_s, 1, 1, u"D"_s);
         t.link(u"Ereignis_DS"_s, 1, 2, u"d"_s);
         // The same "d" link written twice still leaves E2 flagged, so a duplicate link does not
         // stop the scan.
         t.link(u"Ereignis_DS"_s, 1, 2, u"d"_s);
         t.link(u"Ereignis_DS"_s, 1, 3, u"D"_s);
         t.link(u"Ereignis_DS"_s, 1, 3, u"d"_s);
       },
       false,
       {u"D1 D"_s, u"E2 DM"_s, u"E3 DM"_s}},
      {"a birth place with three parent levels, a cycle of parent places",
       [](auto& t) {
         // Birth place 4 climbs through 3 and 2 to 1, so all four are flagged. Death place 10 and
         // place 11 name each other as parent, and the scan still ends with each flagged once.
         // Place 12 is never reached and stays clear.
         t.person(1, true, {{u"GOrt"_s, 4}, {u"SOrt"_s, 10}});
         t.ort(4, 3);
         t.ort(3, 2);
         t.ort(2, 1);
         t.ort(1, 0);
         t.ort(10, 11);
         t.ort(11, 10);
         t.ort(12, 0);
       },
       false,
       {u"D1 D"_s, u"O1 DM"_s, u"O2 DM"_s, u"O3 DM"_s, u"O4 DM"_s, u"O10 DM"_s, u"O11 DM"_s}},
      {"notes of a person, an event, a document and a chosen place; a place reached in the place stage has its picture",
       [](auto& t) {
         // The notes of the person (1), the event (2), the document reached through the general
         // link D1→U1 (3) and place 1 (4) all end flagged. Pictures 1 to 4 come from the person,
         // the document, place 1 and its parent place 2; picture 5 is referenced by nothing and
         // stays clear.
         t.person(1, true, {{u"Notiz"_s, 1}, {u"Ort"_s, 1}, {u"Bild"_s, 1}});
         t.satz(u"Ereignis"_s, 1, {{u"Notiz"_s, 2}});
         t.link(u"Ereignis_DS"_s, 1, 1, u"d"_s);
         t.allgemein(1, u"D"_s, 1, u"U"_s);
         t.satz(u"Dokument"_s, 1, {{u"Notiz"_s, 3}, {u"Bild"_s, 2}});
         t.ort(1, 2, {{u"Notiz"_s, 4}, {u"Bild"_s, 3}});
         t.ort(2, 0, {{u"Bild"_s, 4}});
         for (int i = 1; i <= 4; ++i) t.satz(u"Notiz"_s, i);
         for (int i = 1; i <= 5; ++i) t.satz(u"Bilder"_s, i);
         t.satz(u"Bilder"_s, 6, {{u"Ort"_s, 5}});  // its place is not followed: no chosen picture has it
         t.ort(5, 0);
       },
       false,
       {u"D1 D"_s, u"E1 DM"_s, u"U1 DM"_s, u"R1 DM"_s, u"R2 DM"_s, u"R3 DM"_s, u"R4 DM"_s, u"O1 DM"_s, u"O2 DM"_s,
        u"B1 DM"_s, u"B2 DM"_s, u"B3 DM"_s, u"B4 DM"_s}},
      {"a person reached through a general link is chosen and brings its records, not its own links'",
       [](auto& t) {
         t.person(1, true);
         t.allgemein(1, u"D"_s, 2, u"D"_s);
         t.link(u"Adressen_DS"_s, 1, 2, u"d"_s);  // the link compares without regard to case
         t.link(u"Stichwort_DS"_s, 1, 2, u"D"_s);
         // A keyword link marked "E" brings nothing, so S3 stays clear, while the "D" link above
         // brings S2.
         t.link(u"Stichwort_DS"_s, 1, 3, u"E"_s);
         // Person 2 is flagged "DM" and brings its event (through "d"), its name word Anna, its
         // picture, place and note. Its own address and keyword links and its general links to D3
         // and U1 flag nothing: A1, S1, D3 and U1 stay clear.
         t.person(2, false, {{u"GIVN"_s, u"Anna"_s}, {u"Bild"_s, 1}, {u"Ort"_s, 1}, {u"Notiz"_s, 1}});
         t.link(u"Ereignis_DS"_s, 2, 1, u"d"_s);
         t.allgemein(2, u"D"_s, 3, u"D"_s);
         t.allgemein(2, u"D"_s, 1, u"U"_s);
         t.link(u"Adressen_DS"_s, 2, 1, u"D"_s);
         t.link(u"Stichwort_DS"_s, 2, 1, u"D"_s);
         t.person(3, false);
         t.satz(u"Ereignis"_s, 1);
         t.satz(u"Namen"_s, 1, {{u"Namen"_s, u"Anna"_s}});
         t.satz(u"Bilder"_s, 1);
         t.ort(1, 0);
         t.satz(u"Notiz"_s, 1);
         t.satz(u"Dokument"_s, 1);
         t.satz(u"Adressen"_s, 1);
         t.satz(u"Adressen"_s, 2);
         for (int i = 1; i <= 3; ++i) t.satz(u"Stichwort"_s, i);
       },
       false,
       {u"D1 D"_s, u"D2 DM"_s, u"E1 DM"_s, u"N1 DM"_s, u"B1 DM"_s, u"O1 DM"_s, u"R1 DM"_s, u"A2 DM"_s,
        u"S2 DM"_s}},
      {"name words: blanks in a row give no empty word, punctuation is sought as it stands",
       [](auto& t) {
         // "Anna  Maria" yields only Anna and Maria, the hyphenated surname and "(Hansi)" are
         // sought whole, and " Dr. " is sought as "Dr.". So N1 to N5 are flagged and N6 to N9 stay
         // clear. A null NPFX adds no word, and Otto (N10) belongs to an unchosen person.
         t.person(1, true,
                  {{u"GIVN"_s, u"Anna  Maria"_s}, {u"SURN"_s, u"Müller-Lüdenscheidt"_s}, {u"NICK"_s, u"(Hansi)"_s},
                   {u"TITL"_s, u" Dr. "_s}, {u"NPFX"_s, dao::Value()}});
         const char16_t* woerter[] = {u"Anna", u"Maria", u"Müller-Lüdenscheidt", u"(Hansi)", u"Dr.",
                                      u"Hansi", u"Dr",   u"Müller",              u" "};
         int n = 0;
         for (const char16_t* w : woerter) t.satz(u"Namen"_s, ++n, {{u"Namen"_s, QString::fromUtf16(w)}});
         t.person(2, false, {{u"GIVN"_s, u"Otto"_s}});
         t.satz(u"Namen"_s, 10, {{u"Namen"_s, u"Otto"_s}});
       },
       false,
       {u"D1 D"_s, u"N1 DM"_s, u"N2 DM"_s, u"N3 DM"_s, u"N4 DM"_s, u"N5 DM"_s}},
      {"links to missing records and links of a missing person are skipped",
       [](auto& t) {
         // Place 97, picture 96, note 95, event 98, person 98, event 99 and address 94 do not
         // exist. Person 50 does not exist either, so its links to event 1 are not followed and E1
         // stays clear.
         t.person(1, true, {{u"Ort"_s, 97}, {u"Bild"_s, 96}, {u"Notiz"_s, 95}});
         t.allgemein(1, u"D"_s, 99, u"E"_s);
         t.allgemein(1, u"D"_s, 98, u"D"_s);
         t.link(u"Ereignis_DS"_s, 1, 98, u"d"_s);
         t.link(u"Adressen_DS"_s, 1, 94, u"D"_s);
         t.satz(u"Ereignis"_s, 1);
         t.link(u"Ereignis_DS"_s, 50, 1, u"d"_s);
         t.allgemein(50, u"D"_s, 1, u"E"_s);
       },
       false,
       {u"D1 D"_s}},
      {"a record that merely shares the person's Counter: its general links are not followed",
       [](auto& t) {
         t.person(1, true);
         t.satz(u"Adressen"_s, 1);
         // These links start from kinds A and E with Counter 1, which is the person's Counter too;
         // R1 and U1 stay clear.
         t.allgemein(1, u"A"_s, 1, u"R"_s);
         t.allgemein(1, u"E"_s, 1, u"U"_s);
         t.satz(u"Notiz"_s, 1);
         t.satz(u"Dokument"_s, 1);
       },
       false,
       {u"D1 D"_s}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // The tables are emptied inside the loop so each case starts from only its own rows.
    leeren();
    f.aufbauen(*this);
    ermitteln(f.markierte);
    const Flaggen ist = Flaggen_lesen();
    EXPECT_EQ(ist, f.erwartet) << "is:       " << Text(ist) << "\nexpected: " << Text(f.erwartet);
  }
}

// Calls the general-link step directly for source 7 of kind U and checks which targets it flags.
TEST_F(Datenermittlung_ohne_Fenster, GeneralLinksReachTheTableOfEachLetterAndSkipOthers) {
  leeren();
  const QString buchstaben = u"ABUENORDS"_s;
  for (QChar b : buchstaben) {
    const QString tabelle = std::find_if(std::begin(kTabellen), std::end(kTabellen), [&](const auto& t) {
                              return t.first == b;
                            })->second;
    // Gives every table rows 1 to 3; Namen rows also need a word, W1 to W3.
    for (int i = 1; i <= 3; ++i) satz(tabelle, i, tabelle == u"Namen"_s ? Zeile{{u"Namen"_s, u"W%1"_s.arg(i)}} : Zeile{});
    // One link from U7 to row 1 of each table, so the expected set holds every table's "1 DM".
    allgemein(7, u"U"_s, 1, b);
  }
  // The lower-case target kind "e" and the unknown kind "X" reach nothing, so E2 stays clear.
  allgemein(7, u"U"_s, 2, u"e"_s);
  allgemein(7, u"U"_s, 2, u"X"_s);
  allgemein(7, u"u"_s, 3, u"O"_s);  // the linking kind is compared without regard to case
  // The links from kind E and from source 8 do not start at U7, so E3 and A3 stay clear.
  allgemein(7, u"E"_s, 3, u"E"_s);
  allgemein(8, u"U"_s, 3, u"A"_s);

  Datenermittlung::Quellen_Daten_ermitteln(7, u"U"_s);
  const Flaggen erwartet{u"A1 DM"_s, u"B1 DM"_s, u"U1 DM"_s, u"E1 DM"_s, u"N1 DM"_s,
                         u"O1 DM"_s, u"R1 DM"_s, u"D1 DM"_s, u"S1 DM"_s, u"O3 DM"_s};
  const Flaggen ist = Flaggen_lesen();
  EXPECT_EQ(ist, erwartet) << Text(ist);
}

TEST_F(Datenermittlung_ohne_Fenster, AFailingWriteLeavesEveryFlagAsItWasAndReachesTheCaller) {
  leeren();
  // The person is chosen and has Marker set, and the rows below give every stage something to
  // write. Event 3 and picture 1 start with flags, so a clean-up that is not undone would show.
  person(1, true, {{u"GIVN"_s, u"Anna"_s}, {u"GOrt"_s, 1}, {u"Notiz"_s, 1}, {u"Marker"_s, ja}});
  allgemein(1, u"D"_s, 1, u"E"_s);
  satz(u"Ereignis"_s, 1);
  satz(u"Ereignis"_s, 2);
  satz(u"Ereignis"_s, 3, {{u"Druck"_s, ja}, {u"Marker"_s, ja}});
  link(u"Ereignis_DS"_s, 1, 2, u"d"_s);
  satz(u"Namen"_s, 1, {{u"Namen"_s, u"Anna"_s}});
  ort(1, 2);
  ort(2, 0);
  satz(u"Notiz"_s, 1);
  satz(u"Bilder"_s, 1, {{u"Marker"_s, ja}});
  const Flaggen vorher = Flaggen_lesen();

  // Where each stage's writes end, from a scan undone at once.
  std::map<int, quint64> bis;
  // The write counter is read before the scan, so each entry of bis counts only the scan's own
  // writes.
  const quint64 anfang = dao::write_hooks::writeCount(db::aktuelleDatenbank);
  dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
  arbeitsbereich.beginTrans();
  // For each progress value reported, the callback records how many writes had happened by then.
  // The chosen failure points below are built from the values 10, 50, 60 and 70.
  Datenermittlung::Daten_ermitteln(false, [&](int wert, const QString&) {
    bis[wert] = dao::write_hooks::writeCount(db::aktuelleDatenbank) - anfang;
  });
  arbeitsbereich.rollback();
  ASSERT_EQ(Flaggen_lesen(), vorher);
  // Sixteen statements clean; the place stage reaches the birth place, then its parent.
  ASSERT_EQ(bis[10], 16u);
  ASSERT_EQ(bis[60] - bis[50], 2u);

  const struct {
    const char* stelle;
    quint64 schreiben;
  } stellen[] = {
      {"the first clean-up statement", 1},
      {"the statement on the pictures' Marker", 10},
      {"the first write of the links", bis[10] + 1},
      {"the write of a parent-place pass", bis[60]},
      {"the last write of the notes", bis[70]},
  };
  for (const auto& s : stellen) {
    SCOPED_TRACE(s.stelle);
    // Arms the write with this number to fail with SQLITE_FULL; the scan must report it as a
    // dao::Error numbered DiskFull.
    dao::write_hooks::failWrite(db::aktuelleDatenbank, static_cast<int>(s.schreiben), SQLITE_FULL);
    // nummer stays 0 when nothing is thrown, so a scan that swallowed the failure fails the
    // expectation below.
    int nummer = 0;
    try {
      ermitteln(false);
    } catch (const dao::Error& fehler) {
      nummer = fehler.number();
    }
    EXPECT_EQ(nummer, dao::err::DiskFull);
    EXPECT_EQ(Flaggen_lesen(), vorher);
    // After a failure no transaction may be left open on the default workspace.
    EXPECT_EQ(arbeitsbereich.transactionDepth(), 0);
  }
  // A scan with no failing write does change the flags, which shows that each failed scan above
  // had changes to undo.
  ermitteln(false);
  EXPECT_NE(Flaggen_lesen(), vorher);
}

}  // namespace
