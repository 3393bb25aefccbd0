// The grid against the layers and libraries beneath it, on the same work in the same run:
// binding 100,000 rows of 10 fields against reading them through the engine layer alone and
// through SQLite's own prepared statements, and sorting them by a text column against a
// stable sort by ICU sort keys compared with memcmp. Prints "ratio <name>: <value>".
#include "bench/support/median_reporter.h"
#include "bench/support/window_bench.h"
#include "bench/support/raw_rows.h"
#include "platform/controls/grid/grid.h"
#include "platform/dao/collation.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/forms/form.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unicode/ucol.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <numeric>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Rows written by createFile; every bind and read run checks that it saw exactly this many.
constexpr int kRows = 100000;
// The one query the bind, the layer read and the initial binding of sortGrid share; readRaw
// prepares the same text on its own.
const QString kQuery = u"SELECT * FROM Personen"_s;

// State of one program run, reached by every benchmark through the fixture pointer; db and raw are
// two connections to the same file at path.
struct Fixture {
  QTemporaryDir dir;
  QString path;
  dao::Database db;
  sqlite3* raw = nullptr;
  forms::Form* form = nullptr;
  controls::Grid* grid = nullptr;      // bound afresh, without a sort order in force
  controls::Grid* sortGrid = nullptr;  // bound once, sorted again and again
  std::vector<QString> surnames;  // the sort column, in the rows' order
};

// Set by main before createFile and before any benchmark runs.
Fixture* fixture = nullptr;

// Surnames with letter case and umlauts mixed, so that the text order has work to do.
QString surname(int i) {
  // The index steps by 7 over ten stems, and 7 and 10 share no factor, so each block of ten rows
  // uses every stem once; the number runs 0 to 5002, so names repeat. Example: i = 1 gives
  // stems[7] + 7919 % 5003 = "Berg2916"; i = 2 gives "Schulz829".
  static const QStringList stems{u"Müller"_s, u"MÜLLER"_s, u"Mahler"_s, u"Ärger"_s, u"Schulz"_s,
                                 u"schmidt"_s, u"Öttinger"_s, u"Berg"_s, u"Straße"_s, u"Zander"_s};
  return stems[(i * 7) % stems.size()] + QString::number((i * 7919) % 5003);
}

// Must run before main opens f.db, since it creates the file; rows go in with Counter 1 to kRows.
void createFile() {
  fixture->path = fixture->dir.filePath(u"bench.KV5"_s);
  dao::Database db = dao::engine().defaultWorkspace().createDatabase(fixture->path);
  dao::TableDef t = db.createTableDef(u"Personen"_s);
  t.appendField({u"Counter"_s, dao::FieldType::Currency});
  t.appendField({u"SURN"_s, dao::FieldType::Text, 50});
  t.appendField({u"GIVN"_s, dao::FieldType::Text, 50});
  t.appendField({u"Ort"_s, dao::FieldType::Text, 50});
  t.appendField({u"Beruf"_s, dao::FieldType::Text, 50});
  t.appendField({u"Listentext"_s, dao::FieldType::Text, 255});
  t.appendField({u"Gjahr"_s, dao::FieldType::Integer});
  t.appendField({u"Sjahr"_s, dao::FieldType::Integer});
  t.appendField({u"Druck"_s, dao::FieldType::Boolean});
  t.appendField({u"erfasst"_s, dao::FieldType::Date});
  t.appendIndex({u"Counter"_s, {u"Counter"_s}, true, true});
  db.appendTableDef(t);
  // All inserts share one transaction and are committed once at the end.
  dao::engine().defaultWorkspace().beginTrans();
  for (int i = 1; i <= kRows; ++i) {
    db.execute(u"INSERT INTO Personen VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
               {i, surname(i), u"Vorname%1"_s.arg(i % 313), u"Ort%1"_s.arg(i % 97), u"Beruf%1"_s.arg(i % 41),
                u"%1, Vorname%2 *%3"_s.arg(surname(i)).arg(i % 313).arg(1700 + i % 300), 1700 + i % 300,
                1760 + i % 300, i % 2 == 0, 40000.0 + i});
    // Kept in insert order, so surnames[i] belongs to the row with Counter i + 1, the order
    // sortKeys starts from.
    fixture->surnames.push_back(surname(i));
  }
  dao::engine().defaultWorkspace().commitTrans();
  db.close();
}

// Opening the recordset falls inside the timing, as it does in readLayer, so the two differ by the
// grid's work alone.
void bindGrid(benchmark::State& state) {
  for (auto _ : state) {
    dao::Recordset rs = fixture->db.openRecordset(kQuery);
    fixture->grid->setRecordset(rs);
    rs.close();
    if (fixture->grid->Rows() != kRows) state.SkipWithError("rows missing");
  }
}

// The Field handles are taken once per run, before the row loop, and every field of every row is
// read.
void readLayer(benchmark::State& state) {
  for (auto _ : state) {
    dao::Recordset rs = fixture->db.openRecordset(kQuery);
    std::vector<dao::Field> fields;
    for (int i = 0; i < rs.fieldCount(); ++i) fields.push_back(rs.field(i));
    int n = 0;
    for (; !rs.eof(); rs.moveNext(), ++n)
      for (const dao::Field& f : fields) benchmark::DoNotOptimize(f.value());
    rs.close();
    if (n != kRows) state.SkipWithError("rows missing");
  }
}

// Prepare and finalize fall inside each run, matching the recordset open on the layer side.
void readRaw(benchmark::State& state) {
  for (auto _ : state) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(fixture->raw, "SELECT * FROM Personen", -1, &s, nullptr);
    const int columns = sqlite3_column_count(s);
    int n = 0;
    for (; sqlite3_step(s) == SQLITE_ROW; ++n) bench_support::readRawRow(s, columns);
    sqlite3_finalize(s);
    if (n != kRows) state.SkipWithError("rows missing");
  }
}

// The re-sort by Counter, untimed, puts the rows back in their original order, so each timed sort
// starts from the same order.
void sortGrid(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    fixture->sortGrid->DoSort(u"[Counter] ASC"_s);  // back to the rows' own order
    state.ResumeTiming();
    fixture->sortGrid->DoSort(u"[SURN] ASC"_s);
  }
}

// The same rows sorted the plain way: a sort key per text, then a stable sort of the rows by
// their keys compared with memcmp.
void sortKeys(benchmark::State& state) {
  const UCollator* collator = dao::textCollator();
  const size_t count = fixture->surnames.size();
  for (auto _ : state) {
    // The sort keys lie back to back in one buffer, with a first guess of 24 bytes per text.
    // start[i] is where key i begins, and start[count] marks the end, so key i is start[i + 1] -
    // start[i] bytes long.
    std::vector<uint8_t> bytes(count * 24);
    std::vector<uint32_t> start(count + 1);
    size_t used = 0;
    for (size_t i = 0; i < count; ++i) {
      const QString& text = fixture->surnames[i];
      const auto* chars = reinterpret_cast<const UChar*>(text.utf16());
      const auto length = static_cast<int32_t>(text.size());
      // ucol_getSortKey returns the full key length even when the space left is too small. In that
      // case the buffer grows to at least double its size and the key is written again at the same
      // offset.
      int32_t needed = ucol_getSortKey(collator, chars, length, bytes.data() + used,
                                       static_cast<int32_t>(bytes.size() - used));
      if (used + needed > bytes.size()) {
        bytes.resize(std::max(bytes.size() * 2, used + needed));
        ucol_getSortKey(collator, chars, length, bytes.data() + used, needed);
      }
      start[i] = static_cast<uint32_t>(used);
      used += needed;
    }
    start[count] = static_cast<uint32_t>(used);
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // memcmp compares the common prefix; on a tie the shorter key sorts first. Rows with equal
    // keys, such as repeated surnames, keep their Counter order because the sort is stable.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      const uint32_t la = start[a + 1] - start[a], lb = start[b + 1] - start[b];
      const int c = std::memcmp(bytes.data() + start[a], bytes.data() + start[b], std::min(la, lb));
      return c != 0 ? c < 0 : la < lb;
    });
    benchmark::DoNotOptimize(order.data());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Switches to the offscreen platform before QApplication is built, so the grids need no display.
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  try {
    createFile();
    f.db = dao::engine().defaultWorkspace().openDatabase(f.path);
  } catch (const dao::Error& e) {
    std::fprintf(stderr, "setup failed: %s\n", e.what());
    return 1;
  }
  // Read-only, because the raw side only reads.
  sqlite3_open_v2(QFile::encodeName(f.path).constData(), &f.raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  f.form = new forms::Form(u"Auswahl"_s);
  f.grid = new controls::Grid(*f.form, u"Datengrid"_s, 0);
  f.sortGrid = new controls::Grid(*f.form, u"Datengrid"_s, 1);
  // sortGrid is bound once, untimed; each sort run reorders the rows it already holds.
  dao::Recordset rows = f.db.openRecordset(kQuery);
  f.sortGrid->setRecordset(rows);
  rows.close();

  // The measurements of one ratio alternate, so that both meet the same load of the machine.
  constexpr int kRounds = 5;
  // Each name is registered five times with two iterations. The reporter takes the median per
  // name, and the interleaving spreads both sides of a ratio over the same stretch of time.
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("bind", bindGrid)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("read_layer", readLayer)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("read_raw", readRaw)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("sort", sortGrid)->Unit(benchmark::kMillisecond)->Iterations(2);
    benchmark::RegisterBenchmark("sort_keys", sortKeys)->Unit(benchmark::kMillisecond)->Iterations(2);
  }
  bench_support::MedianReporter reporter;
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;

  // A ratio line is printed only when both medians are above zero, which also guards the division.
  const double bind = reporter.median("bind"), sort = reporter.median("sort");
  if (bind > 0 && reporter.median("read_layer") > 0)
    std::printf("ratio bind: %.2f\n", bind / reporter.median("read_layer"));
  if (bind > 0 && reporter.median("read_raw") > 0)
    std::printf("ratio bind_raw: %.2f\n", bind / reporter.median("read_raw"));
  if (sort > 0 && reporter.median("sort_keys") > 0)
    std::printf("ratio sort: %.2f\n", sort / reporter.median("sort_keys"));
  // Prints the median of every collected name, including ones that take part in no ratio.
  for (const auto& [name, times] : reporter.times) std::printf("time %s: %.1f\n", name.c_str(), reporter.median(name));
  delete f.form;
  f.db.close();
  sqlite3_close(f.raw);
  return 0;
}
