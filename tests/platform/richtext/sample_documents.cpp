/*
 * Builds the fixed inputs the richtext tests start from: a table of named RTF documents, each
 * paired with the plain text it must read as, and a memo of at least 2048 bytes. The memo mixes a
 * header, fonts of several character sets, colours, a style sheet, a picture, binary data, a
 * table, a field and Unicode. A larger memo is made by repeating the memo's body. The table is
 * built once and shared by reference. largeMemo relies on memoSample ending in the document's
 * closing brace and on its body starting at the first \pard.
 */
#include "tests/platform/richtext/sample_documents.h"

using namespace Qt::StringLiterals;

namespace richtext_test {

const QList<Sample>& samples() {
  // A function-local static, so the table is built on the first call and every caller gets the
  // same list. "after the closing brace" passes 15 as its length, so the NUL byte and the bytes
  // after it are part of the input. "nothing" is the empty input.
  static const QList<Sample> table = {
      {"plain text", R"({\rtf1 Hallo Welt})", u"Hallo Welt"_s},
      {"minimal", R"({\rtf1\ansi\deff0{\fonttbl{\f0\fswiss\fcharset0 Arial;}}\pard\f0\fs20 Hallo\par})",
       u"Hallo"_s},
      {"group scope", R"({\rtf1 {\b bold} plain})", u"bold plain"_s},
      {"code page 1252 and unicode", R"({\rtf1\ansi\ansicpg1252 \'e4 \u8364? {\uc0\u8364} \'af})",
       u"\u00e4 \u20ac \u20ac \u00af"_s},
      {"cyrillic font",
       R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fnil\fcharset0 Arial;}{\f1\fnil\fcharset204 Times;}}\f1 \'c4\'e0 \f0 \'c4})",
       u"\u0414\u0430 \u00c4"_s},
      {"escapes and special characters",
       R"({\rtf1 a\{b\}c\\d\~e\-f\_g\emdash\endash\bullet\lquote\rquote\ldblquote\rdblquote\emspace\enspace})",
       u"a{b}c\\d\u00a0e\u00adf\u2011g\u2014\u2013\u2022\u2018\u2019\u201c\u201d\u2003\u2002"_s},
      {"line and tab", R"({\rtf1 a\line b\tab c})", u"a\r\nb\tc"_s},
      {"font and colour tables",
       R"({\rtf1{\fonttbl{\f0\froman\fcharset0 Times New Roman;}{\f2\fswiss Arial;}}{\colortbl ;\red255\green0\blue0;\red0\green0\blue255;}\f2\cf2 blau\cf1 rot})",
       u"blaurot"_s},
      {"bullet",
       R"({\rtf1\pard{\pntext\f0\'B7\tab}{\*\pn\pnlvlblt\pnf1\pnindent360{\pntxtb\'B7}}\fi-360\li360 Punkt\par})",
       u"Punkt"_s},
      {"unknown words", R"({\rtf1\pard\sa120\kerning2 a\par})", u"a"_s},
      {"starred destination", R"({\rtf1{\*\generator x;}text})", u"text"_s},
      {"unknown destination", R"({\rtf1 {\xyzdest inner} after})", u"inner after"_s},
      {"field", R"({\rtf1 Sieh {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt hier}} nach})",
       u"Sieh hier nach"_s},
      {"two-cell table", R"({\rtf1\trowd\trgaph108\cellx2000\cellx4000\pard\intbl A\cell B\cell\row\pard C\par})",
       u"A\tB\t\r\nC"_s},
      {"picture with binary data", QByteArray("{\\rtf1 a{\\pict\\wmetafile8\\picw10\\pich10\\bin6 {}}\\x}}b}"),
       u"ab"_s},
      {"print text form",
       "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
       "\\lined\\plain\\f0\\fs20 A\\line\r\n\\lined\\plain\\f0\\fs20 B\\line\r\n}",
       u"A\r\nB\r\n"_s},
      {"empty document", R"({\rtf1})", u""_s},
      {"nothing", "", u""_s},
      {"unbalanced braces", R"({\rtf1 {\b a} b}} c {d)", u"a bc d"_s},
      {"missing closing braces", R"({\rtf1 {\i x {\b y)", u"x y"_s},
      {"after the closing brace", QByteArray("{\\rtf1 a}\r\n \0\r\n", 15), u"a"_s},
      {"numbers beyond 32 bits", R"({\rtf1\fs99999999999 a\li-99999999999 b})", u"ab"_s},
      {"several paragraphs", "{\\rtf1\\pard\\qc A\\par\\pard\\qr B\\par\\pard\\qj\\ri20 C\\par\r\n}",
       u"A\r\nB\r\nC"_s},
      {"empty paragraphs", R"({\rtf1 A\par\par})", u"A\r\n"_s},
  };
  return table;
}

QByteArray memoSample() {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
      "{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f1\\froman\\fcharset0 Times New Roman;}"
      "{\\f2\\fmodern\\fcharset204 Courier New Cyr;}{\\f3\\fnil\\fcharset2 Symbol;}}\r\n"
      "{\\colortbl ;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n"
      "{\\stylesheet{\\s0 Normal;}{\\s1\\b Heading 1;}}"
      "{\\info{\\author Sippenforscher}{\\title Notiz}}"
      "{\\*\\generator Sippenarchiv 5.0;}\\viewkind4\\uc1\r\n"
      "\\pard\\s1\\sa120\\qc\\b\\f1\\fs32\\cf1 Familie M\\'fcller\\b0\\par\r\n"
      "\\pard\\sa60\\f0\\fs20 Geboren am 3. M\\'e4rz 1851 in K\\'f6ln, getauft {\\i evangelisch}; "
      "Paten: {\\ul Johann Stra\\'dfe} und {\\strike Anna} Maria.\\par\r\n"
      "\\pard\\li360\\fi-360 Brief aus Kiew: \\f2 \\'cf\\'e8\\'f1\\'fc\\'ec\\'ee\\f0  (\\u8364? 12, \\u-10179?\\u-8704?)\\par\r\n"
      "\\pard\\li720{\\pntext\\f3\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf3\\pnindent360{\\pntxtb\\'B7}}Quelle: Kirchenbuch\\par\r\n"
      "\\trowd\\trgaph108\\trleft-108\\cellx3000\\cellx6000\\pard\\intbl\\f0 Ort\\cell Jahr\\cell\\row\r\n"
      "\\trowd\\trgaph108\\trleft-108\\cellx3000\\cellx6000\\pard\\intbl K\\'f6ln\\cell 1851\\cell\\row\r\n"
      "\\pard Bild: {\\pict\\pngblip\\picw20\\pich20\\picwgoal300\\pichgoal300 "
      "89504e470d0a1a0a0000000d49484452000000140000001408060000008d891d0d0000001c4944415478da\r\n"
      "63fccf400a60a2409a08d5c0a8064a0c00004f1f3f03b9e34e0000000049454e44ae426082}"
      " und {\\object\\objemb{\\*\\objclass Paint.Picture}\\objw100\\objh100{\\*\\objdata 0105000002000000}"
      "{\\result {\\pict\\wmetafile8\\bin8 \x01{}\x02\\\x03}\x04}}}\\par\r\n"
      "\\pard Siehe {\\field{\\*\\fldinst { HYPERLINK \"http://example.invalid/\" }}{\\fldrslt {\\ul\\cf1 Quelle}}}"
      "{\\*\\bkmkstart a}\\tab Ende\\line zweite Zeile\\emdash fertig\\par\r\n"
      "\\pard\\sb240\\highlight2 Gr\\'fc\\'dfe {\\lang1049\\f2 \\'c4\\'e0}\\lquote x\\rquote\\par\r\n"
      "}";
  while (rtf.size() < 2048) rtf.insert(rtf.size() - 1, "\\pard Nachtrag mit \\'e4\\'f6\\'fc und {\\b fett}.\\par\r\n");
  // Padding paragraphs go in at size() - 1, just before the final }, so the document stays closed.
  // The loop adds none once the memo reaches 2048 bytes.
  return rtf;
}

// The header is everything before the first \pard, and the body runs from there to just before the
// last byte, the closing }. Whole bodies are added while one more still fits under bytes, then the
// brace is appended. A byte count smaller than the header gives the header plus }.
QByteArray largeMemo(qsizetype bytes) {
  QByteArray sample = memoSample();
  qsizetype bodyStart = sample.indexOf("\\pard");
  QByteArray header = sample.left(bodyStart);
  QByteArray body = sample.mid(bodyStart, sample.size() - 1 - bodyStart);
  QByteArray rtf = header;
  while (rtf.size() + body.size() < bytes) rtf += body;
  return rtf + '}';
}

}  // namespace richtext_test
