// The Jet SQL dialect: any text is translated, prepared and run on a small table inside a
// transaction that is rolled back. It may be refused with an engine error, never crash, and
// never leave the table other than it was.
#include "fuzz/fuzz_folder.h"
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "platform/dao/recordset.h"
#include "platform/dao/table_def.h"

#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// Rows inserted at setup; after each input the table must hold exactly this many again.
constexpr int kRows = 4;
// Bounds how many rows of one SELECT are read, so a large result costs little per input.
constexpr int kRowsRead = 64;

dao::Database& database() {
  static dao::Database db = [] {
    dao::Database d = dao::engine().defaultWorkspace().createDatabase(fuzzing::fileInFolder(u"jet.mdb"_s));
    dao::TableDef t = d.createTableDef(u"Personen"_s);
    t.appendField({u"Counter"_s, dao::FieldType::Long});
    t.appendField({u"Name"_s, dao::FieldType::Text, 50});
    t.appendField({u"Datum"_s, dao::FieldType::Date});
    t.appendField({u"Bild"_s, dao::FieldType::Currency});
    t.appendField({u"Kekuel"_s, dao::FieldType::Integer});
    t.appendField({u"Lebt"_s, dao::FieldType::Boolean});
    t.appendField({u"Notiz"_s, dao::FieldType::Memo});
    t.appendIndex({u"Counter"_s, {u"Counter"_s}, true, true});
    d.appendTableDef(t);
    // Row i gets Counter i, a date i*1000 days past the literal, Kekuel from -1 up to 2, and Lebt
    // true on rows 2 and 4.
    for (int i = 1; i <= kRows; ++i)
      d.execute(u"INSERT INTO Personen VALUES (?, ?, #1/2/1850# + ?, ?, ?, ?, 'Notiz')"_s,
                {i, u"Name %1"_s.arg(i), i * 1000, i * 2.5, i - 2, i % 2 == 0});
    return d;
  }();
  return db;
}

int rowCount() {
  dao::Recordset rs = database().openRecordset(u"SELECT Count(*) FROM Personen"_s);
  return rs.value(0).toString().toInt();
}

void run(const QString& sql) {
  dao::Database& db = database();
  try {
    // Only text starting with SELECT, ignoring case and leading blanks, opens a snapshot;
    // everything else, even a SELECT after a parenthesis, goes to execute.
    const QString start = sql.trimmed().left(6);
    if (start.compare(u"SELECT"_s, Qt::CaseInsensitive) == 0) {
      dao::Recordset rs = db.openRecordset(sql, dao::RecordsetType::Snapshot);
      for (int row = 0; row < kRowsRead && !rs.eof(); ++row, rs.moveNext())
        for (int i = 0; i < rs.fieldCount(); ++i) rs.value(i).toString();
    } else {
      db.execute(sql);
    }
  } catch (const dao::Error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QString sql = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  // Called before beginTrans so that the one-time setup never falls inside the transaction that
  // the rollback undoes.
  dao::Database& db = database();
  dao::Workspace ws = dao::engine().defaultWorkspace();
  ws.beginTrans();
  run(sql);
  ws.rollback();
  // A transaction left open or a row count other than kRows aborts, so the fuzzer keeps the input
  // that caused it.
  if (ws.transactionDepth() != 0 || rowCount() != kRows) std::abort();
  (void)db;
  return 0;
}
