// The scan of the linked data on the host kit's large source with every person chosen. The
// engine's stages 2 to 8 are compared with the same reads and flag writes made by prepared
// SQLite statements in one transaction, on a connection of its own opened the engine layer's
// way; the page-3 lists are built as the window builds them.
// Prints "ratio scan: <engine / raw>", "time scan_10000: <ms>" and "time lists_10000: <ms>".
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
#include <stdexcept>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPersonen = 10000;
const char* const kTabellen[] = {"Ereignis", "Namen", "Dokument", "Adressen", "Bilder", "Ort", "Notiz", "Stichwort"};

// The scan by hand: every statement prepared once, flags read and written by key.
class RawScan {
 public:
  explicit RawScan(const QString& path) {
    bool readOnly = false;
    db_ = dao::openConnection(path, false, &readOnly);
  }
  ~RawScan() {
    for (auto& [sql, s] : statements_) sqlite3_finalize(s);
    sqlite3_close(db_);
  }

  void run() {
    exec("BEGIN");
    for (const char* t : kTabellen) {
      exec("UPDATE " + std::string(t) + " SET Druck = 0");
      exec("UPDATE " + std::string(t) + " SET Marker = 0");
    }
    for (qint64 p : column("SELECT Counter FROM Daten WHERE Druck = -1")) {
      sqlite3_stmt* s = statement("SELECT Ziel, Art_Ziel FROM Quellen_DS WHERE Quelle = ? AND Art_Quelle = 'D' ORDER BY Art_Ziel");
      sqlite3_bind_int64(s, 1, p);
      std::vector<std::pair<qint64, std::string>> links;
      while (sqlite3_step(s) == SQLITE_ROW)
        links.emplace_back(sqlite3_column_int64(s, 0), reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
      sqlite3_reset(s);
      for (const auto& [ziel, art] : links)
        if (const char* t = table(art)) reach(t, ziel);
      for (qint64 a : column("SELECT Ziel FROM Adressen_DS WHERE Quelle = ? AND Ursprung = 'D'", p)) reach("Adressen", a);
      for (qint64 k : column("SELECT Ziel FROM Stichwort_DS WHERE Quelle = ? AND Ursprung = 'D'", p)) reach("Stichwort", k);
    }
    struct Person {
      qint64 counter, bild, notiz, orte[3];
      std::vector<std::string> teile;
    };
    std::vector<Person> personen;
    sqlite3_stmt* s = statement("SELECT Counter, Bild, Notiz, Ort, GOrt, SOrt, GIVN, SURN, ABBR, NICK, NPFX, NFSX, SPFX, "
                                "TITL FROM Daten WHERE Druck = -1 ORDER BY SURN, GIVN");
    while (sqlite3_step(s) == SQLITE_ROW) {
      Person p{sqlite3_column_int64(s, 0), sqlite3_column_int64(s, 1), sqlite3_column_int64(s, 2),
               {sqlite3_column_int64(s, 3), sqlite3_column_int64(s, 4), sqlite3_column_int64(s, 5)}, {}};
      for (int c = 6; c < 14; ++c)
        if (sqlite3_column_type(s, c) != SQLITE_NULL) p.teile.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
      personen.push_back(std::move(p));
    }
    sqlite3_reset(s);
    for (const Person& p : personen) {
      sqlite3_stmt* e = statement("SELECT Ziel, Ursprung FROM Ereignis_DS WHERE Quelle = ? AND Ursprung = 'D'");
      sqlite3_bind_int64(e, 1, p.counter);
      std::vector<qint64> ereignisse;
      while (sqlite3_step(e) == SQLITE_ROW)
        if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(e, 1))) == "d") ereignisse.push_back(sqlite3_column_int64(e, 0));
      sqlite3_reset(e);
      for (qint64 z : ereignisse) reach("Ereignis", z);
    }
    for (const Person& p : personen)
      for (const std::string& teil : p.teile) {
        size_t anfang = 0;
        while (anfang <= teil.size()) {
          const size_t ende = std::min(teil.find(' ', anfang), teil.size());
          if (ende > anfang) reachWord(teil.substr(anfang, ende - anfang));
          anfang = ende + 1;
        }
      }
    for (const Person& p : personen)
      if (p.bild) reach("Bilder", p.bild);
    follow("Dokument", "Bild", "Bilder", "Druck = -1");
    follow("Ort", "Bild", "Bilder", "Druck = -1");
    for (const Person& p : personen)
      for (qint64 o : p.orte)
        if (o) reach("Ort", o);
    for (const char* t : {"Ereignis", "Adressen", "Dokument", "Bilder"}) follow(t, "Ort", "Ort", "(Druck = -1 OR Marker = -1)");
    for (bool weiter = true; weiter;) {
      weiter = false;
      std::vector<std::pair<qint64, qint64>> kinder;
      sqlite3_stmt* k = statement("SELECT OberOrt, Druck FROM Ort WHERE Marker = -1 AND OberOrt <> 0");
      while (sqlite3_step(k) == SQLITE_ROW) kinder.emplace_back(sqlite3_column_int64(k, 0), sqlite3_column_int64(k, 1));
      sqlite3_reset(k);
      for (const auto& [ober, druck] : kinder) {
        sqlite3_stmt* r = statement("SELECT Marker FROM Ort WHERE Counter = ?");
        sqlite3_bind_int64(r, 1, ober);
        const bool gefunden = sqlite3_step(r) == SQLITE_ROW;
        const bool markiert = gefunden && sqlite3_column_int64(r, 0) != 0;
        sqlite3_reset(r);
        if (!gefunden || markiert) continue;
        sqlite3_stmt* w = statement(druck ? "UPDATE Ort SET Marker = -1, Druck = -1 WHERE Counter = ?"
                                          : "UPDATE Ort SET Marker = -1 WHERE Counter = ?");
        sqlite3_bind_int64(w, 1, ober);
        sqlite3_step(w);
        sqlite3_reset(w);
        weiter = true;
      }
    }
    follow("Ort", "Bild", "Bilder", "Druck = -1");
    for (const Person& p : personen)
      if (p.notiz) reach("Notiz", p.notiz);
    for (const char* t : {"Ereignis", "Dokument", "Ort"}) follow(t, "Notiz", "Notiz", "Druck = -1");
    exec("COMMIT");
  }

 private:
  sqlite3* db_ = nullptr;
  std::vector<std::pair<std::string, sqlite3_stmt*>> statements_;

  sqlite3_stmt* statement(const std::string& sql) {
    for (auto& [text, s] : statements_)
      if (text == sql) return s;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db_));
    statements_.emplace_back(sql, s);
    return s;
  }
  void exec(const std::string& sql) {
    sqlite3_stmt* s = statement(sql);
    sqlite3_step(s);
    sqlite3_reset(s);
  }
  std::vector<qint64> column(const std::string& sql, qint64 key = 0) {
    sqlite3_stmt* s = statement(sql);
    if (sqlite3_bind_parameter_count(s)) sqlite3_bind_int64(s, 1, key);
    std::vector<qint64> werte;
    while (sqlite3_step(s) == SQLITE_ROW) werte.push_back(sqlite3_column_int64(s, 0));
    sqlite3_reset(s);
    return werte;
  }
  static const char* table(const std::string& art) {
    static const std::pair<const char*, const char*> arten[] = {
        {"A", "Adressen"}, {"B", "Bilder"}, {"U", "Dokument"}, {"E", "Ereignis"}, {"N", "Namen"},
        {"R", "Notiz"},    {"O", "Ort"},    {"D", "Daten"},    {"S", "Stichwort"}};
    for (const auto& [b, t] : arten)
      if (art == b) return t;
    return nullptr;
  }
  void mark(const std::string& table, sqlite3_stmt* found) {
    const qint64 counter = sqlite3_column_int64(found, 0);
    const bool chosen = sqlite3_column_int64(found, 1) != 0;
    sqlite3_reset(found);
    if (chosen) return;
    sqlite3_stmt* w = statement("UPDATE " + table + " SET Druck = -1, Marker = -1 WHERE Counter = ?");
    sqlite3_bind_int64(w, 1, counter);
    sqlite3_step(w);
    sqlite3_reset(w);
  }
  void reach(const std::string& table, qint64 counter) {
    sqlite3_stmt* r = statement("SELECT Counter, Druck FROM " + table + " WHERE Counter = ?");
    sqlite3_bind_int64(r, 1, counter);
    if (sqlite3_step(r) == SQLITE_ROW) mark(table, r);
    else sqlite3_reset(r);
  }
  void reachWord(const std::string& word) {
    sqlite3_stmt* r = statement("SELECT Counter, Druck FROM Namen WHERE Namen = ? ORDER BY Namen LIMIT 1");
    sqlite3_bind_text(r, 1, word.data(), static_cast<int>(word.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(r) == SQLITE_ROW) mark("Namen", r);
    else sqlite3_reset(r);
  }
  void follow(const std::string& from, const std::string& field, const std::string& to, const std::string& condition) {
    for (qint64 z : column("SELECT " + field + " FROM " + from + " WHERE " + condition + " AND " + field + " <> 0")) reach(to, z);
  }
};

struct Fixture {
  QTemporaryDir dir;
  QString quelle;
  Auswahl* form = nullptr;
  RawScan* raw = nullptr;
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

void scan(benchmark::State& state) {
  for (auto _ : state) Datenermittlung::Daten_ermitteln(false, {});
  erwarte_alles_markiert();
}

void rawScan(benchmark::State& state) {
  for (auto _ : state) {
    fixture->raw->run();
    // The engine's statements read on from before the raw connection wrote.
    dao::engine().releaseReadLocks();
  }
  erwarte_alles_markiert();
}

void lists(benchmark::State& state) {
  for (auto _ : state) fixture->form->Seite3_Listen_aufbauen();
}

void setUp(Fixture& f) {
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(f.dir.filePath(u"Host"_s));
  os::setProgramFolder(kit.exchange);
  f.quelle = kit.daten + u"/Gross.KV5"_s;
  hostkit::writeLargeSource(f.quelle, {kPersonen, false});
  os::iniWrite(kit.daten + u"/programm.ini"_s, u"KV-Files"_s, u"0"_s, f.quelle);
  Add_in_50::Main<Auswahl>(Add_in_50::Programm::Datenfusion);
  f.form = forms::loadedForm<Auswahl>();
  if (Datenbankmodul_50::aktuelleDatenbank.name() != f.quelle) throw std::runtime_error("the large source is not open");
  // The window's load has cleared the choice of persons.
  Datenbankmodul_50::aktuelleDatenbank.execute(u"UPDATE Daten SET Druck = True"_s);
  f.raw = new RawScan(f.quelle);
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
    benchmark::RegisterBenchmark("scan", scan)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("raw_scan", rawScan)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  benchmark::RegisterBenchmark("lists", lists)->Unit(benchmark::kMillisecond)->Iterations(3);
  bench_support::MedianReporter reporter;
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;

  std::printf("ratio scan: %.2f\n", reporter.ratio("scan", "raw_scan"));
  std::printf("time scan_%d: %.2f\n", kPersonen, reporter.median("scan"));
  std::printf("time lists_%d: %.2f\n", kPersonen, reporter.median("lists"));
  delete f.raw;
  return 0;
}
