// The language editor's page 2 on a host table of 10,000 entries offered for translation, half
// of them translated: the reading of the entries into the grid (the progress form, an event
// pass after each entry, the grid's rows), compared with the same select of "language.mdb"
// and one seek per entry in "language2.mdb" by prepared SQLite statements on connections of
// their own, opened the layer's way, with the tabs replaced as the grid needs them.
// Prints "ratio read_entries: ..." and "time read_entries_10000: <ms>".
#include "bench/support/median_reporter.h"
#include "bench/support/raw_rows.h"
#include "bench/support/window_bench.h"
#include "hostkit/installation.h"
#include "hostkit/language_tables.h"
#include "platform/dao/database_impl.h"
#include "platform/dao/engine.h"
#include "platform/dao/sql_translator.h"
#include "platform/system/folders.h"
#include "runtime/add_in_50.h"
#include "translate/auswahl.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

constexpr int kEintraege = 10000;
const QString kAbfrage = u"SELECT * FROM Languages WHERE Nichtuebersetzen = False ORDER BY Counter"_s;

struct Fixture {
  QTemporaryDir dir;
  Auswahl* form = nullptr;
  sqlite3* quelle = nullptr;
  sqlite3* ziel = nullptr;
  sqlite3_stmt* eintraege = nullptr;
  sqlite3_stmt* suche = nullptr;
};

Fixture* fixture = nullptr;

void einlesen(benchmark::State& state) {
  Auswahl& form = *fixture->form;
  for (auto _ : state) {
    form.sprachegrid2_einlesen();
    if (form.Sprachegrid[2].Rows() != kEintraege) state.SkipWithError("rows differ");
  }
}

void roh(benchmark::State& state) {
  sqlite3_stmt* eintraege = fixture->eintraege;
  sqlite3_stmt* suche = fixture->suche;
  for (auto _ : state) {
    int n = 0;
    for (; sqlite3_step(eintraege) == SQLITE_ROW; ++n) {
      const int nummer = sqlite3_column_int(eintraege, 0);
      QString quelltext = bench_support::rawText(eintraege, 1).replace(u'\t', u' ');
      QString uebersetzung;
      sqlite3_bind_int(suche, 1, nummer);
      if (sqlite3_step(suche) == SQLITE_ROW) uebersetzung = bench_support::rawText(suche, 1).replace(u'\t', u' ');
      sqlite3_reset(suche);
      benchmark::DoNotOptimize(quelltext);
      benchmark::DoNotOptimize(uebersetzung);
    }
    sqlite3_reset(eintraege);
    if (n != kEintraege) state.SkipWithError("rows differ");
  }
}

sqlite3_stmt* vorbereiten(sqlite3* verbindung, const QString& sql) {
  dao::Schema schema;
  schema.load(verbindung);
  const QByteArray text = dao::translateStatement(sql, schema)->sql.toUtf8();
  sqlite3_stmt* anweisung = nullptr;
  if (sqlite3_prepare_v2(verbindung, text.constData(), -1, &anweisung, nullptr) != SQLITE_OK)
    throw std::runtime_error(sqlite3_errmsg(verbindung));
  return anweisung;
}

void setUp(Fixture& f) {
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(f.dir.filePath(u"Host"_s));
  std::vector<hostkit::CatalogueEntry> eintraege;
  std::vector<hostkit::UserTranslation> uebersetzungen;
  for (int n = 1; n <= kEintraege; ++n) {
    eintraege.push_back({n, u"Eintrag %1 der Oberfläche,\tmit einem Tab"_s.arg(n), u"Entry %1"_s.arg(n), false,
                         n % 10 == 0 ? u"Ein Hinweis"_s : QString()});
    if (n % 2 == 0) uebersetzungen.push_back({n, {u"Eintrog %1 af Bairisch"_s.arg(n)}});
  }
  dao::engine().defaultWorkspace().close();
  hostkit::writeLanguageTable(kit.programm + u"/language.mdb"_s, eintraege);
  hostkit::writeUserLanguageTable(kit.daten + u"/language2.mdb"_s, {QString::fromUtf16(hostkit::kUserLanguage)},
                                  uebersetzungen);

  os::setProgramFolder(kit.exchange);
  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Translate);
  f.form = forms::loadedForm<Auswahl>();
  if (!f.form) throw std::runtime_error("the editor did not start");
  f.form->show();
  f.form->sprachegrid2_einlesen();
  if (f.form->Sprachegrid[2].Rows() != kEintraege) throw std::runtime_error("entries missing");

  bool readOnly = false;
  f.quelle = dao::openConnection(kit.programm + u"/language.mdb"_s, true, &readOnly);
  f.ziel = dao::openConnection(kit.daten + u"/language2.mdb"_s, true, &readOnly);
  f.eintraege = vorbereiten(f.quelle, kAbfrage);
  f.suche = vorbereiten(f.ziel, u"SELECT Counter, Bairisch FROM Languages WHERE Counter = ?"_s);
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  if (!bench_support::setUp([&] { setUp(f); })) return 1;

  // The measurements of a ratio alternate, so that both meet the same load of the machine.
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("read_entries", einlesen)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("raw_read_entries", roh)->Unit(benchmark::kMillisecond)->Iterations(3);
  }
  bench_support::MedianReporter reporter;
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;

  std::printf("ratio read_entries: %.2f\n", reporter.ratio("read_entries", "raw_read_entries"));
  std::printf("time read_entries_10000: %.2f\n", reporter.median("read_entries"));
  sqlite3_finalize(f.eintraege);
  sqlite3_finalize(f.suche);
  sqlite3_close(f.quelle);
  sqlite3_close(f.ziel);
  return 0;
}
