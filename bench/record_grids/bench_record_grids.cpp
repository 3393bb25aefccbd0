// The record grids of the wizard on a host kit whose source holds persons with a status, a
// note and three places each, most of them shown by a name filter in the person list of
// page 2. Each side of a ratio works on a connection opened the engine layer's way:
// - the menu entry that ticks every shown person, from the click until the list shows the
//   ticks, against prepared SQLite updates of the same persons in one transaction;
// - the row display of the person list against the same five look-ups per row made by
//   prepared SQLite selects;
// and a screen of the list is drawn as the window draws it.
// Prints "ratio mark_filtered: <menu / raw updates>", "ratio rowpaint: <row display / raw
// look-ups>" and "time rowpaint_screen: <ms>".
#include "bench/support/median_reporter.h"
#include "bench/support/window_bench.h"
#include "bench/support/raw_rows.h"
#include "database/datenbankmodul_50.h"
#include "datenfusion/auswahl.h"
#include "datenfusion/grid_columns.h"
#include "hostkit/host_databases.h"
#include "hostkit/installation.h"
#include "platform/controls/button_bar.h"
#include "platform/controls/grid/grid_view.h"
#include "platform/controls/wizard.h"
#include "platform/dao/database_impl.h"
#include "platform/dao/engine.h"
#include "platform/forms/screen.h"
#include "platform/forms/timer.h"
#include "platform/system/folders.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kGefiltert = 50'000;  // persons the filter shows
constexpr int kAndere = 5'000;      // persons it hides
constexpr int kGemalt = 1000;       // rows whose display is measured
constexpr int kSchluessel = 100;    // rows of each looked-up table
constexpr int kBildschirm = 40;     // rows on one screen

struct Fixture {
  QTemporaryDir dir;
  Auswahl* form = nullptr;
  sqlite3* raw = nullptr;  // on the source for the look-ups, and on a copy of it for the updates
  sqlite3* rawCopy = nullptr;
  std::array<sqlite3_stmt*, 3> rawLookups{};  // status, note, place
  sqlite3_stmt* rawTick = nullptr;
  std::vector<std::array<qint64, 5>> keys;  // per painted row: status, note, three places
  std::vector<qint64> shown;                 // the counters of the rows the filter shows
};

Fixture* fixture = nullptr;

qint64 key(int person, int offset) { return (person + offset) % kSchluessel + 1; }

void writeSource(const QString& path) {
  hostkit::writeDatabaseFile(path, [](dao::Database& db) {
    hostkit::writeHostTables(db);
    for (int i = 1; i <= kSchluessel; ++i) {
      db.execute(u"INSERT INTO Status (Counter, Namen) VALUES (?, ?)"_s, {i, u"Stand %1"_s.arg(i)});
      db.execute(u"INSERT INTO Notiz (Counter, Name) VALUES (?, ?)"_s, {i, u"Notiz %1"_s.arg(i)});
      db.execute(u"INSERT INTO Ort (Counter, Name) VALUES (?, ?)"_s, {i, u" Ort %1 "_s.arg(i)});
    }
    for (int i = 1; i <= kGefiltert + kAndere; ++i)
      db.execute(u"INSERT INTO Daten (Counter, SURN, GIVN, Geschlecht, lebt, Status, Notiz, Ort, GOrt, SOrt) "
                 u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                 {i, (i % 11 ? u"Muster%1"_s : u"Andere%1"_s).arg(i % 401), u"Vorname%1"_s.arg(i % 37), i % 2 ? u"M"_s : u"W"_s, i % 3 == 0,
                  static_cast<int>(key(i, 0)), static_cast<int>(key(i, 1)), static_cast<int>(key(i, 2)),
                  static_cast<int>(key(i, 3)), static_cast<int>(key(i, 4))});
  });
}

void rowPaint(benchmark::State& state) {
  controls::Grid& personen = fixture->form->Datengrid[0];
  for (auto _ : state) {
    for (int zeile = 1; zeile <= kGemalt; ++zeile) {
      std::vector<controls::GridCellLook> looks(static_cast<size_t>(personen.Cols()));
      controls::GridPaintRow objekt(personen, zeile, looks);
      fixture->form->Datengrid_RowPaint(0, zeile, objekt);
      benchmark::DoNotOptimize(looks.data());
    }
  }
}

QString rawLookup(sqlite3_stmt* s, qint64 counter) {
  sqlite3_bind_int64(s, 1, counter);
  QString text;
  if (sqlite3_step(s) == SQLITE_ROW) text = bench_support::rawText(s, 0);
  sqlite3_reset(s);
  return text;
}

void rawLookups(benchmark::State& state) {
  const auto& [status, notiz, ort] = fixture->rawLookups;
  for (auto _ : state) {
    for (const auto& k : fixture->keys) {
      benchmark::DoNotOptimize(rawLookup(status, k[0]));
      benchmark::DoNotOptimize(rawLookup(notiz, k[1]));
      for (int p = 2; p < 5; ++p) benchmark::DoNotOptimize(rawLookup(ort, k[p]).trimmed());
    }
  }
}

// The click on the menu entry until the list shows the ticks; every person unticked before.
void markFiltered(benchmark::State& state) {
  Auswahl& form = *fixture->form;
  for (auto _ : state) {
    state.PauseTiming();
    Datenbankmodul_50::aktuelleDatenbank.execute(u"UPDATE Daten SET Druck = False"_s);
    state.ResumeTiming();
    form.Coolbar_Datengrid[1].MenuClick(u"Filter_auswählen"_s);
    form.Datengrid[0].view().viewport()->repaint();
  }
}

void rawTicks(benchmark::State& state) {
  sqlite3* db = fixture->rawCopy;
  sqlite3_stmt* tick = fixture->rawTick;
  for (auto _ : state) {
    state.PauseTiming();
    sqlite3_exec(db, "UPDATE Daten SET Druck = 0", nullptr, nullptr, nullptr);
    state.ResumeTiming();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (qint64 counter : fixture->shown) {
      sqlite3_bind_int64(tick, 1, counter);
      sqlite3_step(tick);
      sqlite3_reset(tick);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  }
}

// One screen of the list as the window draws it: every row's display made afresh.
void screen(benchmark::State& state) {
  controls::Grid& personen = fixture->form->Datengrid[0];
  QWidget& flaeche = *personen.view().viewport();
  for (auto _ : state) {
    personen.Refresh();
    flaeche.repaint();
  }
}

int ticked(const controls::Grid& personen) {
  int n = 0;
  for (int zeile = 1; zeile <= personen.Rows(); ++zeile) n += personen.Value(zeile, u"Druck"_s).toBool();
  return n;
}

// The window lays its pages out by a timer after a resize.
void anordnungAbwarten(Auswahl& form) {
  QElapsedTimer uhr;
  uhr.start();
  do {
    QThread::msleep(10);
    QCoreApplication::processEvents();
  } while (form.Refreshtimer->Enabled() && uhr.elapsed() < 10000);
}

void setUp(Fixture& f) {
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(f.dir.filePath(u"Host"_s));
  os::setProgramFolder(kit.exchange);
  const QString quelle = kit.daten + u"/Quelle.KV5"_s;
  writeSource(quelle);
  os::iniWrite(kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, quelle);

  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Datenfusion);
  Auswahl& form = *forms::loadedForm<Auswahl>();
  f.form = &form;
  form.show();
  anordnungAbwarten(form);
  form.sevWizard->setCurrentPage(2);
  // The list as the name filter shows it.
  controls::Grid& personen = form.Datengrid[0];
  form.Grundabfrage[0] = Listen::Grundabfrage(Listen::Liste_von(0));
  dao::Recordset zeilen = Datenbankmodul_50::aktuelleDatenbank.openRecordset(form.Grundabfrage[0]);
  personen.setRecordset(zeilen);
  zeilen.close();
  const int name = personen.GetCol(u"SURN"_s);
  personen.Columns(name).setFilter(u"Muster"_s);
  form.Datengrid_FilterChange(0, name);
  if (personen.Rows() != kGefiltert) throw std::runtime_error("the filter shows other persons");
  for (int zeile = 1; zeile <= personen.Rows(); ++zeile) {
    f.shown.push_back(personen.Value(zeile, u"Counter"_s).toLongLong());
    if (zeile > kGemalt) continue;
    std::array<qint64, 5> k{};
    int n = 0;
    for (const QString& spalte : {u"Status"_s, u"Notiz"_s, u"Ort"_s, u"GOrt"_s, u"SOrt"_s})
      k[static_cast<size_t>(n++)] = personen.Value(zeile, spalte).toLongLong();
    f.keys.push_back(k);
  }

  // The window as high as it takes for the list to show a screen of rows; the list takes
  // only part of what the window grows.
  controls::GridView& liste = personen.view();
  for (int versuch = 0; versuch < 5 && liste.viewport()->height() < liste.rowHeight(0) * kBildschirm; ++versuch) {
    form.setHeight(form.Height() + forms::twipsY(liste.rowHeight(0) * kBildschirm - liste.viewport()->height()));
    anordnungAbwarten(form);
  }
  const auto [erste, letzte] = liste.visibleRows();
  if (!liste.viewport()->isVisible() || letzte - erste + 1 < kBildschirm) throw std::runtime_error("the list shows no screen");

  bool readOnly = false;
  f.raw = dao::openConnection(quelle, true, &readOnly);
  const char* sql[] = {"SELECT Namen FROM Status WHERE Counter = ?", "SELECT Name FROM Notiz WHERE Counter = ?",
                       "SELECT Name FROM Ort WHERE Counter = ?"};
  for (size_t i = 0; i < f.rawLookups.size(); ++i) sqlite3_prepare_v2(f.raw, sql[i], -1, &f.rawLookups[i], nullptr);

  // The raw updates go into a copy, so that the two connections never wait for each other.
  const QString kopie = kit.daten + u"/Kopie.KV5"_s;
  dao::engine().copyDatabase(quelle, kopie);
  f.rawCopy = dao::openConnection(kopie, false, &readOnly);
  if (readOnly) throw std::runtime_error("the copy cannot be written");
  sqlite3_exec(f.rawCopy, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
  sqlite3_prepare_v2(f.rawCopy, "UPDATE Daten SET Druck = -1 WHERE Counter = ?", -1, &f.rawTick, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  if (!bench_support::setUp([&] { setUp(f); })) return 1;

  // The measurements of the ratio alternate, so that both meet the same load of the machine.
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("mark_filtered", markFiltered)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("raw_ticks", rawTicks)->Unit(benchmark::kMillisecond)->Iterations(3);
  }
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("rowpaint", rowPaint)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("raw_lookups", rawLookups)->Unit(benchmark::kMillisecond)->Iterations(10);
  }
  benchmark::RegisterBenchmark("rowpaint_screen", screen)->Unit(benchmark::kMillisecond)->Iterations(20);
  bench_support::MedianReporter reporter;
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;

  if (ticked(f.form->Datengrid[0]) != kGefiltert) {
    std::fprintf(stderr, "the list does not show every tick\n");
    return 1;
  }
  std::printf("ratio mark_filtered: %.2f\n", reporter.ratio("mark_filtered", "raw_ticks"));
  std::printf("ratio rowpaint: %.2f\n", reporter.ratio("rowpaint", "raw_lookups"));
  std::printf("time rowpaint_screen: %.2f\n", reporter.median("rowpaint_screen"));
  for (sqlite3_stmt* s : f.rawLookups) sqlite3_finalize(s);
  sqlite3_finalize(f.rawTick);
  sqlite3_close(f.raw);
  sqlite3_close(f.rawCopy);
  return 0;
}
