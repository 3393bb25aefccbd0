// The exchange without its window: the target opened into handles of its own beside the
// source, the backup copy, refused targets, and the table of record kinds.
#include "database/datenbankmodul_50.h"
#include "database/umwandlung.h"
#include "datenfusion/austausch/abfragezeilen.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "datenfusion/grid_columns.h"
#include "platform/dao/engine.h"
#include "hostkit/target_sample.h"
#include "tests/datenfusion/austausch_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"

#include <QFile>
#include <functional>
#include <limits>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
using austausch_test::Austauschfixture;

// The table a host handle is opened on, as the recordset names it.
QString Tabelle_von(const db::Tabellensatz& satz) {
  return (satz.ersatz.isEmpty() ? satz.tabelle : satz.ersatz).toString().trimmed();
}

// Every handle of the host database's own tables is open on its table of the file.
void erwarte_Handles(db::Hostdatenbank& stand, const QString& datei) {
  ASSERT_TRUE(stand.Datenbank.isValid());
  EXPECT_EQ(stand.Datenbank.name(), datei);
  for (const db::Tabellensatz& satz : db::Tabellensaetze()) {
    if (!satz.eigener) continue;
    const dao::Recordset& rs = satz.in(stand);
    SCOPED_TRACE(Tabelle_von(satz).toStdString());
    ASSERT_TRUE(rs.isValid());
    EXPECT_EQ(rs.database(), stand.Datenbank);
    EXPECT_EQ(rs.name().trimmed().compare(Tabelle_von(satz), Qt::CaseInsensitive), 0) << rs.name().toStdString();
  }
}

void erwarte_leer(db::Hostdatenbank& stand) {
  EXPECT_FALSE(stand.Datenbank.isValid());
  for (const db::Tabellensatz& satz : db::Tabellensaetze())
    if (satz.eigener) {
      EXPECT_FALSE(satz.in(stand).isValid()) << Tabelle_von(satz).toStdString();
    }
}

// A copy of the target with its notes under their old name, as an older file keeps them.
// A copy whose version text reads below 5 without the version-4 layout, which the upgrade refuses.
void Version4(const QString& von, const QString& nach) {
  dao::engine().copyDatabase(von, nach);
  dao::Database datei = dao::engine().defaultWorkspace().openDatabase(nach);
  datei.execute(u"UPDATE Version SET versionname = '4.9'"_s);
  datei.close();
}

class Austausch_ohne_Fenster : public Austauschfixture {};

TEST_F(Austausch_ohne_Fenster, TheTargetHasHandlesOfItsOwnAndTheSourceKeepsItsAtEveryStep) {
  const QString zweites = daten(u"Zweites Ziel.KV5"_s);
  dao::engine().copyDatabase(ziel(), zweites);
  Version4(ziel(), daten(u"Alt.KV5"_s));
  const dao::Database quelldatei = db::aktuelleDatenbank;
  const auto Quellhandles = [] {
    std::vector<dao::Recordset> handles;
    for (const db::Tabellensatz& satz : db::Tabellensaetze()) handles.push_back(satz.modul());
    return handles;
  };
  const std::vector<dao::Recordset> vorher = Quellhandles();

  const struct {
    const char* schritt;
    std::function<void()> tun;
    QString ziel;  // empty: no target open afterwards
    int fehler = 0;
  } schritte[] = {
      {"a target chosen", [&] { Ziel_oeffnen(hostkit::kTargetSampleName.toString()); }, ziel()},
      {"a second target chosen", [&] { Ziel_oeffnen(u"Zweites Ziel.KV5"_s); }, zweites},
      {"a backup copy", [&] { austausch.Sicherungskopie_anlegen(); }, zweites},
      {"a file gone", [&] { Ziel_oeffnen(u"Fehlt.KV5"_s); }, {}, kDatei_fehlt},
      {"a target chosen again", [&] { Ziel_oeffnen(hostkit::kTargetSampleName.toString()); }, ziel()},
      {"a version-4 file", [&] { Ziel_oeffnen(u"Alt.KV5"_s); }, {}, Datenbankmodul_50::Umwandlung::kKein_Version4_Layout},
  };
  for (const auto& s : schritte) {
    SCOPED_TRACE(s.schritt);
    EXPECT_EQ(testing_support::errorNumberOf(s.tun), s.fehler);
    if (s.ziel.isEmpty()) {
      erwarte_leer(austausch.Ziel);
      EXPECT_FALSE(austausch.Ziel_Ereignisarten.isValid());
    } else {
      erwarte_Handles(austausch.Ziel, s.ziel);
      EXPECT_EQ(austausch.Ziel_Ereignisarten.database(), db::Ereignisdatenbank);
    }
    // The source's state is handle for handle what it was, and still reads the source.
    EXPECT_EQ(db::aktuelleDatenbank, quelldatei);
    ASSERT_TRUE(quelldatei.isValid());
    const std::vector<dao::Recordset> jetzt = Quellhandles();
    for (std::size_t i = 0; i < jetzt.size(); ++i) EXPECT_TRUE(jetzt[i] == vorher[i]) << i;
    erwarte_Handles(db::Modulstand, quelle());
    EXPECT_EQ(db::Datenbankdatei, u"Beispiel.KV5"_s);
  }
}

TEST_F(Austausch_ohne_Fenster, ATargetOpensOneDatabaseAndReadsTheSideDatabasesOfTheSource) {
  const qint64 vorher = dao::engine().databasesOpened();
  const dao::Database ereignisse = db::Ereignisdatenbank;
  Ziel_oeffnen(hostkit::kTargetSampleName.toString());
  EXPECT_EQ(dao::engine().databasesOpened() - vorher, 1);
  EXPECT_EQ(db::Ereignisdatenbank, ereignisse);
  // The open's clean-up ran on the target, not on the source.
  austausch.Ziel.Datenbank.execute(u"UPDATE Ereignis SET bTag = Null"_s);
  Ziel_oeffnen(hostkit::kTargetSampleName.toString());
  dao::Recordset leer = austausch.Ziel.Datenbank.openRecordset(u"SELECT Counter FROM Ereignis WHERE bTag Is Null"_s);
  EXPECT_TRUE(leer.eof());
}

TEST_F(Austausch_ohne_Fenster, TheBackupCopyKeepsTheKeyMapAndAFailingOneTheTarget) {
  Ziel_oeffnen(hostkit::kTargetSampleName.toString());
  austausch.Zuordnung.setzen(1, 9, -3);
  const QString kopie = austausch.Sicherungskopie_anlegen();
  EXPECT_EQ(kopie, ziel() + u"_Backup"_s);
  EXPECT_TRUE(QFile::exists(kopie));
  EXPECT_EQ(austausch.Zuordnung.Eintrag(1, 9), -3);

  // An older copy that someone holds open cannot be replaced: the target stays open.
  dao::Database offen = dao::engine().defaultWorkspace().openDatabase(kopie);
  offen.execute(u"DELETE FROM Daten WHERE Counter = 4"_s);
  const dao::Database vorher = austausch.Ziel.Datenbank;
  EXPECT_NE(testing_support::errorNumberOf([&] { austausch.Sicherungskopie_anlegen(); }), 0);
  offen.close();
  EXPECT_EQ(austausch.Ziel.Datenbank, vorher);
  erwarte_Handles(austausch.Ziel, ziel());
  EXPECT_EQ(austausch.Zuordnung.Eintrag(1, 9), -3);
}

// --- The record kinds ---

TEST(Datensatzarten, EachKindHasItsTabGridSlotTableAndCondition) {
  const struct {
    int reiter, grid, fach;
    char16_t buchstabe;
    QString tabelle;
    QString bedingung;  // of a source record whose fields are all Null
  } erwartet[] = {
      {0, 0, 1, u'D', u"Daten"_s, u"SURN LIKE '*' AND GIVN LIKE '*'"_s},
      {1, 3, 3, u'E', u"Ereignis"_s, u"Art = 0"_s},
      {2, 4, 4, u'N', u"Namen"_s, u"Namen = ''"_s},
      {3, 5, 5, u'O', u"Ort"_s, u"Name = ''"_s},
      {4, 6, 6, u'U', u"Dokument"_s, u"Art = 0 AND Listentext LIKE '*'"_s},
      {5, 7, 7, u'A', u"Adressen"_s, u"Listenname LIKE '*'"_s},
      {6, 8, 8, u'B', u"Bilder"_s, u"Bildfile = ''"_s},
      {7, 9, 9, u'R', u"Notiz"_s, u"Name LIKE '*'"_s},
      {8, 10, 10, u'S', u"Stichwort"_s, u"Stichwort LIKE '*'"_s},
  };
  ASSERT_EQ(Datensatzarten::alle().size(), std::size(erwartet));
  for (std::size_t i = 0; i < std::size(erwartet); ++i) {
    const auto& e = erwartet[i];
    const Datensatzarten::Art& art = Datensatzarten::alle()[i];
    SCOPED_TRACE(e.tabelle.toStdString());
    EXPECT_EQ(art.reiter, e.reiter);
    EXPECT_EQ(art.grid, e.grid);
    EXPECT_EQ(art.fach, e.fach);
    EXPECT_EQ(art.buchstabe, e.buchstabe);
    EXPECT_EQ(QString::fromUtf16(art.tabelle), e.tabelle);
    EXPECT_EQ(QString::fromUtf16(Listen::Liste_von(art.grid).tabelle), e.tabelle);
    EXPECT_EQ(&Datensatzarten::von_Grid(e.grid), &art);
    if (e.reiter > 0) {
      EXPECT_EQ(&Datensatzarten::von_Reiter(e.reiter), &art);
    }
    EXPECT_EQ(art.bedingung([](const QString&) { return dao::Value(); }), e.bedingung);
  }
  // The handle is the module state's recordset of the kind's table.
  const std::pair<const Datensatzarten::Art*, dao::Recordset*> handles[] = {
      {&Datensatzarten::Personen(), &db::rsDaten},    {&Datensatzarten::von_Reiter(1), &db::rsEreignis},
      {&Datensatzarten::von_Reiter(2), &db::rsNamen}, {&Datensatzarten::von_Reiter(3), &db::rsOrt},
      {&Datensatzarten::von_Reiter(4), &db::rsDokument}, {&Datensatzarten::von_Reiter(5), &db::rsAdressen},
      {&Datensatzarten::von_Reiter(6), &db::rsBilder}, {&Datensatzarten::von_Reiter(7), &db::rsNotiz},
      {&Datensatzarten::von_Reiter(8), &db::rsStichwort}};
  for (const auto& [art, handle] : handles) EXPECT_EQ(&art->Quelle(), handle) << art->grid;
  for (int reiter : {0, 9}) EXPECT_EQ(testing_support::errorNumberOf([&] { Datensatzarten::von_Reiter(reiter); }), 9);
  for (int grid : {-1, 1, 2, 11}) EXPECT_EQ(testing_support::errorNumberOf([&] { Datensatzarten::von_Grid(grid); }), 9);
}

// A key is stored as the host's Currency `Counter`, exactly over the whole range of that type;
// a key beyond it is refused with the engine's overflow, never wrapped around.
TEST(Schluesselwert, IsTheKeyAsAnExactCurrencyAndRefusesKeysBeyondTheRange) {
  constexpr qint64 kGroesster = std::numeric_limits<qint64>::max() / dao::Value::kCurrencyScale;
  for (const qint64 schluessel : {qint64{0}, qint64{1}, qint64{-7}, qint64{2147483648}, kGroesster, -kGroesster}) {
    SCOPED_TRACE(schluessel);
    const dao::Value wert = Abfragezeilen::Schluesselwert(schluessel);
    EXPECT_EQ(wert.type(), dao::Value::Type::Currency);
    EXPECT_EQ(wert.currencyUnits(), schluessel * dao::Value::kCurrencyScale);
    EXPECT_EQ(wert.toLongLong(), schluessel);
  }
  for (const qint64 schluessel : {kGroesster + 1, -kGroesster - 1, std::numeric_limits<qint64>::max()})
    EXPECT_EQ(testing_support::errorNumberOf([&] { Abfragezeilen::Schluesselwert(schluessel); }), 6) << schluessel;
}

}  // namespace
