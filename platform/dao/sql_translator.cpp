/*
 * Turns parsed statements and criteria expressions into SQLite SQL, tracking a type for each
 * expression so text comparisons get the collation, + picks concatenation or arithmetic, and
 * output columns get field types. A Translator built over a schema resolves names against the
 * tables its FROM handling has recorded, so tables are always added before any expression naming
 * their columns is rendered; names it cannot resolve become NULL and are reported together as
 * missing parameters. A Translator built over a recordset's output columns turns names into
 * numbered parameters, bound per row by the caller. For a SELECT from one table without DISTINCT,
 * grouping or aggregates, the rowid is selected first and linked fields are recorded on the output
 * columns.
 */
#include "platform/dao/sql_translator.h"

#include "platform/dao/collation.h"
#include "platform/dao/error_text.h"
#include "platform/dao/like_pattern.h"
#include "platform/dao/literal.h"
#include "platform/dao/sql_ast.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace dao {
namespace {

// Unknown covers NULL, parameters and unresolved names, and is treated like text when deciding on
// the collation.
enum class SqlType { Unknown, Text, Number, Currency, Date, Boolean };

// Memo counts as text; every field type not named here counts as a number.
SqlType sqlType(FieldType t) {
  switch (t) {
    case FieldType::Text:
    case FieldType::Memo: return SqlType::Text;
    case FieldType::Boolean: return SqlType::Boolean;
    case FieldType::Date: return SqlType::Date;
    case FieldType::Currency: return SqlType::Currency;
    default: return SqlType::Number;
  }
}

bool textish(SqlType t) { return t == SqlType::Text || t == SqlType::Unknown; }

// One translated expression. For a bare column, table and field locate its metadata, used for the
// index check in LIKE and to link output columns to fields. integerLiteral marks integer literals
// and sums, differences and products of them, so such a computed column is typed Long rather than
// Double.
struct Emitted {
  QString sql;
  SqlType type = SqlType::Unknown;
  bool bareColumn = false;  // a column of a table, which carries its own collation
  const TableMeta* table = nullptr;
  int field = -1;
  bool integerLiteral = false;
};

QString collated(const QString& sql) { return sql + u" COLLATE "_s + QLatin1StringView(kCollationName); }

// Seventeen significant digits let any double survive the round trip through text unchanged.
QString numberLiteral(double d) { return QString::number(d, 'g', 17); }

// Result type of a function: one of its arguments' or a fixed one.
enum class Result { First, Second, Text, Number, Currency, Date, Boolean };

// A function matches by name, in any letter case, and by argument count, so one name may have a
// row per count, as Mid has for 2 and 3.
struct FunctionMapping {
  const char16_t* name;
  int args;
  const char16_t* sql;  // %1.. are the translated arguments
  Result result;
  bool aggregate = false;
};

// The host's functions and how SQLite computes them.
constexpr FunctionMapping kFunctions[] = {
    {u"IIf", 3, u"(CASE WHEN (%1) THEN %2 ELSE %3 END)", Result::Second},
    {u"Nz", 1, u"ifnull(%1, '')", Result::First},
    {u"Nz", 2, u"ifnull(%1, %2)", Result::First},
    {u"IsNull", 1, u"(CASE WHEN (%1) IS NULL THEN -1 ELSE 0 END)", Result::Boolean},
    {u"Len", 1, u"length(%1)", Result::Number},
    {u"Left", 2, u"substr(%1, 1, %2)", Result::Text},
    {u"Right", 2, u"dao_right(%1, %2)", Result::Text},
    {u"Mid", 2, u"substr(%1, %2)", Result::Text},
    {u"Mid", 3, u"substr(%1, %2, %3)", Result::Text},
    {u"Trim", 1, u"trim(%1, ' ')", Result::Text},
    {u"LTrim", 1, u"ltrim(%1, ' ')", Result::Text},
    {u"RTrim", 1, u"rtrim(%1, ' ')", Result::Text},
    {u"UCase", 1, u"dao_ucase(%1)", Result::Text},
    {u"LCase", 1, u"dao_lcase(%1)", Result::Text},
    {u"InStr", 2, u"dao_instr(%1, %2)", Result::Number},
    {u"InStr", 3, u"dao_instr(%1, %2, %3)", Result::Number},
    {u"Val", 1, u"dao_val(%1)", Result::Number},
    {u"CStr", 1, u"dao_concat(%1, '')", Result::Text},
    {u"CLng", 1, u"dao_whole(%1)", Result::Number},
    {u"CInt", 1, u"dao_whole(%1)", Result::Number},
    {u"CDbl", 1, u"CAST(%1 AS REAL)", Result::Number},
    {u"CCur", 1, u"round(%1, 4)", Result::Currency},
    {u"CBool", 1, u"(CASE WHEN (%1) THEN -1 ELSE 0 END)", Result::Boolean},
    {u"Int", 1, u"floor(%1)", Result::First},
    {u"Fix", 1, u"trunc(%1)", Result::First},
    {u"Abs", 1, u"abs(%1)", Result::First},
    {u"Sgn", 1, u"sign(%1)", Result::Number},
    {u"Year", 1, u"dao_datepart('y', %1)", Result::Number},
    {u"Month", 1, u"dao_datepart('m', %1)", Result::Number},
    {u"Day", 1, u"dao_datepart('d', %1)", Result::Number},
    {u"Hour", 1, u"dao_datepart('h', %1)", Result::Number},
    {u"Minute", 1, u"dao_datepart('n', %1)", Result::Number},
    {u"Second", 1, u"dao_datepart('s', %1)", Result::Number},
    {u"Weekday", 1, u"dao_datepart('w', %1)", Result::Number},
    {u"Date", 0, u"dao_now(0)", Result::Date},
    {u"Now", 0, u"dao_now(1)", Result::Date},
    {u"Time", 0, u"dao_now(2)", Result::Date},
    {u"Count", 1, u"count(%1)", Result::Number, true},
    {u"Sum", 1, u"sum(%1)", Result::First, true},
    {u"Avg", 1, u"avg(%1)", Result::Number, true},
    {u"Min", 1, u"min(%1)", Result::First, true},
    {u"Max", 1, u"max(%1)", Result::First, true},
};

// Replaces %N by the Nth argument, counting from 1; only one digit is read, and a % not followed
// by a digit is copied as it stands. call() checks the argument count against the mapping first.
QString fill(QStringView pattern, const QStringList& args) {
  QString out;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
      out += args[pattern[i + 1].digitValue() - 1];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

struct Source {
  QString qualifier;  // the alias, or the table's own name
  std::shared_ptr<const TableMeta> meta;
};

FieldType fieldTypeOf(SqlType t, bool integerLiteral) {
  switch (t) {
    case SqlType::Text: return FieldType::Text;
    case SqlType::Currency: return FieldType::Currency;
    case SqlType::Date: return FieldType::Date;
    case SqlType::Boolean: return FieldType::Boolean;
    case SqlType::Number: return integerLiteral ? FieldType::Long : FieldType::Double;
    case SqlType::Unknown: return FieldType::Memo;
  }
  return FieldType::Memo;
}

// The members below accumulate over one translation, so each instance serves a single statement or
// criteria.
class Translator {
 public:
  explicit Translator(const Schema* schema) : schema_(schema) {}
  explicit Translator(const std::vector<OutputColumn>* row) : row_(row) {}

  // A refetch statement is built only when there are no parameters, so the rowid bound as ?1 is
  // the only parameter it has.
  std::shared_ptr<Translation> statement(const ParsedStatement& p) {
    auto t = std::make_shared<Translation>();
    t->parameterCount = p.parameterCount;
    switch (p.kind) {
      case ParsedStatement::Kind::Select:
        t->kind = Translation::Kind::Select;
        select(*p.select, *t, p.parameterCount == 0);
        break;
      case ParsedStatement::Kind::Insert: t->kind = Translation::Kind::Insert; insert(*p.insert, *t); break;
      case ParsedStatement::Kind::Update: t->kind = Translation::Kind::Update; update(*p.update, *t); break;
      case ParsedStatement::Kind::Delete: t->kind = Translation::Kind::Delete; remove(*p.remove, *t); break;
    }
    // Unresolved names were rendered as NULL along the way; they are reported here by count, e.g.
    // two distinct unknown names raise TooFewParameters with "2".
    if (!unknown_.isEmpty()) raise(err::TooFewParameters, {QString::number(unknown_.size())});
    return t;
  }

  // The expression becomes a one-row SELECT giving 1 or 0; the caller binds the row's values in
  // the order of boundColumns. The aggregate check follows rendering, since only call() learns of
  // aggregates.
  CriteriaTranslation criteria(const Expr& e) {
    CriteriaTranslation c;
    c.sql = u"SELECT CASE WHEN ("_s + render(e).sql + u") THEN 1 ELSE 0 END"_s;
    if (aggregate_) raise(err::SyntaxErrorInCriteria, {u"aggregate function"_s});
    c.boundColumns = bound_;
    return c;
  }

 private:
  std::shared_ptr<const TableMeta> table(const TableSource& s) const {
    auto meta = schema_->find(s.name);
    if (!meta) raise(err::TableNotFound, {s.name});
    return meta;
  }

  // The qualifier is the alias when one is given, else the table's name as the schema spells it.
  void addSource(const TableSource& s) { sources_.push_back({s.alias.isEmpty() ? table(s)->name : s.alias, table(s)}); }

  // Each table is added to sources_ as it is met, left before right, and the ON expression is
  // rendered only after both sides, so it can name columns of either. A join nested on the right
  // is parenthesized, e.g. a LEFT JOIN (b INNER JOIN c ON ...) ON ....
  QString from(const FromItem& f) {
    if (!f.isJoin) {
      addSource(f.table);
      const auto& src = sources_.back();
      QString sql = quoteName(src.meta->name);
      if (!f.table.alias.isEmpty()) sql += u" AS "_s + quoteName(f.table.alias);
      return sql;
    }
    const QString left = from(*f.left);
    QString right = from(*f.right);
    if (f.right->isJoin) right = u'(' + right + u')';
    return left + u' ' + f.joinType + u" JOIN "_s + right + u" ON "_s + render(*f.on).sql;
  }

  // Qualified by the alias or table name, so the same field name in two tables stays distinct in
  // the SQL.
  Emitted columnOf(const Source& s, int position) const {
    const FieldMeta& field = s.meta->fields[position];
    Emitted e;
    e.sql = quoteName(s.qualifier) + u'.' + quoteName(field.name);
    e.type = sqlType(field.type);
    e.bareColumn = true;
    e.table = s.meta.get();
    e.field = position;
    return e;
  }

  // Every source is searched, or only those whose qualifier matches; a field found in two sources
  // raises AmbiguousField even though the first would do.
  Emitted column(const Expr& x) {
    if (row_) return rowColumn(x);
    const Source* found = nullptr;
    int position = -1;
    for (const Source& s : sources_) {
      if (!x.qualifier.isEmpty() && !sameName(s.qualifier, x.qualifier)) continue;
      const int p = s.meta->fieldPosition(x.text);
      if (p < 0) continue;
      if (found) raise(err::AmbiguousField, {x.text});
      found = &s;
      position = p;
    }
    if (found) return columnOf(*found, position);
    // Output column names stand in only while ORDER BY is rendered, and only for unqualified
    // names; a real column always wins over an output name that matches it.
    if (x.qualifier.isEmpty() && orderAliases_) {
      for (const auto& [alias, emitted] : *orderAliases_)
        if (sameName(alias, x.text)) return emitted;
    }
    // Each name is kept once, case-insensitively, so the count reported by statement() counts
    // distinct names.
    const QString name = x.qualifier.isEmpty() ? x.text : x.qualifier + u'.' + x.text;
    if (!unknown_.contains(name, Qt::CaseInsensitive)) unknown_ << name;
    return {u"NULL"_s};
  }

  // In a criteria text a name is a column of the recordset, bound as a parameter per row.
  Emitted rowColumn(const Expr& x) {
    // A match on the output name comes first; with a qualifier the source table must match as well
    // as either the source field or the output name. Only an unqualified name that matches no
    // output name falls back to the first column with that source field.
    int found = -1;
    for (size_t i = 0; i < row_->size() && found < 0; ++i) {
      const OutputColumn& c = (*row_)[i];
      if (x.qualifier.isEmpty() ? sameName(c.name, x.text)
                                : sameName(c.sourceTable, x.qualifier) && (sameName(c.sourceField, x.text) || sameName(c.name, x.text)))
        found = static_cast<int>(i);
    }
    for (size_t i = 0; i < row_->size() && found < 0 && x.qualifier.isEmpty(); ++i)
      if (sameName((*row_)[i].sourceField, x.text)) found = static_cast<int>(i);
    if (found < 0) raise(err::UnknownName, {x.qualifier.isEmpty() ? x.text : x.qualifier + u'.' + x.text});
    // Each column is bound once and numbered by first use: in A > 1 AND A < B, A is ?1 twice and B
    // is ?2, and bound_ holds their row indices in that order.
    auto it = std::find(bound_.begin(), bound_.end(), found);
    if (it == bound_.end()) it = bound_.insert(bound_.end(), found);
    Emitted e;
    e.sql = u'?' + QString::number(it - bound_.begin() + 1);
    e.type = sqlType((*row_)[found].type);
    return e;
  }

  // An unknown name raises UndefinedFunction; a known name with no row for the count given, such
  // as Mid with one argument, raises a syntax error. A * argument is allowed only in aggregates,
  // as in Count(*), and any aggregate, even nested, marks the whole translation.
  Emitted call(const Expr& x) {
    const int count = static_cast<int>(x.args.size());
    const FunctionMapping* mapping = nullptr;
    bool known = false;
    for (const FunctionMapping& f : kFunctions) {
      if (x.text.compare(QStringView(f.name), Qt::CaseInsensitive) != 0) continue;
      known = true;
      if (f.args == count) mapping = &f;
    }
    if (!known) raise(err::UndefinedFunction, {x.text});
    if (!mapping) raise(err::SyntaxErrorInExpression, {u"wrong number of arguments to "_s + x.text, x.text});
    QStringList args;
    std::vector<SqlType> types;
    for (const ExprPtr& a : x.args) {
      if (a->kind == Expr::Kind::Star) {
        if (!mapping->aggregate) raise(err::SyntaxErrorInExpression, {u"*"_s, x.text});
        args << u"*"_s;
        types.push_back(SqlType::Number);
        continue;
      }
      Emitted e = render(*a);
      args << e.sql;
      types.push_back(e.type);
    }
    if (mapping->aggregate) aggregate_ = true;
    Emitted r;
    r.sql = fill(mapping->sql, args);
    switch (mapping->result) {
      // First and Second take that argument's type, so Nz keeps its first argument's type and IIf
      // its THEN branch's.
      case Result::First: r.type = types.empty() ? SqlType::Unknown : types[0]; break;
      case Result::Second: r.type = types.size() < 2 ? SqlType::Unknown : types[1]; break;
      case Result::Text: r.type = SqlType::Text; break;
      case Result::Number: r.type = SqlType::Number; break;
      case Result::Currency: r.type = SqlType::Currency; break;
      case Result::Date: r.type = SqlType::Date; break;
      case Result::Boolean: r.type = SqlType::Boolean; break;
    }
    return r;
  }

  // A text comparison sorts by the collation; a column brings it along, anything else needs it.
  static QString comparable(const Emitted& other, const Emitted& self) {
    // Only self is ever collated, and only when neither side is a column: 'a' = 'b' becomes ('a' =
    // 'b' COLLATE ...), while Name = 'b' stays plain.
    if (!other.bareColumn && !self.bareColumn && (textish(self.type) || textish(other.type))) return collated(self.sql);
    return self.sql;
  }

  Emitted like(const Expr& x) {
    const Emitted value = render(*x.args[0]);
    const Emitted pattern = render(*x.args[1]);
    const QString test = u"dao_like("_s + value.sql + u", "_s + pattern.sql + u')';
    Emitted r;
    r.type = SqlType::Boolean;
    // A negated LIKE never takes the index range below.
    if (x.negated) {
      r.sql = u"(NOT "_s + test + u')';
      return r;
    }
    QString prefix;
    // A fixed prefix on an indexed field: a range of the collation lets SQLite use the index;
    // the range also admits accent variants, which the LIKE itself then filters out.
    if (value.bareColumn && value.type == SqlType::Text && value.table->leadsAnIndex(value.field) &&
        x.args[1]->kind == Expr::Kind::Text && isPlainPrefixPattern(x.args[1]->text, &prefix)) {
      // The column must lie from the prefix isPlainPrefixPattern reported up to, but not
      // including, the prefix followed by kCollationMaximum; a parameter or a computed pattern
      // never gets this range.
      r.sql = u'(' + value.sql + u" >= "_s + quoteText(prefix) + u" AND "_s + value.sql + u" < "_s +
              quoteText(prefix + QString::fromUcs4(&kCollationMaximum, 1)) + u" AND "_s + test + u')';
      return r;
    }
    r.sql = test;
    return r;
  }

  Emitted binary(const Expr& x) {
    const Emitted a = render(*x.args[0]);
    const Emitted b = render(*x.args[1]);
    const QString& op = x.text;
    Emitted r;
    if (op == u"AND"_s || op == u"OR"_s) {
      r.sql = u'(' + a.sql + u' ' + op + u' ' + b.sql + u')';
      r.type = SqlType::Boolean;
    } else if (op == u"XOR"_s) {
      // Each side is first turned into true or false by comparing with 0, so -1 and 1 count alike.
      r.sql = u"((("_s + a.sql + u") <> 0) <> (("_s + b.sql + u") <> 0))"_s;
      r.type = SqlType::Boolean;
    } else if (op == u"="_s || op == u"<>"_s || op == u"<"_s || op == u">"_s || op == u"<="_s || op == u">="_s) {
      r.sql = u'(' + a.sql + u' ' + op + u' ' + comparable(a, b) + u')';
      r.type = SqlType::Boolean;
    } else if (op == u"&"_s) {
      r.sql = u"dao_concat("_s + a.sql + u", "_s + b.sql + u')';
      r.type = SqlType::Text;
    } else if (op == u"+"_s && a.type == SqlType::Text && b.type == SqlType::Text) {
      r.sql = u'(' + a.sql + u" || "_s + b.sql + u')';
      r.type = SqlType::Text;
    } else if (op == u"+"_s || op == u"-"_s || op == u"*"_s) {
      r.sql = u'(' + a.sql + u' ' + op + u' ' + b.sql + u')';
      // Adding or subtracting with a date gives a date, e.g. Now() + 1; Currency wins over a plain
      // number.
      if (op != u"*"_s && (a.type == SqlType::Date || b.type == SqlType::Date)) r.type = SqlType::Date;
      else if (a.type == SqlType::Currency || b.type == SqlType::Currency) r.type = SqlType::Currency;
      else r.type = SqlType::Number;
      r.integerLiteral = a.integerLiteral && b.integerLiteral;
    } else if (op == u"/"_s) {
      // The cast forces real division, so 7 / 2 gives 3.5 rather than SQLite's integer 3.
      r.sql = u"(CAST("_s + a.sql + u" AS REAL) / "_s + b.sql + u')';
      r.type = SqlType::Number;
    } else {
      const QString function = op == u"^"_s ? u"dao_pow"_s : op == u"\\"_s ? u"dao_intdiv"_s : u"dao_mod"_s;
      r.sql = function + u'(' + a.sql + u", "_s + b.sql + u')';
      r.type = SqlType::Number;
    }
    return r;
  }

  Emitted render(const Expr& x) {
    Emitted r;
    switch (x.kind) {
      case Expr::Kind::Number:
        r.sql = x.text;
        r.type = SqlType::Number;
        // 42 is an integer literal; 4.2 and 1e3 are not.
        r.integerLiteral = !x.text.contains(u'.') && !x.text.contains(u'e', Qt::CaseInsensitive);
        return r;
      case Expr::Kind::Text: r.sql = quoteText(x.text); r.type = SqlType::Text; return r;
      // Date and Boolean literals arrive as numbers in x.number and are emitted as such.
      case Expr::Kind::Date: r.sql = numberLiteral(x.number); r.type = SqlType::Date; return r;
      case Expr::Kind::Boolean: r.sql = numberLiteral(x.number); r.type = SqlType::Boolean; return r;
      case Expr::Kind::Null: r.sql = u"NULL"_s; return r;
      case Expr::Kind::Parameter: r.sql = u'?' + QString::number(x.parameter); return r;
      case Expr::Kind::Column: return column(x);
      // A bare * is valid only as an aggregate argument, which call() handles without rendering
      // it.
      case Expr::Kind::Star: raise(err::SyntaxErrorInExpression, {u"*"_s, u"*"_s});
      case Expr::Kind::Call: return call(x);
      case Expr::Kind::Like: return like(x);
      case Expr::Kind::Binary: return binary(x);
      case Expr::Kind::Unary: {
        const Emitted a = render(*x.args[0]);
        if (x.text == u"NOT"_s) {
          r.sql = u"(NOT "_s + a.sql + u')';
          r.type = SqlType::Boolean;
        } else {
          // The blank keeps a literal that is itself negative ("-1" for True) from forming
          // "--", which SQLite reads as the start of a comment.
          r.sql = u"(- "_s + a.sql + u')';
          // Negating a Boolean yields a plain number: with True as -1, -(True) is 1.
          r.type = a.type == SqlType::Boolean ? SqlType::Number : a.type;
          r.integerLiteral = a.integerLiteral;
        }
        return r;
      }
      case Expr::Kind::Between: {
        const Emitted a = render(*x.args[0]);
        const Emitted low = render(*x.args[1]);
        const Emitted high = render(*x.args[2]);
        r.sql = u'(' + a.sql + (x.negated ? u" NOT BETWEEN "_s : u" BETWEEN "_s) + comparable(a, low) +
                u" AND "_s + comparable(a, high) + u')';
        r.type = SqlType::Boolean;
        return r;
      }
      case Expr::Kind::In: {
        const Emitted a = render(*x.args[0]);
        QStringList items;
        bool anyText = false;
        for (size_t i = 1; i < x.args.size(); ++i) {
          const Emitted item = render(*x.args[i]);
          anyText = anyText || textish(item.type);
          items << item.sql;
        }
        // Only the left side is collated, as IN compares using the left operand's collation; a
        // column already carries its own.
        const QString left = !a.bareColumn && (textish(a.type) || anyText) ? collated(a.sql) : a.sql;
        r.sql = u'(' + left + (x.negated ? u" NOT IN ("_s : u" IN ("_s) + items.join(u", "_s) + u"))"_s;
        r.type = SqlType::Boolean;
        return r;
      }
      case Expr::Kind::IsNull:
        r.sql = u'(' + render(*x.args[0]).sql + (x.negated ? u" IS NOT NULL)"_s : u" IS NULL)"_s);
        r.type = SqlType::Boolean;
        return r;
    }
    return r;
  }

  struct Item {
    Emitted emitted;
    OutputColumn column;
  };

  // A * expands to every field of every source, or of those whose qualifier matches, raising
  // TableNotFound if none does. A bare column keeps its field's type, size and origin; any other
  // expression gets a type from its SqlType and, for text, a size of 255.
  std::vector<Item> items(const SelectStatement& s) {
    std::vector<Item> out;
    int computed = 0;
    auto addColumn = [&](const Source& src, int position) {
      Item item{columnOf(src, position), {}};
      const FieldMeta& f = src.meta->fields[position];
      item.column = {f.name, f.type, f.size, f.allowZeroLength, src.meta->name, f.name};
      out.push_back(std::move(item));
    };
    for (const SelectItem& si : s.items) {
      if (!si.expr) {
        bool any = false;
        for (const Source& src : sources_) {
          if (!si.starQualifier.isEmpty() && !sameName(src.qualifier, si.starQualifier)) continue;
          any = true;
          for (size_t i = 0; i < src.meta->fields.size(); ++i) addColumn(src, static_cast<int>(i));
        }
        if (!any) raise(err::TableNotFound, {si.starQualifier});
        continue;
      }
      Item item{render(*si.expr), {}};
      OutputColumn& c = item.column;
      if (item.emitted.bareColumn) {
        const FieldMeta& f = item.emitted.table->fields[item.emitted.field];
        c = {si.expr->text, f.type, f.size, f.allowZeroLength, item.emitted.table->name, f.name};
        if (si.expr->kind != Expr::Kind::Column) c.name.clear();
      } else {
        c.type = fieldTypeOf(item.emitted.type, item.emitted.integerLiteral);
        c.size = c.type == FieldType::Text ? 255 : 0;
        // Numbers of computed columns come back in the type SQLite computed them in.
        c.typed = c.type == FieldType::Currency || c.type == FieldType::Date || c.type == FieldType::Boolean;
      }
      if (!si.alias.isEmpty()) c.name = si.alias;
      // computed advances only for items needing a generated name, so the first unnamed item is
      // Expr1000 wherever it stands.
      if (c.name.isEmpty()) c.name = u"Expr"_s + QString::number(1000 + computed++);
      const bool taken = std::any_of(out.begin(), out.end(), [&](const Item& i) { return sameName(i.column.name, c.name); });
      // When an unaliased qualified column repeats a name, e.g. b.ID after a.ID, it is named b.ID;
      // an unqualified repeat keeps the same name.
      if (taken && si.alias.isEmpty() && !si.expr->qualifier.isEmpty()) c.name = si.expr->qualifier + u'.' + c.name;
      out.push_back(std::move(item));
    }
    return out;
  }

  void select(const SelectStatement& s, Translation& t, bool canRefetch) {
    QStringList fromParts;
    for (const auto& f : s.from) fromParts << from(*f);
    const QString fromSql = fromParts.join(u", "_s);
    std::vector<Item> list = items(s);
    // Under DISTINCT or GROUP BY, computed text columns and grouping keys take the collation, so
    // values equal under it fall together; bare columns already compare that way.
    const bool grouped = s.distinct || !s.groupBy.empty();
    QStringList columns;
    for (Item& i : list) {
      const bool collate = grouped && !i.emitted.bareColumn && textish(i.emitted.type);
      columns << (collate ? collated(i.emitted.sql) : i.emitted.sql);
    }
    QString sql = u"SELECT "_s;
    if (s.distinct) sql += u"DISTINCT "_s;
    const bool single = s.from.size() == 1 && !s.from[0]->isJoin;
    QString tail;
    if (s.where) tail += u" WHERE "_s + render(*s.where).sql;
    if (!s.groupBy.empty()) {
      QStringList g;
      for (const ExprPtr& e : s.groupBy) {
        const Emitted x = render(*e);
        g << (!x.bareColumn && textish(x.type) ? collated(x.sql) : x.sql);
      }
      tail += u" GROUP BY "_s + g.join(u", "_s);
    }
    if (s.having) tail += u" HAVING "_s + render(*s.having).sql;
    if (!s.orderBy.empty()) {
      std::vector<std::pair<QString, Emitted>> aliases;
      for (const Item& i : list) aliases.emplace_back(i.column.name, i.emitted);
      // The pointer refers to a local vector and is cleared before that vector leaves scope.
      orderAliases_ = &aliases;
      QStringList o;
      for (const OrderItem& item : s.orderBy) {
        const Emitted x = render(*item.expr);
        o << (!x.bareColumn && textish(x.type) ? collated(x.sql) : x.sql) + (item.descending ? u" DESC"_s : u""_s);
      }
      orderAliases_ = nullptr;
      tail += u" ORDER BY "_s + o.join(u", "_s);
    }
    if (s.top >= 0) tail += u" LIMIT "_s + QString::number(s.top);
    // aggregate_ is read after the select list, WHERE and ORDER BY are all rendered, so an
    // aggregate anywhere in them counts.
    const bool updatable = single && !s.distinct && s.groupBy.empty() && !s.having && !aggregate_;
    if (updatable) {
      t.hasRowid = true;
      t.baseTable = sources_.front().meta;
      const QString rowid = quoteName(sources_.front().qualifier) + u".rowid"_s;
      for (Item& i : list)
        if (i.emitted.bareColumn && i.emitted.table == t.baseTable.get()) i.column.tableField = i.emitted.field;
      // The rowid precedes the listed columns, so the first result column is the rowid in the main
      // SQL but not in the refetch SQL.
      sql += rowid + u", "_s;
      if (canRefetch)
        t.refetchSql = u"SELECT "_s + columns.join(u", "_s) + u" FROM "_s + fromSql + u" WHERE "_s + rowid + u" = ?1"_s;
    }
    sql += columns.join(u", "_s);
    // A SELECT without tables, such as SELECT 1+1, has no FROM clause.
    if (!fromSql.isEmpty()) sql += u" FROM "_s + fromSql;
    t.sql = sql + tail;
    for (Item& i : list) t.columns.push_back(std::move(i.column));
  }

  // Every value written to a field passes through dao_store with the field's type as its enum
  // number, its size, 1 or 0 for allowing zero length and for required, and the quoted table.field
  // name.
  static QString stored(const TableMeta& table, int position, const QString& valueSql) {
    const FieldMeta& f = table.fields[position];
    return u"dao_store("_s + valueSql + u", "_s + QString::number(static_cast<int>(f.type)) + u", "_s +
           QString::number(f.size) + u", "_s + (f.allowZeroLength ? u"1"_s : u"0"_s) + u", "_s +
           (f.required ? u"1"_s : u"0"_s) + u", "_s + quoteText(table.name + u'.' + f.name) + u')';
  }

  void insert(const InsertStatement& s, Translation& t) {
    const auto meta = table(s.table);
    t.baseTable = meta;
    std::vector<int> positions;
    for (const QString& c : s.columns) {
      const int p = meta->fieldPosition(c);
      if (p < 0) raise(err::UnknownInsertField, {c});
      positions.push_back(p);
    }
    if (s.columns.isEmpty())
      for (size_t i = 0; i < meta->fields.size(); ++i) positions.push_back(static_cast<int>(i));
    // Only the values the statement supplies are counted; required fields appended next receive
    // NULL through dao_store.
    const size_t given = positions.size();
    // A key field left out still gets its check, so a missing key is refused.
    for (size_t i = 0; i < meta->fields.size(); ++i)
      if (meta->fields[i].required && std::find(positions.begin(), positions.end(), static_cast<int>(i)) == positions.end())
        positions.push_back(static_cast<int>(i));
    QStringList names;
    for (int p : positions) names << quoteName(meta->fields[p].name);
    QString sql = u"INSERT INTO "_s + quoteName(meta->name) + u" ("_s + names.join(u", "_s) + u") "_s;
    QStringList values;
    if (s.select) {
      QStringList fromParts;
      // Filling sources_ from the inner FROM lets the inner items and WHERE resolve their columns.
      for (const auto& f : s.select->from) fromParts << from(*f);
      const std::vector<Item> list = items(*s.select);
      if (list.size() != given) raise(err::ValueCountMismatch);
      for (size_t i = 0; i < positions.size(); ++i)
        values << stored(*meta, positions[i], i < given ? list[i].emitted.sql : u"NULL"_s);
      sql += u"SELECT "_s + QString(s.select->distinct ? u"DISTINCT "_s : u""_s) + values.join(u", "_s);
      if (!fromParts.isEmpty()) sql += u" FROM "_s + fromParts.join(u", "_s);
      if (s.select->where) sql += u" WHERE "_s + render(*s.select->where).sql;
      if (!s.select->groupBy.empty() || s.select->having) raise(err::SyntaxErrorInExpression, {u"unsupported construct 'GROUP BY' in INSERT"_s, u"GROUP BY"_s});
      if (!s.select->orderBy.empty()) {
        QStringList o;
        for (const OrderItem& item : s.select->orderBy) o << render(*item.expr).sql + (item.descending ? u" DESC"_s : u""_s);
        sql += u" ORDER BY "_s + o.join(u", "_s);
      }
      if (s.select->top >= 0) sql += u" LIMIT "_s + QString::number(s.select->top);
    } else {
      if (s.values.size() != given) raise(err::ValueCountMismatch);
      for (size_t i = 0; i < positions.size(); ++i)
        values << stored(*meta, positions[i], i < given ? render(*s.values[i]).sql : u"NULL"_s);
      sql += u"VALUES ("_s + values.join(u", "_s) + u')';
    }
    t.sql = sql;
  }

  // The target table is the only source, so assignment targets and WHERE resolve against it by
  // alias or table name. SET names each field unqualified, while its value may use the alias.
  void update(const UpdateStatement& s, Translation& t) {
    addSource(s.table);
    const Source& src = sources_.front();
    t.baseTable = src.meta;
    QStringList sets;
    for (const Assignment& a : s.assignments) {
      const Emitted target = column(*a.column);
      if (!target.bareColumn) continue;  // an unknown name, reported with the others
      sets << quoteName(src.meta->fields[target.field].name) + u" = "_s + stored(*src.meta, target.field, render(*a.value).sql);
    }
    QString sql = u"UPDATE "_s + quoteName(src.meta->name);
    if (!s.table.alias.isEmpty()) sql += u" AS "_s + quoteName(s.table.alias);
    sql += u" SET "_s + sets.join(u", "_s);
    if (s.where) sql += u" WHERE "_s + render(*s.where).sql;
    t.sql = sql;
  }

  // As in update, the table is the single source so WHERE can name its columns.
  void remove(const DeleteStatement& s, Translation& t) {
    addSource(s.table);
    const Source& src = sources_.front();
    t.baseTable = src.meta;
    QString sql = u"DELETE FROM "_s + quoteName(src.meta->name);
    if (!s.table.alias.isEmpty()) sql += u" AS "_s + quoteName(s.table.alias);
    if (s.where) sql += u" WHERE "_s + render(*s.where).sql;
    t.sql = sql;
  }

  const Schema* schema_ = nullptr;
  const std::vector<OutputColumn>* row_ = nullptr;
  std::vector<Source> sources_;
  // Distinct unresolved names, compared case-insensitively, in the order first met.
  QStringList unknown_;
  // Row column indices bound in criteria; index i in this list is parameter ?i+1.
  std::vector<int> bound_;
  // Set by any aggregate call and never cleared during the translation.
  bool aggregate_ = false;
  // Non-null only while ORDER BY is rendered.
  const std::vector<std::pair<QString, Emitted>>* orderAliases_ = nullptr;
};

}  // namespace

// A fresh Translator for each call keeps sources and unresolved names of one statement out of the
// next.
std::shared_ptr<const Translation> translateStatement(const QString& sql, const Schema& schema) {
  const ParsedStatement parsed = parseStatement(sql);
  return Translator(&schema).statement(parsed);
}

CriteriaTranslation translateCriteria(const QString& criteria, const std::vector<OutputColumn>& columns) {
  const ExprPtr parsed = parseCriteria(criteria);
  return Translator(&columns).criteria(*parsed);
}

}  // namespace dao
