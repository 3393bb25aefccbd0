#pragma once
// The text order of the host's engine: letters compare without regard to case, umlauts
// included ("Müller" = "MÜLLER"), while accents still order ("Muller" < "Müller"). Every text
// column is declared with this collation, and the SQL translator adds it wherever a text
// comparison would otherwise fall back to byte order.

#include <QString>
#include <QStringView>

struct sqlite3;
struct UCollator;

namespace dao {

inline constexpr char kCollationName[] = "dao_nocase";

// Compares two UTF-8 texts under the collation: <0, 0 or >0.
int collateUtf8(const char* a, int aLength, const char* b, int bLength);
int collate(QStringView a, QStringView b);

// The collator behind the collation, for callers that sort by its keys (ucol_getSortKey).
const UCollator* textCollator();

// Registers the collation on a connection (done for every connection the layer opens).
void registerCollation(sqlite3* db);
// The comparison as SQLite calls it, for a connection on which the collation is registered
// from outside the layer (the loadable extension).
int compareForSqlite(void*, int aLength, const void* a, int bLength, const void* b);

// A character that sorts after every other one: a prefix followed by it bounds the range of
// the texts that begin with the prefix.
inline constexpr char32_t kCollationMaximum = 0xFFFF;

}  // namespace dao
