// Record reports on the print control: entries with icons, headings and separators added
// through Druck_Eintrag, laid out and written to a PDF file, for 1,000 and 10,000 entries (the
// second shows that adding entries stays linear), and the same 1,000 entries as an HTML
// export with its repair. No library does this work, so these print "time <name>: <median ms>".
#include "bench/support/median_reporter.h"
#include "bench/support/window_bench.h"
#include "platform/controls/print/print_control.h"
#include "platform/forms/form.h"
#include "platform/forms/image_list.h"
#include "platform/forms/picture_box.h"
#include "presentation/druck.h"
#include "presentation/icons16.h"
#include "runtime/add_in_50.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRounds = 3;

struct Container : forms::Form {
  Container() : forms::Form(u"Container"_s), VSPrinter(*this, u"VSPrinter"_s) {
    VSPrinter.setTableCell(controls::kTableCols, 3);
    VSPrinter.setTableCell(controls::kColWidth, 400, 0, 1);
  }
  controls::PrintControl VSPrinter;
};

struct Allgemein : forms::Form {
  Allgemein() : forms::Form(u"Allgemein"_s), Icons16(*this, u"Icons16"_s), Bild_original(*this, u"Bild_original"_s) {
    icons16::addDesignPictures(Icons16);
  }
  forms::ImageList Icons16;
  forms::PictureBox Bild_original;
};

Container* container = nullptr;
QTemporaryDir* folder = nullptr;

void setUpHost() {
  container = new Container();
  forms::form<Allgemein>();
  Add_in_50::Hauptform = container;
  Add_in_50::Druckstile = {QStringList{u"Arial"_s, u"Arial"_s}, {u"FALSE"_s, u"TRUE"_s}, {u"10"_s, u"12"_s},
                           {u"FALSE"_s, u"FALSE"_s}, {u"FALSE"_s, u"FALSE"_s}, {u"FALSE"_s, u"FALSE"_s},
                           {u"left"_s, u"left"_s}, {u"0"_s, u"128"_s}, {u"0"_s, u"1"_s}};
  folder = new QTemporaryDir();
  Add_in_50::Ausdruckpfad = folder->path();
}

// A report of persons in sections of ten, each entry with its icon and an extra line.
void report(int entries) {
  controls::PrintControl& p = container->VSPrinter;
  p.StartDoc();
  QString header;
  for (int i = 1; i <= entries; ++i) {
    if (i % 10 == 1) header = u"Familie %1"_s.arg(i / 10 + 1);
    Add_in_50::Druck_Eintrag(i, i % 2 ? u"Mann"_s : u"Frau"_s, header, 1,
                             u"Person %1, geboren am 12.03.1850 in Hamburg, gestorben 1921 in Altona"_s.arg(i), 0,
                             u"Kaufmann und Reeder"_s, 1);
    if (i % 10 == 0) Add_in_50::Druck_Trennzeile(1, 3);
  }
  p.EndDoc();
}

void reportToPdf(benchmark::State& state) {
  controls::PrintControl& p = container->VSPrinter;
  p.setExportFormat(controls::PrintControl::kNoExport);
  for (auto _ : state) {
    report(static_cast<int>(state.range(0)));
    p.PrintToPdf(folder->filePath(u"bericht.pdf"_s));
  }
  state.counters["pages"] = p.PageCount();
}

void htmlExport(benchmark::State& state) {
  controls::PrintControl& p = container->VSPrinter;
  p.setExportFormat(controls::PrintControl::kHtmlExport);
  p.setExportFile(folder->filePath(u"bericht.html"_s));
  for (auto _ : state) {
    report(static_cast<int>(state.range(0)));
    Add_in_50::HTML_Tags_reparieren(folder->filePath(u"*.html"_s));
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  if (!bench_support::setUp(setUpHost)) return 1;
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("report_1000", reportToPdf)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("report_10000", reportToPdf)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("html_1000", htmlExport)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  bench_support::MedianReporter collector;
  if (!bench_support::runBenchmarks(argc, argv, collector)) return 1;
  for (const auto& [name, times] : collector.times) std::printf("time %s: %.3f\n", name.c_str(), collector.median(name));
  return 0;
}
