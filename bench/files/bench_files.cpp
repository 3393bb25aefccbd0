// The search for a file by name through a large tree, against a plain recursive walk that
// compares every name the same case-free way.
// Prints "ratio tree_search: <search / walk>" and "time tree_search_50000: <ms>".
#include "bench/support/median_reporter.h"
#include "platform/system/tree_search.h"
#include "runtime/dateienmodul.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>

using namespace Qt::StringLiterals;

namespace {

constexpr int kOberordner = 40;
constexpr int kUnterordner = 49;  // in each: 40 + 40 * 49 = 2,000 folders
constexpr int kDateienJeOrdner = 25;
constexpr int kDateien = (kOberordner + kOberordner * kUnterordner) * kDateienJeOrdner;

const QString kGesucht = u"nirgends.jpg"_s;
QString wurzel;

void dateienSchreiben(const QString& ordner) {
  QDir().mkpath(ordner);
  for (int i = 0; i < kDateienJeOrdner; ++i) {
    QFile datei(ordner + u"/Bild_"_s + QString::number(i) + u".jpg"_s);
    if (!datei.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the tree");
  }
}

void baumSchreiben() {
  for (int o = 0; o < kOberordner; ++o) {
    const QString oben = wurzel + u"/Ordner_"_s + QString::number(o);
    dateienSchreiben(oben);
    for (int u = 0; u < kUnterordner; ++u) dateienSchreiben(oben + u"/Album_"_s + QString::number(u));
  }
}

void search(benchmark::State& state) {
  for (auto _ : state) {
    const QString gefunden = Dateienmodul::Datei_suchen(wurzel, kGesucht);
    if (!gefunden.isEmpty()) state.SkipWithError("found a file that is not there");
  }
}

void walk(benchmark::State& state) {
  namespace fs = std::filesystem;
  for (auto _ : state) {
    bool gefunden = false;
    for (const fs::directory_entry& eintrag :
         fs::recursive_directory_iterator(QFile::encodeName(wurzel).toStdString()))
      gefunden |= os::sameNameIgnoringCase(eintrag.path().filename().native(), kGesucht);
    benchmark::DoNotOptimize(gefunden);
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir ordner;
  wurzel = ordner.path();
  try {
    baumSchreiben();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  // The measurements of the ratio alternate, so that both meet the same load of the machine.
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("tree_search", search)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("raw_walk", walk)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  bench_support::MedianReporter reporter;
  if (!bench_support::runBenchmarks(argc, argv, reporter)) return 1;

  std::printf("ratio tree_search: %.2f\n", reporter.ratio("tree_search", "raw_walk"));
  std::printf("time tree_search_%d: %.2f\n", kDateien, reporter.median("tree_search"));
  return 0;
}
