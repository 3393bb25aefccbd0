// The estimate of a birth year from a person's own dates and from dated relatives.
#include "database/plausgeburtmodul.h"
#include "platform/system/error.h"
#include "platform/values/clock.h"
#include "tests/database/host_database.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Positional initialisers fill the fields in declaration order, so {4, 1880, 0, 3} is person 4,
// born 1880, whose father is person 3; every field left out stays 0.
struct Person {
  int counter;
  int gjahr = 0;
  int sjahr = 0;
  int vater = 0;
  int mutter = 0;
  int plausgeburt = 0;
  int gtag = 0;
  int gmonat = 0;
};

class Geburtsjahr : public database_test::HostDatabase {
 protected:
  void personen(std::initializer_list<Person> liste) {
    for (const Person& p : liste)
      db.execute(u"INSERT INTO Daten (Counter, GJahr, SJahr, Vater, Mutter, Plausgeburt, GTag, GMonat) "
                 u"VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                 {p.counter, p.gjahr, p.sjahr, p.vater, p.mutter, p.plausgeburt, p.gtag, p.gmonat});
  }
  static qint16 schaetzen(qint64 person) { return Plausgeburtmodul::Geburtsjahr_schaetzen(person); }
};

TEST_F(Geburtsjahr, OwnDatesThenDescendantsThenAncestors) {
  personen({
      {1, 1850},
      {2, 0, 1900},
      {3}, {4, 1880, 0, 3},                  // a dated child
      {5}, {6, 0, 0, 7}, {7, 1820},          // a dated father, no descendants
      {8}, {9, 0, 0, 8, 0, 1880},            // an undated child with its own estimate
      {10}, {11, 0, 0, 0, 10}, {12, 0, 0, 11},  // all undated
      {13}, {14, 0, 0, 13}, {15, 1900, 0, 14}, {16, 1850, 0, 0, 0, 0, 0, 0},  // a dated grandchild
      {17, 0, 0, 16}, {18, 0, 0, 17, 0, 1890}, {19, 1950, 0, 18},  // the grandchild wins over the estimate
  });
  // With the default spans, person 2 dies 1900 and gets 1900 − 80 = 1820. Person 3 gets his
  // child's 1880 − 30 = 1850. Person 13 gets his grandchild's 1900 − 2·30 = 1840. Person 17 gets
  // 1950 − 60 = 1890 rather than his child's estimate 1890 − 30 = 1860. Person 99 has no row, so
  // the result is 0.
  const std::pair<qint64, int> faelle[] = {{1, 1850}, {2, 1820}, {3, 1850}, {6, 1850}, {8, 1850}, {10, 0},
                                           {13, 1840}, {17, 1890}, {99, 0}};
  for (auto [person, jahr] : faelle) EXPECT_EQ(schaetzen(person), jahr) << person;
}

// Child 2 is born on 15 June 2030 and father 4 in 1990. The clock decides which of these two
// relatives the estimate uses.
TEST_F(Geburtsjahr, AChildBornAfterTodayDoesNotCount) {
  personen({{1}, {2, 2030, 0, 1, 0, 0, 15, 6}, {3, 0, 0, 0, 1}, {4, 1990, 0, 0, 0}});
  db.execute(u"UPDATE Daten SET Vater = 4 WHERE Counter = 1"_s);
  {
    const values::SetClock uhr(QDateTime(QDate(2030, 6, 14), QTime(12, 0)));
    EXPECT_EQ(schaetzen(1), 2020);  // the father's 1990 + 30
  }
  const values::SetClock uhr(QDateTime(QDate(2030, 6, 16), QTime(12, 0)));
  EXPECT_EQ(schaetzen(1), 2000);  // the child's 2030 - 30
}

TEST_F(Geburtsjahr, TheAgeSettingsOfTheDataFolder) {
  personen({{1, 0, 1900}, {2}, {3, 1880, 0, 2}});
  // Lebenserwartung 70 gives person 1 the year 1900 − 70 = 1830. Generationenzeitraum 25 gives
  // person 2 the year 1880 − 25 = 1855.
  setProgrammIni(u"Alter"_s, u"Lebenserwartung"_s, u"70"_s);
  setProgrammIni(u"Alter"_s, u"Generationenzeitraum"_s, u"25"_s);
  EXPECT_EQ(schaetzen(1), 1830);
  EXPECT_EQ(schaetzen(2), 1855);
}

TEST_F(Geburtsjahr, ACycleOfFathersEndsAtTheBound) {
  // Persons 1 and 2 are each other's father, so the walk up and down the relatives must stop on
  // its own and yield 0.
  personen({{1, 0, 0, 2}, {2, 0, 0, 1}});
  EXPECT_EQ(schaetzen(1), 0);
}

TEST_F(Geburtsjahr, ANullBirthYearOfARelativeReachesTheCaller) {
  personen({{1}, {2, 0, 0, 1}});
  // The Null has to go in through a separate UPDATE because the Person fields are plain ints. The
  // test expects error 94 to reach the caller rather than being swallowed.
  db.execute(u"UPDATE Daten SET GJahr = Null WHERE Counter = 2"_s);
  try {
    schaetzen(1);
    FAIL() << "no error";
  } catch (const os::Error& e) {
    EXPECT_EQ(e.number(), 94);
  }
}

}  // namespace
