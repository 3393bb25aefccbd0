// The transfer without its window: records carried from a source built for the test into a
// target built for it, with new keys, rewritten links, merged records, status entries, the
// protocol points, and one transaction that an error undoes.
#include "datenfusion/austausch/uebertragung.h"

#include "database/datenbankmodul_50.h"
#include "hostkit/host_databases.h"
#include "hostkit/target_sample.h"
#include "platform/dao/engine.h"
#include "platform/dao/write_hooks.h"
#include "platform/values/clock.h"
#include "runtime/sprachemodul.h"
#include "tests/datenfusion/austausch_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
using austausch_test::Austauschfixture;
using Zeile = hostkit::FieldValues;

// The fifteen tables that aufbauen empties in both databases and that Stand compares. A table left
// out here would keep rows from an earlier case and would drop out of every before-and-after
// comparison.
const QString kTabellen[] = {u"Daten"_s,    u"Ereignis"_s, u"Namen"_s,  u"Ort"_s,       u"Dokument"_s,
                             u"Adressen"_s, u"Bilder"_s,   u"Notiz"_s,  u"Stichwort"_s, u"Ereignis_DS"_s,
                             u"Adressen_DS"_s, u"Stichwort_DS"_s, u"Quellen_DS"_s, u"Daten_DS"_s, u"Status"_s};

// The rows of a query as "a|b|c; d|e|f".
std::string Auszug(const dao::Database& datenbank, const QString& sql) {
  // Values are trimmed, and a Null value comes out as an empty field. That is how the expectations
  // tell Null from 0, as in "2|Brennr||0". A query with no rows gives the empty string.
  dao::Recordset rs = datenbank.openRecordset(sql);
  QStringList zeilen;
  for (; !rs.eof(); rs.moveNext()) {
    QStringList werte;
    for (int f = 0; f < rs.fieldCount(); ++f) werte << rs.value(f).toString().trimmed();
    zeilen << werte.join(u'|');
  }
  rs.close();
  return zeilen.join(u"; "_s).toStdString();
}

// Every table of a database, whole, for comparing states.
std::string Stand(const dao::Database& datenbank) {
  // The queries carry no ORDER BY, so two states compare equal only if their rows also come back
  // in the same order.
  std::string stand;
  for (const QString& tabelle : kTabellen)
    stand += tabelle.toStdString() + ": " + Auszug(datenbank, u"SELECT * FROM "_s + tabelle) + '\n';
  return stand;
}

// The key map's entries of the nine kinds up to a bound, for comparing.
std::vector<qint64> Eintraege(const Zuordnungstabelle& karte) {
  // Every slot from 0 to kFaecher - 1 is read for source keys 0 to 40, which covers every source
  // key the fixtures choose. Grenze is appended as well, so a change to any of these shows as a
  // difference.
  std::vector<qint64> e;
  for (int fach = 0; fach < Zuordnungstabelle::kFaecher; ++fach)
    for (qint64 c = 0; c <= 40; ++c) e.push_back(karte.Eintrag(fach, c));
  e.push_back(karte.Grenze());
  return e;
}

// ja in Druck marks a record as chosen for the transfer. Records without it, such as person 3,
// stay behind, and with Druck false everywhere nothing is carried.
const dao::Value ja = true;
const dao::Value kein;  // Null

// Each test starts with the target sample open as the exchange's target, the rows of aufbauen, and
// person 4 chosen to merge into target person 17.
class Uebertragung_ohne_Fenster : public Austauschfixture {
 protected:
  Uebertragung_ohne_Fenster() {
    // The target has to be open before aufbauen, which writes into Z().
    Ziel_oeffnen(hostkit::kTargetSampleName.toString());
    aufbauen();
  }

  dao::Database& Z() { return austausch.Ziel.Datenbank; }
  void neu(const dao::Database& d, const QString& tabelle, const Zeile& zeile) { hostkit::hostTable(d, tabelle).add(zeile); }
  // Source rows go into db::aktuelleDatenbank, the host database the exchange carries records
  // from.
  void q(const QString& tabelle, const Zeile& zeile) { neu(db::aktuelleDatenbank, tabelle, zeile); }

  // A small family in the source, and a target holding two persons of its own.
  void aufbauen() {
    // Both databases are emptied table by table, so a test that calls aufbauen again for each case
    // starts from exactly these rows.
    for (const QString& tabelle : kTabellen) {
      db::aktuelleDatenbank.execute(u"DELETE FROM "_s + tabelle);
      Z().execute(u"DELETE FROM "_s + tabelle);
    }
    // Traced through the first test: Vater 2 keeps key 2, and Mutter 3 becomes 0 because person 3
    // is not chosen. Ort 1 stays 1, GOrt 9 becomes 0 because the source has no place 9, and Status
    // 99 becomes 1, the entry made for "Neu".
    q(u"Daten"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"SURN"_s, u"Eins"_s}, {u"Vater"_s, 2}, {u"Mutter"_s, 3},
                   {u"Ort"_s, 1}, {u"GOrt"_s, 9}, {u"Notiz"_s, 1}, {u"Status"_s, 99}});
    q(u"Daten"_s, {{u"Counter"_s, 2}, {u"Druck"_s, ja}, {u"SURN"_s, u"Zwei"_s}});
    // Without Druck, person 3 stays in the source, and every link to it in a carried row is
    // cleared.
    q(u"Daten"_s, {{u"Counter"_s, 3}, {u"SURN"_s, u"Drei"_s}});
    // Merged into 17, person 4 only fills in the father: the target row ends with Vater 2 but
    // keeps its own Mutter 5.
    q(u"Daten"_s, {{u"Counter"_s, 4}, {u"Druck"_s, ja}, {u"SURN"_s, u"Vier"_s}, {u"Vater"_s, 2}, {u"Mutter"_s, 2}});
    // Only the link from 1 to 2 arrives ("E|1|2"); the link to person 3 is dropped along with
    // person 3.
    q(u"Daten_DS"_s, {{u"Art"_s, u"E"_s}, {u"Quelle"_s, 1}, {u"Ziel"_s, 2}});
    q(u"Daten_DS"_s, {{u"Art"_s, u"E"_s}, {u"Quelle"_s, 2}, {u"Ziel"_s, 3}});
    q(u"Ereignis"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Ort"_s, 2}});
    q(u"Ereignis"_s, {{u"Counter"_s, 2}});
    // Of the two links of person 1, only the one to the chosen event 1 arrives.
    q(u"Ereignis_DS"_s, {{u"Quelle"_s, 1}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"d"_s}});
    q(u"Ereignis_DS"_s, {{u"Quelle"_s, 1}, {u"Ziel"_s, 2}, {u"Ursprung"_s, u"d"_s}});
    // The parent place 5 is not chosen, so OberOrt arrives as 0, while Bach keeps its parent 1.
    q(u"Ort"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Name"_s, u"Au"_s}, {u"OberOrt"_s, 5}});
    q(u"Ort"_s, {{u"Counter"_s, 2}, {u"Druck"_s, ja}, {u"Name"_s, u"Bach"_s}, {u"OberOrt"_s, 1}});
    q(u"Ort"_s, {{u"Counter"_s, 5}, {u"Name"_s, u"Land"_s}});
    q(u"Adressen"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Ort"_s, 1}});
    // Rows that differ only in Ursprung are kept apart, so both links of person 1 arrive; the link
    // from person 3 does not.
    q(u"Adressen_DS"_s, {{u"Quelle"_s, 1}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"D"_s}});
    q(u"Adressen_DS"_s, {{u"Quelle"_s, 1}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"R"_s}});
    q(u"Adressen_DS"_s, {{u"Quelle"_s, 3}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"D"_s}});
    q(u"Notiz"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Name"_s, u"Notiz eins"_s}});
    // Only this row reaches the target. The three after it name a Ziel that is no carried record
    // (7 of kind F, -5 and 2.5), and they are dropped.
    q(u"Quellen_DS"_s, {{u"Quelle"_s, 1}, {u"Art_Quelle"_s, u"D"_s}, {u"Ziel"_s, 1}, {u"Art_Ziel"_s, u"O"_s}, {u"Info"_s, u"geboren"_s}});
    q(u"Quellen_DS"_s, {{u"Quelle"_s, 1}, {u"Art_Quelle"_s, u"D"_s}, {u"Ziel"_s, 7}, {u"Art_Ziel"_s, u"F"_s}});
    q(u"Quellen_DS"_s, {{u"Quelle"_s, 1}, {u"Art_Quelle"_s, u"D"_s}, {u"Ziel"_s, -5}, {u"Art_Ziel"_s, u"O"_s}});
    q(u"Quellen_DS"_s, {{u"Quelle"_s, 1}, {u"Art_Quelle"_s, u"D"_s}, {u"Ziel"_s, 2.5}, {u"Art_Ziel"_s, u"O"_s}});
    // The target's own persons keep their keys. The new persons 1 and 2 keep theirs as well, since
    // the target does not use them.
    neu(Z(), u"Daten"_s, {{u"Counter"_s, 5}, {u"SURN"_s, u"Fünf"_s}});
    neu(Z(), u"Daten"_s, {{u"Counter"_s, 17}, {u"SURN"_s, u"Siebzehn"_s}, {u"Mutter"_s, 5}, {u"Status"_s, 3}});
    // The existing entry keeps key 3, and the two entries the run makes take 1 and 2.
    neu(Z(), u"Status"_s, {{u"Counter"_s, 3}, {u"Namen"_s, u"Alt"_s}});
    // Target keys are given negated, as everywhere in these tests and in the probe.
    austausch.Zuordnung.leeren();
    austausch.Zuordnung.setzen(1, 4, -17);  // person 4 is merged into target person 17
  }

  // Beside the family, a record of every other kind, one of each merged into the target, and
  // link rows the target already holds in another form.
  void jede_Art() {
    q(u"Daten"_s, {{u"Counter"_s, 5}, {u"Druck"_s, ja}, {u"SURN"_s, u"F\u00fcnf Q"_s}});
    q(u"Daten"_s, {{u"Counter"_s, 6}, {u"Druck"_s, ja}, {u"SURN"_s, u"Sechs"_s}});
    // Person 7 takes key 3 in the target. Vater 4 becomes 17 because 4 is merged there, Mutter 3
    // becomes 0, and Bild 1 stays 1.
    q(u"Daten"_s, {{u"Counter"_s, 7}, {u"Druck"_s, ja}, {u"SURN"_s, u"Sieben"_s}, {u"Vater"_s, 4}, {u"Mutter"_s, 3},
                   {u"Bild"_s, 1}});
    // Rewritten through the merges 4 to 17 and 5 to 5, this link is the target's 5-to-17 row the
    // other way round, so nothing is added.
    q(u"Daten_DS"_s, {{u"Art"_s, u"E"_s}, {u"Quelle"_s, 4}, {u"Ziel"_s, 5}});
    neu(Z(), u"Daten_DS"_s, {{u"Art"_s, u"E"_s}, {u"Quelle"_s, 5}, {u"Ziel"_s, 17}});
    q(u"Ereignis"_s, {{u"Counter"_s, 3}, {u"Druck"_s, ja}});
    neu(Z(), u"Ereignis"_s, {{u"Counter"_s, 8}});
    // Rewritten to 17 and 8, it meets the target's row with Ursprung "d", and no row is added.
    q(u"Ereignis_DS"_s, {{u"Quelle"_s, 4}, {u"Ziel"_s, 3}, {u"Ursprung"_s, u"D"_s}});
    neu(Z(), u"Ereignis_DS"_s, {{u"Quelle"_s, 17}, {u"Ziel"_s, 8}, {u"Ursprung"_s, u"d"_s}});
    q(u"Namen"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Namen"_s, u"Brenner"_s}, {u"Obername"_s, 2}, {u"Ort"_s, 1},
                   {u"Notiz"_s, 1}});
    // Obername stays Null as copied, while Ort 9, which the source lacks, becomes 0.
    q(u"Namen"_s, {{u"Counter"_s, 2}, {u"Druck"_s, ja}, {u"Namen"_s, u"Brennr"_s}, {u"Obername"_s, kein}, {u"Ort"_s, 9}});
    q(u"Namen"_s, {{u"Counter"_s, 3}, {u"Druck"_s, ja}, {u"Namen"_s, u"Hummel"_s}});
    neu(Z(), u"Namen"_s, {{u"Counter"_s, 4}, {u"Namen"_s, u"Hummel"_s}});
    q(u"Ort"_s, {{u"Counter"_s, 3}, {u"Druck"_s, ja}, {u"Name"_s, u"Ried"_s}, {u"OberOrt"_s, kein}});
    q(u"Ort"_s, {{u"Counter"_s, 6}, {u"Druck"_s, ja}, {u"Name"_s, u"Ulm"_s}});
    neu(Z(), u"Ort"_s, {{u"Counter"_s, 9}, {u"Name"_s, u"Ulm"_s}});
    q(u"Dokument"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"oberdoc"_s, 2}, {u"Ort"_s, 2}, {u"Bild"_s, 1}, {u"Notiz"_s, 1}});
    // The source has no Bild 7, so the link arrives as 0; oberdoc stays Null.
    q(u"Dokument"_s, {{u"Counter"_s, 2}, {u"Druck"_s, ja}, {u"oberdoc"_s, kein}, {u"Bild"_s, 7}});
    q(u"Dokument"_s, {{u"Counter"_s, 3}, {u"Druck"_s, ja}});
    neu(Z(), u"Dokument"_s, {{u"Counter"_s, 6}});
    q(u"Adressen"_s, {{u"Counter"_s, 2}, {u"Druck"_s, ja}});
    neu(Z(), u"Adressen"_s, {{u"Counter"_s, 4}});
    // Both ends are merged, person 6 into 17 and address 2 into 4, so the row arrives as "17|D|4".
    q(u"Adressen_DS"_s, {{u"Quelle"_s, 6}, {u"Ziel"_s, 2}, {u"Ursprung"_s, u"D"_s}});
    q(u"Bilder"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Ort"_s, 1}, {u"Notiz"_s, 1}});
    q(u"Bilder"_s, {{u"Counter"_s, 2}, {u"Druck"_s, ja}});
    neu(Z(), u"Bilder"_s, {{u"Counter"_s, 3}});
    q(u"Notiz"_s, {{u"Counter"_s, 2}, {u"Druck"_s, ja}, {u"Name"_s, u"Zwei"_s}, {u"OberNotiz"_s, 1}});
    q(u"Notiz"_s, {{u"Counter"_s, 3}, {u"Druck"_s, ja}, {u"Name"_s, u"Drei"_s}});
    neu(Z(), u"Notiz"_s, {{u"Counter"_s, 5}, {u"Name"_s, u"F\u00fcnf"_s}});
    q(u"Stichwort"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Stichwort"_s, u"Auswanderung"_s}, {u"OberStichwort"_s, 2}});
    // Here a Null parent reads back as 0 in the target, unlike Obername and OberOrt above.
    q(u"Stichwort"_s, {{u"Counter"_s, 2}, {u"Druck"_s, ja}, {u"Stichwort"_s, u"Reise"_s}, {u"OberStichwort"_s, kein}});
    q(u"Stichwort"_s, {{u"Counter"_s, 3}, {u"Druck"_s, ja}, {u"Stichwort"_s, u"Schiff"_s}});
    neu(Z(), u"Stichwort"_s, {{u"Counter"_s, 7}, {u"Stichwort"_s, u"Schiff"_s}});
    q(u"Stichwort_DS"_s, {{u"Quelle"_s, 1}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"D"_s}});
    q(u"Stichwort_DS"_s, {{u"Quelle"_s, 1}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"O"_s}});
    q(u"Stichwort_DS"_s, {{u"Quelle"_s, 3}, {u"Ziel"_s, 2}, {u"Ursprung"_s, u"D"_s}});  // person 3 stays behind
    q(u"Stichwort_DS"_s, {{u"Quelle"_s, 7}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"F"_s}});  // families are not carried
    q(u"Stichwort_DS"_s, {{u"Quelle"_s, 6}, {u"Ziel"_s, 3}, {u"Ursprung"_s, u"D"_s}});
    // The slots, read off the records each entry pairs: 1 persons, 3 events, 4 names, 5 places, 6
    // documents, 7 addresses, 8 images, 9 notes, 10 keywords. Persons 4 and 6 both go into 17.
    const struct {
      int fach;
      qint64 quelle, ziel;
    } verschmelzungen[] = {{1, 5, 5}, {1, 6, 17}, {3, 3, 8}, {4, 3, 4}, {5, 6, 9},
                           {6, 3, 6}, {7, 2, 4},  {8, 2, 3}, {9, 3, 5}, {10, 3, 7}};
    for (const auto& v : verschmelzungen) austausch.Zuordnung.setzen(v.fach, v.quelle, -v.ziel);
  }

  // A run that records its protocol as "L1232 F" (line, finish point; a line of the run's own
  // text as "T:" and the text) and its merges.
  void uebertragen(const Uebertragung::Statustexte& status = {}) {
    // The four callbacks take, in order, a text number, the finish point, a progress value and a
    // text of the run's own. Only the last progress value is checked.
    Uebertragung::Rueckmeldung r{[this](int text) { protokoll << u"L"_s + QString::number(text); },
                                 [this] { protokoll << u"F"_s; }, [this](int wert) { fortschritt.push_back(wert); },
                                 [this](const QString& text) { protokoll << u"T:"_s + text; }};
    // The run returns the count of merges it passed over, which the third test matches against its
    // lines.
    uebersprungen = Uebertragung::uebertragen(
        austausch, status,
        [this](int fach, const dao::Recordset& quelle, dao::Recordset& ziel) {
          verschmolzen << u"%1:%2>%3 %4 %5"_s.arg(fach)
                              .arg(quelle.value(u"Counter"_s).toLongLong())
                              .arg(ziel.value(u"Counter"_s).toLongLong())
                              .arg(ziel.editMode() == dao::EditMode::Editing ? u"edit"_s : u"?"_s)
                              .arg(ziel.hasField(u"Status"_s) ? ziel.value(u"Status"_s).toString() : u"-"_s);
        },
        r);
  }

  QStringList protokoll, verschmolzen;
  std::vector<int> fortschritt;
  // Starting at -1, a run that never returned cannot pass for one that skipped nothing.
  int uebersprungen = -1;
};

TEST_F(Uebertragung_ohne_Fenster, CarriesTheChosenRecordsWithNewKeysAndRewrittenLinks) {
  // Taken before the run, so the last check proves the source untouched.
  const std::string quelle_vorher = Stand(db::aktuelleDatenbank);
  uebertragen({u"Neu"_s, u"Verschmolzen"_s});

  // Target person 17 gets Vater 2 from merged person 4 and Status 2 for "Verschmolzen". Target
  // person 5, chosen for nothing, keeps Status 0.
  EXPECT_EQ(Auszug(Z(), u"SELECT Counter, SURN, Vater, Mutter, Ort, GOrt, Notiz, Status FROM Daten ORDER BY Counter"_s),
            "1|Eins|2|0|1|0|1|1; 2|Zwei|0|0|0|0|0|1; 5|F\xC3\xBCnf|0|0|0|0|0|0; 17|Siebzehn|2|5|0|0|0|2");
  EXPECT_EQ(Auszug(Z(), u"SELECT Counter, Ort, Status FROM Ereignis ORDER BY Counter"_s), "1|2|1");
  EXPECT_EQ(Auszug(Z(), u"SELECT Counter, Name, OberOrt FROM Ort ORDER BY Counter"_s), "1|Au|0; 2|Bach|1");
  EXPECT_EQ(Auszug(Z(), u"SELECT Counter, Ort FROM Adressen ORDER BY Counter"_s), "1|1");
  EXPECT_EQ(Auszug(Z(), u"SELECT Counter, Name FROM Notiz ORDER BY Counter"_s), "1|Notiz eins");
  EXPECT_EQ(Auszug(Z(), u"SELECT Art, Quelle, Ziel FROM Daten_DS"_s), "E|1|2");
  EXPECT_EQ(Auszug(Z(), u"SELECT Quelle, Ursprung, Ziel FROM Ereignis_DS"_s), "1|d|1");
  EXPECT_EQ(Auszug(Z(), u"SELECT Quelle, Ursprung, Ziel FROM Adressen_DS ORDER BY Ursprung"_s), "1|D|1; 1|R|1");
  EXPECT_EQ(Auszug(Z(), u"SELECT Quelle, Art_Quelle, Ziel, Art_Ziel, Info FROM Quellen_DS"_s), "1|D|1|O|geboren");
  EXPECT_EQ(Auszug(Z(), u"SELECT Counter, Namen, Memo FROM Status ORDER BY Counter"_s), "1|Neu|; 2|Verschmolzen|; 3|Alt|");
  EXPECT_EQ(verschmolzen.join(u", "_s).toStdString(), "1:4>17 edit 2");
  // Text numbers 1236, 1238, 1240 and 1242 are absent, each leaving a bare F. The second test,
  // which adds names, documents, images and keywords, writes every number from 1232 to 1243.
  EXPECT_EQ(protokoll.join(u' ').toStdString(),
            "L1235 F L1232 F L1233 F L1234 F F L1237 F F L1239 F F L1241 F F L1243 F");
  EXPECT_EQ(Stand(db::aktuelleDatenbank), quelle_vorher);
  // The eight steps are new persons 1 and 2, merged person 4, event 1, places 1 and 2, address 1
  // and note 1; link rows add no step.
  EXPECT_EQ(fortschritt.back(), 100 + 8);  // one step per copied or merged record
}

TEST_F(Uebertragung_ohne_Fenster, EveryKindIsCarriedWithItsLinksAndEachMergeIsCalledOnItsRow) {
  // The records of every kind are added before the source is captured.
  jede_Art();
  const std::string quelle_vorher = Stand(db::aktuelleDatenbank);
  // A status text other than the first test's still gives key 2 to merged records.
  uebertragen({u"Neu"_s, u"V"_s});

  const struct {
    const char* sql;
    std::string zeilen;
  } tabellen[] = {
      // 7's father was merged into 17, its mother stays behind; 5 and 6 are merged.
      {"SELECT Counter, SURN, Vater, Mutter, Bild, Status FROM Daten ORDER BY Counter",
       "1|Eins|2|0|0|1; 2|Zwei|0|0|0|1; 3|Sieben|17|0|1|1; 5|F\xC3\xBCnf|0|0|0|2; 17|Siebzehn|2|5|0|2"},
      {"SELECT Counter, Status FROM Ereignis ORDER BY Counter", "1|1; 8|2"},
      // "D" beside the "d" the target holds adds nothing.
      {"SELECT Quelle, Ursprung, Ziel FROM Ereignis_DS ORDER BY Quelle", "1|d|1; 17|d|8"},
      // The target joins 5 and 17 the other way round already.
      {"SELECT Art, Quelle, Ziel FROM Daten_DS ORDER BY Quelle", "E|1|2; E|5|17"},
      // A name without a parent keeps the copied value (Null); a place not carried over is 0.
      {"SELECT Counter, Namen, Obername, Ort, Notiz, Status FROM Namen ORDER BY Counter",
       "1|Brenner|2|1|1|1; 2|Brennr||0|0|1; 4|Hummel|0|0|0|2"},
      {"SELECT Counter, Name, OberOrt, Status FROM Ort ORDER BY Counter", "1|Au|0|1; 2|Bach|1|1; 3|Ried||1; 9|Ulm|0|2"},
      {"SELECT Counter, oberdoc, Ort, Bild, Notiz, Status FROM Dokument ORDER BY Counter",
       "1|2|2|1|1|1; 2||0|0|0|1; 6|0|0|0|0|2"},
      {"SELECT Counter, Status FROM Adressen ORDER BY Counter", "1|1; 4|2"},
      {"SELECT Quelle, Ursprung, Ziel FROM Adressen_DS ORDER BY Quelle, Ursprung", "1|D|1; 1|R|1; 17|D|4"},
      {"SELECT Counter, Ort, Notiz, Status FROM Bilder ORDER BY Counter", "1|1|1|1; 3|0|0|2"},
      {"SELECT Counter, Name, OberNotiz, Status FROM Notiz ORDER BY Counter",
       "1|Notiz eins|0|1; 2|Zwei|1|1; 5|F\xC3\xBCnf|0|2"},
      {"SELECT Counter, Stichwort, OberStichwort FROM Stichwort ORDER BY Counter",
       "1|Auswanderung|2; 2|Reise|0; 7|Schiff|0"},
      {"SELECT Quelle, Ursprung, Ziel FROM Stichwort_DS ORDER BY Quelle, Ursprung", "1|D|1; 1|O|1; 17|D|7"},
  };
  // The query is streamed with a failure, to tell which table differs.
  for (const auto& t : tabellen) EXPECT_EQ(Auszug(Z(), QString::fromLatin1(t.sql)), t.zeilen) << t.sql;
  // One call per merged record, on its target row in edit with the merge status; the two
  // persons merged into 17 one after the other.
  EXPECT_EQ(verschmolzen, (QStringList{u"1:4>17 edit 2"_s, u"1:5>5 edit 2"_s, u"1:6>17 edit 2"_s, u"3:3>8 edit 2"_s,
                                       u"4:3>4 edit 2"_s, u"5:6>9 edit 2"_s, u"6:3>6 edit 2"_s, u"7:2>4 edit 2"_s,
                                       u"8:2>3 edit 2"_s, u"9:3>5 edit 2"_s, u"10:3>7 edit -"_s}));
  EXPECT_EQ(protokoll.join(u' ').toStdString(),
            "L1235 F L1232 F L1233 F L1234 F L1236 F L1237 F L1238 F L1239 F L1240 F L1241 F L1242 F L1243 F");
  // The 28 steps are six persons, two events, three names, four places, three documents, two
  // addresses, two images, three notes and three keywords.
  EXPECT_EQ(fortschritt.back(), 100 + 28);
  EXPECT_EQ(Stand(db::aktuelleDatenbank), quelle_vorher);
}

// The target record chosen for a merge can be deleted in the host after the choice: the run
// goes on, names the record in a line of its own and counts it at the end.
TEST_F(Uebertragung_ohne_Fenster, AMergeWhoseTargetRecordIsGoneIsPassedOverWithALineAndCounted) {
  // Fills text 90420 by putting the name in its first "###" and the counter in the next, giving
  // the line the run is expected to write.
  const auto Zeile_fuer = [](const QString& name, int counter) {
    QString text = Sprachemodul::Text_holen(90420);
    text.replace(text.indexOf(u"###"_s), 3, name);
    return text.replace(text.indexOf(u"###"_s), 3, QString::number(counter));
  };
  const struct {
    const char* fall;
    std::function<void()> vorbereiten;
    QStringList zeilen;  // the lines of the records passed over, in the order of the run
  } faelle[] = {
      {"a person whose target person was deleted",
       [&] {
         // The line names person 4 by its Listentext, and deleting 17 removes the chosen merge
         // target.
         db::aktuelleDatenbank.execute(u"UPDATE Daten SET Listentext = 'Vier, Anna' WHERE Counter = 4"_s);
         Z().execute(u"DELETE FROM Daten WHERE Counter = 17"_s);
       },
       {Zeile_fuer(u"Vier, Anna"_s, 4)}},
      {"a place and a keyword merged into keys the target never held",
       [&] {
         // The blanks around this name do not appear in the expected line, which reads "Ulm".
         q(u"Ort"_s, {{u"Counter"_s, 7}, {u"Druck"_s, ja}, {u"Name"_s, u"  Ulm "_s}});
         q(u"Stichwort"_s, {{u"Counter"_s, 3}, {u"Druck"_s, ja}, {u"Stichwort"_s, u"Schiff"_s}});
         // After aufbauen, the target holds neither place 40 nor keyword 41.
         austausch.Zuordnung.setzen(5, 7, -40);
         austausch.Zuordnung.setzen(10, 3, -41);
       },
       {Zeile_fuer(u"Ulm"_s, 7), Zeile_fuer(u"Schiff"_s, 3)}},
      {"an event, named by its list line", [&] {
         db::aktuelleDatenbank.execute(u"UPDATE Ereignis SET Listentext = 'Taufe in Bach' WHERE Counter = 1"_s);
         // Event 1 is merged into 42, which the emptied target does not hold.
         austausch.Zuordnung.setzen(3, 1, -42);
       },
       {Zeile_fuer(u"Taufe in Bach"_s, 1)}},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    // The cases share one fixture, so each rebuilds it and clears the records first.
    aufbauen();
    protokoll.clear();
    verschmolzen.clear();
    f.vorbereiten();
    uebertragen({u"Neu"_s, u"V"_s});
    QStringList eigene;
    // Only the run's own texts are kept, without their "T:".
    for (const QString& zeile : protokoll)
      if (zeile.startsWith(u"T:"_s)) eigene << zeile.mid(2);
    // The expected list is the lines in run order, followed by the summary Uebersprungen gives for
    // their count.
    EXPECT_EQ(eigene, f.zeilen + QStringList{Uebertragung::Uebersprungen(static_cast<int>(f.zeilen.size()))});
    EXPECT_EQ(uebersprungen, f.zeilen.size());
    EXPECT_EQ(protokoll.last(), u"T:"_s + Uebertragung::Uebersprungen(static_cast<int>(f.zeilen.size())));
    // Nothing else is left undone: the created persons are carried all the same.
    EXPECT_EQ(Auszug(Z(), u"SELECT SURN FROM Daten WHERE Counter IN (1, 2) ORDER BY Counter"_s), "Eins; Zwei");
  }
  // A run without such a merge says nothing of it.
  aufbauen();
  protokoll.clear();
  // With target 17 present, the merge of person 4 goes ahead and nothing is passed over.
  uebertragen();
  EXPECT_EQ(uebersprungen, 0);
  EXPECT_FALSE(protokoll.join(u' ').contains(u"T:"_s));
}

TEST_F(Uebertragung_ohne_Fenster, ABackupBeforeTheRunKeepsEveryMergeChoice) {
  // The clock is fixed, so both runs, with and without the backup, see the same time.
  const values::SetClock uhr(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
  uebertragen({u"Neu"_s, u"V"_s});
  const std::string ohne_Kopie = Stand(Z());
  const QStringList verschmolzen_ohne = verschmolzen;

  aufbauen();
  verschmolzen.clear();
  // The copy is made after the merge choices are set, and the run after it must still give the
  // same rows and merge calls.
  austausch.Sicherungskopie_anlegen();
  uebertragen({u"Neu"_s, u"V"_s});
  EXPECT_EQ(Stand(Z()), ohne_Kopie);
  EXPECT_EQ(verschmolzen, verschmolzen_ohne);
}

TEST_F(Uebertragung_ohne_Fenster, StatusEntriesAsTheTextsAsk) {
  // Sixty characters, against the fifty the expected row keeps.
  const QString lang(60, u'x');  // wider than the field
  const struct {
    const char* fall;
    QString neu, verschmolzen;
    std::string status;    // the target's Status table afterwards
    std::string personen;  // Counter|Status of the target's persons
    bool zeile;            // line 1235 written
  } faelle[] = {
      {"both empty: no line, no row, merged records keep theirs", u""_s, u""_s, "3|Alt", "1|; 2|; 5|0; 17|3", false},
      {"a name equal but for case and blanks is reused", u"  aLT "_s, u""_s, "3|Alt", "1|3; 2|3; 5|0; 17|3", true},
      {"an apostrophe is looked up and stored unchanged", u"O'Brien"_s, u"O'Brien"_s, "1|O'Brien; 3|Alt", "1|1; 2|1; 5|0; 17|1", true},
      {"both the same: one row for both", u"Gleich"_s, u"Gleich"_s, "1|Gleich; 3|Alt", "1|1; 2|1; 5|0; 17|1", true},
      {"a longer text is cut to the field", lang, u""_s, "1|" + std::string(50, 'x') + "; 3|Alt", "1|1; 2|1; 5|0; 17|3", true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    aufbauen();
    protokoll.clear();
    // Each case passes its texts for new records and for merged records, in that order.
    uebertragen({f.neu, f.verschmolzen});
    // With both texts empty, new persons end with an empty Status ("1|; 2|") and 17 keeps 3. With
    // "  aLT ", the existing key 3 is found.
    EXPECT_EQ(Auszug(Z(), u"SELECT Counter, Namen FROM Status ORDER BY Counter"_s), f.status);
    EXPECT_EQ(Auszug(Z(), u"SELECT Counter, Status FROM Daten ORDER BY Counter"_s), f.personen);
    // Text 1235 is written only when a status entry is made.
    EXPECT_EQ(protokoll.contains(u"L1235"_s), f.zeile);
  }
}

TEST_F(Uebertragung_ohne_Fenster, NothingChosenWritesOnlyTheFixedLines) {
  // Every record table loses its Druck mark; link tables and Status stay as they are.
  for (const QString& tabelle : kTabellen)
    if (!tabelle.endsWith(u"_DS"_s) && tabelle != u"Status"_s)
      db::aktuelleDatenbank.execute(u"UPDATE "_s + tabelle + u" SET Druck = False"_s);
  const std::string vorher = Stand(Z());
  uebertragen();
  // Only text numbers 1232 and 1243 remain; every other step leaves a bare F.
  EXPECT_EQ(protokoll.join(u' ').toStdString(), "F L1232 F F F F F F F F F F L1243 F");
  EXPECT_EQ(Stand(Z()), vorher);
  // The merge of person 4 is not called, since person 4 is no longer chosen.
  EXPECT_TRUE(verschmolzen.isEmpty());
}

TEST_F(Uebertragung_ohne_Fenster, ASecondRunLeavesEveryTableAsTheFirst) {
  const values::SetClock uhr(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
  uebertragen({u"Neu"_s, u"V"_s});
  const std::string nach_dem_ersten = Stand(Z());
  // Captured after the first run: the second run must leave the map as it is.
  const auto karte = Eintraege(austausch.Zuordnung);
  verschmolzen.clear();
  uebertragen({u"Neu"_s, u"V"_s});
  EXPECT_EQ(Stand(Z()), nach_dem_ersten);
  EXPECT_EQ(Eintraege(austausch.Zuordnung), karte);
  // The second run calls the merge once more, for person 4 into 17.
  EXPECT_EQ(verschmolzen.size(), 1);
}

TEST_F(Uebertragung_ohne_Fenster, AnErrorUndoesTheRunAndARunAfterItGivesTheTargetOfOneThatNeverFailed) {
  const values::SetClock uhr(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
  const std::string ziel_vorher = Stand(Z());
  // The write count taken before the good run gives how many writes a whole run makes.
  const quint64 vor = dao::write_hooks::writeCount(Z());
  uebertragen({u"Neu"_s, u"V"_s});
  const int schreibvorgaenge = static_cast<int>(dao::write_hooks::writeCount(Z()) - vor);
  const std::string ziel_nach = Stand(Z());
  const auto karte_nach = Eintraege(austausch.Zuordnung);
  // With more than three writes, 1, half and the last are three distinct points; four writes, for
  // example, give 1, 2 and 4.
  ASSERT_GT(schreibvorgaenge, 3);

  for (const int n : {1, schreibvorgaenge / 2, schreibvorgaenge}) {
    SCOPED_TRACE(n);
    aufbauen();
    ASSERT_EQ(Stand(Z()), ziel_vorher);
    const std::string quelle_vorher = Stand(db::aktuelleDatenbank);
    const auto karte_vorher = Eintraege(austausch.Zuordnung);
    // The nth write to the target fails with SQLITE_FULL.
    dao::write_hooks::failWrite(Z(), n, 13 /* SQLITE_FULL */);
    EXPECT_THROW(uebertragen({u"Neu"_s, u"V"_s}), os::Error);
    // No transaction may stay open after the error.
    EXPECT_EQ(dao::engine().defaultWorkspace().transactionDepth(), 0);
    EXPECT_EQ(Stand(Z()), ziel_vorher);
    EXPECT_EQ(Stand(db::aktuelleDatenbank), quelle_vorher);
    EXPECT_EQ(Eintraege(austausch.Zuordnung), karte_vorher);
    // The same fixture, run again without a failure, must reach the tables and map of the good
    // run.
    uebertragen({u"Neu"_s, u"V"_s});
    EXPECT_EQ(Stand(Z()), ziel_nach);
    EXPECT_EQ(Eintraege(austausch.Zuordnung), karte_nach);
  }
}

// A source with a field of its own (a further template field, say): the rest is carried.
TEST_F(Uebertragung_ohne_Fenster, AFieldOnlyTheSourceHasIsLeftBehind) {
  // The target's Daten has no such field, so the run must carry the other fields and leave this
  // one behind.
  db::aktuelleDatenbank.tableDef(u"Daten"_s).appendField({u"Zusatzfeld"_s, dao::FieldType::Text, 20});
  db::aktuelleDatenbank.execute(u"UPDATE Daten SET Zusatzfeld = 'nur hier'"_s);
  uebertragen();
  EXPECT_EQ(Auszug(Z(), u"SELECT Counter, SURN FROM Daten ORDER BY Counter"_s),
            "1|Eins; 2|Zwei; 5|F\xC3\xBCnf; 17|Siebzehn");
  EXPECT_FALSE(Z().tableDef(u"Daten"_s).hasField(u"Zusatzfeld"_s));
}

// A target whose template field is smaller than the source's (the template's sizes are its
// own): the engine itself refuses a person's value, and the run is undone as after any other
// error.
TEST_F(Uebertragung_ohne_Fenster, AValueTheTargetCannotHoldUndoesTheRun) {
  // The target file is closed so its Daten table can be changed directly. It is then reopened
  // through the exchange.
  austausch.Ziel_schliessen();
  {
    dao::Database datei = dao::engine().defaultWorkspace().openDatabase(ziel());
    dao::TableDef daten = datei.tableDef(u"Daten"_s);
    // Dropping the field and appending it again gives it a size of five, fewer than the ten
    // characters set for person 2.
    daten.deleteField(u"Ahnennummer"_s);
    daten.appendField({u"Ahnennummer"_s, dao::FieldType::Text, 5});
    datei.close();
  }
  Ziel_oeffnen(hostkit::kTargetSampleName.toString());
  ASSERT_EQ(Z().tableDef(u"Daten"_s).field(u"Ahnennummer"_s).size, 5);
  aufbauen();
  db::aktuelleDatenbank.execute(u"UPDATE Daten SET Ahnennummer = '1234567890' WHERE Counter = 2"_s);
  const std::string ziel_vorher = Stand(Z());
  const std::string quelle_vorher = Stand(db::aktuelleDatenbank);
  const auto karte_vorher = Eintraege(austausch.Zuordnung);

  // The run must throw, and the error must carry both a number and a text.
  try {
    uebertragen({u"Neu"_s, u"V"_s});
    ADD_FAILURE() << "the value went in";
  } catch (const os::Error& fehler) {
    EXPECT_NE(fehler.number(), 0);
    EXPECT_FALSE(fehler.text().isEmpty());
  }
  EXPECT_EQ(dao::engine().defaultWorkspace().transactionDepth(), 0);
  EXPECT_EQ(Stand(Z()), ziel_vorher);
  EXPECT_EQ(Stand(db::aktuelleDatenbank), quelle_vorher);
  EXPECT_EQ(Eintraege(austausch.Zuordnung), karte_vorher);
  // The copy phase had begun: the status entries and the new records were written before.
  EXPECT_TRUE(protokoll.contains(u"L1233"_s));
}

TEST(Protokoll, LinesAndTheFinishRule) {
  // The new line is put after one more line break than the protocol already ends with.
  EXPECT_EQ(Uebertragung::Protokollzeile(u"\r\n\r\n"_s, u"Erstelle ..."_s), u"\r\n\r\n\r\nErstelle ..."_s);
  // Text 10 is appended only after a last line ending in "...". A trailing blank after it, as in
  // the next case, or an empty protocol leaves the text unchanged.
  EXPECT_EQ(Uebertragung::abgeschlossen(u"x\r\nErstelle ..."_s), u"x\r\nErstelle ..."_s + Sprachemodul::Text_holen(10));
  EXPECT_EQ(Uebertragung::abgeschlossen(u"x\r\nLege an ... "_s), u"x\r\nLege an ... "_s);
  EXPECT_EQ(Uebertragung::abgeschlossen(u""_s), "");
}

}  // namespace
