#pragma once
// The LIKE patterns of the host's SQL: "*" any run of characters, "?" one character, "#" one
// digit, "[a-c]" one character of a list or range, "[!x]" one character not in it; inside
// brackets "*", "?" and "#" stand for themselves, and "[[]" is a "[". Every other character,
// "%" and "_" included, matches itself without regard to case. Compiled patterns are cached.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

struct sqlite3;

namespace dao {

class LikePattern {
 public:
  static std::shared_ptr<const LikePattern> compile(const QByteArray& utf8);
  bool matches(const char* utf8, int length) const;

 private:
  struct Range {
    char32_t low, high;  // case-folded
  };
  struct Element {
    enum class Kind { Literal, AnyOne, Digit, AnyRun, Set } kind;
    char32_t ch = 0;  // Literal, case-folded
    bool negated = false;
    std::vector<Range> ranges;  // Set
  };
  bool setMatches(const Element& e, char32_t folded) const;
  std::vector<Element> elements_;
};

bool likeMatches(QStringView value, QStringView pattern);

// A pattern that is a fixed text followed only by "*" (at least one); the text is its prefix.
bool isPlainPrefixPattern(QStringView pattern, QString* prefix);

// Registers dao_like(value, pattern) on a connection.
void registerLike(sqlite3* db);

}  // namespace dao
