/*
 * Runs one pass through the dao engine, from an empty file to a query. It creates a database in a
 * temporary tree, defines a table with a Currency key and a Text field, and adds five rows. It
 * then seeks on the key, writes a row by SQL and finds through a LIKE query. Any dao Error is
 * caught and reported as a test failure with its message.
 */
#include "platform/dao/engine.h"
#include "platform/dao/error.h"
#include "tests/support/temp_tree.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace dao;

TEST(Smoke, CreateInsertSeek) {
  testing_support::TempTree tree;
  try {
    Database db = engine().defaultWorkspace().createDatabase(tree.file(u"a.KV5"_s));
    TableDef t = db.createTableDef(u"Daten"_s);
    t.appendField({u"Counter"_s, FieldType::Currency});
    t.appendField({u"Name"_s, FieldType::Text, 50});
    t.appendIndex({u"Counter"_s, {u"Counter"_s}, true, true});
    db.appendTableDef(t);
    Recordset rs = db.openRecordset(u"Daten"_s);
    for (int i = 1; i <= 5; ++i) {
      rs.addNew();
      rs.setValue(u"Counter"_s, Value::fromCurrency(i));
      // Field names are matched ignoring case, so name sets Name.
      rs.setValue(u"name"_s, u"N%1"_s.arg(i));
      rs.update();
    }
    EXPECT_EQ(rs.recordCount(), 5);
    rs.setIndex(u"Counter"_s);
    rs.seek(u"="_s, {u"3"_s});
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.value(u"Name"_s).toString(), u"N3"_s);
    rs.moveNext();
    EXPECT_EQ(rs.value(u"Name"_s).toString(), u"N4"_s);
    // 3.5 sorts between 3 and 4. From N5, two steps back pass N4 and land on X.
    db.execute(u"INSERT INTO Daten (Counter, Name) VALUES (3.5, 'X')"_s);
    rs.moveNext();
    EXPECT_EQ(rs.value(u"Name"_s).toString(), u"N5"_s);
    rs.movePrevious();
    rs.movePrevious();
    EXPECT_EQ(rs.value(u"Name"_s).toString(), u"X"_s);
    // LIKE ignores case, so all five N rows match but X does not; DESC puts Counter 5 first.
    Recordset q = db.openRecordset(u"SELECT * FROM Daten WHERE Name LIKE 'n*' ORDER BY Counter DESC"_s);
    EXPECT_EQ(q.recordCount(), 5);
    EXPECT_EQ(q.value(0).toString(), u"5"_s);
    q.findFirst(u"Name = 'n2'"_s);
    EXPECT_FALSE(q.noMatch());
    EXPECT_EQ(q.value(u"Counter"_s).toInt(), 2);
  } catch (const Error& e) {
    FAIL() << e.what();
  }
}
