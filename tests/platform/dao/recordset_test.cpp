// Table recordsets and dynasets as the Parts use them.
#include "tests/platform/dao/dao_test_support.h"

using namespace Qt::StringLiterals;
using namespace dao;

namespace {

// Fixture that creates a fresh host.KV5 database with two tables. Daten has Counter as a one-field
// key and Namen over SURN then GIVN. Adressen_DS has only Suchen, over Quelle, Ursprung and Ziel.
// Every test starts with four Daten rows and three Adressen_DS rows.
class Records : public dao_test::DaoTest {
 protected:
  void SetUp() override {
    db = create(u"host.KV5"_s);
    addTable(db, u"Daten"_s,
             {{u"Counter"_s, FieldType::Currency}, {u"SURN"_s, FieldType::Text, 20, true}, {u"GIVN"_s, FieldType::Text, 20},
              {u"Druck"_s, FieldType::Boolean}, {u"GTag"_s, FieldType::Byte}, {u"GJahr"_s, FieldType::Integer},
              {u"Kekuel"_s, FieldType::Long}, {u"erfasst"_s, FieldType::Date}, {u"Memo"_s, FieldType::Memo, 0, true}},
             {{u"Counter"_s, {u"Counter"_s}, true, true}, {u"Namen"_s, {u"SURN"_s, u"GIVN"_s}}});
    addTable(db, u"Adressen_DS"_s,
             {{u"Quelle"_s, FieldType::Currency}, {u"Ziel"_s, FieldType::Currency}, {u"Ursprung"_s, FieldType::Text, 1}},
             {{u"Suchen"_s, {u"Quelle"_s, u"Ursprung"_s, u"Ziel"_s}}});
    // Müller and MÜLLER differ only in case, so text keys and comparisons treat them as equal.
    // Ärger starts with an umlaut that sorts between A and B.
    const std::pair<int, const char16_t*> people[] = {{10, u"Müller"}, {12, u"Schulz"}, {20, u"MÜLLER"}, {30, u"Ärger"}};
    Recordset rs = db.openRecordset(u"Daten"_s);
    for (const auto& [counter, name] : people) {
      rs.addNew();
      rs.setValue(u"Counter"_s, counter);
      rs.setValue(u"SURN"_s, QString::fromUtf16(name));
      rs.setValue(u"GIVN"_s, u"Anna"_s);
      rs.update();
    }
    // In Suchen order these rows run (5,'A',9), (5,'d',7), (6,'d',7), since A sorts before d.
    db.execute(u"INSERT INTO Adressen_DS VALUES (5, 7, 'd')"_s);
    db.execute(u"INSERT INTO Adressen_DS VALUES (5, 9, 'A')"_s);
    db.execute(u"INSERT INTO Adressen_DS VALUES (6, 7, 'd')"_s);
  }

  Database db;
};

TEST_F(Records, SeekOnOneField) {
  Recordset rs = db.openRecordset(u"Daten"_s);
  rs.setIndex(u"Counter"_s);
  struct Case {
    Value key;
    int found;  // 0: no match
  };
  // Seek converts each key to the field's type. Digit texts with blanks around them count. An
  // empty text, Null, letters, or digits followed by letters find nothing instead of raising.
  const Case cases[] = {
      {12, 12}, {u"12"_s, 12}, {u" 20 "_s, 20}, {Value::fromCurrency(30), 30}, {13, 0},
      {u""_s, 0}, {u"abc"_s, 0}, {Value(), 0}, {u"12abc"_s, 0},
  };
  for (const Case& c : cases) {
    rs.seek(u"="_s, {c.key});
    // After a failed seek there is no current row, so reading a field raises NoCurrentRecord.
    EXPECT_EQ(rs.noMatch(), c.found == 0) << c.key.debugText().toStdString();
    if (c.found) {
      EXPECT_EQ(rs.value(u"Counter"_s).toInt(), c.found);
    } else {
      EXPECT_DAO_ERROR(rs.value(u"Counter"_s), err::NoCurrentRecord);
    }
  }
  // With 13 absent, >= lands on the next key up, 20, and < on the greatest key below it, 12.
  rs.seek(u">="_s, {13});
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 20);
  rs.seek(u"<"_s, {13});
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 12);
  rs.moveNext();  // moves on in index order from the sought row
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 20);
}

TEST_F(Records, SeekOnSeveralFields) {
  Recordset rs = db.openRecordset(u"Adressen_DS "_s);  // the name with a trailing blank opens the table
  rs.setIndex(u"Suchen"_s);
  struct Case {
    std::vector<Value> keys;
    int ziel;  // 0: no match
  };
  // Keys follow the index order Quelle, Ursprung, Ziel, not the table's order. 'D' finds 'd'
  // ignoring case. With only {5}, the leading field alone decides, and the first row in index
  // order, Ursprung 'A', gives Ziel 9.
  const Case cases[] = {
      {{5, u"d"_s, 7}, 7}, {{5, u"D"_s, 7}, 7}, {{u"5"_s, u"A"_s, u"9"_s}, 9},
      {{5, u"x"_s, 7}, 0}, {{6, u"d"_s, 9}, 0}, {{5}, 9}, {{6, u"d"_s}, 7},
  };
  for (const Case& c : cases) {
    rs.seek(u"="_s, c.keys);
    EXPECT_EQ(rs.noMatch(), c.ziel == 0);
    if (c.ziel) {
      EXPECT_EQ(rs.value(u"Ziel"_s).toInt(), c.ziel);
    }
  }
  // Four keys for a three-field index are refused.
  EXPECT_DAO_ERROR(rs.seek(u"="_s, {5, u"d"_s, 7, 1}), err::InvalidArgument);
  // An empty name leaves no current index, so a later seek raises IndexNotCurrent.
  rs.setIndex(u""_s);
  EXPECT_DAO_ERROR(rs.seek(u"="_s, {5}), err::IndexNotCurrent);
  EXPECT_DAO_ERROR(rs.setIndex(u"Nosuch"_s), err::ItemNotFound);
}

TEST_F(Records, TextSeekAndConditionsIgnoreCase) {
  Recordset rs = db.openRecordset(u"Daten"_s);
  rs.setIndex(u"Namen"_s);
  rs.seek(u"="_s, {u"müller"_s});
  ASSERT_FALSE(rs.noMatch());
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 10);  // the first of the two equal names
  rs.moveNext();
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 20);
  // The second key is compared against GIVN, also ignoring case.
  rs.seek(u"="_s, {u"ärger"_s, u"ANNA"_s});
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 30);
  // Accents count, so Muller matches neither Müller nor MÜLLER.
  rs.seek(u"="_s, {u"Muller"_s});
  EXPECT_TRUE(rs.noMatch());
  // Another index keeps the current row, now in its place in the new order.
  rs.setIndex(u"Counter"_s);
  rs.seek(u"="_s, {12});
  rs.setIndex(u"Namen"_s);
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 12);
  // Namen order is Ärger, Müller, MÜLLER, Schulz (30, 10, 20, 12), so one step back from Schulz
  // reaches MÜLLER.
  rs.movePrevious();
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 20);
  // SQL comparisons and LIKE follow the same case rule as seek.
  EXPECT_EQ(rows(db, u"SELECT Counter FROM Daten WHERE SURN = 'MÜLLER' ORDER BY Counter"_s), (QStringList{u"10"_s, u"20"_s}));
  EXPECT_EQ(rows(db, u"SELECT Counter FROM Daten WHERE SURN LIKE 'ä*'"_s), QStringList{u"30"_s});
}

TEST_F(Records, ValuesRoundTripInTheirTypes) {
  Recordset rs = db.openRecordset(u"Daten"_s);
  rs.addNew();
  // Currency keeps four decimal places, so the double 0.1 + 0.2 is stored as exactly 3000 units,
  // 0.3. A seek for Currency 0.3 therefore finds it.
  rs.setValue(u"Counter"_s, Value::fromDouble(0.1 + 0.2));
  rs.setValue(u"SURN"_s, u""_s);
  rs.setValue(u"GIVN"_s, Value());
  // A nonzero number written to a Boolean reads back as True, which is -1.
  rs.setValue(u"Druck"_s, 5);
  // Day numbers count from 30.12.1899 as day 0; 767011 reaches 1.1.4000.
  rs.setValue(u"erfasst"_s, Value::fromDayNumber(0));
  rs.setValue(u"Memo"_s, u"line"_s);
  rs.update();
  rs.addNew();
  rs.setValue(u"Counter"_s, 2);
  rs.setValue(u"SURN"_s, Value());
  rs.setValue(u"erfasst"_s, Value::fromDayNumber(767011));
  rs.update();

  rs.setIndex(u"Counter"_s);
  rs.seek(u"="_s, {Value::fromCurrency(0.3)});
  ASSERT_FALSE(rs.noMatch());
  EXPECT_EQ(rs.value(u"Counter"_s), Value::fromCurrencyUnits(3000));
  EXPECT_EQ(rs.value(u"Counter"_s).toDouble(), 0.3);
  EXPECT_EQ(rs.value(u"SURN"_s), Value(u""_s));
  EXPECT_TRUE(rs.value(u"GIVN"_s).isNull());
  EXPECT_EQ(rs.value(u"Druck"_s).toInt(), -1);
  EXPECT_EQ(rs.value(u"erfasst"_s).toDate(), QDate(1899, 12, 30));
  EXPECT_EQ(rs.value(u"erfasst"_s).type(), Value::Type::Date);
  rs.seek(u"="_s, {2});
  EXPECT_TRUE(rs.value(u"SURN"_s).isNull());
  EXPECT_EQ(rs.value(u"erfasst"_s).toDate(), QDate(4000, 1, 1));
  EXPECT_EQ(rs.value(u"Druck"_s), Value(false));  // a Boolean holds no Null
  // The empty text and the Null stay apart, with one row each.
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM Daten WHERE SURN = ''"_s), QStringList{u"1"_s});
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM Daten WHERE SURN IS NULL"_s), QStringList{u"1"_s});
}

TEST_F(Records, FieldsByNameInAnyCaseAndByPosition) {
  Recordset rs = db.openRecordset(u"Daten"_s);
  // Lookups ignore case and trailing blanks. Positions count from 0, so SURN, the second field, is
  // 1.
  EXPECT_EQ(rs.field(u"surn"_s).name(), u"SURN"_s);
  EXPECT_EQ(rs.field(u"SURN "_s).position(), 1);
  EXPECT_EQ(rs.field(1).type(), FieldType::Text);
  EXPECT_EQ(rs.field(1).size(), 20);
  EXPECT_TRUE(rs.field(1).allowZeroLength());
  EXPECT_EQ(rs.field(u"GIVN"_s).sourceTable(), u"Daten"_s);
  EXPECT_DAO_ERROR(rs.field(u"Nosuch"_s), err::ItemNotFound);
  // An out-of-range position raises the same error as an unknown name.
  EXPECT_DAO_ERROR(rs.field(99), err::ItemNotFound);
  Recordset q = db.openRecordset(u"SELECT Counter, SURN & '!' AS Shout FROM Daten"_s);
  // A computed column has no source table, while a plain column keeps the table's spelling of its
  // field name.
  EXPECT_EQ(q.field(u"shout"_s).sourceTable(), u""_s);
  EXPECT_EQ(q.field(u"counter"_s).sourceField(), u"Counter"_s);
  // Of two columns of one name the first; umlauts and letters beyond the first 65536 in any case.
  Recordset named = db.openRecordset(
      u"SELECT GIVN AS Name, SURN AS NAME, GTag AS [Ähnlich], GJahr AS [\U00010400], Kekuel AS [\U00010428] FROM Daten"_s);
  // Name and NAME clash when case is ignored; the first, GIVN at 0, wins.
  EXPECT_EQ(named.field(u"name"_s).position(), 0);
  EXPECT_EQ(named.field(u"äHNLICH"_s).position(), 2);
  EXPECT_EQ(named.field(u"ähnlich  "_s).position(), 2);
  // \U00010428 is the lowercase of \U00010400, so the case-insensitive search finds position 3
  // before the exact spelling at 4.
  EXPECT_EQ(named.field(u"\U00010428"_s).position(), 3);
  // Accents count in field names too, so Ahnlich does not find Ähnlich.
  EXPECT_FALSE(named.hasField(u"Ahnlich"_s));
}

TEST_F(Records, TheFieldRulesRaiseTheEnginesErrors) {
  Recordset rs = db.openRecordset(u"Daten"_s);
  rs.addNew();
  struct Case {
    const char16_t* field;
    Value value;
    int error;
  };
  // setValue checks type limits at once. SURN takes 20 characters, Byte 0 to 255, and Integer down
  // to -32768 but not 40000. Long and Date take texts they can convert.
  const Case cases[] = {
      {u"SURN", QString(21, u'x'), err::FieldTooSmall},  {u"SURN", QString(20, u'x'), 0},
      {u"GTag", 256, err::NumericOverflow},               {u"GTag", -1, err::NumericOverflow},
      {u"GTag", 255, 0},                                   {u"GJahr", 40000, err::NumericOverflow},
      {u"GJahr", -32768, 0},                               {u"Kekuel", u"abc"_s, err::ConversionError},
      {u"Kekuel", u"42"_s, 0},                             {u"erfasst", u"no date"_s, err::ConversionError},
      {u"erfasst", u"15.3.1850"_s, 0},
  };
  for (const Case& c : cases) {
    const QString field = QString::fromUtf16(c.field);
    // errorNumberOf gives 0 when the call raises nothing, which the passing rows expect.
    EXPECT_EQ(testing_support::errorNumberOf([&] { rs.setValue(field, c.value); }), c.error) << field.toStdString();
  }
  rs.setValue(u"GIVN"_s, u""_s);  // no AllowZeroLength: refused when the row is written
  rs.setValue(u"Counter"_s, 40);
  EXPECT_DAO_ERROR(rs.update(), err::ZeroLengthText);
  EXPECT_EQ(rs.editMode(), EditMode::Adding);  // the pending row survives the failed update
  rs.setValue(u"GIVN"_s, u" "_s);
  rs.setValue(u"Counter"_s, 12);
  // Counter 12 already exists, and the Counter index refuses a second one.
  EXPECT_DAO_ERROR(rs.update(), err::DuplicateKey);
  // cancelUpdate drops the pending row, leaving no edit for a second cancel or for setValue.
  rs.cancelUpdate();
  EXPECT_DAO_ERROR(rs.cancelUpdate(), err::UpdateWithoutEdit);
  EXPECT_DAO_ERROR(rs.setValue(u"SURN"_s, u"x"_s), err::UpdateWithoutEdit);
  // Neither refused update wrote a row.
  EXPECT_EQ(rs.recordCount(), 4);
}

TEST_F(Records, MovingDropsAPendingEdit) {
  Recordset rs = db.openRecordset(u"Daten"_s);
  rs.setIndex(u"Counter"_s);
  rs.moveFirst();
  rs.edit();
  rs.setValue(u"SURN"_s, u"changed"_s);
  // Moving away drops the edit unsaved, so update has nothing to write and the row keeps its old
  // name.
  rs.moveNext();
  EXPECT_EQ(rs.editMode(), EditMode::None);
  EXPECT_DAO_ERROR(rs.update(), err::UpdateWithoutEdit);
  rs.movePrevious();
  EXPECT_EQ(rs.value(u"SURN"_s).toString(), u"Müller"_s);
  rs.edit();
  rs.setValue(u"SURN"_s, u"again"_s);
  // Seek drops a pending edit the same way.
  rs.seek(u"="_s, {12});
  EXPECT_EQ(rs.editMode(), EditMode::None);
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM Daten WHERE SURN IN ('changed', 'again')"_s), QStringList{u"0"_s});
}

TEST_F(Records, MovingAndItsEnds) {
  Recordset rs = db.openRecordset(u"Daten"_s);
  rs.setIndex(u"Counter"_s);
  QStringList forward, backward;
  for (rs.moveFirst(); !rs.eof(); rs.moveNext()) forward << rs.value(u"Counter"_s).toString();
  EXPECT_EQ(forward, (QStringList{u"10"_s, u"12"_s, u"20"_s, u"30"_s}));
  // At EOF, moving further or reading raises NoCurrentRecord, but movePrevious still works.
  EXPECT_DAO_ERROR(rs.moveNext(), err::NoCurrentRecord);
  EXPECT_DAO_ERROR(rs.value(0), err::NoCurrentRecord);
  rs.movePrevious();  // from EOF to the last row
  for (; !rs.bof(); rs.movePrevious()) backward << rs.value(u"Counter"_s).toString();
  EXPECT_EQ(backward, (QStringList{u"30"_s, u"20"_s, u"12"_s, u"10"_s}));
  rs.moveNext();  // from BOF to the first row
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 10);

  db.execute(u"DELETE FROM Daten"_s);
  Recordset empty = db.openRecordset(u"Daten"_s);
  // An empty table opens with both EOF and BOF set and no row to edit.
  EXPECT_TRUE(empty.eof() && empty.bof());
  EXPECT_EQ(empty.recordCount(), 0);
  EXPECT_DAO_ERROR(empty.edit(), err::NoCurrentRecord);
}

TEST_F(Records, ATableRecordsetSeesEveryWriteAtOnce) {
  Recordset rs = db.openRecordset(u"Daten"_s);
  rs.setIndex(u"Counter"_s);
  rs.seek(u"="_s, {12});
  EXPECT_EQ(rs.recordCount(), 4);
  db.execute(u"INSERT INTO Daten (Counter, SURN, GIVN) VALUES (15, 'Neu', 'Eva')"_s);
  EXPECT_EQ(rs.recordCount(), 5);
  // In Counter order 15 now sits between 12 and 20, so one step from 12 lands on the new row.
  rs.moveNext();
  EXPECT_EQ(rs.value(u"SURN"_s).toString(), u"Neu"_s);
  db.execute(u"UPDATE Daten SET SURN = 'Anders' WHERE Counter = 15"_s);
  // The value reflects the SQL update without moving off the row.
  EXPECT_EQ(rs.value(u"SURN"_s).toString(), u"Anders"_s);

  // Another recordset deletes the next row and adds one after it.
  Recordset other = db.openRecordset(u"Daten"_s);
  other.setIndex(u"Counter"_s);
  other.seek(u"="_s, {20});
  other.deleteRecord();
  other.addNew();
  other.setValue(u"Counter"_s, 25);
  other.setValue(u"GIVN"_s, u"Udo"_s);
  other.update();
  // 20 went and 25 came, so the count stays 5 and the row after 15 is now 25.
  EXPECT_EQ(rs.recordCount(), 5);
  rs.moveNext();
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 25);

  // The row deleted under a recordset reads as deleted, and moving on leaves it.
  db.execute(u"DELETE FROM Daten WHERE Counter = 25"_s);
  EXPECT_DAO_ERROR(rs.value(u"SURN"_s), err::RecordDeleted);
  rs.moveNext();
  // From the deleted row, moveNext still finds the next key, 30. The remaining rows are 10, 12, 15
  // and 30.
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 30);
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
  EXPECT_EQ(rs.recordCount(), 4);

  // An edited key moves its row; it stays the current one.
  rs.seek(u"="_s, {10});
  rs.edit();
  rs.setValue(u"Counter"_s, 50);
  rs.update();
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 50);
  // Counter 50 now sorts last, so the row before it is 30.
  rs.movePrevious();
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 30);
}

TEST_F(Records, DynasetFindsByCriteria) {
  Recordset rs = db.openRecordset(u"SELECT Counter, SURN FROM Daten ORDER BY Counter"_s);
  EXPECT_EQ(rs.type(), RecordsetType::Dynaset);
  rs.findFirst(u"SURN = 'müller'"_s);
  ASSERT_FALSE(rs.noMatch());
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 10);
  // findNext searches on from the current row, 10.
  rs.findNext(u"SURN = 'müller'"_s);
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 20);
  rs.findNext(u"SURN = 'müller'"_s);
  EXPECT_TRUE(rs.noMatch());
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 20);  // unchanged
  // findPrevious starts before the current row 20, skips Schulz and stops at 10, since LIKE
  // ignores case.
  rs.findPrevious(u"SURN LIKE 'M*'"_s);
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 10);
  rs.findLast(u"Counter =  12"_s);
  EXPECT_EQ(rs.value(u"SURN"_s).toString(), u"Schulz"_s);
  // Criteria accept bracketed, qualified names. The rows above 12 are 20 and 30, and 30 is Ärger.
  rs.findFirst(u"[Daten].[Counter] > 12 AND SURN <> 'Ärger'"_s);
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 20);
  EXPECT_DAO_ERROR(rs.findFirst(u"Nosuch = 1"_s), err::UnknownName);
  EXPECT_DAO_ERROR(rs.findFirst(u"Counter = "_s), err::SyntaxErrorInCriteria);
  Recordset table = db.openRecordset(u"Daten"_s);
  // A table recordset refuses findFirst, and this dynaset refuses seek.
  EXPECT_DAO_ERROR(table.findFirst(u"Counter = 12"_s), err::OperationNotSupported);
  EXPECT_DAO_ERROR(rs.seek(u"="_s, {12}), err::OperationNotSupported);
}

TEST_F(Records, DynasetOverOneTableWrites) {
  // Only 10 and 12 pass the WHERE clause.
  Recordset rs = db.openRecordset(u"SELECT Counter, SURN, GIVN FROM Daten WHERE Counter < 20 ORDER BY Counter"_s);
  EXPECT_TRUE(rs.isUpdatable());
  EXPECT_EQ(rs.recordCount(), 2);
  // The dynaset opens on its first row, 10, so that row is edited.
  rs.edit();
  rs.setValue(u"SURN"_s, u"Meier"_s);
  rs.update();
  rs.addNew();
  rs.setValue(u"Counter"_s, 99);
  rs.setValue(u"GIVN"_s, u"Neu"_s);
  rs.update();
  // A row added through the dynaset joins it even though 99 fails Counter < 20.
  EXPECT_EQ(rs.recordCount(), 3);
  rs.moveLast();
  EXPECT_EQ(rs.value(u"Counter"_s).toInt(), 99);
  rs.moveFirst();
  rs.moveNext();
  // The second row is 12. After deleting it, the current row reads as deleted until the next move.
  rs.deleteRecord();
  EXPECT_DAO_ERROR(rs.value(0), err::RecordDeleted);
  // 99 was added without SURN, so its SURN shows as empty in the joined text.
  EXPECT_EQ(rows(db, u"SELECT Counter, SURN FROM Daten WHERE Counter < 20 OR Counter = 99 ORDER BY Counter"_s),
            (QStringList{u"10|Meier"_s, u"99|"_s}));

  // A row changed through the database reads anew when it becomes current.
  db.execute(u"UPDATE Daten SET SURN = 'Zuletzt' WHERE Counter = 99"_s);
  rs.moveLast();
  EXPECT_EQ(rs.value(u"SURN"_s).toString(), u"Zuletzt"_s);
  // After the requery only 10 meets Counter < 20: 12 is deleted and 99 is too large.
  rs.requery();
  EXPECT_EQ(rs.recordCount(), 1);  // the requery reads the query's rows again

  Recordset joined = db.openRecordset(u"SELECT DISTINCT SURN FROM Daten"_s);
  // DISTINCT makes the result read-only.
  EXPECT_FALSE(joined.isUpdatable());
  EXPECT_DAO_ERROR(joined.addNew(), err::ReadOnly);
  Recordset computed = db.openRecordset(u"SELECT Counter, SURN & '!' AS X FROM Daten"_s);
  // Editing the row is allowed; only the computed column refuses a value.
  computed.edit();
  EXPECT_DAO_ERROR(computed.setValue(u"X"_s, u"y"_s), err::FieldNotUpdatable);
}

TEST_F(Records, ADynasetKeepsItsRowsWhileTheTableChanges) {
  // Druck was never set in SetUp, and a Boolean holds no Null, so all four rows start out False.
  Recordset rs = db.openRecordset(u"SELECT Counter FROM Daten WHERE Druck = False ORDER BY Counter"_s);
  EXPECT_EQ(rs.value(0).toInt(), 10);
  rs.moveNext();
  // Writes while the dynaset is read forward neither add rows to it nor take them away.
  db.execute(u"UPDATE Daten SET Druck = True WHERE Counter = 20"_s);
  db.execute(u"INSERT INTO Daten (Counter, GIVN) VALUES (11, 'Neu')"_s);
  QStringList seen{u"10"_s};
  for (; !rs.eof(); rs.moveNext()) seen << rs.value(0).toString();
  EXPECT_EQ(seen, (QStringList{u"10"_s, u"12"_s, u"20"_s, u"30"_s}));
  EXPECT_EQ(rs.recordCount(), 4);
  rs.moveFirst();
  EXPECT_EQ(rs.value(0).toInt(), 10);
  rs.movePrevious();
  EXPECT_TRUE(rs.bof());
  rs.requery();
  EXPECT_EQ(rs.recordCount(), 4);  // 11 joins, 20 leaves
  // The requeried rows are 10, 11, 12 and 30, so one step back from the last gives 12.
  rs.moveLast();
  rs.movePrevious();
  EXPECT_EQ(rs.value(0).toInt(), 12);

  // Read to its end first, then back: the rows come again.
  Recordset all = db.openRecordset(u"SELECT Counter FROM Daten ORDER BY Counter DESC"_s);
  while (!all.eof()) all.moveNext();
  // In descending order 10 is last, so one step back from EOF reaches it.
  all.movePrevious();
  EXPECT_EQ(all.value(0).toInt(), 10);
}

TEST_F(Records, ClosedHandlesRaiseInsteadOfCrashing) {
  Recordset rs = db.openRecordset(u"Daten"_s);
  Recordset q = db.openRecordset(u"SELECT * FROM Daten"_s);
  Field f = rs.field(u"SURN"_s);
  EXPECT_EQ(db.recordsets().size(), 2);
  EXPECT_EQ(engine().defaultWorkspace().databases().size(), 1);
  // Closing the workspace closes its databases. Handles made from them still exist but raise
  // ObjectInvalid.
  engine().defaultWorkspace().close();
  EXPECT_TRUE(engine().defaultWorkspace().databases().isEmpty());
  EXPECT_DAO_ERROR(rs.moveNext(), err::ObjectInvalid);
  EXPECT_DAO_ERROR(q.value(0), err::ObjectInvalid);
  EXPECT_DAO_ERROR(f.value(), err::ObjectInvalid);
  EXPECT_DAO_ERROR(db.openRecordset(u"Daten"_s), err::ObjectInvalid);
  EXPECT_DAO_ERROR(db.close(), err::ObjectInvalid);
  EXPECT_FALSE(rs.isValid());
  // A default-constructed Recordset was never set and raises ObjectNotSet instead.
  EXPECT_DAO_ERROR(Recordset().moveFirst(), err::ObjectNotSet);
}

TEST_F(Records, OpenListsForCloseAll) {
  Database other = create(u"other.mdb"_s);
  addTable(other, u"X"_s, {{u"A"_s, FieldType::Long}});
  Recordset a = db.openRecordset(u"Daten"_s);
  Recordset b = other.openRecordset(u"X"_s);
  // databases() lists the open databases in opening order, named by their full file paths.
  const QList<Database> open = engine().defaultWorkspace().databases();
  ASSERT_EQ(open.size(), 2);
  EXPECT_EQ(open[0].name(), tree.file(u"host.KV5"_s));
  EXPECT_EQ(open[1].name(), tree.file(u"other.mdb"_s));
  EXPECT_EQ(other.recordsets(), QList<Recordset>{b});
  // A closed recordset leaves its database's list, and a closed database leaves the workspace's
  // list.
  b.close();
  EXPECT_TRUE(other.recordsets().isEmpty());
  other.close();
  EXPECT_EQ(engine().defaultWorkspace().databases().size(), 1);
}

TEST_F(Records, TransactionsOfTheWorkspace) {
  Workspace ws = engine().defaultWorkspace();
  Recordset rs = db.openRecordset(u"Daten"_s);
  ws.beginTrans();
  db.execute(u"DELETE FROM Daten WHERE Counter > 10"_s);
  // Inside the transaction the recordset already sees the deletes.
  EXPECT_EQ(rs.recordCount(), 1);
  ws.rollback();
  EXPECT_EQ(rs.recordCount(), 4);
  ws.beginTrans();
  // Transactions nest. The inner commit ends only the inner level, so the outer rollback still
  // undoes the delete of 30.
  ws.beginTrans();
  db.execute(u"DELETE FROM Daten WHERE Counter = 30"_s);
  ws.commitTrans();
  ws.rollback();
  EXPECT_EQ(rs.recordCount(), 4);
  ws.beginTrans();
  db.execute(u"DELETE FROM Daten WHERE Counter = 30"_s);
  ws.commitTrans();
  // A commit at the outermost level keeps the delete, leaving three rows.
  EXPECT_EQ(rs.recordCount(), 3);
  // With no transaction open, commit raises CommitWithoutBegin.
  EXPECT_DAO_ERROR(ws.commitTrans(), err::CommitWithoutBegin);
}

}  // namespace
