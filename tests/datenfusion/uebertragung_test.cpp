// The transfer without its window: records carried from a source built for the test into a
// target built for it, with new keys, rewritten links, merged records, status entries, the
// protocol points, and one transaction that an error undoes.
#include "datenfusion/uebertragung.h"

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

const QString kTabellen[] = {u"Daten"_s,    u"Ereignis"_s, u"Namen"_s,  u"Ort"_s,       u"Dokument"_s,
                             u"Adressen"_s, u"Bilder"_s,   u"Notiz"_s,  u"Stichwort"_s, u"Ereignis_DS"_s,
                             u"Adressen_DS"_s, u"Stichwort_DS"_s, u"Quellen_DS"_s, u"Daten_DS"_s, u"Status"_s};

// The rows of a query as "a|b|c; d|e|f".
std::string Auszug(const dao::Database& datenbank, const QString& sql) {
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
  std::string stand;
  for (const QString& tabelle : kTabellen)
    stand += tabelle.toStdString() + ": " + Auszug(datenbank, u"SELECT * FROM "_s + tabelle) + '\n';
  return stand;
}

// The key map's entries of the nine kinds up to a bound, for comparing.
std::vector<qint64> Eintraege(const Zuordnungstabelle& karte) {
  std::vector<qint64> e;
  for (int fach = 0; fach < Zuordnungstabelle::kFaecher; ++fach)
    for (qint64 c = 0; c <= 40; ++c) e.push_back(karte.Eintrag(fach, c));
  e.push_back(karte.Grenze());
  return e;
}

const dao::Value ja = true;

class Uebertragung_ohne_Fenster : public Austauschfixture {
 protected:
  Uebertragung_ohne_Fenster() {
    Ziel_oeffnen(hostkit::kTargetSampleName.toString());
    aufbauen();
  }

  dao::Database& Z() { return austausch.Ziel.Datenbank; }
  void neu(const dao::Database& d, const QString& tabelle, const Zeile& zeile) { hostkit::hostTable(d, tabelle).add(zeile); }
  void q(const QString& tabelle, const Zeile& zeile) { neu(db::aktuelleDatenbank, tabelle, zeile); }

  // A small family in the source, and a target holding two persons of its own.
  void aufbauen() {
    for (const QString& tabelle : kTabellen) {
      db::aktuelleDatenbank.execute(u"DELETE FROM "_s + tabelle);
      Z().execute(u"DELETE FROM "_s + tabelle);
    }
    q(u"Daten"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"SURN"_s, u"Eins"_s}, {u"Vater"_s, 2}, {u"Mutter"_s, 3},
                   {u"Ort"_s, 1}, {u"GOrt"_s, 9}, {u"Notiz"_s, 1}, {u"Status"_s, 99}});
    q(u"Daten"_s, {{u"Counter"_s, 2}, {u"Druck"_s, ja}, {u"SURN"_s, u"Zwei"_s}});
    q(u"Daten"_s, {{u"Counter"_s, 3}, {u"SURN"_s, u"Drei"_s}});
    q(u"Daten"_s, {{u"Counter"_s, 4}, {u"Druck"_s, ja}, {u"SURN"_s, u"Vier"_s}, {u"Vater"_s, 2}, {u"Mutter"_s, 2}});
    q(u"Daten_DS"_s, {{u"Art"_s, u"E"_s}, {u"Quelle"_s, 1}, {u"Ziel"_s, 2}});
    q(u"Daten_DS"_s, {{u"Art"_s, u"E"_s}, {u"Quelle"_s, 2}, {u"Ziel"_s, 3}});
    q(u"Ereignis"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Ort"_s, 2}});
    q(u"Ereignis"_s, {{u"Counter"_s, 2}});
    q(u"Ereignis_DS"_s, {{u"Quelle"_s, 1}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"d"_s}});
    q(u"Ereignis_DS"_s, {{u"Quelle"_s, 1}, {u"Ziel"_s, 2}, {u"Ursprung"_s, u"d"_s}});
    q(u"Ort"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Name"_s, u"Au"_s}, {u"OberOrt"_s, 5}});
    q(u"Ort"_s, {{u"Counter"_s, 2}, {u"Druck"_s, ja}, {u"Name"_s, u"Bach"_s}, {u"OberOrt"_s, 1}});
    q(u"Ort"_s, {{u"Counter"_s, 5}, {u"Name"_s, u"Land"_s}});
    q(u"Adressen"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Ort"_s, 1}});
    q(u"Adressen_DS"_s, {{u"Quelle"_s, 1}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"D"_s}});
    q(u"Adressen_DS"_s, {{u"Quelle"_s, 1}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"R"_s}});
    q(u"Adressen_DS"_s, {{u"Quelle"_s, 3}, {u"Ziel"_s, 1}, {u"Ursprung"_s, u"D"_s}});
    q(u"Notiz"_s, {{u"Counter"_s, 1}, {u"Druck"_s, ja}, {u"Name"_s, u"Notiz eins"_s}});
    q(u"Quellen_DS"_s, {{u"Quelle"_s, 1}, {u"Art_Quelle"_s, u"D"_s}, {u"Ziel"_s, 1}, {u"Art_Ziel"_s, u"O"_s}, {u"Info"_s, u"geboren"_s}});
    q(u"Quellen_DS"_s, {{u"Quelle"_s, 1}, {u"Art_Quelle"_s, u"D"_s}, {u"Ziel"_s, 7}, {u"Art_Ziel"_s, u"F"_s}});
    q(u"Quellen_DS"_s, {{u"Quelle"_s, 1}, {u"Art_Quelle"_s, u"D"_s}, {u"Ziel"_s, -5}, {u"Art_Ziel"_s, u"O"_s}});
    q(u"Quellen_DS"_s, {{u"Quelle"_s, 1}, {u"Art_Quelle"_s, u"D"_s}, {u"Ziel"_s, 2.5}, {u"Art_Ziel"_s, u"O"_s}});
    neu(Z(), u"Daten"_s, {{u"Counter"_s, 5}, {u"SURN"_s, u"Fünf"_s}});
    neu(Z(), u"Daten"_s, {{u"Counter"_s, 17}, {u"SURN"_s, u"Siebzehn"_s}, {u"Mutter"_s, 5}, {u"Status"_s, 3}});
    neu(Z(), u"Status"_s, {{u"Counter"_s, 3}, {u"Namen"_s, u"Alt"_s}});
    austausch.Zuordnung.leeren();
    austausch.Zuordnung.setzen(1, 4, -17);  // person 4 is merged into target person 17
  }

  // A run that records its protocol as "L1232 F" (line, finish point) and its merges.
  void uebertragen(const Uebertragung::Statustexte& status = {}) {
    Uebertragung::Rueckmeldung r{[this](int text) { protokoll << u"L"_s + QString::number(text); },
                                 [this] { protokoll << u"F"_s; }, [this](int wert) { fortschritt.push_back(wert); }};
    Uebertragung::uebertragen(
        austausch, status,
        [this](int fach, const dao::Recordset& quelle, dao::Recordset& ziel) {
          verschmolzen << u"%1:%2>%3 %4 %5"_s.arg(fach)
                              .arg(quelle.value(u"Counter"_s).toLongLong())
                              .arg(ziel.value(u"Counter"_s).toLongLong())
                              .arg(ziel.editMode() == dao::EditMode::Editing ? u"edit"_s : u"?"_s)
                              .arg(ziel.value(u"Status"_s).toLongLong());
        },
        r);
  }

  QStringList protokoll, verschmolzen;
  std::vector<int> fortschritt;
};

TEST_F(Uebertragung_ohne_Fenster, CarriesTheChosenRecordsWithNewKeysAndRewrittenLinks) {
  const std::string quelle_vorher = Stand(db::aktuelleDatenbank);
  uebertragen({u"Neu"_s, u"Verschmolzen"_s});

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
  EXPECT_EQ(protokoll.join(u' ').toStdString(),
            "L1235 F L1232 F L1233 F L1234 F F L1237 F F L1239 F F L1241 F F L1243 F");
  EXPECT_EQ(Stand(db::aktuelleDatenbank), quelle_vorher);
  EXPECT_EQ(fortschritt.back(), 100 + 8);  // one step per copied or merged record
}

TEST_F(Uebertragung_ohne_Fenster, StatusEntriesAsTheTextsAsk) {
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
    uebertragen({f.neu, f.verschmolzen});
    EXPECT_EQ(Auszug(Z(), u"SELECT Counter, Namen FROM Status ORDER BY Counter"_s), f.status);
    EXPECT_EQ(Auszug(Z(), u"SELECT Counter, Status FROM Daten ORDER BY Counter"_s), f.personen);
    EXPECT_EQ(protokoll.contains(u"L1235"_s), f.zeile);
  }
}

TEST_F(Uebertragung_ohne_Fenster, NothingChosenWritesOnlyTheFixedLines) {
  for (const QString& tabelle : kTabellen)
    if (!tabelle.endsWith(u"_DS"_s) && tabelle != u"Status"_s)
      db::aktuelleDatenbank.execute(u"UPDATE "_s + tabelle + u" SET Druck = False"_s);
  const std::string vorher = Stand(Z());
  uebertragen();
  EXPECT_EQ(protokoll.join(u' ').toStdString(), "F L1232 F F F F F F F F F F L1243 F");
  EXPECT_EQ(Stand(Z()), vorher);
  EXPECT_TRUE(verschmolzen.isEmpty());
}

TEST_F(Uebertragung_ohne_Fenster, ASecondRunLeavesEveryTableAsTheFirst) {
  const values::SetClock uhr(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
  uebertragen({u"Neu"_s, u"V"_s});
  const std::string nach_dem_ersten = Stand(Z());
  const auto karte = Eintraege(austausch.Zuordnung);
  verschmolzen.clear();
  uebertragen({u"Neu"_s, u"V"_s});
  EXPECT_EQ(Stand(Z()), nach_dem_ersten);
  EXPECT_EQ(Eintraege(austausch.Zuordnung), karte);
  EXPECT_EQ(verschmolzen.size(), 1);
}

TEST_F(Uebertragung_ohne_Fenster, AnErrorUndoesTheRunAndARunAfterItGivesTheTargetOfOneThatNeverFailed) {
  const values::SetClock uhr(QDateTime(QDate(2026, 3, 4), QTime(5, 6)));
  const std::string ziel_vorher = Stand(Z());
  const quint64 vor = dao::write_hooks::writeCount(Z());
  uebertragen({u"Neu"_s, u"V"_s});
  const int schreibvorgaenge = static_cast<int>(dao::write_hooks::writeCount(Z()) - vor);
  const std::string ziel_nach = Stand(Z());
  const auto karte_nach = Eintraege(austausch.Zuordnung);
  ASSERT_GT(schreibvorgaenge, 3);

  for (const int n : {1, schreibvorgaenge / 2, schreibvorgaenge}) {
    SCOPED_TRACE(n);
    aufbauen();
    ASSERT_EQ(Stand(Z()), ziel_vorher);
    const std::string quelle_vorher = Stand(db::aktuelleDatenbank);
    const auto karte_vorher = Eintraege(austausch.Zuordnung);
    dao::write_hooks::failWrite(Z(), n, 13 /* SQLITE_FULL */);
    EXPECT_THROW(uebertragen({u"Neu"_s, u"V"_s}), os::Error);
    EXPECT_EQ(dao::engine().defaultWorkspace().transactionDepth(), 0);
    EXPECT_EQ(Stand(Z()), ziel_vorher);
    EXPECT_EQ(Stand(db::aktuelleDatenbank), quelle_vorher);
    EXPECT_EQ(Eintraege(austausch.Zuordnung), karte_vorher);
    uebertragen({u"Neu"_s, u"V"_s});
    EXPECT_EQ(Stand(Z()), ziel_nach);
    EXPECT_EQ(Eintraege(austausch.Zuordnung), karte_nach);
  }
}

TEST(Protokoll, LinesAndTheFinishRule) {
  EXPECT_EQ(Uebertragung::Protokollzeile(u"\r\n\r\n"_s, u"Erstelle ..."_s), u"\r\n\r\n\r\nErstelle ..."_s);
  EXPECT_EQ(Uebertragung::abgeschlossen(u"x\r\nErstelle ..."_s), u"x\r\nErstelle ..."_s + Sprachemodul::Text_holen(10));
  EXPECT_EQ(Uebertragung::abgeschlossen(u"x\r\nLege an ... "_s), u"x\r\nLege an ... "_s);
  EXPECT_EQ(Uebertragung::abgeschlossen(u""_s), "");
}

}  // namespace
