#pragma once
// The tokens of the host's SQL: names (plain or in brackets), text literals in apostrophes or
// double quotes, #date# literals, numbers, "?" parameters and operators. The text inside a
// literal is kept as it stands; nothing outside the tokenizer looks at the raw text.

#include <QString>
#include <QStringView>
#include <vector>

namespace dao {

struct Token {
  enum class Kind { End, Name, BracketName, Text, Number, Date, Parameter, Symbol };
  Kind kind = Kind::End;
  QString text;  // the name, the literal's content, the number, the date text or the symbol
  qsizetype position = 0;

  bool isSymbol(QStringView s) const { return kind == Kind::Symbol && text == s; }
  // A plain (unbracketed) name that is the keyword, in any letter case.
  bool isKeyword(QStringView keyword) const {
    return kind == Kind::Name && text.compare(keyword, Qt::CaseInsensitive) == 0;
  }
};

// The tokens, ending with one of kind End. Raises the syntax error number given for an
// unterminated literal, a character the dialect does not know or a NUL anywhere.
std::vector<Token> tokenize(QStringView sql, int syntaxError);

}  // namespace dao
