#pragma once
// The SQL functions the translated statements call where SQLite's own differ from the host's:
// storing a value into a field with the host's checks, "&", Right, InStr, Val, UCase/LCase
// letter by letter, the date parts of day numbers, Date() and Now(), "\", Mod and "^".

struct sqlite3;

namespace dao {

void registerSqlFunctions(sqlite3* db);

}  // namespace dao
