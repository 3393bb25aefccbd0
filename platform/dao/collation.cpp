/*
 * Keeps one process-wide ICU collator at secondary strength and compares UTF-8 or UTF-16 text with
 * it. It serves both direct callers and SQLite, as the collation registered under kCollationName.
 */
#include "platform/dao/collation.h"

#include <sqlite3.h>
#include <unicode/ucol.h>

#include <memory>
#include <stdexcept>

namespace dao {
namespace {

struct CollatorCloser {
  void operator()(UCollator* c) const { ucol_close(c); }
};

// The root order at secondary strength: base letters and accents count, case does not.
UCollator* sharedCollator() {
  // A function-local static is built once, on first use, and closed at exit. If the initialiser
  // throws, the static stays unbuilt and the next call tries again.
  static const std::unique_ptr<UCollator, CollatorCloser> instance = [] {
    UErrorCode status = U_ZERO_ERROR;
    UCollator* c = ucol_open("", &status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU collator unavailable");
    ucol_setStrength(c, UCOL_SECONDARY);
    return std::unique_ptr<UCollator, CollatorCloser>(c);
  }();
  return instance.get();
}

}  // namespace

// The user-data argument is ignored, and the lengths are byte counts as SQLite passes them.
int compareForSqlite(void*, int aLength, const void* a, int bLength, const void* b) {
  return collateUtf8(static_cast<const char*>(a), aLength, static_cast<const char*>(b), bLength);
}

const UCollator* textCollator() { return sharedCollator(); }

int collateUtf8(const char* a, int aLength, const char* b, int bLength) {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r = ucol_strcollUTF8(sharedCollator(), a, aLength, b, bLength, &status);
  // Each UCollationResult is folded to -1, 0 or 1.
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

int collate(QStringView a, QStringView b) {
  const UCollationResult r = ucol_strcoll(sharedCollator(), reinterpret_cast<const UChar*>(a.utf16()),
                                          static_cast<int32_t>(a.size()),
                                          reinterpret_cast<const UChar*>(b.utf16()),
                                          static_cast<int32_t>(b.size()));
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

void registerCollation(sqlite3* db) {
  // Registered for UTF-8 text, so SQLite hands compareForSqlite UTF-8 bytes, with no user data and
  // no destructor.
  sqlite3_create_collation_v2(db, kCollationName, SQLITE_UTF8, nullptr, compareForSqlite, nullptr);
}

}  // namespace dao
