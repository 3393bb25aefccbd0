// The engine layer against SQLite's own prepared statements on the same file and the same
// work: keyed seeks, a scan in index order reading every field, inserts in a transaction and
// a select read to its end. Prints "ratio <operation>: <layer / raw>" for each.
#include "bench/support/median_reporter.h"
#include "bench/support/raw_rows.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace dao;
using bench_support::rawText;
using bench_support::readRawRow;

namespace {

constexpr int kRows = 100000;
constexpr int kInserts = 10000;

struct Fixture {
  QTemporaryDir dir;
  QString path;
  std::vector<int> keys;  // random keys, each present
  Database db;
  sqlite3* raw = nullptr;
};

Fixture* fixture = nullptr;

void createFile() {
  fixture->path = fixture->dir.filePath(u"bench.KV5"_s);
  Database db = engine().defaultWorkspace().createDatabase(fixture->path);
  for (const QString& name : {u"Daten"_s, u"Neu"_s}) {
    TableDef t = db.createTableDef(name);
    t.appendField({u"Counter"_s, FieldType::Currency});
    t.appendField({u"SURN"_s, FieldType::Text, 50});
    t.appendField({u"GIVN"_s, FieldType::Text, 50});
    t.appendField({u"GJahr"_s, FieldType::Integer});
    t.appendField({u"Druck"_s, FieldType::Boolean});
    t.appendField({u"erfasst"_s, FieldType::Date});
    t.appendField({u"Listentext"_s, FieldType::Text, 255, true});
    t.appendIndex({u"Counter"_s, {u"Counter"_s}, true, true});
    db.appendTableDef(t);
  }
  engine().defaultWorkspace().beginTrans();
  db.execute(u"INSERT INTO Daten VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
             {1, u"Müller"_s, u"Anna"_s, 1850, true, 45000.5, u"Müller, Anna *1850"_s});
  for (int i = 2; i <= kRows; ++i) {
    db.execute(u"INSERT INTO Daten VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
               {i, u"Name%1"_s.arg(i % 977), u"Vorname%1"_s.arg(i % 313), 1700 + i % 300, i % 2 == 0,
                40000.0 + i, u"Listentext der Person %1"_s.arg(i)});
  }
  engine().defaultWorkspace().commitTrans();
  db.close();
  std::mt19937 random(42);
  std::uniform_int_distribution<int> pick(1, kRows);
  for (int i = 0; i < kRows; ++i) fixture->keys.push_back(pick(random));
}

void rawExec(const char* sql) { sqlite3_exec(fixture->raw, sql, nullptr, nullptr, nullptr); }

// Before each timed run of inserts, outside the timing: an empty table and an empty log, so
// that no run pays for the checkpoint of the one before, done on one connection for both
// sides; then a read on the side's own connection, so that it takes note of the change before
// the clock runs.
void emptyTheNewTable() { rawExec("DELETE FROM Neu; PRAGMA wal_checkpoint(TRUNCATE)"); }

sqlite3_stmt* rawPrepare(const char* sql) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(fixture->raw, sql, -1, &s, nullptr);
  return s;
}

void seekLayer(benchmark::State& state) {
  Recordset rs = fixture->db.openRecordset(u"Daten"_s);
  rs.setIndex(u"Counter"_s);
  Field surn = rs.field(u"SURN"_s);
  for (auto _ : state) {
    for (int key : fixture->keys) {
      rs.seek(u"="_s, {key});
      if (rs.noMatch()) state.SkipWithError("key not found");
      benchmark::DoNotOptimize(surn.value());
    }
  }
}

// As the layer does: the statement stays on the row found until the next key, so both sides
// begin and end one read transaction per key.
void seekRaw(benchmark::State& state) {
  sqlite3_stmt* s = rawPrepare("SELECT rowid, * FROM Daten WHERE Counter = ?1");
  for (auto _ : state) {
    for (int key : fixture->keys) {
      sqlite3_reset(s);
      sqlite3_bind_int64(s, 1, key);
      if (sqlite3_step(s) != SQLITE_ROW) state.SkipWithError("key not found");
      benchmark::DoNotOptimize(rawText(s, 2));
    }
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
}

void scanLayer(benchmark::State& state) {
  Recordset rs = fixture->db.openRecordset(u"Daten"_s);
  rs.setIndex(u"Counter"_s);
  std::vector<Field> fields;
  for (int i = 0; i < rs.fieldCount(); ++i) fields.push_back(rs.field(i));
  for (auto _ : state) {
    int n = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
      for (const Field& f : fields) benchmark::DoNotOptimize(f.value());
      ++n;
    }
    if (n != kRows) state.SkipWithError("rows missing");
  }
}

void scanRaw(benchmark::State& state) {
  sqlite3_stmt* s = rawPrepare("SELECT * FROM Daten ORDER BY Counter");
  const int columns = sqlite3_column_count(s);
  for (auto _ : state) {
    int n = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
      readRawRow(s, columns);
      ++n;
    }
    sqlite3_reset(s);
    if (n != kRows) state.SkipWithError("rows missing");
  }
  sqlite3_finalize(s);
}

void insertLayer(benchmark::State& state, bool transaction) {
  Recordset rs = fixture->db.openRecordset(u"Neu"_s);
  for (auto _ : state) {
    state.PauseTiming();
    emptyTheNewTable();
    benchmark::DoNotOptimize(fixture->db.openRecordset(u"SELECT Count(*) FROM Neu"_s).value(0));
    state.ResumeTiming();
    if (transaction) engine().defaultWorkspace().beginTrans();
    for (int i = 1; i <= kInserts; ++i) {
      rs.addNew();
      rs.setValue(0, i);
      rs.setValue(1, u"Neu"_s);
      rs.setValue(2, u"Eva"_s);
      rs.setValue(3, 1900);
      rs.setValue(4, true);
      rs.setValue(5, 45000.0);
      rs.setValue(6, u"Neu, Eva"_s);
      rs.update();
    }
    if (transaction) engine().defaultWorkspace().commitTrans();
  }
}

void insertRaw(benchmark::State& state) {
  sqlite3_stmt* s = rawPrepare("INSERT INTO Neu (Counter, SURN, GIVN, GJahr, Druck, erfasst, Listentext) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
  for (auto _ : state) {
    state.PauseTiming();
    emptyTheNewTable();
    rawExec("SELECT count(*) FROM Neu");
    state.ResumeTiming();
    rawExec("BEGIN");
    for (int i = 1; i <= kInserts; ++i) {
      const QByteArray surn = u"Neu"_s.toUtf8(), givn = u"Eva"_s.toUtf8(), list = u"Neu, Eva"_s.toUtf8();
      sqlite3_bind_int64(s, 1, i);
      sqlite3_bind_text(s, 2, surn.constData(), static_cast<int>(surn.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, givn.constData(), static_cast<int>(givn.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int64(s, 4, 1900);
      sqlite3_bind_int64(s, 5, -1);
      sqlite3_bind_int64(s, 6, 45000);
      sqlite3_bind_text(s, 7, list.constData(), static_cast<int>(list.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(s) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(fixture->raw));
      sqlite3_reset(s);
    }
    rawExec("COMMIT");
  }
  sqlite3_finalize(s);
}

int selectThroughLayer() {
  Recordset rs = fixture->db.openRecordset(u"SELECT * FROM Daten"_s);
  const int columns = rs.fieldCount();
  int n = 0;
  for (; !rs.eof(); rs.moveNext()) {
    for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(rs.value(c));
    ++n;
  }
  return n;
}

int selectRaw() {
  sqlite3_stmt* s = rawPrepare("SELECT * FROM Daten");
  const int columns = sqlite3_column_count(s);
  int n = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    readRawRow(s, columns);
    ++n;
  }
  sqlite3_finalize(s);
  return n;
}

// Each side first reads the table once outside the timing: the inserts before made the other
// connection's page cache stale, and both sides shall start from a cache of their own reads.
template <int (*Select)()>
void selectRun(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Select();
    state.ResumeTiming();
    if (Select() != kRows) state.SkipWithError("rows missing");
  }
}

struct Operation {
  const char* name;
  void (*layer)(benchmark::State&);
  void (*raw)(benchmark::State&);
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  try {
    createFile();
    f.db = engine().defaultWorkspace().openDatabase(f.path);
  } catch (const Error& e) {
    std::fprintf(stderr, "setup failed: %s\n", e.what());
    return 1;
  }
  sqlite3_open_v2(QFile::encodeName(f.path).constData(), &f.raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  rawExec("PRAGMA synchronous = NORMAL");

  // Layer and raw runs alternate, so that both meet the same load of the machine.
  const Operation operations[] = {
      {"seek", seekLayer, seekRaw},
      {"scan", scanLayer, scanRaw},
      {"insert", [](benchmark::State& s) { insertLayer(s, true); }, insertRaw},
      {"select", selectRun<selectThroughLayer>, selectRun<selectRaw>},
  };
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    for (const Operation& op : operations) {
      benchmark::RegisterBenchmark((std::string(op.name) + "_layer").c_str(), op.layer)->Unit(benchmark::kMillisecond)->Iterations(2);
      benchmark::RegisterBenchmark((std::string(op.name) + "_raw").c_str(), op.raw)->Unit(benchmark::kMillisecond)->Iterations(2);
    }
  }
  benchmark::RegisterBenchmark("insert_autocommit", [](benchmark::State& s) { insertLayer(s, false); })
      ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

  bench_support::MedianReporter collector;
  if (!bench_support::runBenchmarks(argc, argv, collector)) return 1;

  for (const Operation& op : operations) {
    const std::string name(op.name);
    const double layer = collector.median(name + "_layer"), raw = collector.median(name + "_raw");
    if (layer > 0 && raw > 0) std::printf("ratio %s: %.2f\n", op.name, layer / raw);
  }
  for (const auto& [name, times] : collector.times) std::printf("time %s: %.1f\n", name.c_str(), collector.median(name));
  f.db.close();
  sqlite3_close(f.raw);
  return 0;
}
