// The key map: entries up to its bound, grown by writes only, stored only where written.
#include "datenfusion/austausch/zuordnung.h"
#include "tests/support/error_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

TEST(Zuordnung, WritesGrowTheMapAndKeepEveryEntry) {
  Zuordnungstabelle karte;
  EXPECT_EQ(karte.Grenze(), 0);
  karte.setzen(1, 57, -12);
  karte.setzen(10, 3, 40);
  EXPECT_EQ(karte.Grenze(), 57);
  karte.setzen(5, 200, 7);
  karte.setzen(10, 3, 41);  // a second write replaces
  EXPECT_EQ(karte.Eintrag(1, 57), -12);
  EXPECT_EQ(karte.Eintrag(10, 3), 41);
  EXPECT_EQ(karte.Eintrag(5, 200), 7);
  EXPECT_EQ(karte.Eintrag(1, 3), 0);
  EXPECT_EQ(karte.Eintrag(0, 57), 0);
  karte.setzen(1, 57, 0);  // a choice taken back
  EXPECT_EQ(karte.Eintrag(1, 57), 0);
  EXPECT_EQ(karte.Grenze(), 200);
}

TEST(Zuordnung, ReadsBeyondTheBoundGiveZeroWithoutGrowing) {
  Zuordnungstabelle karte;
  karte.setzen(1, 10, 5);
  EXPECT_EQ(karte.Eintrag(1, 11), 0);
  EXPECT_EQ(karte.Eintrag(1, 1'000'000), 0);
  EXPECT_EQ(karte.Grenze(), 10);
  karte.wachsen(4);  // never shrinks
  EXPECT_EQ(karte.Grenze(), 10);
  karte.wachsen(30);
  EXPECT_EQ(karte.Grenze(), 30);
  EXPECT_EQ(karte.Eintrag(1, 10), 5);
  EXPECT_EQ(karte.Eintrag(1, 30), 0);
}

// The largest key the host hands out is one entry, not a table up to it.
TEST(Zuordnung, AKeyAtTheTopOfTheRangeCostsOneEntry) {
  Zuordnungstabelle karte;
  karte.setzen(3, 2'000'000'000, -9);
  karte.setzen(3, 2'147'483'647, 4);
  EXPECT_EQ(karte.Grenze(), 2'147'483'647);
  EXPECT_EQ(karte.Eintrag(3, 2'000'000'000), -9);
  EXPECT_EQ(karte.Eintrag(3, 2'147'483'647), 4);
  EXPECT_EQ(karte.Eintrag(3, 1'999'999'999), 0);
}

TEST(Zuordnung, EmptyingLeavesCounterZeroOnly) {
  Zuordnungstabelle karte;
  karte.setzen(3, 99, -4);
  karte.setzen(1, 0, 8);
  karte.leeren();
  EXPECT_EQ(karte.Grenze(), 0);
  EXPECT_EQ(karte.Eintrag(3, 99), 0);
  EXPECT_EQ(karte.Eintrag(1, 0), 0);
}

// The question of the similar grids: is this target record the partner of any source record?
TEST(Zuordnung, ATargetCounterIsAskedForByTheEntriesWrittenInItsSlot) {
  Zuordnungstabelle karte;
  karte.setzen(1, 3, -57);
  karte.setzen(1, 2'000'000'000, -58);
  karte.setzen(1, 9, 59);    // created in the target
  karte.setzen(1, 0, -60);   // counter 0 is no source record
  karte.setzen(3, 4, -61);
  struct Fall {
    int fach;
    qint64 ziel;
    bool partner;
  };
  const Fall faelle[] = {{1, 57, true}, {1, -57, true}, {1, 58, true}, {1, 59, true}, {1, 60, false},
                         {1, 61, false}, {3, 61, true}, {1, 0, false}, {2, 57, false}};
  for (const Fall& f : faelle) EXPECT_EQ(karte.hat_Ziel(f.fach, f.ziel), f.partner) << f.fach << ' ' << f.ziel;

  karte.setzen(1, 5, -57);  // a second source record merged into the same target
  karte.setzen(1, 3, 0);
  EXPECT_TRUE(karte.hat_Ziel(1, 57));
  karte.setzen(1, 5, -62);  // a choice changed
  EXPECT_FALSE(karte.hat_Ziel(1, 57));
  EXPECT_TRUE(karte.hat_Ziel(1, 62));
  karte.leeren();
  EXPECT_FALSE(karte.hat_Ziel(1, 58));
  EXPECT_EQ(testing_support::errorNumberOf([&] { karte.hat_Ziel(11, 1); }), 9);
}

TEST(Zuordnung, SlotsAndCountersOutsideTheMapAreRefused) {
  Zuordnungstabelle karte;
  const std::function<void()> verweigert[] = {
      [&] { karte.Eintrag(11, 1); },  [&] { karte.Eintrag(1, -1); },
      [&] { karte.setzen(-1, 1, 1); }, [&] { karte.setzen(1, -1, 1); },
      [&] { karte.wachsen(-5); },
  };
  for (const auto& anweisung : verweigert) EXPECT_EQ(testing_support::errorNumberOf(anweisung), 9);
  EXPECT_EQ(karte.Grenze(), 0);
}

TEST(Zuordnung, CountersFromCellsMustBeWholeNumbersFromZero) {
  EXPECT_EQ(Zuordnungstabelle::Counter_aus(0), 0);
  EXPECT_EQ(Zuordnungstabelle::Counter_aus(2'000'000'000.0), 2'000'000'000);
  for (double falsch : {-1.0, 2.5, 1e300, std::nan("")}) {
    try {
      Zuordnungstabelle::Counter_aus(falsch);
      ADD_FAILURE() << falsch << " taken";
    } catch (const os::Error& fehler) {
      EXPECT_EQ(fehler.number(), 9);
      EXPECT_TRUE(fehler.text().contains(QStringLiteral("Counter"))) << fehler.text().toStdString();
    }
  }
}

}  // namespace
