#pragma once
// Fixtures for the engine tests: databases built in code in a temporary folder, a check for
// the engine's error numbers, and the rows of a query as text for compact comparisons.

#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "tests/support/error_number.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_tree.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>

#define EXPECT_DAO_ERROR(statement, expected) \
  EXPECT_EQ(testing_support::errorNumberOf([&] { statement; }), (expected)) << #statement

namespace dao_test {

class DaoTest : public ::testing::Test {
 protected:
  void TearDown() override { dao::engine().defaultWorkspace().close(); }

  dao::Database create(const QString& name = QStringLiteral("test.mdb")) {
    return dao::engine().defaultWorkspace().createDatabase(tree.file(name));
  }
  dao::Database open(const QString& name) { return dao::engine().defaultWorkspace().openDatabase(tree.file(name)); }

  static void addTable(dao::Database& db, const QString& name, std::initializer_list<dao::FieldDef> fields,
                       std::initializer_list<dao::IndexDef> indexes = {}) {
    dao::TableDef t = db.createTableDef(name);
    for (const dao::FieldDef& f : fields) t.appendField(f);
    for (const dao::IndexDef& i : indexes) t.appendIndex(i);
    db.appendTableDef(t);
  }

  // A table "Languages" with `count` rows, keyed by "Counter".
  dao::Database languages(const QString& name, int count) {
    dao::Database db = create(name);
    addTable(db, QStringLiteral("Languages"),
             {{QStringLiteral("Counter"), dao::FieldType::Long}, {QStringLiteral("Deutsch"), dao::FieldType::Text, 255}},
             {{QStringLiteral("Counter"), {QStringLiteral("Counter")}, true, true}});
    dao::engine().defaultWorkspace().beginTrans();
    for (int i = 1; i <= count; ++i)
      db.execute(QStringLiteral("INSERT INTO Languages VALUES (?, ?)"), {i, QStringLiteral("Text Nummer %1 mit etwas Länge").arg(i)});
    dao::engine().defaultWorkspace().commitTrans();
    return db;
  }

  // Overwrites pages in the middle of the file, where the rows are, not the schema.
  void damage(const QString& name) const {
    QFile f(tree.file(name));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(f.size() / 2);
    f.write(QByteArray(4096 * 4, '\x5a'));
  }

  // Each row as its values' texts joined by "|", in the order the query returns them.
  static QStringList rows(const dao::Database& db, const QString& sql) {
    QStringList out;
    dao::Recordset rs = db.openRecordset(sql);
    for (; !rs.eof(); rs.moveNext()) {
      QStringList values;
      for (int i = 0; i < rs.fieldCount(); ++i) values << rs.value(i).toString();
      out << values.join(u'|');
    }
    return out;
  }

  testing_support::TempTree tree;
};

}  // namespace dao_test
