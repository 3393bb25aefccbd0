#pragma once
// The parsed form of a statement of the host's SQL, before names are resolved.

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
