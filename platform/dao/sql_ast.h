#pragma once
// The parsed form of a statement of the host's SQL, before names are resolved.
//
// The dialect the parser accepts (keywords in any case; "[...]" names may hold blanks and
// keywords; a name may be qualified as table.field or table!field):
//
//   statement  = ( select | insert | update | delete ) [ ";" ] ;
//   select     = "SELECT" [ "DISTINCT" | "DISTINCTROW" | "ALL" ] [ "TOP" number ]
//                item { "," item } [ "FROM" source { "," source } ] [ "WHERE" expr ]
//                [ "GROUP" "BY" expr { "," expr } ] [ "HAVING" expr ]
//                [ "ORDER" "BY" expr [ "ASC" | "DESC" ] { "," expr [ "ASC" | "DESC" ] } ] ;
//   item       = "*" | name ( "." | "!" ) "*" | expr [ "AS" name ] ;
//   source     = table [ [ "AS" ] name ] | "(" source ")"
//              | source [ "INNER" | "LEFT" [ "OUTER" ] | "RIGHT" [ "OUTER" ] ] "JOIN" source "ON" expr ;
//   insert     = "INSERT" "INTO" table [ "(" column { "," column } ")" ]
//                ( "VALUES" "(" expr { "," expr } ")" | select ) ;
//   update     = "UPDATE" table "SET" column "=" expr { "," column "=" expr } [ "WHERE" expr ] ;
//   delete     = "DELETE" [ "*" | table ( "." | "!" ) "*" ] "FROM" table [ "WHERE" expr ] ;
//   criteria   = expr ;                                  (FindFirst and filters: nothing after it)
//
//   expr       = xor { "OR" xor } ;          xor = and { "XOR" and } ;   and = not { "AND" not } ;
//   not        = "NOT" not | comparison ;
//   comparison = concat { ( "=" | "<>" | "<" | ">" | "<=" | ">=" ) concat
//                       | [ "NOT" ] "LIKE" concat | [ "NOT" ] "BETWEEN" concat "AND" concat
//                       | [ "NOT" ] "IN" "(" expr { "," expr } ")" | "IS" [ "NOT" ] "NULL" } ;
//   concat     = sum { "&" sum } ;            sum = mod { ( "+" | "-" ) mod } ;
//   mod        = intdiv { "MOD" intdiv } ;    intdiv = product { "\" product } ;
//   product    = signed { ( "*" | "/" ) signed } ;
//   signed     = ( "-" | "+" ) signed | power ;   power = primary { "^" [ "-" ] primary } ;
//   primary    = number | text | date | "?" | "TRUE" | "FALSE" | "NULL" | "(" expr ")"
//              | function "(" [ "*" | expr { "," expr } ] ")" | column ;
//   text       = "'" { character | "''" } "'" | '"' { character | '""' } '"' ;
//   date       = "#" [ ( m "/" d "/" y | yyyy "/" m "/" d ) ] [ h ":" nn [ ":" ss ] [ "AM" | "PM" ] ] "#" ;
//                ("-" may stand for "/"; a two-digit year is 1930 to 2029; a month above 12
//                beside a day up to 12 is read as the day)
//
// Refused with the engine's errors: sub-queries, UNION, EQV and IMP, a NUL in the text, and
// expressions nested deeper than kMaxExpressionDepth.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace dao {

struct TableMeta;

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

// How deep expressions may nest, in brackets or as operands of operators and functions;
// deeper ones raise 3360. SQLite's own parser takes a little less than a hundred.
inline constexpr int kMaxExpressionDepth = 80;

struct Expr {
  enum class Kind { Number, Text, Date, Boolean, Null, Parameter, Column, Star, Unary, Binary, Like, Between, In, IsNull, Call };
  Kind kind;
  QString text;       // number literal, text value, operator, function or field name
  QString qualifier;  // Column: the table or alias written before it
  double number = 0;  // Date: the day number; Boolean: -1 or 0
  bool negated = false;  // NOT LIKE, NOT BETWEEN, NOT IN, IS NOT NULL
  int parameter = 0;     // Parameter: 1-based
  int depth = 1;         // of the tree below and including this node
  std::vector<ExprPtr> args;
  qsizetype position = 0;
};

struct TableSource {
  QString name;
  QString alias;
  qsizetype position = 0;
};

struct FromItem {
  bool isJoin = false;
  TableSource table;  // !isJoin
  std::unique_ptr<FromItem> left, right;  // isJoin
  QString joinType;  // "INNER", "LEFT", "RIGHT"
  ExprPtr on;
};

struct SelectItem {
  ExprPtr expr;  // null for "*" and "T.*"
  QString alias;
  QString starQualifier;
};

struct OrderItem {
  ExprPtr expr;
  bool descending = false;
};

struct SelectStatement {
  bool distinct = false;
  qint64 top = -1;
  std::vector<SelectItem> items;
  std::vector<std::unique_ptr<FromItem>> from;
  ExprPtr where;
  std::vector<ExprPtr> groupBy;
  ExprPtr having;
  std::vector<OrderItem> orderBy;
};

struct InsertStatement {
  TableSource table;
  QStringList columns;  // empty: every field in field order
  std::vector<ExprPtr> values;
  std::unique_ptr<SelectStatement> select;
};

struct Assignment {
  ExprPtr column;
  ExprPtr value;
};

struct UpdateStatement {
  TableSource table;
  std::vector<Assignment> assignments;
  ExprPtr where;
};

struct DeleteStatement {
  TableSource table;
  ExprPtr where;
};

struct ParsedStatement {
  enum class Kind { Select, Insert, Update, Delete } kind;
  std::unique_ptr<SelectStatement> select;
  std::unique_ptr<InsertStatement> insert;
  std::unique_ptr<UpdateStatement> update;
  std::unique_ptr<DeleteStatement> remove;
  int parameterCount = 0;
};

// Parses one statement; a ";" may end it, anything after that is refused (3142).
ParsedStatement parseStatement(const QString& sql);
// Parses a criteria text: one condition, nothing after it.
ExprPtr parseCriteria(const QString& criteria);

}  // namespace dao
