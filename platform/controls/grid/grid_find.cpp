// Finding the first row whose cell matches a text.
#include "platform/controls/grid/grid.h"
#include "platform/dao/collation.h"
#include "platform/dao/error_text.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace controls {
namespace {

// One condition of a criteria text: a column, an operator and a literal.
struct Condition {
  // Columns count from 1, as GetCol gives them; condition() raises UnknownName when GetCol returns
  // 0, so a read condition never holds 0.
  int column = 0;
  // Always one of the six operators that comparison() accepts, so holds() needs no other case.
  QString op;
  dao::Value literal;
};

// Reads a criteria text of the form "field op literal", optionally followed by "AND field op
// literal" repeats, left to right with one position. text_ is a reference, so the reader must not
// outlive the criteria string.
class CriteriaReader {
 public:
  CriteriaReader(const Grid& grid, const QString& text) : grid_(grid), text_(text) {}

  // At least one condition is read, so an empty text fails in fieldName. Anything left after the
  // last condition, such as an OR, raises the same syntax error.
  std::vector<Condition> read() {
    std::vector<Condition> conditions;
    do {
      conditions.push_back(condition());
    } while (keyword(u"AND"));
    skipBlanks();
    if (pos_ < text_.size()) fail();
    return conditions;
  }

 private:
  [[noreturn]] void fail() const {
    dao::raise(dao::err::SyntaxErrorInCriteria, {u"missing operator"_s});
  }

  void skipBlanks() {
    while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
  }

  // Matches without regard to case and only as a whole word: in "ANDY = 1" the letter after "AND"
  // makes it no keyword, and pos_ stays put.
  bool keyword(QStringView word) {
    skipBlanks();
    const qsizetype end = pos_ + word.size();
    if (end > text_.size() || QStringView(text_).mid(pos_, word.size()).compare(word, Qt::CaseInsensitive) != 0)
      return false;
    if (end < text_.size() && (text_[end].isLetterOrNumber() || text_[end] == u'_')) return false;
    pos_ = end;
    return true;
  }

  Condition condition() {
    Condition c;
    const QString name = fieldName();
    c.column = grid_.GetCol(name);
    if (c.column == 0) dao::raise(dao::err::UnknownName, {name});
    c.op = comparison();
    c.literal = literal();
    return c;
  }

  // A bracketed name may hold blanks and runs to the first ']'. A bare name is letters, digits and
  // underscores, and a name of none of these is a syntax error.
  QString fieldName() {
    skipBlanks();
    if (pos_ < text_.size() && text_[pos_] == u'[') {
      const qsizetype close = text_.indexOf(u']', pos_);
      if (close < 0) fail();
      QString name = text_.mid(pos_ + 1, close - pos_ - 1);
      pos_ = close + 1;
      return name;
    }
    const qsizetype start = pos_;
    while (pos_ < text_.size() && (text_[pos_].isLetterOrNumber() || text_[pos_] == u'_')) ++pos_;
    if (pos_ == start) fail();
    return text_.mid(start, pos_ - start);
  }

  QString comparison() {
    skipBlanks();
    // Two-letter operators are tried first, so "<=" is not read as "<" followed by a literal
    // starting with "=".
    for (QStringView op : {u"<>", u"<=", u">=", u"=", u"<", u">"}) {
      if (QStringView(text_).mid(pos_).startsWith(op)) {
        pos_ += op.size();
        return op.toString();
      }
    }
    // fail() never returns, so no value is needed after the loop.
    fail();
  }

  dao::Value literal() {
    skipBlanks();
    if (pos_ >= text_.size()) fail();
    const QChar quote = text_[pos_];
    if (quote == u'\'' || quote == u'"') {
      QString value;
      // A doubled quote inside the literal stands for one, so 'O''Neil' reads as O'Neil. A text
      // without its closing quote fails.
      for (++pos_; pos_ < text_.size(); ++pos_) {
        if (text_[pos_] == quote) {
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == quote) {
            value += quote;
            ++pos_;
            continue;
          }
          ++pos_;
          return dao::Value(value);
        }
        value += text_[pos_];
      }
      fail();
    }
    if (keyword(u"True")) return dao::Value(true);
    if (keyword(u"False")) return dao::Value(false);
    const qsizetype start = pos_;
    while (pos_ < text_.size() && (text_[pos_].isDigit() || text_[pos_] == u'.' || text_[pos_] == u'-')) ++pos_;
    bool ok = false;
    const double number = QLocale::c().toDouble(QStringView(text_).mid(start, pos_ - start), &ok);
    if (!ok) fail();
    return dao::Value(number);
  }

  const Grid& grid_;
  const QString& text_;
  qsizetype pos_ = 0;
};

// A text literal compares the cell's text by collation; any other literal compares numbers. A cell
// that gives no number matches nothing, not even "<>".
bool holds(const Condition& c, const dao::Value& cell) {
  if (cell.isNull()) return false;  // a comparison with Null is never true
  int order = 0;
  if (c.literal.isText()) {
    order = dao::collate(cell.toString(), c.literal.toString());
  } else {
    bool ok = false;
    const double value = cell.toDouble(&ok), wanted = c.literal.toDouble();
    if (!ok) return false;
    order = value < wanted ? -1 : (wanted < value ? 1 : 0);
  }
  if (c.op == u"=") return order == 0;
  if (c.op == u"<>") return order != 0;
  if (c.op == u"<") return order < 0;
  if (c.op == u">") return order > 0;
  if (c.op == u"<=") return order <= 0;
  // Only ">=" remains here.
  return order >= 0;
}

}  // namespace

// The whole criteria text is read before any row is looked at, so a syntax error or unknown column
// raises even on an empty grid. Rows are then tried from 1, and the first where every condition
// holds becomes the current row.
bool Grid::FindFirst(const QString& criteria) {
  const std::vector<Condition> conditions = CriteriaReader(*this, criteria).read();
  for (int row = 1; row <= Rows(); ++row) {
    const bool match = std::all_of(conditions.begin(), conditions.end(), [&](const Condition& c) {
      return holds(c, rows_.value(row - 1, c.column - 1));
    });
    if (match) {
      setRow(row);
      return true;
    }
  }
  return false;
}

}  // namespace controls
