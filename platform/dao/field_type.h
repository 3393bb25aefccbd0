#pragma once
// The engine's field types, numbered as the host's database engine numbers them: the codes
// are stored in the files' own metadata and passed around by callers that create fields.

namespace dao {

enum class FieldType : int {
  Boolean = 1,
  Byte = 2,
  Integer = 3,  // 16-bit
  Long = 4,     // 32-bit
  Currency = 5, // fixed point, four decimals
  Double = 7,   // computed columns of queries; not a type the host creates
  Date = 8,     // day number, day 0 = 30 December 1899
  Text = 10,    // size 1 to 255
  Memo = 12,
};

}  // namespace dao
