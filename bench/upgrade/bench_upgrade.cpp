// The structure upgrade on large older databases. Step 7 (phonetic codes row by row over
// 100,000 name words, 100,000 persons and 20,000 places) through the engine layer, timed from
// its first progress value to its last, is compared with the same rows read by a prepared
// select, coded by the same routine and written by prepared UPDATEs in one transaction, on a
// connection of its own opened the engine layer's way. The whole upgrade of the oldest
// version-5 layout with 100,000 persons is timed as the open runs it, on its copy with the
// integrity checks before and after, and once more on the file itself without them. The
// engine layer's integrity check of that file is compared with SQLite's own on a connection
// of its own.
// Prints "ratio soundex_step: <engine / raw>", "ratio integrity_check: <engine / raw>",
// "time upgrade_checked: <ms>" and "time upgrade_unchecked: <ms>".
#include "bench/support/median_reporter.h"
#include "bench/support/window_bench.h"
#include "database/arbeitskopie.h"
#include "database/datenbankmodul_50.h"
#include "database/soundexmodul.h"
#include "hostkit/installation.h"
#include "hostkit/older_databases.h"
#include "platform/dao/database_impl.h"
#include "platform/dao/engine.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

constexpr int kWoerter = 100000;
constexpr int kPersonen = 100000;
constexpr int kOrte = 20000;

class Connection {
 public:
  explicit Connection(const QString& path) {
    bool readOnly = false;
    db_ = dao::openConnection(path, false, &readOnly);
  }
  ~Connection() { sqlite3_close(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  void exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
  }
  sqlite3_stmt* prepare(const char* sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    return s;
  }

 private:
  sqlite3* db_ = nullptr;
};

QString wort(int i) {
  static const char16_t* const silben[] = {u"Bren", u"ner", u"Schu", u"mach", u"er", u"Mül", u"ler", u"Wag", u"Ko", u"ch"};
  QString w;
  for (int n = i; n > 0 || w.isEmpty(); n /= 10) w += QString::fromUtf16(silben[n % 10]);
  return w;
}

// Rows 1 to n of a table: the key and the texts made for each.
void einfuegen(Connection& c, const char* sql, int n, const std::function<QStringList(int)>& texte) {
  sqlite3_stmt* s = c.prepare(sql);
  for (int i = 1; i <= n; ++i) {
    sqlite3_bind_int(s, 1, i);
    const QStringList t = texte(i);
    for (int k = 0; k < t.size(); ++k) {
      const QByteArray utf8 = t[k].toUtf8();
      sqlite3_bind_text(s, k + 2, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
}

// The rows the step codes, written straight into the file.
void Zeilen_schreiben(const QString& path) {
  Connection c(path);
  c.exec("BEGIN");
  c.exec("DELETE FROM Namen");
  c.exec("DELETE FROM Daten");
  c.exec("DELETE FROM Ort");
  einfuegen(c, "INSERT INTO Namen (Counter, Namen) VALUES (?, ?)", kWoerter, [](int i) { return QStringList{wort(i)}; });
  einfuegen(c, "INSERT INTO Daten (Counter, GIVN, SURN, GJahr, SJahr) VALUES (?, ?, ?, 1900, 1970)", kPersonen,
            [](int i) { return QStringList{wort(i % 997) + u' ' + wort(i % 89), wort(i)}; });
  einfuegen(c, "INSERT INTO Ort (Counter, Name) VALUES (?, ?)", kOrte,
            [](int i) { return QStringList{wort(i) + u"hausen"_s}; });
  c.exec("COMMIT");
}

// The step by hand on a file that has the fields already.
void Codes_von_Hand(const QString& path) {
  Connection c(path);
  c.exec("BEGIN");
  auto codieren = [&](const char* lesen, const char* schreiben, int texte) {
    sqlite3_stmt* r = c.prepare(lesen);
    sqlite3_stmt* w = c.prepare(schreiben);
    while (sqlite3_step(r) == SQLITE_ROW) {
      std::vector<QByteArray> codes;
      for (int t = 0; t < texte; ++t) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(r, t + 1));
        codes.push_back(Soundexmodul::Soundex(QString::fromUtf8(text ? text : "")).toUtf8());
        sqlite3_bind_text(w, t + 1, codes.back().constData(), int(codes.back().size()), SQLITE_TRANSIENT);
      }
      sqlite3_bind_int64(w, texte + 1, sqlite3_column_int64(r, 0));
      sqlite3_step(w);
      sqlite3_reset(w);
    }
    sqlite3_finalize(r);
    sqlite3_finalize(w);
  };
  codieren("SELECT Counter, Namen FROM Namen", "UPDATE Namen SET Soundex = ? WHERE Counter = ?", 1);
  codieren("SELECT Counter, GIVN, SURN FROM Daten", "UPDATE Daten SET VNSoundex = ?, NNSoundex = ? WHERE Counter = ?", 2);
  codieren("SELECT Counter, Name FROM Ort", "UPDATE Ort SET Soundex = ? WHERE Counter = ?", 1);
  c.exec("COMMIT");
}

struct Fixture {
  QTemporaryDir dir;
  QString familien, ohne_Codes, aelteste;
};
Fixture* fixture = nullptr;

// Opens a fresh copy of the older file through the open and its upgrade; returns the copy.
QString oeffnen(const QString& vorlage, const QString& name, const db::Upgradeanzeige& anzeige) {
  db::Datenbanken_schliessen(fixture->familien);
  const QString kopie = fixture->familien + u'/' + name;
  dao::engine().copyDatabase(vorlage, kopie);
  QString ordner = fixture->familien, datei = name;
  db::Datenbank_oeffnen(db::Modulstand, ordner, datei, 0, anzeige);
  return kopie;
}

void soundexStep(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    QElapsedTimer uhr;
    double ms = 0;
    const db::Upgradeanzeige anzeige{[] {},
                                     [&](int wert) {
                                       if (wert == 10 && !uhr.isValid()) uhr.start();
                                       if (wert == 90) ms = uhr.nsecsElapsed() / 1e6;
                                     },
                                     [] {}};
    oeffnen(fixture->ohne_Codes, u"codes.KV5"_s, anzeige);
    if (ms <= 0) throw std::runtime_error("step 7 did not run");
    state.SetIterationTime(ms / 1000);
    state.ResumeTiming();
  }
}

void rawSoundex(benchmark::State& state) {
  const QString pfad = fixture->familien + u"/codes.KV5"_s;
  db::Datenbanken_schliessen(fixture->familien);
  for (auto _ : state) {
    QElapsedTimer uhr;
    uhr.start();
    Codes_von_Hand(pfad);
    state.SetIterationTime(uhr.nsecsElapsed() / 1e9);
  }
}

void upgradeOldest(benchmark::State& state, bool geprueft) {
  const db::Upgradeanzeige still{[] {}, [](int) {}, [] {}};
  db::Arbeitskopie::verwenden = geprueft;
  for (auto _ : state) {
    state.PauseTiming();
    db::Datenbanken_schliessen(fixture->familien);
    dao::engine().copyDatabase(fixture->aelteste, fixture->familien + u"/alt.KV5"_s);
    state.ResumeTiming();
    QString ordner = fixture->familien, datei = u"alt.KV5"_s;
    db::Datenbank_oeffnen(db::Modulstand, ordner, datei, 0, still);
  }
  db::Arbeitskopie::verwenden = true;
}

void integrityCheck(benchmark::State& state) {
  db::Datenbanken_schliessen(fixture->familien);
  for (auto _ : state) dao::engine().repairDatabase(fixture->aelteste);
}

void rawIntegrityCheck(benchmark::State& state) {
  for (auto _ : state) {
    sqlite3* c = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(fixture->aelteste).constData(), &c, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
      throw std::runtime_error("cannot open");
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(c, "PRAGMA integrity_check", -1, &s, nullptr);
    const bool ok = sqlite3_step(s) == SQLITE_ROW &&
                    std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
    sqlite3_finalize(s);
    sqlite3_close(c);
    if (!ok) throw std::runtime_error("damaged");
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
  const QString beispiel = kit.programm + u"/Beispiel.KV5"_s;
  f.ohne_Codes = f.dir.filePath(u"ohne_Codes.KV5"_s);
  hostkit::OlderDatabase ohne7;
  ohne7.stepsLeftOut = {Datenbankschema::Step::S7};
  hostkit::writeOlderDatabase(beispiel, f.ohne_Codes, ohne7);
  Zeilen_schreiben(f.ohne_Codes);
  f.aelteste = f.dir.filePath(u"aelteste.KV5"_s);
  hostkit::OlderDatabase aelteste;
  aelteste.stepsLeftOut = hostkit::oldestLayout();
  hostkit::writeOlderDatabase(beispiel, f.aelteste, aelteste);
  Zeilen_schreiben(f.aelteste);
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  if (!bench_support::setUp([&] { setUp(f); })) return 1;

  // The measurements of the ratio alternate, so that both meet the same load of the machine.
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("soundex_step", soundexStep)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
    benchmark::RegisterBenchmark("raw_soundex", rawSoundex)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
  }
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("integrity_check", integrityCheck)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("raw_integrity_check", rawIntegrityCheck)->Unit(benchmark::kMillisecond)->Iterations(3);
  }
  benchmark::RegisterBenchmark("upgrade_checked", upgradeOldest, true)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
  benchmark::RegisterBenchmark("upgrade_unchecked", upgradeOldest, false)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
  bench_support::MedianReporter reporter;
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;
  db::Datenbanken_schliessen({});

  std::printf("ratio soundex_step: %.2f\n", reporter.ratio("soundex_step", "raw_soundex"));
  std::printf("ratio integrity_check: %.2f\n", reporter.ratio("integrity_check", "raw_integrity_check"));
  std::printf("time upgrade_checked: %.2f\n", reporter.median("upgrade_checked"));
  std::printf("time upgrade_unchecked: %.2f\n", reporter.median("upgrade_unchecked"));
  return 0;
}
