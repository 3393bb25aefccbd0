#pragma once
// The rich text of a memo as a document: the font and colour tables, the pieces of the header,
// and paragraphs of runs. What the reader does not understand is kept as it was read (words
// in order, groups byte for byte), so a memo that goes through a read and a write loses
// nothing. Inside a run's text a line break is '\n', a tab '\t' and the end of a table cell
// kCellMark.

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <variant>

namespace richtext {

inline constexpr char16_t kLineBreak = u'\n';
inline constexpr char16_t kCellMark = 0x07;

// A control word as read: its name (letters, or the one symbol of a control symbol) and its
// number, clamped to 32 bits.
struct ControlWord {
  QByteArray name;
  std::optional<qint32> parameter;
  bool operator==(const ControlWord&) const = default;
};
using ControlWords = QList<ControlWord>;

struct Font {
  int number = 0;
  QByteArray family = "nil";  // nil, roman, swiss, modern, script, decor, tech, bidi
  int charset = 1;            // 1: the document's code page
  QString name;
  ControlWords words;         // the entry's other words (pitch, ...), in order
  QByteArray groups;          // the entry's groups (alternative names, ...), as read
  bool operator==(const Font&) const = default;
};

// An entry of the colour table; one without components is the automatic colour.
struct Color {
  std::optional<int> red, green, blue;
  ControlWords words;
  bool isAutomatic() const { return !red && !green && !blue; }
  bool operator==(const Color&) const = default;
};

struct CharFormat {
  int font = 0;         // number in the font table
  int halfPoints = 24;  // size
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;
  int color = 0;        // entry of the colour table; 0 is the automatic colour
  ControlWords words;   // the character words not understood, in order
  bool operator==(const CharFormat&) const = default;
};

enum class Alignment { Left, Right, Centre, Justified };

struct ParagraphFormat {
  Alignment alignment = Alignment::Left;
  bool bullet = false;
  int bulletIndent = 0;  // twips, as all indents
  int leftIndent = 0;
  int firstLineIndent = 0;
  int rightIndent = 0;
  ControlWords words;    // the paragraph words not understood, in order
  bool operator==(const ParagraphFormat&) const = default;
};

struct Run {
  CharFormat format;
  QString text;
  bool operator==(const Run&) const = default;
};

// A group kept as read (picture, object, field instruction, destination), at its place.
struct Opaque {
  QByteArray rtf;
  bool operator==(const Opaque&) const = default;
};

using Inline = std::variant<Run, Opaque>;

struct Paragraph {
  ParagraphFormat format;
  CharFormat markFormat;  // the paragraph mark's, taken by text put into an empty paragraph
  QList<Inline> inlines;
  bool endsRow = false;   // ended by the end of a table row instead of a paragraph end
  ControlWords rowWords;  // the row's definition, given with its last paragraph
  bool operator==(const Paragraph&) const = default;
};

struct Document {
  int defaultFont = 0;
  ControlWords headerWords;    // document words (default language, view, ...), in order
  QList<Font> fonts;           // numbers kept as read
  QList<Color> colors;         // empty: no colour table
  QList<QByteArray> headerPieces;  // style sheet, information, generator, ..., as read
  QList<Paragraph> paragraphs;     // at least one

  Document();

  // The font and colour of a number; null when the table has none.
  const Font* font(int number) const;
  // Appends a font under the next free number and returns the number.
  int addFont(const QByteArray& family, int charset, const QString& name);
  // The entry of the colour, appended (after the automatic entry 0) when the table lacks it.
  int addColor(int red, int green, int blue);
};

// Adjacent runs of one format joined, empty runs dropped: two documents that read the same
// are equal whatever their runs' cuts.
void normalize(Paragraph& paragraph);
bool equal(const Document& a, const Document& b);

// The box's default format: Arial 10 pt, character set 0, automatic colour; and a document
// holding just that font and one empty paragraph in it.
CharFormat defaultFormat(Document& document);
Document emptyDocument();

}  // namespace richtext
