/*
 * Finds numbered text uses in C++ source text in two passes. codeOnly walks the source once,
 * blanking comments and literal contents while keeping line ends, and records each string literal
 * with its offset and raw content. textUsesIn then classifies each literal as a design-time text
 * or, if it is only digits, as a Text_holen argument, judged by the blanked code just before it.
 * After that it searches the blanked code for Text_holen with an integer argument. Because both
 * searches run on the blanked copy, nothing inside a comment or a string is matched, and lineAt
 * maps offsets back to source lines.
 */
#include "tests/hostkit/design_text_scan.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace design_texts {

namespace {

struct Literal {
  qsizetype start = 0;  // offset of the opening quote in the source
  QString content;      // as written, escapes unresolved
};

// Letters and digits in the QChar sense, plus underscore; this decides literal prefixes and digit
// separators.
bool isIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The identifier (or number) that ends right before position `end`.
QString tokenBefore(const QString& s, qsizetype end) {
  // Walks left while characters are identifier characters, so at the quote of u8R"( it returns
  // u8R, and at the apostrophe of 1'000 it returns 1.
  qsizetype begin = end;
  while (begin > 0 && isIdentifierChar(s.at(begin - 1))) --begin;
  return s.mid(begin, end - begin);
}

// Blanks out comments and the contents of string and character literals (line ends are
// kept, so offsets and line numbers stay those of the source) and collects the literals.
QString codeOnly(const QString& source, std::vector<Literal>& literals) {
  QString code = source;
  // Blanks [from, to) except line feeds, clamped to the copy's size, so lengths, offsets and line
  // counts never change.
  const auto blank = [&code](qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to && i < code.size(); ++i)
      if (code.at(i) != u'\n') code[i] = u' ';
  };
  const qsizetype n = source.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = source.at(i);
    const QChar next = i + 1 < n ? source.at(i + 1) : QChar();
    // A line comment is blanked up to its line feed, and scanning resumes on that line feed;
    // without one it runs to the end.
    if (c == u'/' && next == u'/') {
      const qsizetype end = source.indexOf(u'\n', i);
      blank(i, end < 0 ? n : end);
      i = end < 0 ? n : end;
    } else if (c == u'/' && next == u'*') {
      const qsizetype end = source.indexOf(u"*/"_s, i + 2);
      const qsizetype stop = end < 0 ? n : end + 2;
      blank(i, stop);
      i = stop;
    } else if (c == u'"') {
      // Only the identifier right before the quote is checked, and only the listed raw prefixes
      // change how the literal ends; u, L or u8 on an ordinary literal make no difference here.
      const QString prefix = tokenBefore(source, i);
      qsizetype contentEnd, stop;
      static const QStringList rawPrefixes{u"R"_s, u"u8R"_s, u"uR"_s, u"UR"_s, u"LR"_s};
      if (rawPrefixes.contains(prefix)) {
        const qsizetype open = source.indexOf(u'(', i);
        // The delimiter between the quote and '(' is part of the closing sequence, so R"x(")x"
        // ends at )x" and the quote inside stays content.
        const QString closing = u')' + source.mid(i + 1, open - i - 1) + u'"';
        const qsizetype close = open < 0 ? -1 : source.indexOf(closing, open);
        contentEnd = close < 0 ? n : close;
        stop = close < 0 ? n : close + closing.size();
        // Raw content is kept verbatim between the parentheses.
        literals.push_back({i, source.mid(open + 1, contentEnd - open - 1)});
      } else {
        qsizetype j = i + 1;
        while (j < n && source.at(j) != u'"' && source.at(j) != u'\n') j += source.at(j) == u'\\' ? 2 : 1;
        contentEnd = qMin(j, n);
        stop = qMin(j + 1, n);
        literals.push_back({i, source.mid(i + 1, contentEnd - i - 1)});
      }
      // Only the contents are blanked; the prefix and the quotes stay in the code, and
      // callBeforeLiteral looks at the code that ends just before the opening quote.
      blank(i + 1, contentEnd);
      i = stop;
    } else if (c == u'\'') {
      // A quote inside a number is a digit separator (1'000), not a character literal.
      const QString before = tokenBefore(source, i);
      if (!before.isEmpty() && before.at(0).isDigit()) {
        ++i;
        continue;
      }
      qsizetype j = i + 1;
      while (j < n && source.at(j) != u'\'' && source.at(j) != u'\n') j += source.at(j) == u'\\' ? 2 : 1;
      // Character literal contents are blanked but not collected, since only string literals are
      // classified.
      blank(i + 1, j);
      i = qMin(j + 1, n);
    } else {
      ++i;
    }
  }
  return code;
}

int lineAt(const QString& source, qsizetype offset) {
  return int(QStringView(source).left(offset).count(u'\n')) + 1;
}

}  // namespace

std::optional<int> designTextNumber(const QString& text) {
  // Optional blanks, 1 to 9 digits not starting with 0, one blank, then a character that is
  // neither blank nor digit. "516 &Weiter>" gives 516, but "0 Fertig", "10 20 30" and "12" give
  // nothing, and nine digits always fit an int.
  static const QRegularExpression form(u"^ *([1-9][0-9]{0,8}) [^ 0-9]"_s);
  const auto match = form.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toInt();
}

std::vector<TextUse> textUsesIn(const QString& cppSource) {
  // Anchored at the end of the code window: Text_holen( with at most one wrapper call and one
  // encoding prefix, and nothing else between them and the literal.
  static const QRegularExpression callBeforeLiteral(
      u"\\bText_holen\\s*\\(\\s*(?:(?:QStringLiteral|QString|QLatin1String|QLatin1StringView|QStringView)"
      "\\s*\\(\\s*)?(?:u8|u|U|L)?$"_s);
  static const QRegularExpression digitsOnly(u"^[0-9]+$"_s);
  // An integer, optionally inside QString::number(, as the first argument; digits outside literals
  // survive blanking, so this finds Text_holen(1223) and Text_holen(QString::number(1224)).
  static const QRegularExpression callWithInteger(
      u"\\bText_holen\\s*\\(\\s*(?:QString::number\\s*\\(\\s*)?([0-9]+)\\s*[,)]"_s);

  std::vector<Literal> literals;
  const QString code = codeOnly(cppSource, literals);
  std::vector<TextUse> uses;
  for (const Literal& literal : literals) {
    // The line comes from the original source; the offset is valid there because codeOnly keeps
    // every length.
    const int line = lineAt(cppSource, literal.start);
    if (const auto number = designTextNumber(literal.content)) {
      uses.push_back({*number, line});
    } else if (digitsOnly.match(literal.content).hasMatch()) {
      // Only the code shortly before the literal can hold its call.
      const qsizetype from = qMax<qsizetype>(0, literal.start - 200);
      // A digits-only literal is taken only if the window ends in a call and its value is above 0.
      if (callBeforeLiteral.match(QStringView(code).mid(from, literal.start - from)).hasMatch() &&
          literal.content.toInt() > 0)
        uses.push_back({literal.content.toInt(), line});
    }
  }
  // Text inside string literals is blank in code, so "Text_holen(1227)" written as a string is
  // never matched here.
  for (auto it = callWithInteger.globalMatch(code); it.hasNext();) {
    const auto match = it.next();
    if (const int number = match.captured(1).toInt(); number > 0)
      uses.push_back({number, lineAt(cppSource, match.capturedStart(1))});
  }
  // Uses come in literal order followed by integer-call order, not sorted by line.
  return uses;
}

}  // namespace design_texts
