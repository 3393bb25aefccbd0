// The rich-text layer on memo-sized work: reading and writing a memo of 1 MB, inserting plain
// text at its end as a merge does, and filling the 13 placeholders of a 2 KB template as the
// lexicon does. No library on these machines reads and writes this form, so these print
// "time <name>: <median ms>" only. Showing a document of 1 MB in a box is compared with
// putting the same paragraphs into a QTextEdit through QTextCursor ("ratio show"), and
// setting bold over half of it is timed with the view following.
#include "bench/support/median_reporter.h"
#include "bench/support/window_bench.h"
#include "platform/controls/rich_text_box.h"
#include "platform/forms/form.h"
#include "platform/richtext/reader.h"
#include "platform/richtext/text.h"
#include "platform/richtext/writer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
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

// About 1 MB of text in paragraphs of runs in three fonts, bold, italic and coloured, every
// fifth paragraph centred and every seventh bulleted.
richtext::Document shownDocument() {
  richtext::Document d;
  const int fonts[] = {d.addFont("swiss", 0, u"Arial"_s), d.addFont("roman", 0, u"Times New Roman"_s),
                       d.addFont("modern", 0, u"Courier New"_s)};
  const int colours[] = {0, d.addColor(0, 0, 255), d.addColor(160, 0, 0)};
  const QString words[] = {u"Geboren am 3. M\u00e4rz 1851 in K\u00f6ln, "_s, u"getauft in der Kirche St. Aposteln "_s,
                           u"als Sohn des Johann Stra\u00dfe und der Anna Maria M\u00fcller, "_s,
                           u"Paten waren der Oheim und die Base aus Deutz. "_s};
  d.paragraphs.clear();
  qsizetype size = 0;
  for (int n = 0; size < (1 << 20); ++n) {
    richtext::Paragraph p;
    if (n % 5 == 0) p.format.alignment = richtext::Alignment::Centre;
    if (n % 7 == 0) {
      p.format.bullet = true;
      p.format.bulletIndent = 360;
    }
    for (int r = 0; r < 6; ++r) {
      richtext::CharFormat f;
      f.font = fonts[(n + r) % 3];
      f.halfPoints = 20 + 4 * (r % 2);
      f.bold = r % 3 == 1;
      f.italic = r % 4 == 2;
      f.color = colours[(n + r) % 3];
      p.inlines.append(richtext::Run{f, words[(n + r) % 4]});
      size += words[(n + r) % 4].size();
    }
    p.markFormat = std::get<richtext::Run>(p.inlines.back()).format;
    d.paragraphs.append(p);
  }
  return d;
}

const richtext::Document& largeDocument() {
  static const richtext::Document d = shownDocument();
  return d;
}

// A box filling a window of 800 by 600 pixels, shown, as the user would see the text.
struct ShownBox {
  ShownBox() {
    form.Move(0, 0, 12000, 9000);
    box.Move(0, 0, 12000, 9000);
    form.show();
  }
  // Lays the whole document out, as scrolling to its end would.
  void layOut() {
    benchmark::DoNotOptimize(dynamic_cast<QTextEdit*>(box.content())->document()->documentLayout()->documentSize());
  }
  forms::Form form{u"Auswahl"_s};
  controls::RichTextBox box{form, u"Textfeld"_s};
};

void show1mb(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ShownBox shown;
    state.ResumeTiming();
    shown.box.setDocument(largeDocument());
    shown.layOut();
  }
}

// The same paragraphs and formats, made for Qt before the clock runs, as a program keeping
// its text in Qt's formats would have them.
struct QtParagraph {
  QTextBlockFormat block;
  QTextCharFormat mark;
  bool bullet = false;
  QList<std::pair<QString, QTextCharFormat>> runs;
};

QList<QtParagraph> qtParagraphs() {
  const richtext::Document& d = largeDocument();
  QList<QtParagraph> result;
  for (const richtext::Paragraph& p : d.paragraphs) {
    QtParagraph made;
    const auto format = [&](const richtext::CharFormat& f) {
      QTextCharFormat c;
      c.setFontFamilies({d.font(f.font)->name});
      c.setFontPointSize(f.halfPoints / 2.0);
      c.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
      c.setFontItalic(f.italic);
      if (f.color > 0) c.setForeground(QColor(d.colors[f.color].red.value_or(0), d.colors[f.color].green.value_or(0),
                                              d.colors[f.color].blue.value_or(0)));
      return c;
    };
    made.block.setAlignment(p.format.alignment == richtext::Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft);
    made.bullet = p.format.bullet;
    if (made.bullet) made.block.setLeftMargin(24);
    made.mark = format(p.markFormat);
    for (const richtext::Inline& item : p.inlines) {
      const auto& run = std::get<richtext::Run>(item);
      made.runs.append({run.text, format(run.format)});
    }
    result.append(made);
  }
  return result;
}

void show1mbQt(benchmark::State& state) {
  static const QList<QtParagraph> paragraphs = qtParagraphs();
  QTextListFormat bullets;
  bullets.setStyle(QTextListFormat::ListDisc);
  bullets.setIndent(0);
  for (auto _ : state) {
    state.PauseTiming();
    QTextEdit edit;
    edit.setUndoRedoEnabled(false);
    edit.resize(800, 600);
    edit.show();
    state.ResumeTiming();
    QTextCursor cursor(edit.document());
    cursor.beginEditBlock();
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
      const QtParagraph& p = paragraphs[i];
      if (i == 0) {
        cursor.setBlockFormat(p.block);
        cursor.setBlockCharFormat(p.mark);
      } else {
        cursor.insertBlock(p.block, p.mark);
      }
      if (p.bullet) cursor.createList(bullets);
      for (const auto& [text, format] : p.runs) cursor.insertText(text, format);
    }
    cursor.endEditBlock();
    benchmark::DoNotOptimize(edit.document()->documentLayout()->documentSize());
  }
}

void formatHalf1mb(benchmark::State& state) {
  ShownBox shown;
  for (auto _ : state) {
    state.PauseTiming();
    shown.box.setDocument(largeDocument());
    shown.box.setSelStart(0);
    shown.box.setSelLength(static_cast<int>(shown.box.Text().size() / 2));
    shown.layOut();
    state.ResumeTiming();
    shown.box.setSelBold(true);
    shown.layOut();
  }
}

}  // namespace

int main(int argc, char** argv) {
  bench_support::useOffscreenPlatform();
  QApplication app(argc, argv);
  // The measurements of the ratio alternate, so that both meet the same load of the machine.
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("show_1mb", show1mb)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("show_1mb_qt", show1mbQt)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("format_half_1mb", formatHalf1mb)->Unit(benchmark::kMillisecond)->Iterations(1);
  }
  for (int round = 0; round < kRounds; ++round) {
    benchmark::RegisterBenchmark("read_1mb", read1mb)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("write_1mb", write1mb)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("append_1mb", append1mb)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("template_fill", templateFill)->Unit(benchmark::kMillisecond)->Iterations(200);
  }
  bench_support::MedianReporter collector;
  if (!bench_support::runBenchmarks(argc, argv, collector)) return 1;
  std::printf("ratio show: %.2f\n", collector.ratio("show_1mb", "show_1mb_qt"));
  for (const auto& [name, times] : collector.times) std::printf("time %s: %.3f\n", name.c_str(), collector.median(name));
  return 0;
}
