#pragma once
// How a value goes into a field and comes back: converted to the field's type and checked as
// the host's engine checks it, stored in SQLite's own types (whole numbers as integers, so
// keys compare and index as numbers), and read back into the field's type.

#include "platform/dao/schema.h"
#include "platform/dao/value.h"

#include <sqlite3.h>

namespace dao {

// The value in the field's type: 3421 when it cannot be converted, 3163 when a text is
// longer than the field, 3349 when a number is outside the type's range. Null stays Null,
// except in a Boolean, which holds false instead.
Value coerceToField(const FieldMeta& field, const Value& value);
// The checks made when the row is written: 3315 for the empty text in a field without
// AllowZeroLength, 3058 for Null in a field of the primary index.
void checkWrite(const FieldMeta& field, const QString& table, const Value& value);

// Whether a cell read in the source type goes into the field exactly as SQLite holds it:
// reading it into a Value, converting, checking and binding that would store the same
// cell and raise nothing. False wherever that takes more than a look at the cell.
bool storesUnchanged(const FieldMeta& field, FieldType sourceType, sqlite3_value* cell);

void bindValue(sqlite3_stmt* s, int index, const Value& value);
void resultValue(sqlite3_context* ctx, const Value& value);

// A value as SQLite stores it, without conversion: its storage class and content.
struct StoredCell {
  int storage = SQLITE_NULL;  // SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT or SQLITE_TEXT
  std::int64_t integer = 0;
  double real = 0;
  const char* text = nullptr;  // UTF-8, not terminated
  int length = 0;
};
StoredCell storedCell(sqlite3_value* v);
Value readCell(const StoredCell& cell, FieldType type);
// A value without a field to give it a type: integers as Long (Double beyond 32 bits),
// reals as Double, texts as Text.
Value readUntypedCell(const StoredCell& cell);
inline Value readValue(sqlite3_value* v, FieldType type) { return readCell(storedCell(v), type); }
inline Value readUntyped(sqlite3_value* v) { return readUntypedCell(storedCell(v)); }

}  // namespace dao
