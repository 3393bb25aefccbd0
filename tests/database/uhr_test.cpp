// Every reader of today and now follows the clock a test sets, and the real one after it.
#include "database/datensatz_50.h"
#include "database/datenbankmodul_50.h"
#include "database/datum_zerlegen.h"
#include "database/plausgeburtmodul.h"
#include "platform/values/clock.h"
#include "tests/database/host_database.h"
#include "tests/support/qt_printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture that reads the current date and time through several paths of the host database, so each
// can be checked against a clock the test sets.
class Uhr : public database_test::HostDatabase {
 protected:
  Uhr() : HostDatabase({{0, u"Geburt"_s, u"*"_s, 1}}) {}

  // Wraps the expression in "SELECT … AS Wert" and returns that one column, so SQL functions such
  // as Date() and Now() are read as the engine sees them.
  QDateTime sql(const QString& ausdruck) {
    dao::Recordset rs = db.openRecordset(u"SELECT "_s + ausdruck + u" AS Wert"_s);
    const QDateTime wert = rs.value(u"Wert"_s).toDateTime();
    rs.close();
    return wert;
  }
  // Creates a fresh event each call, then seeks it through the Counter index by its key (as a
  // currency value) to read the date its "erfasst" field was stamped with.
  QDate erfasst() {
    const qint64 key = Datensatz_50::neues_Ereignis(0);
    dao::Recordset& ereignis = Datenbankmodul_50::rsEreignis;
    ereignis.setIndex(u"Counter"_s);
    ereignis.seek(u"="_s, {dao::Value::fromCurrency(double(key))});
    return ereignis.value(u"erfasst"_s).toDateTime().date();
  }
  // True when Datum_zerlegen returns non-empty text for the year written alone; the parsed outputs
  // are discarded.
  static bool bloss_ein_Jahr(int jahr) {
    quint8 tag, monat;
    qint16 j;
    QString schluessel;
    return !AllgemeineModule::Datum_zerlegen(QString::number(jahr), tag, monat, j, schluessel).isEmpty();
  }
};

TEST_F(Uhr, EveryReaderUnderASetClockThenTheRealOne) {
  // A person whose only child is born on 2 July 1990.
  db.execute(u"INSERT INTO Daten (Counter, GJahr, SJahr, Vater, Mutter, Plausgeburt, GTag, GMonat) VALUES (1, 0, 0, 0, 0, 0, 0, 0)"_s);
  // Born 2 July 1990, one day after the set clock's 1 July, so the birth lies in that clock's
  // future.
  db.execute(u"INSERT INTO Daten (Counter, GJahr, SJahr, Vater, Mutter, Plausgeburt, GTag, GMonat) VALUES (2, 1990, 0, 1, 0, 0, 2, 7)"_s);
  const QDateTime gesetzt(QDate(1990, 7, 1), QTime(12, 30));
  {
    // The set clock holds only within this block; the checks after it expect the real date.
    const values::SetClock uhr(gesetzt);
    const struct {
      const char* leser;
      bool gleich;
    } faelle[] = {
        {"Date()", sql(u"Date()"_s) == QDateTime(gesetzt.date(), QTime(0, 0))},
        {"Now()", sql(u"Now()"_s) == gesetzt},
        {"a new event's erfasst", erfasst() == gesetzt.date()},
        {"a bare year before this year", bloss_ein_Jahr(1989)},
        {"this year is no bare year", !bloss_ein_Jahr(1990)},
        {"a child born tomorrow does not count", Plausgeburtmodul::Geburtsjahr_schaetzen(1) == 0},
    };
    // The reader's name labels each failing case.
    for (const auto& f : faelle) EXPECT_TRUE(f.gleich) << f.leser;
  }
  const QDate heute = QDate::currentDate();
  EXPECT_EQ(sql(u"Date()"_s).date(), heute);
  EXPECT_EQ(erfasst(), heute);
  EXPECT_TRUE(bloss_ein_Jahr(heute.year() - 1));
  // Under the set clock the estimate was 0; with the real clock the same child yields 1960.
  EXPECT_EQ(Plausgeburtmodul::Geburtsjahr_schaetzen(1), 1960);
}

}  // namespace
