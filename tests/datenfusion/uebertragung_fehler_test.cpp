// The transfer when the target fails under it: a write refused at every place where the run
// moves on, a commit refused, a disk that fills in each phase, a process killed. Each time
// every database is left as it was before the run, the key map too, and a run after the
// fault gives exactly the target of a run that never failed.
#include "datenfusion/austausch/uebertragung.h"

#include "database/datenbankmodul_50.h"
#include "database/datensatz_50.h"
#include "datenfusion/austausch/datensatzarten.h"
#include "hostkit/large_source.h"
#include "hostkit/target_sample.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/dao/page_limit_for_tests.h"
#include "platform/dao/write_hooks.h"
#include "platform/values/clock.h"
#include "tests/datenfusion/austausch_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::string_literals;

namespace {

namespace db = Datenbankmodul_50;
using austausch_test::Austauschfixture;

// Every table of a database, each row as its values' texts.
std::string Inhalt(const dao::Database& datenbank) {
  std::string inhalt;
  for (const QString& tabelle : datenbank.tableNames()) {
    inhalt += tabelle.toStdString() + ":";
    dao::Recordset rs = datenbank.openRecordset(u"SELECT * FROM ["_s + tabelle + u']');
    for (; !rs.eof(); rs.moveNext()) {
      inhalt += "\n ";
      for (int f = 0; f < rs.fieldCount(); ++f) inhalt += rs.value(f).toString().toStdString() + '|';
    }
    rs.close();
    inhalt += '\n';
  }
  return inhalt;
}

std::vector<qint64> Karte(const Zuordnungstabelle& karte) {
  std::vector<qint64> e{karte.Grenze()};
  for (int fach = 0; fach < Zuordnungstabelle::kFaecher; ++fach)
    for (qint64 c = 0; c <= karte.Grenze(); ++c) e.push_back(karte.Eintrag(fach, c));
  return e;
}

// A place in the run where it moves on, or where a table is first changed, and the target's
// state there.
struct Stelle {
  std::string was;
  quint64 schreibvorgaenge;  // the target's writes so far; at a first change, the write making it
  int seiten = 0;            // the target's pages (not known at a first change)
};

// The run's places as its tests name them.
struct Verlauf {
  std::vector<Stelle> stellen;

  size_t finden(const std::string& was, size_t ab = 0) const {
    for (size_t i = ab; i < stellen.size(); ++i)
      if (stellen[i].was == was) return i;
    ADD_FAILURE() << "the run never reached " << was;
    return stellen.size() - 1;
  }
  const Stelle& an(const std::string& was) const { return stellen[finden(was)]; }
  // The first phase end after that place.
  const Stelle& Phasenende_nach(const std::string& was) const { return stellen[finden("phase end", finden(was))]; }
  // The write of the last row a copy phase copies: the first after its last progress step.
  quint64 letzte_Kopie(int kopierzeile) const {
    const size_t ende = finden("phase end", finden("line " + std::to_string(kopierzeile)));
    size_t i = ende;
    while (i > 0 && stellen[i].was.rfind("progress ", 0) != 0) --i;
    return stellen[i].schreibvorgaenge + 1;
  }
};

class Uebertragung_unter_Fehlern : public Austauschfixture {
 protected:
  // The kit's sample as the source, or a large source of that many persons with every row chosen.
  explicit Uebertragung_unter_Fehlern(int grosse_Quelle = 0) {
    if (grosse_Quelle > 0) {
      hostkit::writeLargeSource(daten(u"Gross.KV5"_s), {grosse_Quelle, true});
      oeffnen(kit.daten, u"Gross.KV5"_s);
    }
    Ziel_oeffnen(hostkit::kTargetSampleName.toString());
    // Every record of the source chosen, two persons merged into persons of the target.
    for (const char16_t* tabelle : {u"Daten", u"Ereignis", u"Namen", u"Ort", u"Dokument", u"Adressen", u"Bilder",
                                    u"Notiz", u"Stichwort"})
      db::aktuelleDatenbank.execute(u"UPDATE ["_s + QString::fromUtf16(tabelle) + u"] SET Druck = True"_s);
    const auto ersteZwei = [](const dao::Database& d) {
      dao::Recordset rs = d.openRecordset(u"SELECT Counter FROM Daten ORDER BY Counter"_s);
      std::vector<qint64> k;
      for (; !rs.eof() && k.size() < 2; rs.moveNext()) k.push_back(rs.value(0).toLongLong());
      return k;
    };
    const auto quelle = ersteZwei(db::aktuelleDatenbank), ziel = ersteZwei(Z());
    austausch.Zuordnung.leeren();
    for (size_t i = 0; i < std::min(quelle.size(), ziel.size()); ++i) austausch.Zuordnung.setzen(1, quelle[i], -ziel[i]);
    vorher_merken();
  }

  void vorher_merken() {
    ziel_vorher = Inhalt(Z());
    uebrige_vorher = Uebrige();
    karte_vorher = Karte(austausch.Zuordnung);
  }

  dao::Database& Z() { return austausch.Ziel.Datenbank; }
  // The source, the side databases and the language tables: every database but the target.
  std::string Uebrige() {
    std::string inhalt;
    for (const dao::Database& d : dao::engine().defaultWorkspace().databases())
      if (!(d == Z())) inhalt += d.name().toStdString() + '\n' + Inhalt(d);
    return inhalt;
  }

  // A run that notes each place where it moves on; a merge appends to the merged person's memo.
  void uebertragen(Verlauf* verlauf = nullptr) {
    const quint64 start = dao::write_hooks::writeCount(Z());
    const auto merken = [&](const std::string& was) {
      if (verlauf)
        verlauf->stellen.push_back(
            {was, dao::write_hooks::writeCount(Z()) - start, dao::testing_hooks::pageCount(Z())});
    };
    const Uebertragung::Rueckmeldung r{[&](int text) { merken("line " + std::to_string(text)); },
                                       [&] { merken("phase end"); },
                                       [&](int wert) { merken("progress " + std::to_string(wert)); },
                                       [&](const QString& text) { merken("text " + text.toStdString()); }};
    Uebertragung::uebertragen(
        austausch, {u"Neu"_s, u"Verschmolzen"_s},
        [](int fach, const dao::Recordset&, dao::Recordset& ziel) {
          if (fach == 1) ziel.setValue(u"Memo"_s, ziel.value(u"Memo"_s).toString() + u" verschmolzen"_s);
        },
        r);
    merken("end");
  }

  // The run failed as the fault made it: everything is as before; a run after the fault is
  // lifted gives the target of a run that never failed.
  void erwarteUnversehrtUndWiederholbar(const std::function<void()>& aufheben) {
    EXPECT_EQ(dao::engine().defaultWorkspace().transactionDepth(), 0);
    EXPECT_FALSE(dao::write_hooks::connectionInTransaction(Z()));
    EXPECT_EQ(Inhalt(Z()), ziel_vorher);
    EXPECT_EQ(Uebrige(), uebrige_vorher);
    EXPECT_EQ(Karte(austausch.Zuordnung), karte_vorher);
    aufheben();
    uebertragen();
    EXPECT_EQ(Inhalt(Z()), ziel_ungestoert);
    EXPECT_EQ(Karte(austausch.Zuordnung), karte_ungestoert);
  }

  // The places of a run that is not disturbed, the target's writes counted from the run's
  // start, with the write that first changes each table; the target and the key map are put
  // back afterwards.
  Verlauf ungestoert() {
    dao::engine().copyDatabase(Z().name(), Z().name() + u".vorher"_s);
    karte_start = austausch.Zuordnung;
    Verlauf verlauf;
    const quint64 start = dao::write_hooks::writeCount(Z());
    std::set<QString> geaendert;
    dao::write_hooks::observeRowChanges(Z(), [&](const QString& tabelle) {
      if (geaendert.insert(tabelle).second)
        verlauf.stellen.push_back({"first change " + tabelle.toStdString(), dao::write_hooks::writeCount(Z()) - start});
    });
    {
      const auto beenden = qScopeGuard([&] { dao::write_hooks::observeRowChanges(Z(), {}); });
      uebertragen(&verlauf);
    }
    ziel_ungestoert = Inhalt(Z());
    karte_ungestoert = Karte(austausch.Zuordnung);
    zuruecksetzen();
    return verlauf;
  }
  void zuruecksetzen() {
    const QFileInfo datei(Z().name());
    QString ordner = datei.absolutePath(), name = datei.fileName();
    austausch.Ziel_schliessen();
    dao::engine().copyDatabase(datei.absoluteFilePath() + u".vorher"_s, datei.absoluteFilePath());
    austausch.Ziel_oeffnen(ordner, name);
    austausch.Zuordnung = karte_start;
    ASSERT_EQ(Inhalt(Z()), ziel_vorher);
  }

  const values::SetClock uhr{QDateTime(QDate(2026, 5, 6), QTime(7, 8))};
  std::string ziel_vorher, uebrige_vorher, ziel_ungestoert;
  std::vector<qint64> karte_vorher, karte_ungestoert;
  Zuordnungstabelle karte_start;
};

// The first write after every place where the run moves on and the last one before it: the
// first write of the status entries and of each table's creation and copy, the last write of
// each copy, the first write of each link pass (the first change of its link table), the last
// write of each phase and the last before the commit.
TEST_F(Uebertragung_unter_Fehlern, AWriteRefusedAtAnyPhaseLeavesEverythingAsBefore) {
  const Verlauf verlauf = ungestoert();
  const quint64 alle = verlauf.an("end").schreibvorgaenge;
  ASSERT_GT(alle, 20u);
  std::map<quint64, std::string> faelle;  // the write to refuse, counted from the run's start
  for (const Stelle& s : verlauf.stellen) {
    if (s.was.rfind("first change ", 0) == 0) {
      faelle.emplace(s.schreibvorgaenge, s.was);
      continue;
    }
    // within a copy only its first and its last write
    if (s.was.rfind("progress ", 0) == 0 && std::stoi(s.was.substr(9)) > 100) continue;
    if (s.schreibvorgaenge + 1 <= alle) faelle.emplace(s.schreibvorgaenge + 1, "first write after " + s.was);
    if (s.schreibvorgaenge >= 1) faelle.emplace(s.schreibvorgaenge, "last write before " + s.was);
  }
  for (const Datensatzarten::Art& art : Datensatzarten::alle())
    faelle.emplace(verlauf.letzte_Kopie(art.kopierzeile), "last write of the copy " + std::to_string(art.kopierzeile));
  for (const char* pass : {"Daten_DS", "Ereignis_DS", "Adressen_DS", "Stichwort_DS", "Quellen_DS"})
    verlauf.an("first change "s + pass);  // each link pass writes on the samples
  for (const auto& [n, was] : faelle) {
    SCOPED_TRACE(std::to_string(n) + ": " + was);
    dao::write_hooks::failWrite(Z(), static_cast<int>(n), SQLITE_FULL);
    EXPECT_EQ(testing_support::errorNumberOf([&] { uebertragen(); }), dao::err::DiskFull);
    erwarteUnversehrtUndWiederholbar([] {});
    zuruecksetzen();
  }
}

// A commit that SQLite ends (an I/O error) and one it leaves standing for the rollback (a full disk).
TEST_F(Uebertragung_unter_Fehlern, ARefusedCommitLeavesEverythingAsBefore) {
  ungestoert();
  for (const auto& [code, fehler] :
       {std::pair{SQLITE_IOERR, dao::err::DiskError}, std::pair{SQLITE_FULL, dao::err::DiskFull}}) {
    SCOPED_TRACE(code);
    dao::write_hooks::failCommit(Z(), code);
    EXPECT_EQ(testing_support::errorNumberOf([&] { uebertragen(); }), fehler);
    erwarteUnversehrtUndWiederholbar([] {});
    zuruecksetzen();
  }
}

// A disk that fills during the run: the target's file may grow no further than it was at a
// place of a run that was not disturbed. The kit's sample fits into the target's free room,
// so the source is a large one, its keywords and general links with texts that take room.
class Volle_Platte : public Uebertragung_unter_Fehlern {
 protected:
  Volle_Platte() : Uebertragung_unter_Fehlern(250) {
    const QString erklaerung = QString(u"Eine längere Erklärung. "_s).repeated(10);
    db::aktuelleDatenbank.execute(u"UPDATE Stichwort SET [Text] = ?"_s, {erklaerung});
    db::aktuelleDatenbank.execute(u"UPDATE Quellen_DS SET Info = ?"_s, {erklaerung});
    Statuszeilen_bis_die_Seite_voll_ist();
    vorher_merken();
  }
  ~Volle_Platte() override { dao::testing_hooks::setPageLimit(ziel(), 0); }

  // The status rows of earlier runs, as many as the target's last page of them holds, so that
  // the run's own status rows need a new page.
  void Statuszeilen_bis_die_Seite_voll_ist() {
    dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
    int bis_zum_Wachsen = 0;
    arbeitsbereich.beginTrans();
    for (const int seiten = dao::testing_hooks::pageCount(Z()); dao::testing_hooks::pageCount(Z()) == seiten;)
      frueherer_Status(++bis_zum_Wachsen);
    arbeitsbereich.rollback();
    for (int i = 1; i < bis_zum_Wachsen; ++i) frueherer_Status(i);
  }
  void frueherer_Status(int i) {
    dao::Recordset& status = austausch.Ziel.rsStatus;
    const qint64 counter = Datensatz_50::freien_Counter_suchen(status);
    status.addNew();
    status.setValue(u"Counter"_s, dao::Value::fromCurrency(double(counter)));
    status.setValue(u"Namen"_s, u"%1"_s.arg(i, 3, 10, QChar(u'0')));  // as long as the run's "Neu"
    status.setValue(u"Memo"_s, u" "_s);
    status.setValue(u"erfasst"_s, values::now());
    status.setValue(u"geaendert"_s, values::now());
    status.update();
  }
};

TEST_F(Volle_Platte, AFullDiskAtAnyPhaseLeavesEverythingAsBefore) {
  const Verlauf v = ungestoert();
  const auto nach_Zeile = [&](int text) { return v.an("line " + std::to_string(text)); };
  const struct {
    const char* phase;
    int seiten;  // the limit
    quint64 von, bis;  // the writes the full disk must meet between
  } faelle[] = {
      {"status entries", nach_Zeile(1235).seiten, nach_Zeile(1235).schreibvorgaenge + 1,
       v.Phasenende_nach("line 1235").schreibvorgaenge},
      {"create phase", nach_Zeile(1232).seiten, nach_Zeile(1232).schreibvorgaenge + 1,
       v.Phasenende_nach("line 1232").schreibvorgaenge},
      {"copy of the persons", nach_Zeile(1233).seiten, nach_Zeile(1233).schreibvorgaenge + 1, v.letzte_Kopie(1233)},
      {"copy of the keywords", nach_Zeile(1242).seiten, nach_Zeile(1242).schreibvorgaenge + 1, v.letzte_Kopie(1242)},
      // the last page the run takes
      {"general links", v.an("end").seiten - 1, v.an("first change Quellen_DS").schreibvorgaenge,
       v.an("end").schreibvorgaenge},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.phase);
    const quint64 start = dao::write_hooks::writeCount(Z());
    dao::testing_hooks::setPageLimit(Z().name(), f.seiten);
    EXPECT_EQ(testing_support::errorNumberOf([&] { uebertragen(); }), dao::err::DiskFull);
    const quint64 gescheitert = dao::write_hooks::writeCount(Z()) - start;  // the write that found no room
    EXPECT_GE(gescheitert, f.von);
    EXPECT_LE(gescheitert, f.bis);
    erwarteUnversehrtUndWiederholbar([&] { dao::testing_hooks::setPageLimit(Z().name(), 0); });
    zuruecksetzen();
  }
}

// The transfer in a process of its own, killed with SIGKILL at every protocol line, after its
// commit and at moments spread over its run. A logged target left by a killed process opens,
// passes the integrity check and holds its last committed state: the target before the run or
// after it, never a part of the run.
class Abgebrochene_Uebertragung : public database_test::HostDatabaseTree {
 protected:
  Abgebrochene_Uebertragung()
      : quelle(kit.daten + u"/Gross.KV5"_s), muster(kit.daten + u'/' + hostkit::kTargetSampleName.toString()),
        ziel(kit.daten + u"/Ziel.KV5"_s), muster_geoeffnet(kit.daten + u"/Geoeffnet.KV5"_s) {
    hostkit::writeLargeSource(quelle, {400, true});
    dao::Database z = dao::engine().defaultWorkspace().openDatabase(muster);
    dao::Recordset personen = z.openRecordset(u"SELECT Counter FROM Daten ORDER BY Counter"_s);
    for (qint64 q = 1; !personen.eof() && q <= 2; personen.moveNext(), ++q)
      verschmelzungen << u"1:%1:%2"_s.arg(q).arg(personen.value(0).toLongLong());
    personen.close();
    z.close();
    // The host's open tidies both files: "before the run" is as the probe opened them.
    neues_Ziel();
    laufen(0, 0, {u"--nur-oeffnen"_s});
    quelle_vorher = Inhalt_von(quelle);
    ziel_vorher = Inhalt_von(ziel);
    dao::engine().copyDatabase(ziel, muster_geoeffnet);
  }

  static std::string Inhalt_von(const QString& datei) {
    dao::Database db = dao::engine().defaultWorkspace().openDatabase(datei);
    const std::string inhalt = Inhalt(db);
    db.close();
    return inhalt;
  }
  void neues_Ziel() {
    for (const char* rest : {"-wal", "-shm"}) QFile::remove(ziel + QLatin1StringView(rest));
    dao::engine().copyDatabase(QFileInfo::exists(muster_geoeffnet) ? muster_geoeffnet : muster, ziel);
  }

  // Runs the probe; it is killed after that many lines (0: never) or after that many
  // milliseconds. Gives the lines it printed.
  QStringList laufen(int nach_zeilen, int nach_ms = 0, const QStringList& weitere = {}) {
    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start(QStringLiteral(UEBERTRAGUNG_PROBE),
                QStringList{kit.programm, kit.daten, QFileInfo(quelle).fileName(), kit.daten, QFileInfo(ziel).fileName()} +
                    (weitere.isEmpty() ? verschmelzungen : weitere));
    EXPECT_TRUE(probe.waitForStarted());
    QStringList zeilen;
    QElapsedTimer uhr;
    uhr.start();
    bool getoetet = false;
    while (probe.state() != QProcess::NotRunning) {
      probe.waitForReadyRead(nach_ms > 0 ? 5 : 100);
      while (probe.canReadLine()) zeilen << QString::fromUtf8(probe.readLine()).trimmed();
      if (!getoetet && ((nach_zeilen > 0 && zeilen.size() >= nach_zeilen) || (nach_ms > 0 && uhr.elapsed() >= nach_ms))) {
        probe.kill();
        getoetet = true;
      }
    }
    probe.waitForFinished();
    zeilen << QString::fromUtf8(probe.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return zeilen;
  }

  void erwarteEinenGanzenStand(const std::string& nachher) {
    EXPECT_NO_THROW(dao::engine().repairDatabase(ziel));
    const std::string stand = Inhalt_von(ziel);
    EXPECT_TRUE(stand == ziel_vorher || stand == nachher) << "the target holds a part of the run";
    ++(stand == nachher ? ganze_Laeufe : keine_Laeufe);
    EXPECT_EQ(Inhalt_von(quelle), quelle_vorher);
  }

  const QString quelle, muster, ziel, muster_geoeffnet;
  QStringList verschmelzungen;
  std::string quelle_vorher, ziel_vorher;
  int ganze_Laeufe = 0, keine_Laeufe = 0;  // kills that left the target after the run, before it
};

TEST_F(Abgebrochene_Uebertragung, AKilledRunLeavesTheTargetBeforeOrAfterTheRun) {
  QElapsedTimer uhr;
  uhr.start();
  const QStringList ganz = laufen(0);
  const qint64 dauer = uhr.elapsed();
  ASSERT_FALSE(ganz.isEmpty());
  ASSERT_EQ(ganz.back(), u"committed"_s) << ganz.join(u' ').toStdString();
  const std::string nachher = Inhalt_von(ziel);
  ASSERT_NE(nachher, ziel_vorher);

  for (int k = 1; k <= ganz.size(); ++k) {
    SCOPED_TRACE("killed after line " + std::to_string(k) + " of " + std::to_string(ganz.size()));
    neues_Ziel();
    laufen(k);
    erwarteEinenGanzenStand(nachher);
  }
  for (const int teil : {10, 30, 50, 70, 90}) {
    SCOPED_TRACE("killed after " + std::to_string(teil) + "% of the run's length");
    neues_Ziel();
    laufen(0, static_cast<int>(std::max<qint64>(1, dauer * teil / 100)));
    erwarteEinenGanzenStand(nachher);
  }
  // The kills met the run on both sides of its commit.
  EXPECT_GT(keine_Laeufe, 0);
  EXPECT_GT(ganze_Laeufe, 0);
}

}  // namespace
