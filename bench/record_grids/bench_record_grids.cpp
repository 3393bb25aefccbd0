// The record grids of the wizard on a host kit whose source holds persons with a status, a
// note and three places each. The row display of the person list is compared with the same
// five look-ups per row made by prepared SQLite selects on a connection opened the engine
// layer's way, and a screen of the list is drawn as the window draws it.
// Prints "ratio rowpaint: <row display / raw look-ups>" and "time rowpaint_screen: <ms>".
#include "bench/support/median_reporter.h"
#include "bench/support/raw_rows.h"
#include "database/datenbankmodul_50.h"
#include "datenfusion/auswahl.h"
#include "datenfusion/grid_columns.h"
#include "hostkit/host_databases.h"
#include "hostkit/installation.h"
#include "platform/controls/grid_view.h"
#include "platform/dao/database_impl.h"
#include "platform/system/folders.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <exception>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPersonen = 1000;
constexpr int kSchluessel = 100;  // rows of each looked-up table
constexpr int kBildschirm = 40;   // rows on one screen

struct Fixture {
  QTemporaryDir dir;
  Auswahl* form = nullptr;
  sqlite3* raw = nullptr;
  std::array<sqlite3_stmt*, 3> rawLookups{};  // status, note, place
  std::vector<std::array<qint64, 5>> keys;     // per row: status, note, three places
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
    for (int i = 1; i <= kPersonen; ++i)
      db.execute(u"INSERT INTO Daten (Counter, SURN, GIVN, Geschlecht, lebt, Status, Notiz, Ort, GOrt, SOrt) "
                 u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                 {i, u"Name%1"_s.arg(i % 401), u"Vorname%1"_s.arg(i % 37), i % 2 ? u"M"_s : u"W"_s, i % 3 == 0,
                  static_cast<int>(key(i, 0)), static_cast<int>(key(i, 1)), static_cast<int>(key(i, 2)),
                  static_cast<int>(key(i, 3)), static_cast<int>(key(i, 4))});
  });
}

void rowPaint(benchmark::State& state) {
  controls::Grid& personen = fixture->form->Datengrid[0];
  for (auto _ : state) {
    for (int zeile = 1; zeile <= personen.Rows(); ++zeile) {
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

// One screen of the list as the window draws it: every row's display made afresh.
void screen(benchmark::State& state) {
  controls::Grid& personen = fixture->form->Datengrid[0];
  QWidget& flaeche = *personen.view().viewport();
  QImage bild(flaeche.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    personen.Refresh();
    flaeche.render(&bild);
  }
}

void setUp(Fixture& f) {
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(f.dir.filePath(u"Host"_s));
  os::setProgramFolder(kit.exchange);
  const QString quelle = kit.daten + u"/Quelle.KV5"_s;
  writeSource(quelle);
  os::iniWrite(kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, quelle);

  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Datenfusion);
  f.form = forms::loadedForm<Auswahl>();
  dao::Recordset zeilen = Datenbankmodul_50::aktuelleDatenbank.openRecordset(Listen::Grundabfrage(Listen::Liste_von(0)));
  controls::Grid& personen = f.form->Datengrid[0];
  personen.setRecordset(zeilen);
  zeilen.close();
  if (personen.Rows() != kPersonen) throw std::runtime_error("persons missing");
  for (int zeile = 1; zeile <= personen.Rows(); ++zeile) {
    std::array<qint64, 5> k{};
    int n = 0;
    for (const QString& spalte : {u"Status"_s, u"Notiz"_s, u"Ort"_s, u"GOrt"_s, u"SOrt"_s})
      k[static_cast<size_t>(n++)] = personen.Value(zeile, spalte).toLongLong();
    f.keys.push_back(k);
  }
  personen.view().resize(1200, personen.view().rowHeight(0) * kBildschirm + personen.view().horizontalHeader()->height());

  bool readOnly = false;
  f.raw = dao::openConnection(quelle, true, &readOnly);
  const char* sql[] = {"SELECT Namen FROM Status WHERE Counter = ?", "SELECT Name FROM Notiz WHERE Counter = ?",
                       "SELECT Name FROM Ort WHERE Counter = ?"};
  for (size_t i = 0; i < f.rawLookups.size(); ++i) sqlite3_prepare_v2(f.raw, sql[i], -1, &f.rawLookups[i], nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  try {
    setUp(f);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "setup failed: %s\n", e.what());
    return 1;
  }

  // The measurements of the ratio alternate, so that both meet the same load of the machine.
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("rowpaint", rowPaint)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("raw_lookups", rawLookups)->Unit(benchmark::kMillisecond)->Iterations(10);
  }
  benchmark::RegisterBenchmark("rowpaint_screen", screen)->Unit(benchmark::kMillisecond)->Iterations(20);
  benchmark::Initialize(&argc, argv);
  bench_support::MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  const double raw = reporter.median("raw_lookups");
  std::printf("ratio rowpaint: %.2f\n", raw > 0 ? reporter.median("rowpaint") / raw : 0.0);
  std::printf("time rowpaint_screen: %.2f\n", reporter.median("rowpaint_screen"));
  for (sqlite3_stmt* s : f.rawLookups) sqlite3_finalize(s);
  sqlite3_close(f.raw);
  return 0;
}
