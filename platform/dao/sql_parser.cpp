// The parser of the host's SQL, a recursive descent over the tokens. The grammar it follows is
// written out in sql_ast.h; the levels of the binary operators are two tables here.
#include "platform/dao/error_text.h"
#include "platform/dao/sql_ast.h"
#include "platform/dao/sql_tokenizer.h"
#include "platform/dao/value.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

// Words that end an expression or begin a clause, so they are never taken as field names.
constexpr const char16_t* kReserved[] = {
    u"AND", u"OR", u"NOT", u"XOR", u"LIKE", u"BETWEEN", u"IS", u"IN", u"NULL", u"TRUE", u"FALSE",
    u"FROM", u"WHERE", u"GROUP", u"HAVING", u"ORDER", u"BY", u"AS", u"ON", u"JOIN", u"INNER",
    u"LEFT", u"RIGHT", u"OUTER", u"SELECT", u"UNION", u"INTO", u"VALUES", u"SET", u"MOD",
    u"DISTINCT", u"DISTINCTROW", u"TOP", u"ASC", u"DESC", u"EQV", u"IMP",
};

// Only plain Name tokens can be reserved. A bracketed name such as [Order] is always a name.
bool isReserved(const Token& t) {
  if (t.kind != Token::Kind::Name) return false;
  for (const char16_t* word : kReserved)
    if (t.text.compare(QStringView(word), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// The host's date literals: month first (#3/15/1850#, #3-15-50#), or year first
// (#1850-03-15#), with an optional time. A two-digit year 00..29 is 20xx, 30..99 is 19xx.
bool parseDateLiteral(const QString& text, double* dayNumber) {
  // Compiled once. Both the date and the time part are optional, so the pattern also matches the
  // empty text, which the isEmpty test then refuses.
  static const QRegularExpression form(
      uR"(^(?:(\d{1,4})[/-](\d{1,2})[/-](\d{1,4}))?\s*(?:(\d{1,2}):(\d{2})(?::(\d{2}))?\s*([AaPp][Mm])?)?$)"_s);
  const auto m = form.match(text);
  if (!m.hasMatch() || text.isEmpty()) return false;
  QDate date(1899, 12, 30);
  if (!m.captured(1).isEmpty()) {
    int a = m.captured(1).toInt(), b = m.captured(2).toInt(), c = m.captured(3).toInt();
    int year, month, day;
    // A four-digit first group means year first, as in 1850-03-15.
    if (m.captured(1).size() == 4) {
      year = a, month = b, day = c;
    } else {
      month = a, day = b, year = c;
      // Only a year written with up to two digits is widened: 50 becomes 1950 and 29 becomes 2029.
      if (m.captured(3).size() <= 2) year += year < 30 ? 2000 : 1900;
      // Example: 15/3/2020 reads month 15 and day 3, then swaps to March 15.
      if (month > 12 && day <= 12) std::swap(month, day);
    }
    date = QDate(year, month, day);
    if (!date.isValid()) return false;
  }
  QTime time(0, 0);
  if (!m.captured(4).isEmpty()) {
    int hour = m.captured(4).toInt();
    const QString ampm = m.captured(7).toUpper();
    // 12 PM stays 12 and 12 AM becomes 0, so "12:30 AM" is 00:30.
    if (ampm == u"PM"_s && hour < 12) hour += 12;
    if (ampm == u"AM"_s && hour == 12) hour = 0;
    time = QTime(hour, m.captured(5).toInt(), m.captured(6).toInt());
    if (!time.isValid()) return false;
  }
  *dayNumber = dayNumberFromDateTime(QDateTime(date, time));
  return true;
}

class Parser {
 public:
  Parser(const QString& sql, int syntaxError) : sql_(sql), error_(syntaxError), tokens_(tokenize(sql, syntaxError)) {}

  ParsedStatement statement() {
    ParsedStatement s;
    // Dispatches on the first token alone; any other word raises InvalidStatement.
    const Token& first = peek();
    if (first.isKeyword(u"SELECT")) {
      s.kind = ParsedStatement::Kind::Select;
      s.select = select();
    } else if (first.isKeyword(u"INSERT")) {
      s.kind = ParsedStatement::Kind::Insert;
      s.insert = insert();
    } else if (first.isKeyword(u"UPDATE")) {
      s.kind = ParsedStatement::Kind::Update;
      s.update = update();
    } else if (first.isKeyword(u"DELETE")) {
      s.kind = ParsedStatement::Kind::Delete;
      s.remove = remove();
    } else {
      raise(err::InvalidStatement);
    }
    // UNION is tested before the optional ";" so it is named in the error rather than reported as
    // trailing text.
    if (peek().isKeyword(u"UNION")) unsupported(u"UNION"_s);
    accept(u";");
    if (peek().kind != Token::Kind::End) raise(err::TrailingCharacters);
    s.parameterCount = parameters_;
    return s;
  }

  ExprPtr criteria() {
    ExprPtr e = expression();
    if (peek().kind != Token::Kind::End) fail(u"missing operator"_s);
    // Criteria texts may not hold "?" parameters, since nothing supplies their values.
    if (parameters_ > 0) fail(u"parameter"_s);
    return e;
  }

 private:
  const Token& peek(int ahead = 0) const {
    // Clamped to the last token, so lookahead past the end keeps returning that final token
    // instead of reading outside the vector.
    const size_t i = std::min(pos_ + ahead, tokens_.size() - 1);
    return tokens_[i];
  }
  const Token& take() { return tokens_[std::min(pos_++, tokens_.size() - 1)]; }
  bool accept(QStringView symbol) {
    if (!peek().isSymbol(symbol)) return false;
    ++pos_;
    return true;
  }
  bool acceptKeyword(QStringView keyword) {
    if (!peek().isKeyword(keyword)) return false;
    ++pos_;
    return true;
  }
  [[noreturn]] void fail(const QString& detail) const {
    // The detail is followed by up to 60 characters of the statement from the current token's
    // position.
    raise(error_, {detail, QStringView(sql_).mid(peek().position, 60).toString()});
  }
  [[noreturn]] void unsupported(const QString& construct) const { fail(u"unsupported construct '"_s + construct + u'\''); }
  void expect(QStringView symbol) {
    if (!accept(symbol)) fail(u"missing "_s + symbol.toString());
  }
  void expectKeyword(QStringView keyword, int number) {
    if (!acceptKeyword(keyword)) raise(number);
  }

  bool atName() const {
    const Token& t = peek();
    return t.kind == Token::Kind::BracketName || (t.kind == Token::Kind::Name && !isReserved(t));
  }
  QString name(int number) {
    if (!atName()) raise(number);
    return take().text;
  }

  // table [AS alias | alias]
  TableSource tableSource(int number) {
    TableSource t;
    t.position = peek().position;
    t.name = name(number);
    if (acceptKeyword(u"AS")) t.alias = name(number);
    else if (atName() && peek().kind == Token::Kind::Name) t.alias = take().text;
    return t;
  }

  std::unique_ptr<FromItem> fromPrimary() {
    if (accept(u"(")) {
      auto inner = fromItem();
      expect(u")");
      return inner;
    }
    auto item = std::make_unique<FromItem>();
    item->table = tableSource(err::SyntaxErrorInFrom);
    return item;
  }

  // Joins nest to the left: A JOIN B ON x JOIN C ON y becomes a join of (A JOIN B) with C.
  std::unique_ptr<FromItem> fromItem() {
    auto left = fromPrimary();
    while (true) {
      QString type;
      if (acceptKeyword(u"INNER")) type = u"INNER"_s;
      else if (acceptKeyword(u"LEFT")) type = u"LEFT"_s;
      else if (acceptKeyword(u"RIGHT")) type = u"RIGHT"_s;
      else break;
      acceptKeyword(u"OUTER");
      expectKeyword(u"JOIN", err::SyntaxErrorInFrom);
      auto join = std::make_unique<FromItem>();
      join->isJoin = true;
      join->joinType = type;
      join->left = std::move(left);
      join->right = fromPrimary();
      expectKeyword(u"ON", err::SyntaxErrorInFrom);
      join->on = expression();
      left = std::move(join);
    }
    return left;
  }

  std::unique_ptr<SelectStatement> select() {
    auto s = std::make_unique<SelectStatement>();
    take();  // SELECT
    if (acceptKeyword(u"DISTINCT")) s->distinct = true;
    else if (!acceptKeyword(u"DISTINCTROW")) acceptKeyword(u"ALL");
    if (acceptKeyword(u"TOP")) {
      if (peek().kind != Token::Kind::Number) raise(err::SyntaxErrorInSelect);
      s->top = take().text.toLongLong();
      if (peek().isKeyword(u"PERCENT")) unsupported(u"TOP PERCENT"_s);
    }
    do {
      SelectItem item;
      if (accept(u"*")) {
        s->items.push_back(std::move(item));
        continue;
      }
      // Three tokens of lookahead recognise T.* or T!*; the two skipped tokens are the separator
      // and the star.
      if (atName() && (peek(1).isSymbol(u".") || peek(1).isSymbol(u"!")) && peek(2).isSymbol(u"*")) {
        item.starQualifier = take().text;
        pos_ += 2;
        s->items.push_back(std::move(item));
        continue;
      }
      item.expr = expression();
      if (acceptKeyword(u"AS")) item.alias = name(err::SyntaxErrorInSelect);
      s->items.push_back(std::move(item));
    } while (accept(u","));
    if (acceptKeyword(u"FROM")) {
      do s->from.push_back(fromItem());
      while (accept(u","));
    }
    if (acceptKeyword(u"WHERE")) s->where = expression();
    if (acceptKeyword(u"GROUP")) {
      expectKeyword(u"BY", err::SyntaxErrorInSelect);
      do s->groupBy.push_back(expression());
      while (accept(u","));
    }
    if (acceptKeyword(u"HAVING")) s->having = expression();
    if (acceptKeyword(u"ORDER")) {
      expectKeyword(u"BY", err::SyntaxErrorInOrderBy);
      do {
        OrderItem o;
        o.expr = expression();
        if (acceptKeyword(u"DESC")) o.descending = true;
        else acceptKeyword(u"ASC");
        s->orderBy.push_back(std::move(o));
      } while (accept(u","));
    }
    return s;
  }

  std::unique_ptr<InsertStatement> insert() {
    auto s = std::make_unique<InsertStatement>();
    take();  // INSERT
    expectKeyword(u"INTO", err::SyntaxErrorInInsert);
    s->table = tableSource(err::SyntaxErrorInInsert);
    if (accept(u"(")) {
      do {
        QString column = name(err::SyntaxErrorInInsert);
        // A qualified column T.F keeps only F.
        if (accept(u".") || accept(u"!")) column = name(err::SyntaxErrorInInsert);
        s->columns << column;
      } while (accept(u","));
      expect(u")");
    }
    if (acceptKeyword(u"VALUES")) {
      expect(u"(");
      do s->values.push_back(expression());
      while (accept(u","));
      expect(u")");
    } else if (peek().isKeyword(u"SELECT")) {
      s->select = select();
    } else {
      raise(err::SyntaxErrorInInsert);
    }
    return s;
  }

  std::unique_ptr<UpdateStatement> update() {
    auto s = std::make_unique<UpdateStatement>();
    take();  // UPDATE
    s->table = tableSource(err::SyntaxErrorInUpdate);
    if (peek().isKeyword(u"INNER") || peek().isKeyword(u"LEFT") || peek().isKeyword(u"RIGHT")) unsupported(u"UPDATE with JOIN"_s);
    expectKeyword(u"SET", err::SyntaxErrorInUpdate);
    do {
      Assignment a;
      // Parsed as a primary and then required to be a Column. A function call or literal on the
      // left of "=" raises.
      a.column = primary();
      if (a.column->kind != Expr::Kind::Column) raise(err::SyntaxErrorInUpdate);
      expect(u"=");
      a.value = expression();
      s->assignments.push_back(std::move(a));
    } while (accept(u","));
    if (acceptKeyword(u"WHERE")) s->where = expression();
    return s;
  }

  std::unique_ptr<DeleteStatement> remove() {
    auto s = std::make_unique<DeleteStatement>();
    take();  // DELETE
    // DELETE [* | T.*] FROM T
    if (!accept(u"*") && atName() && !peek().isKeyword(u"FROM")) {
      take();
      if (accept(u".") || accept(u"!")) expect(u"*");
    }
    expectKeyword(u"FROM", err::DeleteWithoutTable);
    s->table = tableSource(err::DeleteWithoutTable);
    if (acceptKeyword(u"WHERE")) s->where = expression();
    return s;
  }

  // The translator and SQLite walk an expression by recursion: a tree deeper than this is
  // refused before it is built any further.
  static void adopt(Expr& parent, ExprPtr child) {
    // A node is one deeper than its deepest child. Example: in a + b the leaves have depth 1 and
    // the Binary node depth 2.
    parent.depth = std::max(parent.depth, child->depth + 1);
    if (parent.depth > kMaxExpressionDepth) raise(err::QueryTooComplex);
    parent.args.push_back(std::move(child));
  }

  // The same limit for the parser's own recursion: brackets, NOT and signs nested in each other.
  class Nesting {
   public:
    // Counts nested expression(), NOT and sign calls, which add parser recursion without always
    // deepening the tree.
    explicit Nesting(Parser& p) : p_(p) {
      if (++p_.nesting_ > kMaxExpressionDepth) raise(err::QueryTooComplex);
    }
    ~Nesting() { --p_.nesting_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
   private:
    Parser& p_;
  };

  static ExprPtr make(Expr::Kind kind, qsizetype position, QString text = {}) {
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->position = position;
    e->text = std::move(text);
    return e;
  }
  static ExprPtr unary(QString op, qsizetype position, ExprPtr operand) {
    auto e = make(Expr::Kind::Unary, position, std::move(op));
    adopt(*e, std::move(operand));
    return e;
  }
  static ExprPtr binary(QString op, ExprPtr a, ExprPtr b) {
    auto e = make(Expr::Kind::Binary, a->position, std::move(op));
    adopt(*e, std::move(a));
    adopt(*e, std::move(b));
    return e;
  }

  // Binary operators from the loosest to the tightest binding; the operands of each level
  // are expressions of the next one.
  struct Level {
    const char16_t* ops[2];
  };
  static constexpr Level kLogical[] = {{{u"OR"}}, {{u"XOR"}}, {{u"AND"}}};
  // A level with one operator leaves its second slot null, which acceptOperator skips.
  static constexpr Level kArithmetic[] = {{{u"&"}}, {{u"+", u"-"}}, {{u"MOD"}}, {{u"\\"}}, {{u"*", u"/"}}};

  bool acceptOperator(const Level& level, QString* op) {
    for (const char16_t* candidate : level.ops) {
      if (!candidate) continue;
      const QStringView c(candidate);
      // Operators that begin with a letter (OR, MOD) match keywords, and the others match symbols.
      const bool word = c.front().isLetter();
      if (word ? peek().isKeyword(c) : peek().isSymbol(c)) {
        *op = take().text.toUpper();
        return true;
      }
    }
    return false;
  }

  template <size_t N>
  ExprPtr binaryLevel(const Level (&levels)[N], size_t i, ExprPtr (Parser::*operand)()) {
    // Past the last level the operand parser runs. The loop below makes each level
    // left-associative. Example: 1 + 2 * 3 builds +(1, *(2, 3)), because the "+" level parses its
    // right side at the tighter levels.
    if (i == N) return (this->*operand)();
    ExprPtr e = binaryLevel(levels, i + 1, operand);
    QString op;
    while (acceptOperator(levels[i], &op)) e = binary(op, std::move(e), binaryLevel(levels, i + 1, operand));
    return e;
  }

  ExprPtr expression() {
    const Nesting nesting(*this);
    ExprPtr e = binaryLevel(kLogical, 0, &Parser::negation);
    // EQV and IMP bind more loosely than OR. Here they would stop the expression, so they are
    // refused by name.
    if (peek().isKeyword(u"EQV") || peek().isKeyword(u"IMP")) unsupported(peek().text.toUpper());
    return e;
  }

  ExprPtr negation() {
    const qsizetype at = peek().position;
    if (acceptKeyword(u"NOT")) {
      const Nesting nesting(*this);
      return unary(u"NOT"_s, at, negation());
    }
    return comparison();
  }

  ExprPtr comparison() {
    ExprPtr e = concatenation();
    while (true) {
      const Token& t = peek();
      // Comparisons chain to the left, so a = b = c compares (a = b) with c.
      if (t.kind == Token::Kind::Symbol && (t.text == u"=" || t.text == u"<>" || t.text == u"<" ||
                                            t.text == u">" || t.text == u"<=" || t.text == u">=")) {
        const QString op = take().text;
        e = binary(op, std::move(e), concatenation());
        continue;
      }
      bool negated = false;
      // NOT is consumed here only before LIKE, BETWEEN or IN. Otherwise it is left in place and
      // the expression ends.
      if (t.isKeyword(u"NOT") && (peek(1).isKeyword(u"LIKE") || peek(1).isKeyword(u"BETWEEN") || peek(1).isKeyword(u"IN"))) {
        negated = true;
        take();
      }
      const qsizetype at = peek().position;
      if (acceptKeyword(u"LIKE")) {
        auto like = make(Expr::Kind::Like, at);
        like->negated = negated;
        adopt(*like, std::move(e));
        adopt(*like, concatenation());
        e = std::move(like);
      } else if (acceptKeyword(u"BETWEEN")) {
        auto between = make(Expr::Kind::Between, at);
        between->negated = negated;
        adopt(*between, std::move(e));
        // The bounds are parsed at the concatenation level, so the AND between them is not taken
        // as the logical operator.
        adopt(*between, concatenation());
        if (!acceptKeyword(u"AND")) fail(u"missing AND"_s);
        adopt(*between, concatenation());
        e = std::move(between);
      } else if (acceptKeyword(u"IN")) {
        auto in = make(Expr::Kind::In, at);
        in->negated = negated;
        adopt(*in, std::move(e));
        expect(u"(");
        if (peek().isKeyword(u"SELECT")) unsupported(u"subquery"_s);
        do adopt(*in, expression());
        while (accept(u","));
        expect(u")");
        e = std::move(in);
      } else if (acceptKeyword(u"IS")) {
        auto isNull = make(Expr::Kind::IsNull, at);
        isNull->negated = acceptKeyword(u"NOT");
        if (!acceptKeyword(u"NULL")) fail(u"missing NULL"_s);
        adopt(*isNull, std::move(e));
        e = std::move(isNull);
      } else {
        return e;
      }
    }
  }

  ExprPtr concatenation() { return binaryLevel(kArithmetic, 0, &Parser::signedTerm); }

  ExprPtr signedTerm() {
    const qsizetype at = peek().position;
    const bool minus = accept(u"-");
    if (minus || accept(u"+")) {
      const Nesting nesting(*this);
      // A unary plus is dropped, while a minus wraps the operand.
      return minus ? unary(u"-"_s, at, signedTerm()) : signedTerm();
    }
    return power();
  }
  ExprPtr power() {
    ExprPtr e = primary();
    while (accept(u"^")) {
      const qsizetype at = peek().position;
      // An exponent is a primary with an optional minus, so 2^-3 parses. Because the base is a
      // primary, -2^2 becomes -(2^2).
      ExprPtr exponent = accept(u"-") ? unary(u"-"_s, at, primary()) : primary();
      e = binary(u"^"_s, std::move(e), std::move(exponent));
    }
    return e;
  }

  ExprPtr primary() {
    const Token& t = peek();
    const qsizetype at = t.position;
    switch (t.kind) {
      case Token::Kind::Number: {
        auto e = make(Expr::Kind::Number, at, take().text);
        e->number = e->text.toDouble();
        return e;
      }
      case Token::Kind::Text: return make(Expr::Kind::Text, at, take().text);
      case Token::Kind::Date: {
        auto e = make(Expr::Kind::Date, at, t.text);
        // The token is taken only after parsing, so an invalid date is reported at the date's own
        // position.
        if (!parseDateLiteral(t.text, &e->number)) fail(u"invalid date"_s);
        take();
        return e;
      }
      case Token::Kind::Parameter: {
        take();
        auto e = make(Expr::Kind::Parameter, at);
        // Parameters are numbered 1, 2, … in the order they appear in the text.
        e->parameter = ++parameters_;
        return e;
      }
      case Token::Kind::Symbol:
        if (accept(u"(")) {
          if (peek().isKeyword(u"SELECT")) unsupported(u"subquery"_s);
          ExprPtr e = expression();
          expect(u")");
          return e;
        }
        fail(u"missing operand"_s);
      case Token::Kind::End: fail(u"missing operand"_s);
      case Token::Kind::Name:
        if (t.isKeyword(u"TRUE") || t.isKeyword(u"FALSE")) {
          auto e = make(Expr::Kind::Boolean, at, take().text);
          e->number = e->text.compare(u"TRUE"_s, Qt::CaseInsensitive) == 0 ? -1 : 0;
          return e;
        }
        if (t.isKeyword(u"NULL")) {
          take();
          return make(Expr::Kind::Null, at);
        }
        if (t.isKeyword(u"SELECT") || t.isKeyword(u"EXISTS")) unsupported(u"subquery"_s);
        // Left and Right are functions as well as join words.
        if (peek(1).isSymbol(u"(") && (!isReserved(t) || t.isKeyword(u"LEFT") || t.isKeyword(u"RIGHT"))) return call();
        if (isReserved(t)) fail(u"missing operand"_s);
        [[fallthrough]];
      case Token::Kind::BracketName: {
        auto e = make(Expr::Kind::Column, at, take().text);
        // A qualifier is taken only when a name follows the separator, so T.* inside an expression
        // is not consumed here.
        if ((peek().isSymbol(u".") || peek().isSymbol(u"!")) &&
            (peek(1).kind == Token::Kind::Name || peek(1).kind == Token::Kind::BracketName)) {
          take();
          e->qualifier = e->text;
          e->text = take().text;
        }
        return e;
      }
    }
    fail(u"missing operand"_s);
  }

  ExprPtr call() {
    auto e = make(Expr::Kind::Call, peek().position, take().text);
    expect(u"(");
    if (accept(u")")) return e;
    // The star form, as in Count(*), becomes a single Star argument.
    if (accept(u"*")) {
      adopt(*e, make(Expr::Kind::Star, peek().position));
      expect(u")");
      return e;
    }
    do adopt(*e, expression());
    while (accept(u","));
    expect(u")");
    return e;
  }

  // Held by reference: the parser must not outlive the text it was given.
  const QString& sql_;
  // The number used by fail(): syntax errors in expressions for statements, and in criteria for
  // criteria texts.
  const int error_;
  std::vector<Token> tokens_;
  size_t pos_ = 0;
  int parameters_ = 0;
  int nesting_ = 0;
};

}  // namespace

ParsedStatement parseStatement(const QString& sql) { return Parser(sql, err::SyntaxErrorInExpression).statement(); }

ExprPtr parseCriteria(const QString& criteria) { return Parser(criteria, err::SyntaxErrorInCriteria).criteria(); }

}  // namespace dao
