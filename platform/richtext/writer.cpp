/*
 * Serializes a Document to RTF bytes. First comes the header: the default font, the header words,
 * the font and colour tables and the kept header pieces. Then each paragraph follows as a \pard
 * with its format words, its runs and opaque pieces, and a closing \par or \row. A Writer serves
 * one write: run builds out_ and moves it out. delimit_ records whether the last output was a
 * letter control word; every emitting helper updates it so that a following literal character gets
 * a separating blank.
 */
#include "platform/richtext/writer.h"

#include "platform/richtext/rtf_tokens.h"
#include "platform/system/codepage.h"

namespace richtext {
namespace {

// Lower-case hex digits for \'hh escapes.
constexpr char kHex[] = "0123456789abcdef";
constexpr bool kName = true;  // a font's name, where a line break or tab is no word

class Writer {
 public:
  explicit Writer(const Document& document) : document_(document) {}

  QByteArray run() {
    out_.reserve(4096);
    // The code page declared here is the one text encodes ANSI characters in.
    out_ += "{\\rtf1\\ansi\\ansicpg1252\\deff" + QByteArray::number(document_.defaultFont);
    words(document_.headerWords);
    if (!document_.fonts.isEmpty()) {
      out_ += "{\\fonttbl";
      for (const Font& font : document_.fonts) fontEntry(font);
      out_ += '}';
    }
    if (!document_.colors.isEmpty()) {
      out_ += "{\\colortbl ";
      for (const Color& color : document_.colors) colorEntry(color);
      out_ += '}';
    }
    for (const QByteArray& piece : document_.headerPieces) out_ += piece;
    out_ += "\r\n";
    for (const Paragraph& paragraph : document_.paragraphs) this->paragraph(paragraph);
    out_ += "}\r\n";
    // out_ is moved out, so run is called once per Writer.
    return std::move(out_);
  }

 private:
  void word(const ControlWord& w) {
    tokens::appendWord(out_, w);
    // Only words starting with a letter need a blank before text; symbol words such as \~ end
    // themselves. A word with a parameter needs one too, so "\fs24" before the digit "5" becomes
    // "\fs24 5".
    delimit_ = !w.name.isEmpty() && tokens::isLetter(w.name[0]);
  }
  void word(const char* name, std::optional<int> parameter = std::nullopt) {
    word(ControlWord{QByteArray(name), parameter});
  }
  void words(const ControlWords& list) {
    for (const ControlWord& w : list) word(w);
  }
  void raw(const QByteArray& rtf) {
    out_ += rtf;
    delimit_ = false;
  }

  void fontEntry(const Font& font) {
    // The number, then the family as a word of its own, as in \f0\froman.
    out_ += "{\\f" + QByteArray::number(font.number) + "\\f" + font.family;
    words(font.words);
    out_ += "\\fcharset" + QByteArray::number(font.charset);
    // \fcharsetN was written directly, so the name needs a blank before it.
    delimit_ = true;
    // Semicolons would end the entry early, so they are dropped. With kName, a tab in the name is
    // written as a hex byte rather than \tab.
    text(QString(font.name).remove(u';'), font.charset, kName);
    raw(font.groups);
    out_ += ";}";
  }

  void colorEntry(const Color& color) {
    // Absent components are omitted; an entry with none is just ";".
    if (color.red) word("red", *color.red);
    if (color.green) word("green", *color.green);
    if (color.blue) word("blue", *color.blue);
    words(color.words);
    out_ += ';';
    delimit_ = false;
  }

  void paragraph(const Paragraph& p) {
    // Row words come before \pard, which resets only the paragraph's format.
    words(p.rowWords);
    word("pard");
    const ParagraphFormat& f = p.format;
    if (f.bullet) {
      raw("{\\pntext\\bullet\\tab}{\\*\\pn\\pnlvlblt\\pnindent" + QByteArray::number(f.bulletIndent) +
          "{\\pntxtb\\bullet}}");
    }
    // Left alignment and zero indents need no word after \pard.
    if (f.alignment == Alignment::Right) word("qr");
    if (f.alignment == Alignment::Centre) word("qc");
    if (f.alignment == Alignment::Justified) word("qj");
    if (f.leftIndent) word("li", f.leftIndent);
    if (f.firstLineIndent) word("fi", f.firstLineIndent);
    if (f.rightIndent) word("ri", f.rightIndent);
    words(f.words);
    const CharFormat* written = nullptr;
    for (const Inline& item : p.inlines) {
      if (const auto* opaque = std::get_if<Opaque>(&item)) {
        raw(opaque->rtf);
        continue;
      }
      const Run& r = std::get<Run>(item);
      if (r.text.isEmpty()) continue;
      // \plain resets everything, so format writes the whole format again, and only when it
      // differs from the previous run's.
      if (!written || !(*written == r.format)) format(r.format);
      written = &r.format;
      const Font* font = document_.font(r.format.font);
      // A run whose font is not in the table uses charset 1, which text treats as ANSI.
      text(r.text, font ? font->charset : 1);
    }
    // The mark's format goes before \par when it differs from the last run's; an empty paragraph
    // always writes it.
    if (!written || !(*written == p.markFormat)) format(p.markFormat);
    word(p.endsRow ? "row" : "par");
    out_ += "\r\n";
    delimit_ = false;
  }

  void format(const CharFormat& f) {
    word("plain");
    word("f", f.font);
    word("fs", f.halfPoints);
    if (f.bold) word("b");
    if (f.italic) word("i");
    if (f.underline) word("ul");
    if (f.strike) word("strike");
    // Colour 0 is left out.
    if (f.color != 0) word("cf", f.color);
    words(f.words);
  }

  void literal(char c) {
    // A blank separates the character from a preceding letter word.
    if (delimit_) out_ += ' ';
    delimit_ = false;
    out_ += c;
  }
  void hexByte(unsigned char b) {
    out_ += "\\'";
    out_ += kHex[b >> 4];
    out_ += kHex[b & 15];
    delimit_ = false;
  }

  void text(const QString& s, int charset, bool name = false) {
    const bool ansi = charset == 0 || charset == 1;
    for (QChar qc : s) {
      char16_t c = qc.unicode();
      // The three characters special in RTF are escaped first, before any other test.
      if (c == '\\' || c == '{' || c == '}') {
        out_ += '\\';
        out_ += static_cast<char>(c);
        delimit_ = false;
      } else if (c < 0x20 && name) {
        hexByte(static_cast<unsigned char>(c));
      } else if (c == kLineBreak) {
        word("line");
      } else if (c == u'\t') {
        word("tab");
      } else if (c == kCellMark) {
        word("cell");
      } else if (c < 0x20) {
        hexByte(static_cast<unsigned char>(c));
      } else if (c < 0x7F) {
        literal(static_cast<char>(c));
      } else if (auto b = ansi ? os::cp1252Byte(c) : std::nullopt) {
        hexByte(static_cast<unsigned char>(*b));
      } else {
        out_ += "\\u" + QByteArray::number(static_cast<qint16>(c)) + '?';
        delimit_ = false;
      }
    }
  }

  const Document& document_;
  QByteArray out_;
  bool delimit_ = false;  // the last thing written was a control word: text needs a blank
};

}  // namespace

// A fresh Writer per call, since run moves its buffer out.
QByteArray write(const Document& document) { return Writer(document).run(); }

}  // namespace richtext
