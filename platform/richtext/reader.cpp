/*
 * Reads RTF bytes into a Document in one forward pass: run dispatches each byte to openGroup,
 * closeGroup, control or addByte, while a stack of group states holds the character and paragraph
 * formats each group inherits and drops on its close. Text bytes gather in pending_ and are
 * decoded by code page when anything else comes, then join the current paragraph's last run if its
 * format matches. Font and colour tables are cut out whole and read by their own loops; header,
 * starred and opaque groups are kept as raw RTF. The header ends at the first text, piece,
 * paragraph end or body formatting word.
 */
#include "platform/richtext/reader.h"

#include "platform/richtext/code_pages.h"
#include "platform/richtext/rtf_tokens.h"
#include "platform/richtext/word_tables.h"

#include <algorithm>
#include <vector>

namespace richtext {
namespace {

using tokens::isLetter;
using tokens::Word;

// What a group opens with: "{\*\name" or "{\name".
struct Destination {
  bool starred = false;
  QByteArrayView name;
};

// Line ends before "\*" and blanks after it are skipped; the name is empty when the group opens
// with no control word.
Destination destinationAt(const char* p, const char* end) {
  Destination d;
  while (p < end && (*p == '\r' || *p == '\n')) ++p;
  if (end - p >= 2 && p[0] == '\\' && p[1] == '*') {
    d.starred = true;
    p += 2;
    while (p < end && (*p == '\r' || *p == '\n' || *p == ' ')) ++p;
  }
  if (end - p >= 2 && p[0] == '\\' && isLetter(p[1])) d.name = tokens::parseWord(p, end).name;
  return d;
}

struct GroupState {
  CharFormat format;
  ParagraphFormat paragraph;
  int unicodeSkip = 1;  // \uc: the characters that stand in for a \u
};

// A group nested deeper than the limit is kept inside a destination of its own, so that it
// is read as one piece again wherever the writer puts it.
constexpr char kDeepGroupStart[] = "{\\*\\deepgroup ";

class Reader {
 public:
  // The stack starts with one base state that closeGroup never pops, so state() always has an
  // element.
  Reader(QByteArrayView rtf) : p_(rtf.data()), end_(rtf.data() + rtf.size()) {
    document_.paragraphs.clear();
    stack_.emplace_back();
  }

  Document run() {
    while (p_ < end_) {
      char c = *p_;
      // Once the outermost group has closed, blanks and NULs are skipped, a stray brace goes on to
      // closeGroup and is dropped, and any other byte resumes reading, so text after the document
      // is kept.
      if (documentClosed_ && stack_.size() == 1) {
        if (c == ' ' || c == '\r' || c == '\n' || c == '\0') {
          ++p_;
          continue;
        }
        if (c != '}') documentClosed_ = false;  // anything but a stray brace is read on
      }
      switch (c) {
        case '{': openGroup(); break;
        case '}': closeGroup(); break;
        case '\\': control(); break;
        case '\r':
        case '\n': ++p_; break;
        default:
          ++p_;
          if (skipping()) break;
          // Control characters other than a tab are dropped from text.
          if (static_cast<unsigned char>(c) < 0x20 && c != '\t') break;
          addByte(c);
      }
    }
    flush();
    // The state in force when the outermost group closed comes back, so a last paragraph without
    // \par takes the document's formats rather than the base state's.
    if (documentClosed_) stack_.back() = closingState_;
    // Text after the last paragraph end gives a paragraph of its own, and input with no paragraph
    // end at all, even empty input, gives one.
    if (!anyParagraphEnded_ || !current_.inlines.isEmpty()) closeParagraph(false);
    return std::move(document_);
  }

 private:
  GroupState& state() { return stack_.back(); }

  bool skipping() {
    if (skip_ == 0) return false;
    --skip_;
    return true;
  }

  void openGroup() {
    flush();
    skip_ = 0;
    // The stack's size includes the base state; a group opened beyond kMaxDepth is taken whole and
    // wrapped, and the stack does not grow.
    if (static_cast<int>(stack_.size()) > kMaxDepth) {
      tokens::Group group = tokens::takeGroup(p_, end_);
      p_ = group.next;
      addOpaque(QByteArray(kDeepGroupStart) + group.rtf + '}');
      return;
    }
    // p_ is on the '{', so the destination is read from the byte after it.
    Destination d = destinationAt(p_ + 1, end_);
    if (d.name == "fonttbl" || d.name == "colortbl") {
      tokens::Group group = tokens::takeGroup(p_, end_);
      p_ = group.next;
      if (d.name == "fonttbl") readFontTable(group.rtf);
      else readColorTable(group.rtf);
    } else if (d.name == "pntext") {
      p_ = tokens::takeGroup(p_, end_).next;  // the bullet's text, written anew from the format
    } else if (d.name == "pn") {
      tokens::Group group = tokens::takeGroup(p_, end_);
      p_ = group.next;
      // The bullet's indent comes from \pnindent in the group, 0 when it has none.
      inHeader_ = false;
      state().paragraph.bullet = true;
      state().paragraph.bulletIndent = tokens::findParameter(group.rtf, "pnindent").value_or(0);
    } else if (words::isHeaderDestination(d.name) || (d.starred && inHeader_)) {
      tokens::Group group = tokens::takeGroup(p_, end_);
      p_ = group.next;
      document_.headerPieces.append(group.rtf);
    } else if (d.starred || words::isOpaqueDestination(d.name)) {
      tokens::Group group = tokens::takeGroup(p_, end_);
      p_ = group.next;
      addOpaque(group.rtf);
    } else {
      // An ordinary group starts with a copy of the current state, so that formatting inside it is
      // undone at its close.
      stack_.push_back(stack_.back());
      ++p_;
    }
  }

  void closeGroup() {
    flush();
    skip_ = 0;
    ++p_;
    if (stack_.size() == 1) return;  // no group open: the brace is dropped
    // Closing the outermost group marks the document closed and keeps its state for run's end.
    if (stack_.size() == 2) {
      documentClosed_ = true;
      closingState_ = stack_.back();  // for a last paragraph that no paragraph end closes
    }
    stack_.pop_back();
  }

  void control() {
    // A lone backslash at the end is dropped.
    if (p_ + 1 >= end_) {
      ++p_;
      return;
    }
    char symbol = p_[1];
    if (isLetter(symbol)) {
      Word word = tokens::parseWord(p_, end_);
      p_ = word.next;
      if (skipping()) {
        if (word.name == "bin") p_ += binaryLength(word);
        return;
      }
      flush();
      handleWord(word);
      return;
    }
    p_ += 2;
    if (symbol == '\'') {
      int high = p_ < end_ ? tokens::hexValue(p_[0]) : -1;
      // Both hex digits are optional: "\'4x" adds the byte 4 and takes one digit, and "\'" with no
      // digit adds nothing.
      int low = high >= 0 && p_ + 1 < end_ ? tokens::hexValue(p_[1]) : -1;
      if (high < 0) return;
      p_ += low < 0 ? 1 : 2;
      if (skipping()) return;
      addByte(static_cast<char>(low < 0 ? high : high * 16 + low));
      return;
    }
    if (skipping()) return;
    if (symbol == '\\' || symbol == '{' || symbol == '}') return addCharacter(QChar::fromLatin1(symbol));
    if (auto special = words::specialCharacter(QByteArrayView(&symbol, 1))) return addCharacter(*special);
    // A backslash before a line end counts as a paragraph end.
    if (symbol == '\r' || symbol == '\n') return closeParagraph(false);
    if (symbol == '\t') return addCharacter(u'\t');
    if (symbol == '*') return;
    // Any other printable control symbol is kept as an unknown word named by the symbol; a blank
    // or a high byte is dropped.
    if (symbol > 0x20 && symbol < 0x7F) {
      flush();
      unknownWord(ControlWord{QByteArray(1, symbol), std::nullopt});
    }
  }

  qint64 binaryLength(const Word& word) const {
    // Negative counts become 0 and counts beyond the input are cut to the bytes left.
    return std::min<qint64>(std::max<qint32>(word.parameter.value_or(0), 0), end_ - p_);
  }

  void handleWord(const Word& word) {
    const QByteArrayView name = word.name;
    // A switch without a number turns on: "\b" sets bold, "\b0" clears it.
    const qint32 value = word.parameter.value_or(1);
    CharFormat& format = state().format;
    ParagraphFormat& paragraph = state().paragraph;
    // Formatting in the body ends the header; \rtf, \ansi, the code page words and \deff leave it
    // open.
    auto body = [this] { inHeader_ = false; };
    if (name == "par") return closeParagraph(false);
    if (name == "row") return closeParagraph(true);
    if (name == "line") return addCharacter(kLineBreak);
    if (name == "tab") return addCharacter(u'\t');
    if (name == "cell") return addCharacter(kCellMark);
    if (auto special = words::specialCharacter(name)) return addCharacter(*special);
    if (name == "u" && word.parameter) {
      addCharacter(QChar(static_cast<char16_t>(*word.parameter & 0xFFFF)));
      skip_ = state().unicodeSkip;
      return;
    }
    if (name == "uc") { state().unicodeSkip = std::max(word.parameter.value_or(1), 0); return; }
    if (name == "pard") { body(); paragraph = ParagraphFormat{}; return; }
    if (name == "plain") { body(); format = plainFormat(); return; }
    if (name == "b") { body(); format.bold = value != 0; return; }
    if (name == "i") { body(); format.italic = value != 0; return; }
    if (name == "ul") { body(); format.underline = value != 0; return; }
    if (name == "ulnone") { body(); format.underline = false; return; }
    if (name == "strike") { body(); format.strike = value != 0; return; }
    // \fs without a number gives 24 half-points.
    if (name == "fs") { body(); format.halfPoints = word.parameter.value_or(24); return; }
    if (name == "f") { body(); format.font = word.parameter.value_or(0); return; }
    if (name == "cf") { body(); format.color = word.parameter.value_or(0); return; }
    if (name == "ql") { body(); paragraph.alignment = Alignment::Left; return; }
    if (name == "qr") { body(); paragraph.alignment = Alignment::Right; return; }
    if (name == "qc") { body(); paragraph.alignment = Alignment::Centre; return; }
    if (name == "qj") { body(); paragraph.alignment = Alignment::Justified; return; }
    if (name == "li") { body(); paragraph.leftIndent = word.parameter.value_or(0); return; }
    if (name == "fi") { body(); paragraph.firstLineIndent = word.parameter.value_or(0); return; }
    if (name == "ri") { body(); paragraph.rightIndent = word.parameter.value_or(0); return; }
    if (name == "rtf" || name == "ansi") return;
    if (name == "mac") { documentCodePage_ = 10000; return; }
    if (name == "pc") { documentCodePage_ = 437; return; }
    if (name == "pca") { documentCodePage_ = 850; return; }
    if (name == "ansicpg") {
      // A code page of 0 or below is ignored and the one before stays.
      if (word.parameter.value_or(0) > 0) documentCodePage_ = *word.parameter;
      return;
    }
    if (name == "deff") {
      document_.defaultFont = word.parameter.value_or(0);
      // In the header every state on the stack takes the default font, so text before any \f is
      // decoded and shown in it.
      if (inHeader_)
        for (GroupState& s : stack_) s.format.font = document_.defaultFont;
      return;
    }
    if (name == "bin") {
      qint64 length = binaryLength(word);
      // Body \bin data is kept as an opaque piece whose count is rewritten to the bytes taken:
      // \bin10 with 4 bytes left gives "\bin4 " and those 4 bytes.
      addOpaque("\\bin" + QByteArray::number(length) + ' ' + QByteArray(p_, length));
      p_ += length;
      return;
    }
    // These words met outside their own groups are ignored.
    if (name == "pntext" || name == "pn" || name == "fonttbl" || name == "colortbl") return;
    ControlWord kept{name.toByteArray(), word.parameter};
    // \trowd starts the next row's words afresh; they gather until \row hands them to the
    // paragraph it ends.
    if (name == "trowd") { rowWords_ = {kept}; return; }
    if (words::isRowWord(name)) { rowWords_.append(kept); return; }
    if (words::isParagraphWord(name)) { body(); paragraph.words.append(kept); return; }
    unknownWord(kept);
  }

  void unknownWord(const ControlWord& word) {
    // A word directly inside the outermost group while the header lasts goes to headerWords;
    // anywhere else it joins the character format, so it splits runs as any format change does.
    if (inHeader_ && stack_.size() == 2) document_.headerWords.append(word);
    else state().format.words.append(word);
  }

  CharFormat plainFormat() const {
    CharFormat format;
    format.font = document_.defaultFont;
    return format;
  }

  int codePage(int fontNumber) const {
    const Font* font = document_.font(fontNumber);
    if (!font) return documentCodePage_;
    // The font's charset gives the code page when it maps to one; otherwise the document's code
    // page applies.
    return words::codePageOfCharset(font->charset).value_or(documentCodePage_);
  }

  // Bytes are decoded together, so that the two bytes of a double-byte character meet.
  void addByte(char byte) {
    // The code page is fixed by the first byte queued; a change of font comes as a control word,
    // which flushes first, so one queue never spans two fonts.
    if (pending_.isEmpty()) pendingCodePage_ = codePage(state().format.font);
    pending_ += byte;
  }

  void flush() {
    if (pending_.isEmpty()) return;
    QString text = decodeCodePage(pending_, pendingCodePage_);
    pending_.clear();
    addText(text);
  }

  void addCharacter(QChar c) {
    flush();
    addText(QString(c));
  }

  void addText(QString text) {
    inHeader_ = false;
    // A raw CR inside text becomes a line break.
    text.replace(u'\r', kLineBreak);
    const CharFormat& format = state().format;
    // Text joins the last run only when that run has the same format, so a piece or a format
    // change starts a new run.
    if (!current_.inlines.isEmpty())
      if (auto* run = std::get_if<Run>(&current_.inlines.back()); run && run->format == format) {
        run->text += text;
        return;
      }
    current_.inlines.append(Run{format, text});
  }

  void addOpaque(QByteArray rtf) {
    flush();
    inHeader_ = false;
    current_.inlines.append(Opaque{std::move(rtf)});
  }

  void closeParagraph(bool row) {
    flush();
    inHeader_ = false;
    // A paragraph takes the paragraph and character formats in force at its end, not those at its
    // start.
    current_.format = state().paragraph;
    current_.markFormat = state().format;
    current_.endsRow = row;
    // Row words go only to the paragraph that ends a row and are cleared for the next row.
    if (row) current_.rowWords = std::exchange(rowWords_, {});
    document_.paragraphs.append(std::move(current_));
    current_ = Paragraph{};
    anyParagraphEnded_ = true;
  }

  // The font table, in either form: entries as groups "{\f0\fswiss\fcharset0 Arial;}", or one
  // after the other, each from its \f to its ";".
  void readFontTable(QByteArrayView rtf) {
    const char* p = rtf.data();
    const char* end = p + rtf.size();
    // depth 1 is the table's own group and depth 2 an entry's group; groups deeper still are kept
    // raw in the entry.
    int depth = 0;
    Font font;
    bool open = false, done = false;
    QByteArray nameBytes;
    QString name;
    int nameSkip = 0;
    auto flushName = [&] {
      if (nameBytes.isEmpty()) return;
      // The bytes are decoded with the charset the entry has by the time of the flush, else the
      // document's code page.
      name += decodeCodePage(nameBytes, words::codePageOfCharset(font.charset).value_or(documentCodePage_));
      nameBytes.clear();
    };
    auto finish = [&] {
      // open marks an entry that has begun, and done one already finished by its ';', so that its
      // closing brace does not add it twice.
      if (open && !done) {
        flushName();
        font.name = name.trimmed();
        document_.fonts.append(font);
      }
      font = Font{};
      name.clear();
      nameBytes.clear();
      open = false;
      done = false;
    };
    while (p < end) {
      char c = *p;
      if (c == '{') {
        // Groups inside an entry are kept byte for byte, even after its name has ended.
        if (depth >= 2) {
          tokens::Group group = tokens::takeGroup(p, end);
          p = group.next;
          if (!done) font.groups += group.rtf;
          open = true;
          continue;
        }
        // A group at depth 1 starts a new entry and finishes any ungrouped entry before it.
        if (depth == 1) finish();
        ++depth;
        ++p;
        continue;
      }
      if (c == '}') {
        if (depth == 2) finish();
        --depth;
        ++p;
        // The table's closing brace ends the reading.
        if (depth <= 0) break;
        continue;
      }
      if (c == '\\' && p + 1 < end && isLetter(p[1])) {
        Word word = tokens::parseWord(p, end);
        p = word.next;
        if (word.name == "bin") {  // binary data has no place in a table: left out
          p += std::min<qint64>(std::max<qint32>(word.parameter.value_or(0), 0), end - p);
          continue;
        }
        if (done || word.name == "fonttbl") continue;
        if (nameSkip > 0) { --nameSkip; continue; }
        if (word.name == "f") {
          // In the ungrouped form each \f begins the next entry; inside an entry's group it only
          // sets the number.
          if (depth == 1) finish();
          font.number = word.parameter.value_or(0);
        } else if (word.name == "fnil" || word.name == "froman" || word.name == "fswiss" ||
                   word.name == "fmodern" || word.name == "fscript" || word.name == "fdecor" ||
                   word.name == "ftech" || word.name == "fbidi") {
          font.family = word.name.sliced(1).toByteArray();
        } else if (word.name == "fcharset") {
          font.charset = word.parameter.value_or(1);
        } else if (word.name == "u" && word.parameter) {
          flushName();
          name += QChar(static_cast<char16_t>(word.parameter.value_or(0) & 0xFFFF));
          nameSkip = 1;
        } else {
          font.words.append(ControlWord{word.name.toByteArray(), word.parameter});
        }
        open = true;
        continue;
      }
      if (c == '\\') {
        int high = p + 2 < end ? tokens::hexValue(p[2]) : -1;
        int low = p + 3 < end ? tokens::hexValue(p[3]) : -1;
        bool hex = p + 1 < end && p[1] == '\'' && high >= 0 && low >= 0;
        // "\\", "\{" and "\}" stand for the character itself, in a name as in the text.
        bool escaped = p + 1 < end && (p[1] == '\\' || p[1] == '{' || p[1] == '}');
        const char literal = escaped ? p[1] : '\0';
        // Control symbols other than "\'" with two hex digits or an escaped character take two
        // bytes and add nothing.
        p += hex ? 4 : 2;
        if ((!hex && !escaped) || done) continue;
        if (nameSkip > 0) { --nameSkip; continue; }
        nameBytes += hex ? static_cast<char>(high * 16 + low) : literal;
        open = true;
        continue;
      }
      ++p;
      if (done || c == '\r' || c == '\n' || static_cast<unsigned char>(c) < 0x20) continue;
      if (nameSkip > 0) { --nameSkip; continue; }
      if (c == ';') {
        open = true;
        finish();
        // In the ungrouped form done stays false, so the next \f or text can begin a new entry.
        done = depth >= 2;  // what follows in the entry's group has no name left to take
        continue;
      }
      nameBytes += c;
      open = true;
    }
    // An entry left open at the end, with no ';' or closing brace, is still added.
    finish();
  }

  // Entries end at each ';', and a ';' with no words before it adds an automatic colour, as the
  // first entry of a table usually is.
  void readColorTable(QByteArrayView rtf) {
    const char* p = rtf.data();
    const char* end = p + rtf.size();
    Color color;
    int depth = 0;
    while (p < end) {
      char c = *p;
      if (c == '{') {
        // Groups inside the table are skipped whole.
        if (depth >= 1) {
          p = tokens::takeGroup(p, end).next;
          continue;
        }
        ++depth;
      } else if (c == '}') {
        // The first closing brace is the table's own and ends it.
        break;
      } else if (c == '\\' && p + 1 < end && isLetter(p[1])) {
        Word word = tokens::parseWord(p, end);
        p = word.next;
        int value = word.parameter.value_or(0);
        if (word.name == "bin") p += std::min<qint64>(std::max(value, 0), end - p);
        else if (word.name == "red") color.red = value;
        else if (word.name == "green") color.green = value;
        else if (word.name == "blue") color.blue = value;
        else if (word.name != "colortbl") color.words.append(ControlWord{word.name.toByteArray(), word.parameter});
        continue;
      } else if (c == '\\') {
        // Control symbols are passed over two bytes at a time.
        p += 2;
        continue;
      } else if (c == ';') {
        document_.colors.append(std::exchange(color, Color{}));
      }
      ++p;
    }
    // A last entry without its ';' is kept only when it holds a component or a word.
    if (!color.isAutomatic() || !color.words.isEmpty()) document_.colors.append(color);
  }

  const char* p_;
  const char* end_;
  Document document_;
  std::vector<GroupState> stack_;
  GroupState closingState_;
  Paragraph current_;
  ControlWords rowWords_;
  QByteArray pending_;
  // The code page of the bytes now in pending_, set by addByte when the queue starts.
  int pendingCodePage_ = 1252;
  int documentCodePage_ = 1252;
  int skip_ = 0;
  // True from the start of the input until text, a piece, a paragraph end or a body formatting
  // word ends the header.
  bool inHeader_ = true;
  // Set when the outermost group closes; stray closing braces after it are then dropped.
  bool documentClosed_ = false;
  bool anyParagraphEnded_ = false;
};

}  // namespace

Document read(QByteArrayView rtf) { return Reader(rtf).run(); }

}  // namespace richtext
