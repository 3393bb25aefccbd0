// The conversion of a version-4 database with 10,000 persons (three name links each) and
// 30,000 events (three per person, each linked to it), timed as the open runs it, from the
// open to the final reopen; the person pass is timed from its first progress value (10) to
// the events' first (30). The person pass is compared with its own reads of the persons, the
// name links, `Ereignis_DS` and the events and its row writes, stepped through prepared SQLite
// statements on a connection opened the layer's way, the values computed beforehand by the
// conversion's routines.
// Prints "time convert_10000: <ms>", "time convert_persons_10000: <ms>",
// "time convert_persons_raw_10000: <ms>" and "ratio convert_persons: <person pass / raw>".
#include "bench/support/median_reporter.h"
#include "bench/support/raw_rows.h"
#include "bench/support/window_bench.h"
#include "database/datenbankmodul_50.h"
#include "database/schema.h"
#include "database/umwandlung_werte.h"
#include "hostkit/installation.h"
#include "hostkit/version4_databases.h"
#include "platform/dao/database_impl.h"
#include "platform/dao/engine.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <variant>
#include <cstdio>
#include <vector>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;
namespace uw = Datenbankmodul_50::Umwandlung;

constexpr int kPersonen = 10000;

// A value as the raw side binds it.
using Rohwert = std::variant<qint64, QString>;

// What the person pass writes for one person, and the name words it looks at.
struct Rohperson {
  qint64 counter = 0;
  std::vector<Rohwert> felder;  // in the order of kRohfelder, then the counter
  QString listentext;
  std::vector<uw::Vorkommen_Zusatz> vorkommen;
};

struct Fixture {
  QTemporaryDir dir;
  QString familien, vorlage;
  QString roh;  // the template with the persons' new fields, for the raw side
  std::vector<Rohperson> rohpersonen;
};
Fixture* fixture = nullptr;
std::vector<double> personenzeiten;

// The persons, their name links and events, written through the engine in one transaction.
void Familie_schreiben(const QString& pfad) {
  dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
  dao::Database datei = arbeitsbereich.openDatabase(pfad);
  arbeitsbereich.beginTrans();
  const QString vornamen[] = {u"Hans"_s, u"Peter"_s, u"Anna"_s, u"Maria"_s, u"Karl"_s};
  const QString nachnamen[] = {u"Meier"_s, u"Schulz"_s, u"Stein"_s, u"Weber"_s};
  for (int i = 1; i <= kPersonen; ++i) {
    const int p = 1000 + i;
    const QDate geburt(1800 + i % 150, 1 + i % 12, 1 + i % 28);
    const QString v1 = vornamen[i % 5], v2 = vornamen[(i / 5) % 5], n = nachnamen[i % 4];
    datei.execute(u"INSERT INTO Daten (Counter, Vnamen, Nnamen, Geburtsdatum, Geburt_XX, Sterbedatum, Sterbe_XX) "
                  u"VALUES (?, ?, ?, ?, '___', ?, 'XX_')"_s,
                  {p, v1 + u' ' + v2, n, geburt, geburt.addYears(70)});
    const dao::Value links[][4] = {{1, u"V"_s, v1, 1}, {2, u"V"_s, v2, 2}, {3, u"N"_s, n, 3}};
    for (const auto& l : links)
      datei.execute(u"INSERT INTO Namen_DS (Quelle, Ziel, Art, Namen, Stellung, Ursprung) VALUES (?, ?, ?, ?, ?, 'D')"_s,
                    {p, l[0], l[1], l[2], l[3]});
    const int arten[] = {1, 5, 50};
    for (int k = 0; k < 3; ++k) {
      const int e = 1000 + 3 * i + k;
      datei.execute(u"INSERT INTO Ereignis (Counter, Art, Datum_von, Datum_von_XX, Datum_bis, Datum_bis_XX, Ort, Kurztext) "
                    u"VALUES (?, ?, ?, '___', ?, 'XXX', ?, ' ')"_s,
                    {e, arten[k], geburt.addYears(35 * k), dao::Value::fromDayNumber(767011), 1 + k});
      datei.execute(u"INSERT INTO Ereignis_DS (Quelle, Ziel, Ursprung) VALUES (?, ?, 'd')"_s, {p, e});
    }
  }
  arbeitsbereich.commitTrans();
  datei.close();
}

void convert(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    db::Datenbanken_schliessen(fixture->familien);
    QFile::remove(fixture->familien + u"/alt.KV5_V4"_s);
    dao::engine().copyDatabase(fixture->vorlage, fixture->familien + u"/alt.KV5"_s);
    QElapsedTimer personen;
    double personen_ms = 0;
    bool in_Umwandlung = false;
    const db::Upgradeanzeige anzeige{[] {},
                                     [&](int wert) {
                                       if (in_Umwandlung && wert == 10 && !personen.isValid()) personen.start();
                                       if (wert == 30 && personen.isValid() && personen_ms == 0)
                                         personen_ms = personen.nsecsElapsed() / 1e6;
                                     },
                                     [] {},
                                     // Only the conversion writes the line beside the bar.
                                     [&](const QString&) { in_Umwandlung = true; },
                                     [](const QString&) {}};
    state.ResumeTiming();
    QString ordner = fixture->familien, datei = u"alt.KV5"_s;
    db::Datenbank_oeffnen(db::Modulstand, ordner, datei, 0, anzeige);
    state.PauseTiming();
    if (personen_ms <= 0) throw std::runtime_error("the person pass did not run");
    personenzeiten.push_back(personen_ms);
    state.ResumeTiming();
  }
}

// The fields the person pass writes in its first row write, as it names them.
QStringList Rohfelder() {
  QStringList felder = {u"NPFX"_s, u"GIVN"_s,     u"SPFX"_s,     u"SURN"_s,     u"Familienname"_s, u"TITL"_s,
                        u"NICK"_s, u"Patronym"_s, u"NameNOTE"_s, u"RufNamen"_s, u"NFSX"_s,         u"ABBR"_s};
  for (QStringView praefix : {u"G", u"S"})
    for (const Datenbankschema::DatePart& teil : Datenbankschema::dateParts())
      felder << Datenbankschema::datePartField(praefix, teil);
  return felder << u"GOrt"_s << u"SOrt"_s;
}

// The values of the person pass: names and dates by the conversion's routines from the
// template; the places and list texts as the converted file holds them.
void Rohwerte_berechnen(Fixture& f) {
  db::Datenbanken_schliessen(f.familien);
  dao::Database vorlage = dao::engine().defaultWorkspace().openDatabase(f.vorlage, false, true);
  std::map<qint64, std::vector<uw::Namenslink>> links;
  {
    dao::Recordset rs = vorlage.openRecordset(
        u"SELECT Quelle, Ziel, Art, Namen FROM Namen_DS WHERE Ursprung = 'D' ORDER BY Quelle, Stellung"_s, {},
        dao::RecordsetType::Snapshot);
    for (; !rs.eof(); rs.moveNext())
      links[rs.value(0).toLongLong()].push_back({rs.value(1).toLongLong(), rs.value(2).toString(), rs.value(3)});
    rs.close();
  }
  dao::Database umgewandelt = dao::engine().defaultWorkspace().openDatabase(f.familien + u"/alt.KV5"_s, false, true);
  dao::Recordset personen = vorlage.openRecordset(
      u"SELECT Counter, Geburtsdatum, Geburt_XX, Sterbedatum, Sterbe_XX FROM Daten"_s, {}, dao::RecordsetType::Snapshot);
  for (; !personen.eof(); personen.moveNext()) {
    Rohperson r;
    r.counter = personen.value(0).toLongLong();
    const uw::Namensteile n = uw::Namen_bilden(links[r.counter]);
    r.vorkommen = n.vorkommen;
    r.felder = {n.NPFX, n.GIVN, n.SPFX, n.SURN, n.Familienname, n.TITL, n.NICK, n.Patronym, n.NameNOTE, n.RufNamen,
                u""_s, u""_s};
    for (const uw::Datumsteile& d : {uw::Datum_umwandeln(personen.value(1), personen.value(2)),
                                     uw::Datum_umwandeln(personen.value(3), personen.value(4))})
      r.felder.insert(r.felder.end(), {qint64(d.Tag), qint64(d.Monat), qint64(d.Jahr), d.Datum.left(20), d.Sort});
    dao::Recordset neu = umgewandelt.openRecordset(u"SELECT GOrt, SOrt, Listentext FROM Daten WHERE Counter = ?"_s,
                                                   {dao::Value::fromCurrency(double(r.counter))}, dao::RecordsetType::Snapshot);
    r.felder.insert(r.felder.end(), {neu.value(0).toLongLong(), neu.value(1).toLongLong()});
    r.listentext = neu.value(2).toString();
    neu.close();
    f.rohpersonen.push_back(std::move(r));
  }
  personen.close();
  umgewandelt.close();
  vorlage.close();

  // The template as the person pass finds it: with the persons' new fields.
  dao::engine().copyDatabase(f.vorlage, f.roh);
  dao::Database roh = dao::engine().defaultWorkspace().openDatabase(f.roh);
  dao::TableDef daten = roh.tableDef(u"Daten"_s);
  const QStringList felder = Rohfelder() << u"Listentext"_s;
  for (const QString& name : felder)
    if (!daten.hasField(name)) daten.appendField(db::Felddefinition(*Datenbankschema::field(u"Daten", name)));
  roh.close();
}

class Roh {
 public:
  explicit Roh(const QString& pfad) {
    bool nurLesen = false;
    db_ = dao::openConnection(pfad, false, &nurLesen);
    QStringList setzen;
    for (const QString& f : Rohfelder()) setzen << u'[' + f + u"] = ?"_s;
    personen_ = vorbereiten("SELECT Counter, Vnamen, Nnamen, Geburtsdatum, Geburt_XX, Sterbedatum, Sterbe_XX FROM Daten");
    links_ = vorbereiten("SELECT Quelle, Ziel, Art, Namen FROM Namen_DS WHERE Ursprung = 'D' ORDER BY Quelle, Stellung");
    wort_ = vorbereiten("SELECT Vorkommen, * FROM Namen WHERE Counter = ?");
    vorkommen_ = vorbereiten("UPDATE Namen SET Vorkommen = ? WHERE Counter = ?");
    ereignislinks_ = vorbereiten("SELECT Quelle, Ziel FROM Ereignis_DS WHERE Ursprung = 'D'");
    ereignis_ = vorbereiten("SELECT * FROM Ereignis WHERE Counter = ?");
    schreiben_ = vorbereiten((u"UPDATE Daten SET "_s + setzen.join(u", "_s) + u" WHERE Counter = ?"_s).toUtf8());
    person_ = vorbereiten("SELECT * FROM Daten WHERE Counter = ?");
    listentext_ = vorbereiten("UPDATE Daten SET Listentext = ? WHERE Counter = ?");
  }
  ~Roh() {
    for (sqlite3_stmt* s : anweisungen_) sqlite3_finalize(s);
    sqlite3_close(db_);
  }
  Roh(const Roh&) = delete;
  Roh& operator=(const Roh&) = delete;

  void ausfuehren(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }

  // The person pass's reads and writes with the values given.
  void Personen(const std::vector<Rohperson>& personen) {
    alle_lesen(personen_);
    alle_lesen(links_);
    std::map<qint64, std::vector<qint64>> ereignisse;
    while (sqlite3_step(ereignislinks_) == SQLITE_ROW)
      ereignisse[sqlite3_column_int64(ereignislinks_, 0)].push_back(sqlite3_column_int64(ereignislinks_, 1));
    sqlite3_reset(ereignislinks_);
    for (const Rohperson& p : personen) {
      for (const uw::Vorkommen_Zusatz& z : p.vorkommen) {
        binden(wort_, {z.wort});
        if (sqlite3_step(wort_) == SQLITE_ROW) {
          bench_support::readRawRow(wort_, sqlite3_column_count(wort_));
          const QString vorkommen = bench_support::rawText(wort_, 0).trimmed();
          if (!vorkommen.contains(z.buchstabe)) schritt(vorkommen_, {vorkommen + z.buchstabe, z.wort});
        }
        sqlite3_reset(wort_);
      }
      for (const qint64 ziel : ereignisse[p.counter]) {
        binden(ereignis_, {ziel});
        while (sqlite3_step(ereignis_) == SQLITE_ROW) bench_support::readRawRow(ereignis_, sqlite3_column_count(ereignis_));
        sqlite3_reset(ereignis_);
      }
      std::vector<Rohwert> werte = p.felder;
      werte.push_back(p.counter);
      schritt(schreiben_, werte);
      binden(person_, {p.counter});
      while (sqlite3_step(person_) == SQLITE_ROW) bench_support::readRawRow(person_, sqlite3_column_count(person_));
      sqlite3_reset(person_);
      schritt(listentext_, {p.listentext, p.counter});
    }
  }

 private:
  sqlite3_stmt* vorbereiten(const QByteArray& sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    anweisungen_.push_back(s);
    return s;
  }
  static void binden(sqlite3_stmt* s, const std::vector<Rohwert>& werte) {
    for (int i = 0; i < int(werte.size()); ++i) {
      if (const auto* zahl = std::get_if<qint64>(&werte[i])) {
        sqlite3_bind_int64(s, i + 1, *zahl);
      } else {
        const QByteArray text = std::get<QString>(werte[i]).toUtf8();
        sqlite3_bind_text(s, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
      }
    }
  }
  void schritt(sqlite3_stmt* s, const std::vector<Rohwert>& werte) {
    binden(s, werte);
    if (sqlite3_step(s) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(s);
  }
  static void alle_lesen(sqlite3_stmt* s) {
    const int spalten = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) bench_support::readRawRow(s, spalten);
    sqlite3_reset(s);
  }

  sqlite3* db_ = nullptr;
  std::vector<sqlite3_stmt*> anweisungen_;
  sqlite3_stmt *personen_, *links_, *wort_, *vorkommen_, *ereignislinks_, *ereignis_, *schreiben_, *person_,
      *listentext_;
};

// The raw side in a transaction of its own, rolled back after each run.
void convert_persons_raw(benchmark::State& state) {
  if (fixture->rohpersonen.empty()) Rohwerte_berechnen(*fixture);
  Roh roh(fixture->roh);
  for (auto _ : state) {
    state.PauseTiming();
    roh.ausfuehren("BEGIN");
    state.ResumeTiming();
    roh.Personen(fixture->rohpersonen);
    state.PauseTiming();
    roh.ausfuehren("ROLLBACK");
    state.ResumeTiming();
  }
}

void setUp(Fixture& f) {
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(f.dir.filePath(u"Host"_s));
  Add_in_50::Programmname = u"Kinvalo 5.0"_s;
  Add_in_50::Addinpfad = kit.programm;
  Add_in_50::Programmpfad = kit.programm;
  Add_in_50::Datenpfad = kit.daten;
  Add_in_50::aktuelleSprache = u"Deutsch"_s;
  Sprachemodul::Sprachdatenbank_oeffnen(kit.programm + u"/language.mdb"_s);
  f.familien = f.dir.filePath(u"Familien"_s);
  QDir().mkpath(f.familien);
  f.vorlage = f.dir.filePath(u"vorlage.KV5"_s);
  f.roh = f.dir.filePath(u"roh.KV5"_s);
  hostkit::writeVersion4Database(f.vorlage);
  Familie_schreiben(f.vorlage);
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  if (!bench_support::setUp([&] { setUp(f); })) return 1;
  // The layer's run comes first in each round: the raw side takes its values from the
  // converted file. The two alternate, so that both meet the same load of the machine.
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("convert", convert)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("convert_persons_raw", convert_persons_raw)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  bench_support::MedianReporter reporter;
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;
  db::Datenbanken_schliessen({});
  std::printf("time convert_%d: %.2f\n", kPersonen, reporter.median("convert"));
  if (personenzeiten.empty()) return 0;  // the conversion was not among the measurements asked for
  std::sort(personenzeiten.begin(), personenzeiten.end());
  const double personen = personenzeiten[personenzeiten.size() / 2], roh = reporter.median("convert_persons_raw");
  std::printf("time convert_persons_%d: %.2f\n", kPersonen, personen);
  std::printf("time convert_persons_raw_%d: %.2f\n", kPersonen, roh);
  std::printf("ratio convert_persons: %.2f\n", roh > 0 ? personen / roh : 0);
  return 0;
}
