#pragma once
// Reading rows straight from SQLite, as the raw side of a comparison does: the values of a
// row as a program uses them, numbers as numbers and texts as QStrings.

#include <QString>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace bench_support {

inline QString rawText(sqlite3_stmt* s, int column) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)), sqlite3_column_bytes(s, column));
}

inline void readRawRow(sqlite3_stmt* s, int columns) {
  for (int c = 0; c < columns; ++c) {
    switch (sqlite3_column_type(s, c)) {
      case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(s, c)); break;
      case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(s, c)); break;
      case SQLITE_TEXT: benchmark::DoNotOptimize(rawText(s, c)); break;
      default: break;
    }
  }
}

}  // namespace bench_support
