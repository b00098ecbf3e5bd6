// The level end's arithmetic: row values from config triples and remote multipliers, the
// reward bar's zones and its multiplied amounts.
#include <gtest/gtest.h>

#include <cmath>

#include "game/runner/levelend/LevelEndMath.h"
#include "game/runner/levelend/LevelEndRoad.h"

namespace {

using namespace TarnwickPackages::HighScoreLevelEnding;

// Half to even means 12.5 goes down to 12 while 13.5 goes up to 14; rounding halves upward would
// give 13 for the first. Zero and negative values pass through the same product: 2 x 1.5 x -3 =
// -9.
TEST(LevelEndMathTest, ProductsRoundHalfToEvenInSinglePrecision) {
  struct Case {
    float global, local;
    int value, expected;
  } cases[] = {
      {1.25f, 1, 10, 12},    // 12.5 -> 12
      {1.5f, 1, 9, 14},      // 13.5 -> 14
      {1, 1, 50, 50},        //
      {1.2f, 1.1f, 50, 66},  // 66.0000076 in single precision
      {0.5f, 1, 5, 2},       // 2.5 -> 2
      {0.5f, 1, 7, 4},       // 3.5 -> 4
      {1.4f, 1.9f, 0, 0},    //
      {2, 1.5f, -3, -9},     //
  };
  for (const Case& c : cases)
    EXPECT_EQ(level_end::RowAmount(c.global, c.local, c.value), c.expected)
        << c.global << " x " << c.local << " x " << c.value;
}

// Position 0 reads x, 1 reads y, and 2 or more reads z, so position 5 gives the same row as 2.
// Each value has a global and a local multiplier; those left unset count as 1, so the first money
// value is 1 x 1.5 x 5 = 7.5.
TEST(LevelEndMathTest, ARowTakesXFromTheFirstBlockYFromTheSecondAndZFromEveryLaterOne) {
  LevelEndRoadPartConfig config;
  config.hexObsValues = {10, 20, 30};
  config.moneyValues = {5, 6, 7};
  config.diamondValues = {1, 2, 3};
  RowMultipliers m;
  m.levelEndGlobalHexMultiplier = 1.25f;
  m.levelEndLocalMoneyMultiplier = 1.5f;
  m.levelEndGlobalDiamondMultiplier = 2.5f;
  struct Case {
    int position, hex, money, diamonds;
  } cases[] = {
      {0, 12, 8, 2},  // 12.5 -> 12, 7.5 -> 8, 2.5 -> 2
      {1, 25, 9, 5},
      {2, 38, 10, 8},  // 37.5 -> 38, 10.5 -> 10, 7.5 -> 8
      {5, 38, 10, 8},
  };
  for (const Case& c : cases) {
    const RowValues v = ValuesAt(config, m, c.position);
    EXPECT_EQ(v.obstacleValue, c.hex) << c.position;
    EXPECT_EQ(v.moneyAmount, c.money) << c.position;
    EXPECT_EQ(v.diamondAmount, c.diamonds) << c.position;
  }
}

// For a list of three, index 7 becomes 2, the last valid one.
TEST(LevelEndMathTest, AnIndexPastTheListTakesItsLastEntry) {
  EXPECT_EQ(level_end::ArgumentOutOfControl(0, 3), 0);
  EXPECT_EQ(level_end::ArgumentOutOfControl(2, 3), 2);
  EXPECT_EQ(level_end::ArgumentOutOfControl(7, 3), 2);
}

// Sorting puts the multipliers in the order 5, 3, 2, 1.5, with limits 70, 190, 310 and 450. The
// search takes the first zone whose limit is at least the offset's distance from the centre, on
// either side. A limit belongs to its own zone: 70 is zone 0 and 70.5 is zone 1. Beyond 450 there
// is no zone and the result is -1.
TEST(LevelEndMathTest, TheZoneUnderTheCursorIsTheHighestMultiplierCoveringItsOffset) {
  const auto zones = level_end::SortedZones({{1.5f, 450}, {2, 310}, {5, 70}, {3, 190}});
  ASSERT_EQ(zones.size(), 4u);
  EXPECT_EQ(zones[0].multiplier, 5);
  EXPECT_EQ(zones[3].multiplier, 1.5f);
  struct Case {
    float offset;
    int zone;
  } cases[] = {{0, 0}, {70, 0}, {-70, 0}, {70.5f, 1}, {-190, 1}, {-200, 2}, {310, 2}, {450, 3}, {-451, -1}, {900, -1}};
  for (const Case& c : cases) EXPECT_EQ(level_end::FindZone(zones, c.offset), c.zone) << c.offset;
}

// The sort must be stable: the two zones with multiplier 2 follow the 3 in the order they were
// given.
TEST(LevelEndMathTest, EqualMultipliersKeepTheirSceneOrder) {
  const auto zones = level_end::SortedZones({{2, 100}, {3, 50}, {2, 300}});
  EXPECT_EQ(zones[1].maxDistance, 100);
  EXPECT_EQ(zones[2].maxDistance, 300);
}

TEST(LevelEndMathTest, TheBarMultipliesAtLeastTheRemoteMinimumAndCreditsTheTruncatedAmount) {
  struct Case {
    float moneyInLevel;
    int minimum;
    float multiplier;
    const char* shown;
    float credited;
  } cases[] = {
      {75, 50, 2.5f, "+187.5", 187},  // a fraction is shown, the credit is truncated
      {30, 50, 3, "+150", 150},       // below the minimum: the minimum is multiplied
      {50, 50, 1.5f, "+75", 75},
      {0, 0, 5, "+0", 0},
      {121, 50, 1.5f, "+181.5", 181},
  };
  for (const Case& c : cases) {
    // The larger of the level's money and the minimum is multiplied: 30 against 50 gives 3 x 50 =
    // 150. Zero stays zero only because the minimum is zero as well.
    const float total = c.multiplier * level_end::DollarInLevel(c.moneyInLevel, c.minimum);
    EXPECT_EQ(level_end::PlusAmountText(total), c.shown) << c.moneyInLevel;
    EXPECT_EQ(std::trunc(total), c.credited) << c.moneyInLevel;
  }
}

}  // namespace
