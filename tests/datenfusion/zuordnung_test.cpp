// The key map: dense from Counter 0 up to its bound, grown by writes only.
#include "datenfusion/zuordnung.h"
#include "tests/support/error_number.h"

#include <gtest/gtest.h>

namespace {

TEST(Zuordnung, WritesGrowTheMapAndKeepEveryEntry) {
  Zuordnungstabelle karte;
  EXPECT_EQ(karte.Grenze(), 0);
  karte.setzen(1, 57, -12);
  karte.setzen(10, 3, 40);
  EXPECT_EQ(karte.Grenze(), 57);
  karte.setzen(5, 200, 7);
  EXPECT_EQ(karte.Eintrag(1, 57), -12);
  EXPECT_EQ(karte.Eintrag(10, 3), 40);
  EXPECT_EQ(karte.Eintrag(5, 200), 7);
  EXPECT_EQ(karte.Eintrag(1, 3), 0);
  EXPECT_EQ(karte.Eintrag(0, 57), 0);
}

TEST(Zuordnung, ReadsBeyondTheBoundGiveZeroWithoutGrowing) {
  Zuordnungstabelle karte;
  karte.setzen(1, 10, 5);
  EXPECT_EQ(karte.Eintrag(1, 11), 0);
  EXPECT_EQ(karte.Eintrag(1, 1'000'000), 0);
  EXPECT_EQ(karte.Eintrag(1, -1), 0);
  EXPECT_EQ(karte.Grenze(), 10);
  karte.wachsen(4);  // never shrinks
  EXPECT_EQ(karte.Grenze(), 10);
  karte.wachsen(30);
  EXPECT_EQ(karte.Grenze(), 30);
  EXPECT_EQ(karte.Eintrag(1, 10), 5);
}

TEST(Zuordnung, EmptyingLeavesCounterZeroOnly) {
  Zuordnungstabelle karte;
  karte.setzen(3, 99, -4);
  karte.leeren();
  EXPECT_EQ(karte.Grenze(), 0);
  EXPECT_EQ(karte.Eintrag(3, 99), 0);
}

TEST(Zuordnung, SlotsOutsideTheMapAreRefused) {
  Zuordnungstabelle karte;
  EXPECT_EQ(testing_support::errorNumberOf([&] { karte.Eintrag(11, 1); }), 9);
  EXPECT_EQ(testing_support::errorNumberOf([&] { karte.setzen(-1, 1, 1); }), 9);
  EXPECT_EQ(testing_support::errorNumberOf([&] { karte.setzen(1, -1, 1); }), 9);
  EXPECT_EQ(karte.Grenze(), 0);
}

}  // namespace
