// The wizard's person lists on a host kit whose source holds 50,000 persons and whose target
// holds 100,000: the page-2 lists bound after a target was opened, and one row change of the
// source list, which searches the target for similar persons. The row change is compared
// with its own query, translated by the engine layer and stepped through one prepared
// SQLite statement on a connection opened the layer's way (its collation and functions).
// Prints "ratio rowchange: <row change / raw query>" and "time <name>: <ms>".
#include "bench/support/median_reporter.h"
#include "bench/support/window_bench.h"
#include "bench/support/raw_rows.h"
#include "database/datenbankmodul_50.h"
#include "datenfusion/austausch/aehnlichkeit.h"
#include "datenfusion/auswahl.h"
#include "hostkit/host_databases.h"
#include "hostkit/installation.h"
#include "platform/dao/database_impl.h"
#include "platform/dao/engine.h"
#include "platform/dao/sql_translator.h"
#include "platform/system/folders.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

constexpr int kQuellpersonen = 50000;
constexpr int kZielpersonen = 100000;

struct Fixture {
  QTemporaryDir dir;
  Auswahl* form = nullptr;
  sqlite3* raw = nullptr;
  sqlite3_stmt* rawQuery = nullptr;  // the row change's query, prepared once
  int zeile = 0;                     // the source row whose similar persons are searched
};

Fixture* fixture = nullptr;

// Persons with few given names per surname, so that a search finds a handful.
void writePersons(const QString& path, int count) {
  hostkit::writeDatabaseFile(path, [count](dao::Database& db) {
    hostkit::writeHostTables(db);
    for (int i = 1; i <= count; ++i)
      db.execute(u"INSERT INTO Daten (Counter, SURN, GIVN, GJahr, SJahr, Markierung) VALUES (?, ?, ?, ?, ?, ?)"_s,
                 {i, u"Name%1"_s.arg(i % 4001), u"Vorname%1"_s.arg(i % 37), 1700 + i % 300, 0, i % 1000 == 0});
  });
}

void bind(benchmark::State& state) {
  for (auto _ : state) {
    fixture->form->personenliste_refresh();
    if (fixture->form->Datengrid[0].Rows() != kQuellpersonen) state.SkipWithError("rows missing");
  }
}

void rowChange(benchmark::State& state) {
  controls::Grid& quelle = fixture->form->Datengrid[0];
  for (auto _ : state) {
    quelle.setRow(fixture->zeile);
    if (fixture->form->Datengrid[1].Rows() == 0) state.SkipWithError("nothing similar");
  }
}

void rawQuery(benchmark::State& state) {
  sqlite3_stmt* s = fixture->rawQuery;
  for (auto _ : state) {
    int n = 0;
    const int columns = sqlite3_column_count(s);
    for (; sqlite3_step(s) == SQLITE_ROW; ++n) bench_support::readRawRow(s, columns);
    sqlite3_reset(s);
    if (n == 0) state.SkipWithError("nothing similar");
  }
}

void setUp(Fixture& f) {
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(f.dir.filePath(u"Host"_s));
  os::setProgramFolder(kit.exchange);
  const QString quelle = kit.daten + u"/Quelle.KV5"_s, ziel = kit.daten + u"/Ziel.KV5"_s;
  writePersons(quelle, kQuellpersonen);
  writePersons(ziel, kZielpersonen);
  os::iniWrite(kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, quelle);

  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Datenfusion);
  f.form = forms::loadedForm<Auswahl>();
  f.form->Zieldatenbank = dao::engine().defaultWorkspace().openDatabase(ziel);
  f.form->personenliste_refresh();

  controls::Grid& personen = f.form->Datengrid[0];
  f.zeile = personen.Rows() / 2;
  const QString abfrage = f.form->Grundabfrage[1] + u" WHERE "_s +
                          Aehnlichkeit::Personenbedingung(personen.Value(f.zeile, u"SURN"_s),
                                                          personen.Value(f.zeile, u"GIVN"_s),
                                                          personen.Value(f.zeile, u"Gjahr"_s),
                                                          personen.Value(f.zeile, u"Sjahr"_s));
  bool readOnly = false;
  f.raw = dao::openConnection(ziel, true, &readOnly);
  dao::Schema schema;
  schema.load(f.raw);
  const QByteArray sql = dao::translateStatement(abfrage, schema)->sql.toUtf8();
  sqlite3_prepare_v2(f.raw, sql.constData(), -1, &f.rawQuery, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  if (!bench_support::setUp([&] { setUp(f); })) return 1;

  // The measurements of the ratio alternate, so that both meet the same load of the machine.
  benchmark::RegisterBenchmark("bind", bind)->Unit(benchmark::kMillisecond)->Iterations(3);
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("rowchange", rowChange)->Unit(benchmark::kMillisecond)->Iterations(20);
    benchmark::RegisterBenchmark("raw_query", rawQuery)->Unit(benchmark::kMillisecond)->Iterations(20);
  }
  bench_support::MedianReporter reporter;
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;

  std::printf("ratio rowchange: %.2f\n", reporter.ratio("rowchange", "raw_query"));
  std::printf("time rowchange: %.2f\n", reporter.median("rowchange"));
  std::printf("time bind: %.2f\n", reporter.median("bind"));
  sqlite3_finalize(f.rawQuery);
  sqlite3_close(f.raw);
  return 0;
}
