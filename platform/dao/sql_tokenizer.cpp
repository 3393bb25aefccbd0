/*
 * Splits statement text into tokens in one forward scan: blanks are skipped, the first character
 * of each token picks its kind and how far it reaches, and each token records where it began. Any
 * malformed piece raises the caller's syntax error number with a detail and up to 40 characters of
 * text from that token's start. A successful scan ends with an End token whose position is the
 * text's length, trailing blanks included.
 */
#include "platform/dao/sql_tokenizer.h"

#include "platform/dao/error_text.h"

using namespace Qt::StringLiterals;

namespace dao {
namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == u'_'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Never returns; near the end of the text the excerpt is simply shorter than 40 characters.
[[noreturn]] void fail(int number, const QString& detail, QStringView sql, qsizetype at) {
  raise(number, {detail, sql.mid(at, 40).toString()});
}

}  // namespace

std::vector<Token> tokenize(QStringView sql, int syntaxError) {
  // SQLite ends a statement at a NUL, even inside a literal: refused here, so no statement is
  // ever cut short. The message shows the text before it, as a NUL would end the message too.
  if (const qsizetype nul = sql.indexOf(QChar(0)); nul >= 0)
    raise(syntaxError, {u"NUL character"_s, sql.left(nul).right(40).toString()});
  std::vector<Token> tokens;
  const qsizetype n = sql.size();
  qsizetype i = 0;
  while (true) {
    while (i < n && sql[i].isSpace()) ++i;
    Token t;
    t.position = i;
    if (i >= n) {
      tokens.push_back(t);
      return tokens;
    }
    const QChar c = sql[i];
    if (isNameStart(c)) {
      qsizetype j = i + 1;
      while (j < n && isNamePart(sql[j])) ++j;
      t.kind = Token::Kind::Name;
      t.text = sql.mid(i, j - i).toString();
      i = j;
    } else if (c == u'[') {
      // Brackets have no escape: the first ] ends the name, so a bracketed name cannot contain
      // one, and [] gives an empty name.
      const qsizetype close = sql.indexOf(u']', i + 1);
      if (close < 0) fail(syntaxError, u"missing ]"_s, sql, i);
      t.kind = Token::Kind::BracketName;
      t.text = sql.mid(i + 1, close - i - 1).toString();
      i = close + 1;
    } else if (c == u'\'' || c == u'"') {
      // A doubled delimiter inside the literal stands for one.
      qsizetype j = i + 1;
      QString content;
      while (true) {
        // An unpaired closing delimiter must come before the end of the text; the other quote
        // character is ordinary content, e.g. 'say "hi"' keeps its double quotes.
        if (j >= n) fail(syntaxError, u"missing closing quote"_s, sql, i);
        if (sql[j] == c) {
          if (j + 1 < n && sql[j + 1] == c) {
            content += c;
            j += 2;
            continue;
          }
          break;
        }
        content += sql[j++];
      }
      t.kind = Token::Kind::Text;
      t.text = content;
      i = j + 1;
    } else if (c == u'#') {
      const qsizetype close = sql.indexOf(u'#', i + 1);
      if (close < 0) fail(syntaxError, u"missing closing #"_s, sql, i);
      t.kind = Token::Kind::Date;
      // Blanks just inside the hashes are dropped before the text is kept.
      t.text = sql.mid(i + 1, close - i - 1).trimmed().toString();
      i = close + 1;
    } else if (isDigit(c) || (c == u'.' && i + 1 < n && isDigit(sql[i + 1]))) {
      qsizetype j = i;
      while (j < n && isDigit(sql[j])) ++j;
      if (j < n && sql[j] == u'.') {
        ++j;
        while (j < n && isDigit(sql[j])) ++j;
      }
      // The exponent is taken only when a digit follows the e and its optional sign; otherwise j
      // stays on the e, so 1e+ then fails below as a name right after a number.
      if (j < n && (sql[j] == u'e' || sql[j] == u'E')) {
        qsizetype k = j + 1;
        if (k < n && (sql[k] == u'+' || sql[k] == u'-')) ++k;
        if (k < n && isDigit(sql[k])) {
          j = k;
          while (j < n && isDigit(sql[j])) ++j;
        }
      }
      if (j < n && isNameStart(sql[j])) fail(syntaxError, u"missing operator"_s, sql, i);
      t.kind = Token::Kind::Number;
      t.text = sql.mid(i, j - i).toString();
      i = j;
    } else if (c == u'?') {
      t.kind = Token::Kind::Parameter;
      t.text = u"?"_s;
      ++i;
    } else {
      // Two-character operators are tried first, so <= becomes one token, not < followed by =.
      static const QStringView twoChar[] = {u"<=", u">=", u"<>"};
      t.kind = Token::Kind::Symbol;
      for (QStringView s : twoChar) {
        if (sql.mid(i, 2) == s) t.text = s.toString();
      }
      if (t.text.isEmpty()) {
        if (!QStringView(u"=<>+-*/\\^&(),;.!").contains(c)) fail(syntaxError, u"invalid character"_s, sql, i);
        t.text = c;
      }
      i += t.text.size();
    }
    tokens.push_back(std::move(t));
  }
}

}  // namespace dao
