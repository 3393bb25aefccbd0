// The conversion of a version-4 database with 10,000 persons (three name links each) and
// 30,000 events (three per person, each linked to it), timed as the open runs it, from the
// open to the final reopen; the person pass is timed from its first progress value (10) to
// the events' first (30).
// Prints "time convert_10000: <ms>" and "time convert_persons_10000: <ms>".
#include "bench/support/median_reporter.h"
#include "bench/support/window_bench.h"
#include "database/datenbankmodul_50.h"
#include "hostkit/installation.h"
#include "hostkit/version4_databases.h"
#include "platform/dao/engine.h"
#include "runtime/add_in_50.h"
#include "runtime/sprachemodul.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

namespace db = Datenbankmodul_50;

constexpr int kPersonen = 10000;

struct Fixture {
  QTemporaryDir dir;
  QString familien, vorlage;
};
Fixture* fixture = nullptr;
std::vector<double> personenzeiten;

// The persons, their name links and events, written through the engine in one transaction.
void Familie_schreiben(const QString& pfad) {
  dao::Workspace arbeitsbereich = dao::engine().defaultWorkspace();
  dao::Database datei = arbeitsbereich.openDatabase(pfad);
  arbeitsbereich.beginTrans();
  const QString vornamen[] = {u"Hans"_s, u"Peter"_s, u"Anna"_s, u"Maria"_s, u"Karl"_s};
  const QString nachnamen[] = {u"Meier"_s, u"Schulz"_s, u"Stein"_s, u"Weber"_s};
  for (int i = 1; i <= kPersonen; ++i) {
    const int p = 1000 + i;
    const QDate geburt(1800 + i % 150, 1 + i % 12, 1 + i % 28);
    const QString v1 = vornamen[i % 5], v2 = vornamen[(i / 5) % 5], n = nachnamen[i % 4];
    datei.execute(u"INSERT INTO Daten (Counter, Vnamen, Nnamen, Geburtsdatum, Geburt_XX, Sterbedatum, Sterbe_XX) "
                  u"VALUES (?, ?, ?, ?, '___', ?, 'XX_')"_s,
                  {p, v1 + u' ' + v2, n, geburt, geburt.addYears(70)});
    const dao::Value links[][4] = {{1, u"V"_s, v1, 1}, {2, u"V"_s, v2, 2}, {3, u"N"_s, n, 3}};
    for (const auto& l : links)
      datei.execute(u"INSERT INTO Namen_DS (Quelle, Ziel, Art, Namen, Stellung, Ursprung) VALUES (?, ?, ?, ?, ?, 'D')"_s,
                    {p, l[0], l[1], l[2], l[3]});
    const int arten[] = {1, 5, 50};
    for (int k = 0; k < 3; ++k) {
      const int e = 1000 + 3 * i + k;
      datei.execute(u"INSERT INTO Ereignis (Counter, Art, Datum_von, Datum_von_XX, Datum_bis, Datum_bis_XX, Ort, Kurztext) "
                    u"VALUES (?, ?, ?, '___', ?, 'XXX', ?, ' ')"_s,
                    {e, arten[k], geburt.addYears(35 * k), dao::Value::fromDayNumber(767011), 1 + k});
      datei.execute(u"INSERT INTO Ereignis_DS (Quelle, Ziel, Ursprung) VALUES (?, ?, 'd')"_s, {p, e});
    }
  }
  arbeitsbereich.commitTrans();
  datei.close();
}

void convert(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    db::Datenbanken_schliessen(fixture->familien);
    QFile::remove(fixture->familien + u"/alt.KV5_V4"_s);
    dao::engine().copyDatabase(fixture->vorlage, fixture->familien + u"/alt.KV5"_s);
    QElapsedTimer personen;
    double personen_ms = 0;
    bool in_Umwandlung = false;
    const db::Upgradeanzeige anzeige{[] {},
                                     [&](int wert) {
                                       if (in_Umwandlung && wert == 10 && !personen.isValid()) personen.start();
                                       if (wert == 30 && personen.isValid() && personen_ms == 0)
                                         personen_ms = personen.nsecsElapsed() / 1e6;
                                     },
                                     [] {},
                                     // Only the conversion writes the line beside the bar.
                                     [&](const QString&) { in_Umwandlung = true; },
                                     [](const QString&) {}};
    state.ResumeTiming();
    QString ordner = fixture->familien, datei = u"alt.KV5"_s;
    db::Datenbank_oeffnen(db::Modulstand, ordner, datei, 0, anzeige);
    state.PauseTiming();
    if (personen_ms <= 0) throw std::runtime_error("the person pass did not run");
    personenzeiten.push_back(personen_ms);
    state.ResumeTiming();
  }
}

void setUp(Fixture& f) {
  const hostkit::HostFolders kit = hostkit::writeHostInstallation(f.dir.filePath(u"Host"_s));
  Add_in_50::Programmname = u"Kinvalo 5.0"_s;
  Add_in_50::Addinpfad = kit.programm;
  Add_in_50::Programmpfad = kit.programm;
  Add_in_50::Datenpfad = kit.daten;
  Add_in_50::aktuelleSprache = u"Deutsch"_s;
  Sprachemodul::Sprachdatenbank_oeffnen(kit.programm + u"/language.mdb"_s);
  f.familien = f.dir.filePath(u"Familien"_s);
  QDir().mkpath(f.familien);
  f.vorlage = f.dir.filePath(u"vorlage.KV5"_s);
  hostkit::writeVersion4Database(f.vorlage);
  Familie_schreiben(f.vorlage);
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  Fixture f;
  fixture = &f;
  if (!bench_support::setUp([&] { setUp(f); })) return 1;
  benchmark::RegisterBenchmark("convert", convert)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
  benchmark::Initialize(&argc, argv);
  bench_support::MedianReporter reporter;
  try {
    benchmark::RunSpecifiedBenchmarks(&reporter);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  benchmark::Shutdown();
  db::Datenbanken_schliessen({});
  std::printf("time convert_%d: %.2f\n", kPersonen, reporter.median("convert"));
  std::sort(personenzeiten.begin(), personenzeiten.end());
  std::printf("time convert_persons_%d: %.2f\n", kPersonen, personenzeiten[personenzeiten.size() / 2]);
  return 0;
}
