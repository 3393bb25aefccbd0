// A second program at work on a database file, for the tests of the file maintenance:
//   halten FILE          opens the file and keeps it open ("bereit") until killed
//   schreiben FILE SQL   runs the statement, says "bereit" and waits to be killed, so that
//                        what it wrote stands only in the file's log
//   anlegen FILE ROWS    writes a large database of that many rows of 300 bytes
//   komprimieren FILE    compacts the file in its place ("los" first, "fertig" after)
#include "platform/dao/engine.h"

#include <QString>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <thread>

namespace {

void sagen(const char* zeile) {
  std::printf("%s\n", zeile);
  std::fflush(stdout);
}

[[noreturn]] void warten() {
  sagen("bereit");
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

int anlegen(const char* datei, int zeilen) {
  sqlite3* db = nullptr;
  if (sqlite3_open(datei, &db) != SQLITE_OK) return 2;
  const std::string sql =
      "CREATE TABLE Gross (Nr INTEGER PRIMARY KEY, Inhalt BLOB);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(zeilen) +
      ") INSERT INTO Gross SELECT i, randomblob(300) FROM n;";
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return rc == SQLITE_OK ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 1;
  const std::string was = argv[1];
  const QString datei = QString::fromLocal8Bit(argv[2]);
  try {
    if (was == "anlegen" && argc == 4) return anlegen(argv[2], std::stoi(argv[3]));
    if (was == "komprimieren") {
      sagen("los");
      dao::engine().compactInPlace(datei);
      sagen("fertig");
      return 0;
    }
    dao::Database db = dao::engine().defaultWorkspace().openDatabase(datei);
    if (was == "halten") warten();
    if (was == "schreiben" && argc == 4) {
      db.execute(QString::fromLocal8Bit(argv[3]));
      warten();
    }
  } catch (const std::exception& fehler) {
    std::fprintf(stderr, "%s\n", fehler.what());
    return 4;
  }
  return 1;
}
