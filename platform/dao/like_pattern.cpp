/*
 * Compiles the host's LIKE patterns into element lists and matches UTF-8 text against them.
 * Compiled patterns are cached in a process-wide table keyed by the pattern's bytes. Matching
 * folds case through ICU, compares character ranges by collation, and backtracks only to the last
 * "*". registerLike exposes this as dao_like, which keeps each statement's compiled pattern in
 * SQLite auxiliary data.
 */
#include "platform/dao/like_pattern.h"

#include "platform/dao/collation.h"

#include <QHash>
#include <sqlite3.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace dao {
namespace {

char32_t fold(char32_t c) {
  // ASCII folds with plain arithmetic; every other character uses ICU's default case folding.
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 32 : c;
  return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT));
}

char32_t next(const char* s, int& i, int length) {
  UChar32 c;
  U8_NEXT(s, i, length, c);
  // U8_NEXT advances i, and a malformed sequence comes back negative and is read as U+FFFD.
  return c < 0 ? 0xFFFD : static_cast<char32_t>(c);
}

// Ranges follow the text order, as the host's engine matches "[a-z]" (so "ä" is inside).
bool inRange(char32_t c, char32_t low, char32_t high) {
  // When all three characters are ASCII, the code-point test is enough to accept; every other case
  // goes to collation.
  if (c >= low && c <= high && c < 0x80 && high < 0x80) return true;
  char16_t buf[3][2];
  int32_t len[3];
  const char32_t cs[3] = {c, low, high};
  for (int k = 0; k < 3; ++k) {
    int32_t n = 0;
    // A character takes one or two UTF-16 units, so each two-unit buffer is large enough.
    U16_APPEND_UNSAFE(buf[k], n, static_cast<UChar32>(cs[k]));
    len[k] = n;
  }
  const QStringView v(buf[0], len[0]), lo(buf[1], len[1]), hi(buf[2], len[2]);
  return collate(v, lo) >= 0 && collate(v, hi) <= 0;
}

struct PatternCache {
  QHash<QByteArray, std::shared_ptr<const LikePattern>> entries;
};

PatternCache& cache() {
  static PatternCache c;
  return c;
}

void likeFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // If either the value or the pattern is Null, the result is Null.
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  // The compiled pattern stays with the statement while its pattern argument is constant.
  auto* compiled = static_cast<std::shared_ptr<const LikePattern>*>(sqlite3_get_auxdata(ctx, 1));
  if (!compiled) {
    const char* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const QByteArray pattern(p, sqlite3_value_bytes(argv[1]));
    compiled = new std::shared_ptr<const LikePattern>(LikePattern::compile(pattern));
    sqlite3_set_auxdata(ctx, 1, compiled, [](void* d) { delete static_cast<std::shared_ptr<const LikePattern>*>(d); });
    // When sqlite3_set_auxdata cannot keep the data it calls the destructor at once, so it is read
    // back to learn whether the pointer survived.
    compiled = static_cast<std::shared_ptr<const LikePattern>*>(sqlite3_get_auxdata(ctx, 1));
    if (!compiled) {  // no room for auxiliary data: match once without keeping it
      sqlite3_result_int(ctx, LikePattern::compile(pattern)->matches(
                                  reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                  sqlite3_value_bytes(argv[0])) ? 1 : 0);
      return;
    }
  }
  const char* v = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  sqlite3_result_int(ctx, (*compiled)->matches(v, sqlite3_value_bytes(argv[0])) ? 1 : 0);
}

}  // namespace

std::shared_ptr<const LikePattern> LikePattern::compile(const QByteArray& utf8) {
  PatternCache& c = cache();
  // The lookup matches exact bytes, so patterns that differ only in case are compiled separately.
  if (auto it = c.entries.constFind(utf8); it != c.entries.constEnd()) return it.value();

  auto pattern = std::make_shared<LikePattern>();
  const char* s = utf8.constData();
  const int length = static_cast<int>(utf8.size());
  int i = 0;
  while (i < length) {
    const char32_t ch = next(s, i, length);
    Element e{Element::Kind::Literal, 0, false, {}};
    if (ch == '*') {
      // Adjacent stars collapse into one, so "a**b" compiles to a, *, b.
      if (!pattern->elements_.empty() && pattern->elements_.back().kind == Element::Kind::AnyRun) continue;
      e.kind = Element::Kind::AnyRun;
    } else if (ch == '?') {
      e.kind = Element::Kind::AnyOne;
    } else if (ch == '#') {
      e.kind = Element::Kind::Digit;
    } else if (ch == '[' && utf8.indexOf(']', i) >= 0) {
      std::vector<char32_t> members;
      int j = i;
      bool negated = false;
      if (j < length && s[j] == '!') {
        negated = true;
        ++j;
      }
      while (j < length && s[j] != ']') members.push_back(next(s, j, length));
      i = j + 1;
      // "[!]" is kept as a negated set with no ranges, so it matches any one character.
      if (members.empty() && !negated) continue;  // "[]" matches the empty text
      e.kind = Element::Kind::Set;
      e.negated = negated;
      for (size_t k = 0; k < members.size(); ++k) {
        // A range needs a member on each side of "-", so in "[a-]" the "-" is a member of its own.
        if (k + 2 < members.size() && members[k + 1] == '-') {
          e.ranges.push_back({fold(members[k]), fold(members[k + 2])});
          k += 2;
        } else {
          e.ranges.push_back({fold(members[k]), fold(members[k])});
        }
      }
    } else {
      e.ch = fold(ch);
    }
    pattern->elements_.push_back(std::move(e));
  }
  // The whole cache is dropped once it reaches 512 patterns.
  if (c.entries.size() >= 512) c.entries.clear();
  c.entries.insert(utf8, pattern);
  return pattern;
}

bool LikePattern::setMatches(const Element& e, char32_t folded) const {
  bool found = false;
  for (const Range& r : e.ranges) {
    // A single character is compared by code point and a range by collation; negation then inverts
    // the result.
    if (r.low == r.high ? folded == r.low : inRange(folded, r.low, r.high)) {
      found = true;
      break;
    }
  }
  return found != e.negated;
}

// Matches left to right, recording the last "*" and how much text it covers. For "a*c" on "abc",
// the "*" first covers nothing, "c" fails on "b", so the "*" takes "b" and "c" then matches at the
// end.
bool LikePattern::matches(const char* s, int length) const {
  const size_t count = elements_.size();
  size_t p = 0;
  int i = 0;
  size_t starElement = SIZE_MAX;
  int starText = 0;
  while (i < length || p < count) {
    if (p < count) {
      const Element& e = elements_[p];
      if (e.kind == Element::Kind::AnyRun) {
        starElement = p++;
        starText = i;
        continue;
      }
      if (i < length) {
        int j = i;
        const char32_t c = next(s, j, length);
        bool ok = false;
        switch (e.kind) {
          case Element::Kind::Literal: ok = fold(c) == e.ch; break;
          case Element::Kind::AnyOne: ok = true; break;
          case Element::Kind::Digit: ok = c >= '0' && c <= '9'; break;
          case Element::Kind::Set: ok = setMatches(e, fold(c)); break;
          case Element::Kind::AnyRun: break;
        }
        if (ok) {
          ++p;
          i = j;
          continue;
        }
      }
    }
    // Mismatch: let the last "*" take one more character and try again from there.
    if (starElement == SIZE_MAX || starText >= length) return false;
    p = starElement + 1;
    // Advances by one whole UTF-8 character, not one byte.
    next(s, starText, length);
    i = starText;
  }
  return true;
}

bool likeMatches(QStringView value, QStringView pattern) {
  const QByteArray v = value.toUtf8();
  // Both sides are converted to UTF-8 so that the cached, byte-keyed compile is reused.
  return LikePattern::compile(pattern.toUtf8())->matches(v.constData(), static_cast<int>(v.size()));
}

bool isPlainPrefixPattern(QStringView pattern, QString* prefix) {
  qsizetype end = pattern.size();
  while (end > 0 && pattern[end - 1] == u'*') --end;
  if (end == pattern.size() || end == 0) return false;
  for (qsizetype k = 0; k < end; ++k) {
    const QChar c = pattern[k];
    if (c == u'*' || c == u'?' || c == u'#' || c == u'[') return false;
  }
  *prefix = pattern.left(end).toString();
  return true;
}

void registerLike(sqlite3* db) {
  // SQLITE_UTF8 hands the arguments over as UTF-8, the form the matcher reads.
  sqlite3_create_function_v2(db, "dao_like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                             nullptr, likeFunction, nullptr, nullptr, nullptr);
}

}  // namespace dao
