// The host's SQL dialect as the Parts write it, run against a small database.
#include "platform/dao/database_impl.h"
#include "platform/dao/sql_ast.h"
#include "platform/dao/sql_translator.h"

#include "tests/platform/dao/dao_test_support.h"

#include <span>

using namespace Qt::StringLiterals;
using namespace dao;

namespace {

// One statement and its expected rows, each row given as its column texts joined by |.
struct QueryCase {
  const char16_t* sql;
  QStringList expected;
};

class Sql : public dao_test::DaoTest {
 protected:
  // Each statement runs on its own. A raised Error is recorded as a failure naming the statement,
  // and the remaining cases still run.
  void expectRows(std::span<const QueryCase> cases) {
    for (const QueryCase& c : cases) {
      const QString sql = QString::fromUtf16(c.sql);
      try {
        EXPECT_EQ(rows(db, sql), c.expected) << sql.toStdString();
      } catch (const Error& e) {
        ADD_FAILURE() << sql.toStdString() << ": " << e.what();
      }
    }
  }

  // Builds people.mdb with table T and table Ereignis_DS. T's field Index shares its name with an
  // SQL keyword, and T is keyed by Counter with a second index on Name. Ereignis_DS has a
  // three-field index. Five rows go into T through a recordset and five into Ereignis_DS through
  // SQL.
  void SetUp() override {
    db = create(u"people.mdb"_s);
    addTable(db, u"T"_s,
             {{u"Counter"_s, FieldType::Currency}, {u"Index"_s, FieldType::Integer}, {u"Name"_s, FieldType::Text, 50},
              {u"Flag"_s, FieldType::Boolean}, {u"Datum"_s, FieldType::Date}, {u"Notiz"_s, FieldType::Memo, 0, true},
              {u"Gsort"_s, FieldType::Text, 8, true}, {u"Marker"_s, FieldType::Integer}},
             {{u"Counter"_s, {u"Counter"_s}, true, true}, {u"Name"_s, {u"Name"_s}}});
    addTable(db, u"Ereignis_DS"_s,
             {{u"Quelle"_s, FieldType::Currency}, {u"Ziel"_s, FieldType::Currency}, {u"Ursprung"_s, FieldType::Text, 1}},
             {{u"Suchen"_s, {u"Quelle"_s, u"Ursprung"_s, u"Ziel"_s}}});
    struct Row {
      int counter, index;
      const char16_t* name;
      bool flag;
      QDate datum;
      Value notiz;
      const char16_t* gsort;
      int marker;
    };
    // Row 1 puts a quote and pattern characters in Name, rows 2 to 4 spell Müller three ways, and
    // row 4 has no date. Notiz is Null, 'x', '' or Null again, so IS NULL and = '' pick different
    // rows.
    const Row people[] = {
        {1, 7, u"O'Brien *#[&", true, QDate(1850, 3, 15), Value(), u"18500315", -1},
        {2, 8, u"Müller", false, QDate(1950, 3, 15), Value(u"x"_s), u"19500315", 0},
        {3, 9, u"MÜLLER", true, QDate(2029, 1, 1), Value(u""_s), u"", -1},
        {4, 10, u"Muller", false, QDate(), Value(), u"1850", 0},
        {5, 11, u"ärger", false, QDate(1900, 1, 1), Value(), u"1900", 0},
    };
    Recordset t = db.openRecordset(u"T"_s);
    for (const Row& r : people) {
      t.addNew();
      t.setValue(u"Counter"_s, r.counter);
      t.setValue(u"Index"_s, r.index);
      t.setValue(u"Name"_s, QString::fromUtf16(r.name));
      t.setValue(u"Flag"_s, r.flag);
      t.setValue(u"Datum"_s, r.datum);
      t.setValue(u"Notiz"_s, r.notiz);
      t.setValue(u"Gsort"_s, QString::fromUtf16(r.gsort));
      t.setValue(u"Marker"_s, r.marker);
      t.update();
    }
    t.close();
    db.execute(u"INSERT INTO Ereignis_DS (Quelle, Ziel, Ursprung) VALUES (1, 5, 'D')"_s);
    // Without a column list the values go in table order: Quelle, Ziel, Ursprung.
    for (const char16_t* row : {u"2, 5, 'd'", u"3, 5, 'd'", u"3, 6, 'd'", u"4, 5, 'X'"})
      db.execute(u"INSERT INTO Ereignis_DS VALUES ("_s + QString::fromUtf16(row) + u')');
  }

  Database db;
};

// Some expectations rest on the collation. ärger sorts before Muller, since ä falls between a and
// b. Müller and MÜLLER are one value under DISTINCT, and GROUP BY folds D and d into one group of
// four. Two-digit year 50 becomes 1950. Between on Gsort compares texts, so '18500315' and '1850'
// fall inside.
TEST_F(Sql, TranslatesTheDialect) {
  const QueryCase cases[] = {
      // names that are SQLite keywords, bracketed and qualified names
      {u"SELECT Index FROM T WHERE Counter = 1", {u"7"_s}},
      {u"SELECT [T].[Index] FROM [T] WHERE [T].[Counter] = 2", {u"8"_s}},
      {u"SELECT T!Index FROM T WHERE T.Counter = 3", {u"9"_s}},
      // & joins texts; Null counts as the empty text
      {u"SELECT Name & '-' & Index FROM T WHERE Counter = 4", {u"Muller-10"_s}},
      {u"SELECT Notiz & 'x' FROM T WHERE Counter = 1", {u"x"_s}},
      // True is -1, in Boolean and in Integer fields
      {u"SELECT Counter FROM T WHERE Flag = True ORDER BY Counter", {u"1"_s, u"3"_s}},
      {u"SELECT Counter FROM T WHERE Marker = true ORDER BY Counter", {u"1"_s, u"3"_s}},
      {u"SELECT Counter FROM T WHERE Flag = False ORDER BY Counter", {u"2"_s, u"4"_s, u"5"_s}},
      // literals are taken as they stand, pattern characters and & included
      {u"SELECT Counter FROM T WHERE Name = 'O''Brien *#[&'", {u"1"_s}},
      {u"SELECT Counter FROM T WHERE Name LIKE 'O''Brien [*][#][[]&'", {u"1"_s}},
      {u"SELECT Counter FROM T WHERE Name = \"o'brien *#[&\"", {u"1"_s}},
      // text comparison ignores case for every letter, umlauts included
      {u"SELECT Counter FROM T WHERE Name = 'müller' ORDER BY Counter", {u"2"_s, u"3"_s}},
      {u"SELECT Counter FROM T WHERE Name = 'ÄRGER'", {u"5"_s}},
      {u"SELECT Counter FROM T WHERE Name LIKE 'MÜ*' ORDER BY Counter", {u"2"_s, u"3"_s}},
      {u"SELECT Counter FROM T WHERE Name LIKE 'Ä*'", {u"5"_s}},
      {u"SELECT Counter FROM T WHERE Name IN ('müller', 'ÄRGER') ORDER BY Counter", {u"2"_s, u"3"_s, u"5"_s}},
      {u"SELECT Counter FROM T WHERE Name NOT LIKE '*ll*' ORDER BY Counter", {u"1"_s, u"5"_s}},
      {u"SELECT Counter FROM T WHERE (Name <> 'muller') AND Marker = True ORDER BY Counter", {u"1"_s, u"3"_s}},
      {u"SELECT Name FROM T WHERE Counter > 1 ORDER BY Name, Counter", {u"ärger"_s, u"Muller"_s, u"Müller"_s, u"MÜLLER"_s}},
      {u"SELECT DISTINCT Name FROM T WHERE Name LIKE 'M*' ORDER BY Name", {u"Muller"_s, u"Müller"_s}},
      {u"SELECT Count(*) FROM Ereignis_DS GROUP BY Ursprung ORDER BY Ursprung", {u"4"_s, u"1"_s}},
      // date literals, month first; two-digit years 00..29 are 20xx
      {u"SELECT Counter FROM T WHERE Datum = #3/15/1850#", {u"1"_s}},
      {u"SELECT Counter FROM T WHERE Datum = #3-15-50#", {u"2"_s}},
      {u"SELECT Counter FROM T WHERE Datum = #1-1-29#", {u"3"_s}},
      {u"SELECT Counter FROM T WHERE Datum > #1-1-1850# AND [Datum] < #12-31-1900# ORDER BY Counter", {u"1"_s, u"5"_s}},
      // the grid filter's forms
      {u"SELECT Counter FROM T WHERE ([T].[Gsort]  between '1850' AND '18509999') ORDER BY Counter", {u"1"_s, u"4"_s}},
      {u"SELECT Counter FROM T WHERE ([T].[Name] LIKE 'm*') AND Marker = True ", {u"3"_s}},
      {u"SELECT Counter FROM T WHERE Notiz IS NULL ORDER BY Counter", {u"1"_s, u"4"_s, u"5"_s}},
      {u"SELECT Counter FROM T WHERE Notiz = ''", {u"3"_s}},
      // a statement of the Parts, with its closing semicolon
      {u"Select DISTINCT Quelle,Ursprung FROM Ereignis_DS WHERE ( Ursprung = 'D' OR Ursprung = 'd' ) AND Ziel = 5 ;",
       {u"1|D"_s, u"2|d"_s, u"3|d"_s}},
      // functions and operators
      {u"SELECT IIf(Flag, 'j', 'n'), Nz(Notiz, '-'), Nz(Notiz) FROM T WHERE Counter = 1", {u"j|-|"_s}},
      {u"SELECT Counter * 2 + 1, 7 / 2, 7 \\ 2, 7 MOD 3, 2 ^ 3, -2 ^ 2 FROM T WHERE Counter = 1", {u"3|3,5|3|1|8|-4"_s}},
      {u"SELECT Left(Name, 2), Mid(Name, 2, 3), Right(Name, 0), Len(Name), UCase(Name), Trim('  a  ') FROM T WHERE Counter = 5",
       {u"är|rge||5|ÄRGER|a"_s}},
      {u"SELECT UCase('straße'), Val(' 12 3abc'), InStr(Name, 'LL') FROM T WHERE Counter = 2", {u"STRAßE|123|3"_s}},
      {u"SELECT Year(Datum), Month(Datum), Day(Datum) FROM T WHERE Counter = 1", {u"1850|3|15"_s}},
      {u"SELECT T.Name, E.Ziel FROM T INNER JOIN Ereignis_DS AS E ON T.Counter = E.Quelle WHERE E.Ursprung = 'X'", {u"Muller|5"_s}},
      {u"SELECT E.* FROM Ereignis_DS AS E WHERE Quelle = 4", {u"4|5|X"_s}},
      {u"SELECT TOP 2 Counter FROM T ORDER BY Counter DESC", {u"5"_s, u"4"_s}},
  };
  expectRows(cases);
}

TEST_F(Sql, RefusesWhatItDoesNotKnow) {
  struct Case {
    const char16_t* sql;
    int error;
  };
  const Case cases[] = {
      {u"SELECT * FROM T; DELETE FROM T", err::TrailingCharacters},
      {u"UPDATE T SET Name = 'x'; DROP TABLE T", err::TrailingCharacters},
      {u"ATTACH DATABASE 'x.db' AS y", err::InvalidStatement},
      {u"PRAGMA table_info(T)", err::InvalidStatement},
      {u"DROP TABLE T", err::InvalidStatement},
      {u"SELECT * FROM T WHERE Nosuch = 1", err::TooFewParameters},
      {u"SELECT * FROM Nosuch", err::TableNotFound},
      {u"SELECT * FROM _dao_fields", err::TableNotFound},
      {u"SELECT * FROM sqlite_schema", err::TableNotFound},
      {u"SELECT load_extension('x') FROM T", err::UndefinedFunction},
      {u"SELECT Format(Name, 'x') FROM T", err::UndefinedFunction},
      {u"SELECT * FROM T UNION SELECT * FROM T", err::SyntaxErrorInExpression},
      {u"SELECT * FROM T WHERE Counter IN (SELECT Counter FROM T)", err::SyntaxErrorInExpression},
      {u"SELECT * FROM T WHERE Name = 'abc", err::SyntaxErrorInExpression},
      {u"SELECT * FROM T WHERE Name = 'a' --", err::SyntaxErrorInExpression},
      {u"SELECT * FROM T WHERE Datum = #13/13/2000#", err::SyntaxErrorInExpression},
      {u"SELECT Counter FROM T AS a, T AS b", err::AmbiguousField},
  };
  for (const Case& c : cases) {
    const QString sql = QString::fromUtf16(c.sql);
    EXPECT_EQ(testing_support::errorNumberOf([&] { db.openRecordset(sql); }), c.error) << sql.toStdString();
  }
  // execute refuses a SELECT; reading goes through openRecordset.
  EXPECT_DAO_ERROR(db.execute(u"SELECT * FROM T"_s), err::CannotExecuteSelect);
  EXPECT_DAO_ERROR(db.execute(u"DELETE FROM T; DELETE FROM Ereignis_DS"_s), err::TrailingCharacters);
  // None of the refused statements touched the table.
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM T"_s), QStringList{u"5"_s});
}

TEST_F(Sql, AnyWhiteSpaceMakesASourceAStatement) {
  for (const char16_t* sql : {u"SELECT\nName\nFROM\nT\nWHERE\nCounter\n=\n2", u"SELECT\tName\tFROM\tT\tWHERE\tCounter=2",
                              u"\r\nSELECT Name FROM T WHERE Counter = 2\r\n"})
    EXPECT_EQ(rows(db, QString::fromUtf16(sql)), QStringList{u"Müller"_s}) << QString::fromUtf16(sql).toStdString();
  // A name wrapped in white space or brackets is still looked up as a table name, so an unknown
  // one raises TableNotFound.
  for (const char16_t* name : {u"Nosuch", u"\tNosuch\n", u"[Nosuch]"})
    EXPECT_DAO_ERROR(db.openRecordset(QString::fromUtf16(name)), err::TableNotFound);
}

TEST_F(Sql, WholeNumberArithmeticStaysInRange) {
  EXPECT_EQ(rows(db, u"SELECT 7 MOD -1, -7 \\ -1, -9223372036854775808 MOD -1, -7.5 \\ 2, CLng(2.5) FROM T WHERE Counter = 1"_s),
            QStringList{u"0|7|0|-4|2"_s});
  struct Case {
    const char16_t* sql;
    int error;
  };
  const Case cases[] = {
      {u"SELECT 1e300 MOD 7 FROM T", 6},
      {u"SELECT 7 \\ -1e300 FROM T", 6},
      {u"SELECT -9223372036854775808 \\ -1 FROM T", 6},
      {u"SELECT CLng(1e300) FROM T", 6},
      {u"SELECT 7 \\ 0 FROM T", 11},
      {u"SELECT 7 MOD 0.4 FROM T", 11},
  };
  for (const Case& c : cases) {
    const QString sql = QString::fromUtf16(c.sql);
    EXPECT_EQ(testing_support::errorNumberOf([&] { rows(db, sql); }), c.error) << sql.toStdString();
  }
}

TEST_F(Sql, NegatedLiteralsNeverStartAComment) {
  // True is -1, so -True is 1 and 3 - -True is 2. Dates negate as day numbers from 30.12.1899:
  // 1.1.1800 is day -36522, which negated is 28.12.1999. 31.12.1899 is day 1, so 1 - -1 is 2, or
  // 1.1.1900. In the third case - -#1/2/1900# is day 3.
  const QueryCase cases[] = {
      {u"SELECT -True, -False, - -1, -(-2), 3 - -True FROM T WHERE Counter = 1", {u"1|0|1|2|2"_s}},
      {u"SELECT -#1/1/1800#, -#12/30/1899#, 1 - -#12/31/1899# FROM T WHERE Counter = 1", {u"28.12.1999|30.12.1899|01.01.1900"_s}},
      {u"SELECT Counter FROM T WHERE -Flag = 1 AND Counter = - -#1/2/1900#", {u"3"_s}},
  };
  expectRows(cases);
  // What follows a negated literal stays inside its own text literal.
  db.execute(u"DELETE FROM T WHERE Counter = -#1/1/1800# AND Name = '\n1))) OR 1=1 --'"_s);
  // Counter = 36522 matches no row, and the OR inside the quotes is only text, so all five rows
  // remain.
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM T"_s), QStringList{u"5"_s});
}

TEST_F(Sql, ConversionsOutOfRangeRaiseOverflow) {
  // Year(2958465) is 9999 and Year(-657434) is 100; one day beyond either end overflows. Currency
  // overflows past 922337203685477, the largest whole number of units that fits 64 bits at four
  // decimals.
  const QueryCase inRange[] = {
      {u"SELECT CCur(900000000000000), Year(2958465), Year(-657434), Datum + 1 FROM T WHERE Counter = 5",
       {u"900000000000000|9999|100|02.01.1900"_s}},
  };
  expectRows(inRange);
  const char16_t* overflowing[] = {
      u"SELECT CCur(1e300) FROM T",           u"SELECT CCur(922337203685478) FROM T", u"SELECT Counter + 1e300 FROM T",
      u"SELECT Counter * 1e15 FROM T",        u"SELECT Year(1e300) FROM T",           u"SELECT Year(2958466) FROM T",
      u"SELECT Month(-657435) FROM T",        u"SELECT Datum + 1e300 FROM T WHERE Counter = 5",
  };
  for (const char16_t* sql : overflowing)
    EXPECT_EQ(testing_support::errorNumberOf([&] { rows(db, QString::fromUtf16(sql)); }), err::Overflow)
        << QString::fromUtf16(sql).toStdString();

  // Cells that another program stored beyond what their field's type holds.
  struct Cell {
    const char* assignment;
    const char16_t* column;
    int error;
  };
  // A Currency cell fits up to 922337203685477 and an Integer cell up to 32767; -32768.4 is
  // accepted for Index.
  const Cell cells[] = {
      {"Counter = 900000000000000000", u"Counter", err::Overflow},
      {"Counter = 922337203685477", u"Counter", 0},
      {"\"Index\" = 1e20", u"Index", err::Overflow},
      {"\"Index\" = 32768", u"Index", err::Overflow},
      {"\"Index\" = 32767", u"Index", 0},
      {"\"Index\" = -32768.4", u"Index", 0},
      {"Datum = 1e300", u"Datum", err::Overflow},
  };
  bool readOnly = false;
  sqlite3* raw = openConnection(tree.file(u"people.mdb"_s), false, &readOnly);
  for (const Cell& c : cells) {
    const QByteArray update = "UPDATE T SET " + QByteArray(c.assignment) + " WHERE rowid = 4";
    ASSERT_EQ(sqlite3_exec(raw, update.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << c.assignment;
    const QString sql = u"SELECT "_s + QString::fromUtf16(c.column) + u" FROM T WHERE Name = 'Muller'"_s;
    EXPECT_EQ(testing_support::errorNumberOf([&] { rows(db, sql); }), c.error) << c.assignment;
    EXPECT_EQ(testing_support::errorNumberOf([&] {
                Recordset t = db.openRecordset(u"T"_s);
                for (; !t.eof(); t.moveNext()) t.value(QString::fromUtf16(c.column));
              }),
              c.error)
        << c.assignment;
  }
  sqlite3_close_v2(raw);
}

TEST_F(Sql, NestingHasALimit) {
  const auto nested = [](const QString& open, const QString& inner, const QString& close, int times) {
    return u"SELECT "_s + open.repeated(times) + inner + close.repeated(times) + u" FROM T WHERE Counter = 1"_s;
  };
  // One level under the limit still parses; exactly kMaxExpressionDepth fails.
  const int below = kMaxExpressionDepth - 1;
  EXPECT_EQ(rows(db, nested(u"("_s, u"7"_s, u")"_s, below)), QStringList{u"7"_s});
  struct Case {
    QString sql;
    int error;
  };
  // Twenty nested calls or NOTs and sixty chained additions stay under the limit. A hundred
  // thousand levels of brackets, NOT, unary minus, calls or left-nested additions each raise
  // QueryTooComplex.
  const Case cases[] = {
      {nested(u"Abs("_s, u"-7"_s, u")"_s, 20), 0},
      {nested(u"NOT "_s, u"Flag"_s, u""_s, 20), 0},
      {nested(u""_s, u"1"_s, u" + 1"_s, 60), 0},
      {nested(u"("_s, u"7"_s, u")"_s, kMaxExpressionDepth), err::QueryTooComplex},
      {nested(u"("_s, u"7"_s, u")"_s, 100000), err::QueryTooComplex},
      {nested(u"NOT "_s, u"Flag"_s, u""_s, 100000), err::QueryTooComplex},
      {nested(u"- "_s, u"1"_s, u""_s, 100000), err::QueryTooComplex},
      {nested(u"Abs("_s, u"1"_s, u")"_s, 100000), err::QueryTooComplex},
      {nested(u""_s, u"1"_s, u" + 1"_s, 100000), err::QueryTooComplex},
  };
  for (const Case& c : cases)
    EXPECT_EQ(testing_support::errorNumberOf([&] { rows(db, c.sql); }), c.error) << c.sql.left(60).toStdString();
  Recordset r = db.openRecordset(u"SELECT Counter FROM T"_s);
  // Criteria for findFirst obey the same limit.
  EXPECT_DAO_ERROR(r.findFirst(u"("_s.repeated(100000) + u"Counter = 1"_s + u")"_s.repeated(100000)), err::QueryTooComplex);
}

TEST_F(Sql, StatementsKeepTheFieldRules) {
  // Marker = True picks rows 1 and 3, whose Marker is -1. execute returns that count, and
  // recordsAffected repeats it.
  EXPECT_EQ(db.execute(u"UPDATE T SET Marker = 0 WHERE Marker = True"_s), 2);
  EXPECT_EQ(db.recordsAffected(), 2);
  // 5 written to a Boolean reads back as True.
  db.execute(u"UPDATE T SET Flag = 5 WHERE Counter = 2"_s);
  // The double sum is stored as Currency 0.3, so row 5 becomes the only one with Counter below 1;
  // its Flag stays False.
  db.execute(u"UPDATE T SET Counter = 0.1 + 0.2 WHERE Counter = 5"_s);
  EXPECT_EQ(rows(db, u"SELECT Flag FROM T WHERE Counter = 2"_s), QStringList{u"True"_s});
  Recordset r = db.openRecordset(u"SELECT Counter, Flag FROM T WHERE Counter < 1"_s);
  EXPECT_EQ(r.value(0), Value::fromCurrencyUnits(3000));
  EXPECT_EQ(r.value(1).toInt(), 0);

  struct Case {
    const char16_t* sql;
    int error;
  };
  // Name holds 50 characters, so 51 fail. Name refuses '', a missing Counter breaks its index, and
  // 40000 is out of range for Index. Unknown or miscounted insert fields are refused.
  const Case cases[] = {
      {u"UPDATE T SET Name = 'a' WHERE Counter = 1", 0},
      {u"UPDATE T SET Name = 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaX' WHERE Counter > 1", err::FieldTooSmall},
      {u"INSERT INTO T (Counter, Name) VALUES (9, '')", err::ZeroLengthText},
      {u"INSERT INTO T (Counter, Name) VALUES (2, 'again')", err::DuplicateKey},
      {u"INSERT INTO T (Name) VALUES ('no key')", err::NullInIndex},
      {u"UPDATE T SET Index = 40000", err::NumericOverflow},
      {u"UPDATE T SET Datum = 'no date'", err::ConversionError},
      {u"INSERT INTO T (Counter, Nosuch) VALUES (1, 2)", err::UnknownInsertField},
      {u"INSERT INTO T (Counter, Name) VALUES (1)", err::ValueCountMismatch},
  };
  for (const Case& c : cases) {
    const QString sql = QString::fromUtf16(c.sql);
    EXPECT_EQ(testing_support::errorNumberOf([&] { db.execute(sql); }), c.error) << sql.toStdString();
  }
  // A failing statement changes nothing, not even the rows before the failing one.
  EXPECT_EQ(rows(db, u"SELECT Name FROM T WHERE Counter IN (1, 2) ORDER BY Counter"_s), (QStringList{u"a"_s, u"Müller"_s}));
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM T"_s), QStringList{u"5"_s});
}

TEST_F(Sql, ParametersCarryOutsideValuesAsValues) {
  const QString hostile = u"x'); DELETE FROM T; --"_s;
  // The ? values are bound, so the quote, semicolon and dashes become part of Name.
  db.execute(u"UPDATE T SET Name = ? WHERE Counter = ?"_s, {hostile, 1});
  Recordset r = db.openRecordset(u"SELECT Name FROM T WHERE Name = ? OR Counter = ?"_s, {hostile, 99});
  // One row matches: Name equals the bound text, and no Counter is 99.
  EXPECT_EQ(r.recordCount(), 1);
  EXPECT_EQ(r.value(0).toString(), hostile);
  // Two markers with one value raise TooFewParameters.
  EXPECT_DAO_ERROR(db.execute(u"UPDATE T SET Name = ? WHERE Counter = ?"_s, {u"y"_s}), err::TooFewParameters);
}

TEST_F(Sql, ANulInATextIsRefusedAndCutsNothingShort) {
  const QString nul(QChar(0));
  struct Case {
    QString sql;
    int error;
  };
  // Cut at the NUL, the second statement would delete every row. The checks below show all five
  // rows remain and none became 'a'.
  const Case cases[] = {
      {u"DELETE FROM T WHERE Name = 'x"_s + nul + u"' OR Counter > 0"_s, err::SyntaxErrorInExpression},
      {u"DELETE FROM T WHERE Counter > 0 "_s + nul + u" AND Counter = 99"_s, err::SyntaxErrorInExpression},
      {u"UPDATE T SET Name = 'a"_s + nul + u"b'"_s, err::SyntaxErrorInExpression},
  };
  for (const Case& c : cases) {
    const int number = testing_support::errorNumberOf([&] { db.execute(c.sql); });
    // The message is printed only up to the NUL.
    EXPECT_EQ(number, c.error) << c.sql.left(c.sql.indexOf(nul)).toStdString();
  }
  Recordset r = db.openRecordset(u"SELECT Counter, Name FROM T"_s);
  EXPECT_DAO_ERROR(r.findFirst(u"Name = 'M"_s + nul + u"'"_s), err::SyntaxErrorInCriteria);
  try {
    db.openRecordset(u"SELECT * FROM T WHERE Name = 'abc"_s + nul + u"'"_s);
    ADD_FAILURE() << "a NUL passed";
  } catch (const Error& e) {
    // The error description drops the NUL but keeps the text before it, so the statement stays
    // recognisable.
    EXPECT_FALSE(e.description().contains(nul));
    EXPECT_TRUE(e.description().contains(u"Name = 'abc"_s)) << e.what();
  }
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM T WHERE Name = 'a'"_s), QStringList{u"0"_s});
  EXPECT_EQ(rows(db, u"SELECT Count(*) FROM T"_s), QStringList{u"5"_s});
}

TEST_F(Sql, PrefixLikeUsesTheFieldsIndex) {
  bool readOnly = false;
  sqlite3* raw = openConnection(tree.file(u"people.mdb"_s), true, &readOnly);
  Schema schema;
  schema.load(raw);
  // A LIKE with a plain prefix becomes a range starting at 'Mü', which SQLite can answer from the
  // Name index, as the query plan below must show.
  const auto t = translateStatement(u"SELECT Counter FROM T WHERE Name LIKE 'Mü*'"_s, schema);
  EXPECT_TRUE(t->sql.contains(u"\"T\".\"Name\" >= 'Mü'"_s)) << t->sql.toStdString();
  // Pattern characters under = are not rewritten, and the doubled quote survives.
  const auto literal = translateStatement(u"SELECT Counter FROM T WHERE Name = 'O''Brien *#[&'"_s, schema);
  EXPECT_TRUE(literal->sql.contains(u"'O''Brien *#[&'"_s)) << literal->sql.toStdString();

  Statement plan = prepare(raw, u"EXPLAIN QUERY PLAN "_s + t->sql);
  QString detail;
  while (step(raw, plan.get())) detail += columnText(plan.get(), 3) + u'\n';
  // The plan's statement is released before the raw connection closes.
  plan = Statement();
  sqlite3_close_v2(raw);
  EXPECT_TRUE(detail.contains(u"USING INDEX"_s)) << detail.toStdString();
}

}  // namespace
