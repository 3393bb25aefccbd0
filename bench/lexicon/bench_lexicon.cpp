// The lexicon's term grid on a lexicon of 20,000 terms: the filter routine with a text that
// about 1,000 terms hold inside a word, with and without phonetic search, each compared with
// the same WHERE text translated by the engine layer and stepped through one prepared SQLite
// statement on a second connection opened the layer's way (its collation and functions).
// Also one row change of the term grid, the explanation filled, for a term with three sources
// and four cross references.
// Prints "ratio filter: ...", "ratio filter_soundex: ..." and "time <name>: <ms>".
#include "bench/support/median_reporter.h"
#include "bench/support/raw_rows.h"
#include "bench/support/window_bench.h"
#include "database/datenbankmodul_50.h"
#include "hostkit/installation.h"
#include "hostkit/lexicon.h"
#include "platform/dao/database_impl.h"
#include "platform/dao/engine.h"
#include "platform/dao/sql_translator.h"
#include "platform/system/folders.h"
#include "runtime/add_in_50.h"
#include "wortschatz/auswahl.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBegriffe = 20000;
const QString kSuchtext = u"ober"_s;  // inside every 20th generated term
const QString kErklaert = u"Amtmann"_s;  // the term of the row change

struct Abfrage {
  sqlite3_stmt* anweisung = nullptr;
  int zeilen = 0;  // what the filter routine found
};

struct Fixture {
  QTemporaryDir dir;
  Auswahl* form = nullptr;
  sqlite3* raw = nullptr;
  Abfrage ohne_Laut, mit_Laut;
};

Fixture* fixture = nullptr;

void filtern(benchmark::State& state, bool soundex) {
  Auswahl& form = *fixture->form;
  form.nachsoundex->setValue(soundex ? 1 : 0);
  const int erwartet = (soundex ? fixture->mit_Laut : fixture->ohne_Laut).zeilen;
  for (auto _ : state) {
    form.Datengrid_FilterChange(0, 2);
    if (form.Datengrid[0].Rows() != erwartet || form.Datengrid[0].Row() != std::min(erwartet, 1))
      state.SkipWithError("rows differ");
  }
}

void roh(benchmark::State& state, const Abfrage& abfrage) {
  sqlite3_stmt* s = abfrage.anweisung;
  for (auto _ : state) {
    int n = 0;
    for (; sqlite3_step(s) == SQLITE_ROW; ++n) bench_support::readRawRow(s, 3);
    sqlite3_reset(s);
    if (n != abfrage.zeilen) state.SkipWithError("rows differ");
  }
}

void zeilenwechsel(benchmark::State& state) {
  Auswahl& form = *fixture->form;
  controls::Grid& grid = form.Datengrid[0];
  grid.Columns(u"Namen"_s).setFilter({});
  form.Datengrid_FilterChange(0, 2);
  if (!grid.FindFirst(u"Namen = '"_s + kErklaert + u"'"_s)) state.SkipWithError("the term is missing");
  const int zeile = grid.Row();
  const QString text = form.Textfeld->Text();
  for (const QString& teil : {u"Handbuch der Maße"_s, u"Wörterbuch"_s, u"Kirchenbuchkunde"_s, u"Elle"_s, u"Apoplexie"_s})
    if (!text.contains(teil)) state.SkipWithError("a source or reference is missing");
  for (auto _ : state) {
    grid.setRow(zeile);
    if (!form.Textfeld->Text().contains(u"Wörterbuch der alten Amtssprache"_s)) state.SkipWithError("not filled");
  }
  grid.Columns(u"Namen"_s).setFilter(kSuchtext);
}

// The kit's term of the row change gains sources and references up to three and four.
void Verweise_ergaenzen(const hostkit::HostFolders& kit) {
  dao::Database lexikon = dao::engine().defaultWorkspace().openDatabase(kit.exchange + u"/Wortschatz.mdb"_s);
  lexikon.execute(u"INSERT INTO Quellen_DS (Begriff, quelle) SELECT Counter, 2 FROM Begriff WHERE Namen = ?"_s, {kErklaert});
  for (const char16_t* anderer : {u"Elle", u"Apoplexie"})
    lexikon.execute(u"INSERT INTO Begriff_DS (Begriff1, begriff2) SELECT a.Counter, b.Counter FROM Begriff AS a, "
                    u"Begriff AS b WHERE a.Namen = ? AND b.Namen = ?"_s,
                    {kErklaert, QString::fromUtf16(anderer)});
  lexikon.close();
}

// The term grid filtered once, and its query prepared on the raw connection.
Abfrage vorbereiten(Fixture& f, bool soundex, const dao::Schema& schema) {
  Auswahl& form = *f.form;
  form.nachsoundex->setValue(soundex ? 1 : 0);
  form.Datengrid_FilterChange(0, 2);
  controls::Grid& grid = form.Datengrid[0];
  const QString bedingung =
      Filterbedingung::Bedingung(Filterbedingung::Spalte_des_Grids(grid, grid.GetCol(u"Namen"_s)), form.Filterregeln());
  const QString sql = form.Grundabfrage[0] + u" WHERE "_s + Filterbedingung::Wheretext({bedingung}, false);
  Abfrage abfrage;
  abfrage.zeilen = grid.Rows();
  const QByteArray text = dao::translateStatement(sql, schema)->sql.toUtf8();
  if (sqlite3_prepare_v2(f.raw, text.constData(), -1, &abfrage.anweisung, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(f.raw));
  // The sound of a part of a word need not be any word's: phonetic search may find nothing.
  if (abfrage.zeilen == 0 && !soundex) throw std::runtime_error("the filter finds nothing");
  return abfrage;
}

void setUp(Fixture& f) {
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(f.dir.filePath(u"Host"_s));
  hostkit::writeLexicon(kit, kBegriffe - static_cast<int>(hostkit::lexiconTerms().size()));
  Verweise_ergaenzen(kit);
  os::setProgramFolder(kit.exchange);
  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Wortschatz);
  f.form = forms::loadedForm<Auswahl>();
  if (!f.form) throw std::runtime_error("the lexicon did not start");
  if (f.form->Datengrid[0].Rows() != kBegriffe) throw std::runtime_error("terms missing");
  f.form->Datengrid[0].Columns(u"Namen"_s).setFilter(kSuchtext);

  bool readOnly = false;
  f.raw = dao::openConnection(kit.exchange + u"/Wortschatz.mdb"_s, true, &readOnly);
  dao::Schema schema;
  schema.load(f.raw);
  f.ohne_Laut = vorbereiten(f, false, schema);
  f.mit_Laut = vorbereiten(f, true, schema);
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  if (!bench_support::setUp([&] { setUp(f); })) return 1;
  std::printf("terms found: %d, phonetic: %d\n", f.ohne_Laut.zeilen, f.mit_Laut.zeilen);

  // The measurements of a ratio alternate, so that both meet the same load of the machine.
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("filter", filtern, false)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("raw_filter", roh, f.ohne_Laut)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("filter_soundex", filtern, true)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("raw_filter_soundex", roh, f.mit_Laut)->Unit(benchmark::kMillisecond)->Iterations(10);
  }
  for (int round = 0; round < kRounds; ++round)
    benchmark::RegisterBenchmark("rowchange", zeilenwechsel)->Unit(benchmark::kMillisecond)->Iterations(20);
  bench_support::MedianReporter reporter;
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;

  std::printf("ratio filter: %.2f\n", reporter.ratio("filter", "raw_filter"));
  std::printf("ratio filter_soundex: %.2f\n", reporter.ratio("filter_soundex", "raw_filter_soundex"));
  std::printf("time filter: %.2f\n", reporter.median("filter"));
  std::printf("time filter_soundex: %.2f\n", reporter.median("filter_soundex"));
  std::printf("time rowchange: %.2f\n", reporter.median("rowchange"));
  sqlite3_finalize(f.ohne_Laut.anweisung);
  sqlite3_finalize(f.mit_Laut.anweisung);
  sqlite3_close(f.raw);
  return 0;
}
