// The rich-text layer on memo-sized work: reading and writing a memo of 1 MB, inserting plain
// text at its end as a merge does, and filling the 13 placeholders of a 2 KB template as the
// lexicon does. No library on these machines reads and writes this form, so there is no raw
// side to compare with: it prints "time <name>: <median ms>" only.
#include "bench/support/median_reporter.h"
#include "platform/richtext/reader.h"
#include "platform/richtext/text.h"
#include "platform/richtext/writer.h"

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

constexpr int kRounds = 5;

// Paragraphs as host memos hold them: formatting in groups, umlauts, a picture, a table row.
QByteArray memo(qsizetype bytes) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
      "{\\f1\\froman\\fcharset0 Times New Roman;}}{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
      "{\\*\\generator Sippenarchiv;}\\viewkind4\\uc1\r\n";
  const QByteArray body =
      "\\pard\\sa120\\f0\\fs20 Geboren am 3. M\\'e4rz 1851 in K\\'f6ln, {\\b getauft} {\\i evangelisch}, "
      "Paten {\\cf1 Johann Stra\\'dfe} und Anna Maria M\\'fcller \\u8364? 12.\\par\r\n"
      "\\trowd\\trgaph108\\cellx3000\\cellx6000\\pard\\intbl Ort\\cell K\\'f6ln\\cell\\row\r\n"
      "\\pard Bild {\\pict\\pngblip\\picw20\\pich20 89504e470d0a1a0a0000000d4948445200000014}\\par\r\n";
  while (rtf.size() + body.size() < bytes) rtf += body;
  return rtf + '}';
}

// The lexicon's kind of template, padded to about 2 KB with paragraphs between the fields.
richtext::Document templateDocument() {
  static const char16_t* const kPlaceholders[] = {
      u"<<Begriff>>", u"<<Erlaeuterung>>", u"<<siehetitel>>", u"<<siehe>>", u"<<weiterelinie>>",
      u"<<weiteretitel>>", u"<<weitere>>", u"<<quellenlinie>>", u"<<quellentitel>>", u"<<quellen>>",
      u"<<vorkommenlinie>>", u"<<vorkommentitel>>", u"<<vorkommen>>"};
  richtext::Document d;
  int times = d.addFont("roman", 0, u"Times New Roman"_s);
  int arial = d.addFont("swiss", 0, u"Arial"_s);
  int blue = d.addColor(0, 0, 255);
  d.paragraphs.clear();
  int n = 0;
  for (const char16_t* placeholder : kPlaceholders) {
    richtext::CharFormat f;
    f.font = n % 2 ? times : arial;
    f.halfPoints = 20 + 4 * (n % 3);
    f.bold = n % 2;
    f.color = n % 4 == 0 ? blue : 0;
    richtext::Paragraph p;
    p.format.alignment = richtext::Alignment::Centre;
    p.markFormat = f;
    p.inlines = {richtext::Run{f, QString::fromUtf16(placeholder)},
                 richtext::Run{f, u" \u2013 Eintrag mit Erl\u00e4uterung, Quellen und Verweisen auf verwandte Begriffe "_s +
                                      u"im Lexikon der alten Berufe, Seite "_s + QString::number(++n)}};
    d.paragraphs.append(p);
  }
  return d;
}

const QByteArray& largeMemo() {
  static const QByteArray bytes = memo(1 << 20);
  return bytes;
}

void read1mb(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(richtext::read(largeMemo()));
}

void write1mb(benchmark::State& state) {
  const richtext::Document d = richtext::read(largeMemo());
  for (auto _ : state) benchmark::DoNotOptimize(richtext::write(d));
}

void append1mb(benchmark::State& state) {
  const richtext::Document d = richtext::read(largeMemo());
  for (auto _ : state) {
    state.PauseTiming();
    richtext::Document target = d;
    state.ResumeTiming();
    int end = static_cast<int>(richtext::plainText(target).size());
    benchmark::DoNotOptimize(richtext::replaceText(target, end, 0, u"Aus der Quelle: Taufe 1851 in K\u00f6ln."_s));
  }
}

void templateFill(benchmark::State& state) {
  const richtext::Document filled = templateDocument();
  const QByteArray rtf = richtext::write(filled);
  if (rtf.size() < 2000) state.SkipWithError("the template is smaller than 2 KB");
  for (auto _ : state) {
    richtext::Document d = richtext::read(rtf);
    for (int i = 0; i < 13; ++i) {
      QString placeholder = std::get<richtext::Run>(filled.paragraphs[i].inlines[0]).text;
      int at = richtext::find(richtext::plainText(d), placeholder, 0, -1, 0);
      if (at >= 0) richtext::replaceText(d, at, static_cast<int>(placeholder.size()), u"Wert"_s);
    }
    benchmark::DoNotOptimize(d);
  }
}

}  // namespace

int main(int argc, char** argv) {
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("read_1mb", read1mb)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("write_1mb", write1mb)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("append_1mb", append1mb)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("template_fill", templateFill)->Unit(benchmark::kMillisecond)->Iterations(200);
  }
  benchmark::Initialize(&argc, argv);
  bench_support::MedianReporter collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  for (const auto& [name, times] : collector.times) std::printf("time %s: %.3f\n", name.c_str(), collector.median(name));
  return 0;
}
