// The numbered-text look-up on the host kit's language table against SQLite's own prepared
// select of the same row by its number, followed by the same placeholder replacement.
// Prints "ratio lookup: <look-up / raw>" and the median times.
#include "bench/support/median_reporter.h"
#include "bench/support/raw_rows.h"
#include "hostkit/installation.h"
#include "hostkit/language_tables.h"
#include "hostkit/text_catalogue.h"
#include "platform/dao/engine.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRepeats = 50;  // every number of the catalogue this often per run

struct Fixture {
  QString languageTable;
  std::vector<int> numbers;
  std::vector<QString> texts;  // the same numbers as the callers pass them
  sqlite3* raw = nullptr;
};

Fixture* fixture = nullptr;

// An open table holds the file's read lock between look-ups, which would spare the other
// side its locking: each side runs with the other's connection idle.
void lookupLayer(benchmark::State& state) {
  if (!Sprachemodul::Sprachtabelle.isValid()) Sprachemodul::Sprachdatenbank_oeffnen(fixture->languageTable);
  for (auto _ : state)
    for (const QString& text : fixture->texts) benchmark::DoNotOptimize(Sprachemodul::Text_holen(text));
}

void lookupRaw(benchmark::State& state) {
  dao::engine().defaultWorkspace().close();
  sqlite3_stmt* s = nullptr;
  // The whole row, as the layer's table reads it.
  sqlite3_prepare_v2(fixture->raw, "SELECT rowid, * FROM Languages WHERE Counter = ?1", -1, &s, nullptr);
  const int deutsch = 2;
  for (auto _ : state) {
    for (int number : fixture->numbers) {
      sqlite3_bind_int64(s, 1, number);
      if (sqlite3_step(s) != SQLITE_ROW) state.SkipWithError("number not found");
      QString text = bench_support::rawText(s, deutsch);
      sqlite3_reset(s);
      Sprachemodul::Platzhalter_ersetzen(text);
      benchmark::DoNotOptimize(text);
    }
  }
  sqlite3_finalize(s);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  Fixture f;
  fixture = &f;
  hostkit::HostFolders kit;
  try {
    // Only the parts the look-up reads: the kit's settings would go to the user's own store.
    kit = hostkit::hostFolders(dir.filePath(u"Host"_s));
    hostkit::writeProgramFolders(kit);
    hostkit::writeLanguageTable(kit.programm + u"/language.mdb"_s);
    Add_in_50::Programmname = u"Kinvalo 5.0"_s;
    Add_in_50::Addinpfad = kit.exchange;
    Add_in_50::Programmpfad = kit.programm;
    Add_in_50::Datenpfad = kit.daten;
    Add_in_50::aktuelleSprache = u"Deutsch"_s;
    f.languageTable = kit.programm + u"/language.mdb"_s;
    Sprachemodul::Sprachdatenbank_oeffnen(f.languageTable);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "setup failed: %s\n", e.what());
    return 1;
  }
  for (const hostkit::CatalogueEntry& entry : hostkit::shippedCatalogue())
    for (int i = 0; i < kRepeats; ++i) f.numbers.push_back(entry.counter);
  std::shuffle(f.numbers.begin(), f.numbers.end(), std::mt19937(42));
  for (int number : f.numbers) f.texts.push_back(QString::number(number));
  sqlite3_open_v2(QFile::encodeName(f.languageTable).constData(), &f.raw,
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);

  // Look-up and raw runs alternate, so that both meet the same load of the machine.
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("lookup_layer", lookupLayer)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("lookup_raw", lookupRaw)->Unit(benchmark::kMillisecond)->Iterations(5);
  }

  bench_support::MedianReporter collector;
  if (!bench_support::runBenchmarks(argc, argv, collector)) return 1;

  const double layer = collector.median("lookup_layer"), raw = collector.median("lookup_raw");
  if (layer > 0 && raw > 0) std::printf("ratio lookup: %.2f\n", layer / raw);
  for (const auto& [name, times] : collector.times) std::printf("time %s: %.1f\n", name.c_str(), collector.median(name));
  sqlite3_close(f.raw);
  dao::engine().defaultWorkspace().close();
  return 0;
}
