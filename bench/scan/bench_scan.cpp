// The scan of the linked data on the host kit's large source with every person chosen, at
// 10,000 and at 100,000 persons. The engine's stages 2 to 8 are compared with the honest
// limit: a set-based reach of the same records on raw SQLite, one statement per table and
// link (joins through a temporary table of the chosen persons), in one transaction on a
// connection of its own opened the engine layer's way. The page-3 lists are built as the
// window builds them. With --small it runs once on small sources, to show that it runs.
// Prints "ratio scan_<n>: <engine / raw>" for both sizes, "ratio scan_growth: <engine at the
// larger / engine at the smaller>", "time scan_<n>: <ms>" and "time lists_<n>: <ms>".
#include "bench/support/median_reporter.h"
#include "bench/support/window_bench.h"
#include "database/datenbankmodul_50.h"
#include "datenfusion/auswahl.h"
#include "datenfusion/austausch/datenermittlung.h"
#include "hostkit/installation.h"
#include "hostkit/large_source.h"
#include "platform/dao/database_impl.h"
#include "platform/dao/engine.h"
#include "platform/system/folders.h"
#include "platform/system/ini.h"
#include "runtime/add_in_50.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const char* const kTabellen[] = {"Ereignis", "Namen", "Dokument", "Adressen", "Bilder", "Ort", "Notiz", "Stichwort"};

// The scan as one would write it on SQLite itself: each stage a few statements over whole
// tables, the persons chosen at the start of stage 3 kept in a temporary table.
class RawScan {
 public:
  explicit RawScan(const QString& path) {
    bool readOnly = false;
    db_ = dao::openConnection(path, false, &readOnly);
    exec("CREATE TEMP TABLE gewaehlt (Counter INTEGER PRIMARY KEY)");
    exec("CREATE TEMP TABLE woerter (Wort TEXT PRIMARY KEY)");
  }
  ~RawScan() { sqlite3_close(db_); }
  RawScan(const RawScan&) = delete;
  RawScan& operator=(const RawScan&) = delete;

  void run() {
    exec("BEGIN");
    for (const char* t : kTabellen) {
      exec(std::string("UPDATE ") + t + " SET Druck = 0");
      exec(std::string("UPDATE ") + t + " SET Marker = 0");
    }
    exec("DELETE FROM temp.gewaehlt");
    exec("INSERT INTO temp.gewaehlt SELECT Counter FROM Daten WHERE Druck = -1");
    static const std::pair<const char*, const char*> arten[] = {
        {"A", "Adressen"}, {"B", "Bilder"}, {"U", "Dokument"}, {"E", "Ereignis"}, {"N", "Namen"},
        {"R", "Notiz"},    {"O", "Ort"},    {"S", "Stichwort"}, {"D", "Daten"}};
    for (const auto& [art, tabelle] : arten)
      reach(tabelle, std::string("SELECT Ziel FROM Quellen_DS WHERE Quelle IN temp.gewaehlt AND Art_Quelle IN ('D', 'd') "
                                 "AND Art_Ziel = '") + art + "'");
    reach("Adressen", "SELECT Ziel FROM Adressen_DS WHERE Ursprung IN ('D', 'd') AND Quelle IN temp.gewaehlt");
    reach("Stichwort", "SELECT Ziel FROM Stichwort_DS WHERE Ursprung IN ('D', 'd') AND Quelle IN temp.gewaehlt");

    const std::string chosen = "(SELECT Counter FROM Daten WHERE Druck = -1)";
    reach("Ereignis", "SELECT Ziel FROM Ereignis_DS WHERE Ursprung = 'd' AND Quelle IN " + chosen);

    // The words of the name parts, each sought once; the first record of the index wins.
    exec("DELETE FROM temp.woerter");
    sqlite3_stmt* teile = prepare("SELECT GIVN, SURN, ABBR, NICK, NPFX, NFSX, SPFX, TITL FROM Daten WHERE Druck = -1");
    sqlite3_stmt* wort = prepare("INSERT OR IGNORE INTO temp.woerter VALUES (?)");
    while (sqlite3_step(teile) == SQLITE_ROW)
      for (int c = 0; c < 8; ++c) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(teile, c));
        for (const char* anfang = text; anfang && *anfang;) {
          const char* ende = std::strchr(anfang, ' ');
          const size_t laenge = ende ? static_cast<size_t>(ende - anfang) : std::strlen(anfang);
          if (laenge) {
            sqlite3_bind_text(wort, 1, anfang, static_cast<int>(laenge), SQLITE_STATIC);
            sqlite3_step(wort);
            sqlite3_reset(wort);
          }
          anfang = ende ? ende + 1 : nullptr;
        }
      }
    sqlite3_finalize(teile);
    sqlite3_finalize(wort);
    reach("Namen", "SELECT (SELECT n.Counter FROM Namen n WHERE n.Namen = w.Wort ORDER BY n.Namen LIMIT 1) FROM temp.woerter w");

    const std::string bilder = "SELECT Bild FROM Daten WHERE Druck = -1 AND Bild <> 0 UNION ALL "
                               "SELECT Bild FROM Dokument WHERE Druck = -1 AND Bild <> 0 UNION ALL "
                               "SELECT Bild FROM Ort WHERE Druck = -1 AND Bild <> 0";
    reach("Bilder", bilder);
    reach("Ort",
          "SELECT Ort FROM Daten WHERE Druck = -1 UNION ALL SELECT GOrt FROM Daten WHERE Druck = -1 UNION ALL "
          "SELECT SOrt FROM Daten WHERE Druck = -1 UNION ALL "
          "SELECT Ort FROM Ereignis WHERE Druck = -1 OR Marker = -1 UNION ALL "
          "SELECT Ort FROM Adressen WHERE Druck = -1 OR Marker = -1 UNION ALL "
          "SELECT Ort FROM Dokument WHERE Druck = -1 OR Marker = -1 UNION ALL "
          "SELECT Ort FROM Bilder WHERE Druck = -1 OR Marker = -1");
    // Parent places, a pass at a time until one changes nothing.
    do
      exec("UPDATE Ort SET Marker = -1, Druck = CASE WHEN EXISTS (SELECT 1 FROM Ort k WHERE k.OberOrt = Ort.Counter "
           "AND k.Marker = -1 AND k.Druck = -1) THEN -1 ELSE Druck END "
           "WHERE Marker = 0 AND Counter IN (SELECT OberOrt FROM Ort WHERE Marker = -1 AND OberOrt <> 0)");
    while (sqlite3_changes(db_) > 0);
    reach("Bilder", "SELECT Bild FROM Ort WHERE Druck = -1 AND Bild <> 0");
    reach("Notiz",
          "SELECT Notiz FROM Daten WHERE Druck = -1 AND Notiz <> 0 UNION ALL "
          "SELECT Notiz FROM Ereignis WHERE Druck = -1 AND Notiz <> 0 UNION ALL "
          "SELECT Notiz FROM Dokument WHERE Druck = -1 AND Notiz <> 0 UNION ALL "
          "SELECT Notiz FROM Ort WHERE Druck = -1 AND Notiz <> 0");
    exec("COMMIT");
  }

 private:
  sqlite3* db_ = nullptr;

  sqlite3_stmt* prepare(const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    return s;
  }
  void exec(const std::string& sql) {
    char* fehler = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &fehler) != SQLITE_OK) {
      const std::string text = fehler ? fehler : "?";
      sqlite3_free(fehler);
      throw std::runtime_error(sql + ": " + text);
    }
  }
  void reach(const std::string& table, const std::string& keys) {
    exec("UPDATE " + table + " SET Druck = -1, Marker = -1 WHERE (Druck = 0 OR Druck IS NULL) AND Counter IN (" + keys + ")");
  }
};

// One size of the source: its file, and the raw connection to it.
struct Groesse {
  int personen = 0;
  QString pfad;
  std::unique_ptr<RawScan> raw;
};

struct Fixture {
  QTemporaryDir dir;
  hostkit::HostFolders kit;
  Groesse klein, gross;
  Auswahl* form = nullptr;
};

Fixture* fixture = nullptr;

// Every row of the eight tables marked, as the scan of all persons must leave them.
void erwarte_alles_markiert() {
  for (const char* t : kTabellen) {
    dao::Recordset rs = Datenbankmodul_50::aktuelleDatenbank.openRecordset(
        u"SELECT Count(*) FROM "_s + QLatin1StringView(t) + u" WHERE Druck = False OR Marker = False"_s);
    const qint64 offen = rs.value(0).toLongLong();
    rs.close();
    if (offen != 0) throw std::runtime_error(std::string("rows left unmarked in ") + t);
  }
}

// The source of that size as the wizard's source: the host's current database, opened as
// the wizard opens it.
void als_Quelle(const Groesse& g) {
  if (Datenbankmodul_50::aktuelleDatenbank.name() == g.pfad) return;
  os::iniWrite(fixture->kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, g.pfad);
  fixture->form->Quelle_oeffnen();
  if (Datenbankmodul_50::aktuelleDatenbank.name() != g.pfad) throw std::runtime_error("the large source is not open");
}

void scan(benchmark::State& state, Groesse* g) {
  als_Quelle(*g);
  for (auto _ : state) Datenermittlung::Daten_ermitteln(false, {});
  erwarte_alles_markiert();
}

void rawScan(benchmark::State& state, Groesse* g) {
  als_Quelle(*g);
  for (auto _ : state) {
    g->raw->run();
    // The engine's statements read on from before the raw connection wrote.
    dao::engine().releaseReadLocks();
  }
  erwarte_alles_markiert();
}

void lists(benchmark::State& state) {
  als_Quelle(fixture->klein);
  for (auto _ : state) fixture->form->Seite3_Listen_aufbauen();
}

void schreiben(Groesse& g, int personen) {
  g.personen = personen;
  g.pfad = fixture->kit.daten + u"/Gross%1.KV5"_s.arg(personen);
  hostkit::writeLargeSource(g.pfad, {personen, false});
  g.raw = std::make_unique<RawScan>(g.pfad);
}

void setUp(Fixture& f, int klein, int gross) {
  f.kit = hostkit::writeHostInstallation(f.dir.filePath(u"Host"_s));
  os::setProgramFolder(f.kit.exchange);
  schreiben(f.klein, klein);
  schreiben(f.gross, gross);
  os::iniWrite(f.kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, f.klein.pfad);
  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Datenfusion);
  f.form = forms::loadedForm<Auswahl>();
  if (Datenbankmodul_50::aktuelleDatenbank.name() != f.klein.pfad) throw std::runtime_error("the large source is not open");
  // The window's load has cleared the choice of persons.
  for (const Groesse* g : {&f.klein, &f.gross}) {
    als_Quelle(*g);
    Datenbankmodul_50::aktuelleDatenbank.execute(u"UPDATE Daten SET Druck = True"_s);
  }
}

// Takes the program's own option off the command line, so that the benchmark library does not
// see it.
bool option(int& argc, char** argv, const char* name) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], name) == 0) {
      for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
      --argc;
      return true;
    }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const bool small = option(argc, argv, "--small");
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  if (!bench_support::setUp([&] { setUp(f, small ? 300 : 10000, small ? 3000 : 100000); })) return 1;

  // The measurements of a ratio alternate, so that both meet the same load of the machine.
  const int rounds = small ? 1 : 3;
  benchmark::RegisterBenchmark("lists", lists)->Unit(benchmark::kMillisecond)->Iterations(small ? 1 : 3);
  for (Groesse* g : {&f.klein, &f.gross})
    for (int round = 0; round < rounds; ++round) {
      const std::string n = std::to_string(g->personen);
      benchmark::RegisterBenchmark(("scan_" + n).c_str(), scan, g)->Unit(benchmark::kMillisecond)->Iterations(1);
      benchmark::RegisterBenchmark(("raw_scan_" + n).c_str(), rawScan, g)->Unit(benchmark::kMillisecond)->Iterations(1);
    }
  bench_support::MedianReporter reporter;
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;

  for (const Groesse* g : {&f.klein, &f.gross}) {
    const std::string n = std::to_string(g->personen);
    std::printf("ratio scan_%s: %.2f\n", n.c_str(), reporter.ratio("scan_" + n, "raw_scan_" + n));
    std::printf("time scan_%s: %.2f\n", n.c_str(), reporter.median("scan_" + n));
    std::printf("time raw_scan_%s: %.2f\n", n.c_str(), reporter.median("raw_scan_" + n));
  }
  std::printf("ratio scan_growth: %.2f\n", reporter.ratio("scan_" + std::to_string(f.gross.personen),
                                                          "scan_" + std::to_string(f.klein.personen)));
  std::printf("time lists_%d: %.2f\n", f.klein.personen, reporter.median("lists"));
  return 0;
}
