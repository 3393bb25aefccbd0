// The transfer when the target fails under it: a write refused at every place where the run
// moves on, a commit refused, a process killed. Each time every database is
// left as it was before the run, the key map too, and a run after the fault gives exactly the
// target of a run that never failed.
#include "datenfusion/uebertragung.h"

#include "database/datenbankmodul_50.h"
#include "hostkit/large_source.h"
#include "hostkit/target_sample.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/dao/write_hooks.h"
#include "platform/values/clock.h"
#include "tests/datenfusion/austausch_fixture.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <sqlite3.h>
#include <csignal>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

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

// A place in the run where it moves on, and the target's state there.
struct Stelle {
  std::string was;
  quint64 schreibvorgaenge;  // the target's writes so far
};

class Uebertragung_unter_Fehlern : public Austauschfixture {
 protected:
  Uebertragung_unter_Fehlern() {
    Ziel_oeffnen(hostkit::kTargetSampleName.toString());
    // Every record of the sample chosen, two persons merged into persons of the target.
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
  void uebertragen(std::vector<Stelle>* stellen = nullptr) {
    const auto merken = [&](const std::string& was) {
      if (stellen) stellen->push_back({was, dao::write_hooks::writeCount(Z())});
    };
    const Uebertragung::Rueckmeldung r{[&](int text) { merken("line " + std::to_string(text)); },
                                       [&] { merken("phase end"); },
                                       [&](int wert) {
                                         if (wert <= 100) merken("progress " + std::to_string(wert));
                                       }};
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
  // start; the target and the key map are put back afterwards.
  std::vector<Stelle> ungestoert() {
    dao::engine().copyDatabase(Z().name(), Z().name() + u".vorher"_s);
    karte_start = austausch.Zuordnung;
    std::vector<Stelle> stellen;
    const quint64 start = dao::write_hooks::writeCount(Z());
    uebertragen(&stellen);
    for (Stelle& s : stellen) s.schreibvorgaenge -= start;
    ziel_ungestoert = Inhalt(Z());
    karte_ungestoert = Karte(austausch.Zuordnung);
    zuruecksetzen();
    return stellen;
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
// first write of the status entries, of each table's creation and copy and of each link pass,
// the last of each, and the last before the commit.
TEST_F(Uebertragung_unter_Fehlern, AWriteRefusedAtAnyPhaseLeavesEverythingAsBefore) {
  const std::vector<Stelle> stellen = ungestoert();
  const quint64 alle = stellen.back().schreibvorgaenge;
  ASSERT_GT(alle, 20u);
  std::map<quint64, std::string> faelle;  // the write to refuse, counted from the run's start
  for (const Stelle& s : stellen) {
    if (s.schreibvorgaenge + 1 <= alle) faelle.emplace(s.schreibvorgaenge + 1, "first write after " + s.was);
    if (s.schreibvorgaenge >= 1) faelle.emplace(s.schreibvorgaenge, "last write before " + s.was);
  }
  for (const auto& [n, was] : faelle) {
    SCOPED_TRACE(std::to_string(n) + ": " + was);
    dao::write_hooks::failWrite(Z(), static_cast<int>(n), SQLITE_FULL);
    EXPECT_EQ(testing_support::errorNumberOf([&] { uebertragen(); }), dao::err::DiskFull);
    erwarteUnversehrtUndWiederholbar([] {});
    zuruecksetzen();
  }
}

TEST_F(Uebertragung_unter_Fehlern, ARefusedCommitLeavesEverythingAsBefore) {
  ungestoert();
  dao::write_hooks::failCommit(Z(), SQLITE_IOERR);
  EXPECT_EQ(testing_support::errorNumberOf([&] { uebertragen(); }), dao::err::DiskError);
  erwarteUnversehrtUndWiederholbar([] {});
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
        ::kill(static_cast<pid_t>(probe.processId()), SIGKILL);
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
    EXPECT_EQ(Inhalt_von(quelle), quelle_vorher);
  }

  const QString quelle, muster, ziel, muster_geoeffnet;
  QStringList verschmelzungen;
  std::string quelle_vorher, ziel_vorher;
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
}

}  // namespace
