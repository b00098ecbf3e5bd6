/*
 * Checks the tablet rule on plain screen numbers, then the component that applies it to the
 * engine's screen on its first frame and keeps the answer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "engine/core/Screen.h"
#include "game/flow/DeviceTypeChecker.h"

namespace {

// The diagonal is the pixel diagonal over the dots per inch: 1560 by 2080 is 2600 pixels, at 400
// exactly 6.5 in, which is not above the limit. The aspect test divides whole numbers, so 1990 /
// 1000 gives 1 and passes while 2400 / 1080 gives 2 and fails.
TEST(DeviceTypeCheckerRule, TabletIsAScreenAboveSixAndAHalfInchesLessThanTwiceAsLongAsWide) {
  struct Case {
    ScreenMetrics screen;
    bool tablet;
    const char* why;
  } cases[] = {
      {{1080, 2400, 400}, false, "6.58 in, but 2400 / 1080 is 2 in whole multiples"},
      {{1600, 2560, 240}, true, "12.6 in, 2560 / 1600 is 1"},
      {{2560, 1600, 240}, true, "landscape alike"},
      {{1000, 1990, 318}, true, "7 in, long side 1.99 times the short"},
      {{1560, 2080, 400}, false, "exactly 6.5 in"},
      {{1080, 1920, 400}, false, "a phone of 5.5 in"},
      {{1080, 1920, 0}, true, "no dots per inch: only the aspect test is left"},
      {{1080, 2400, 0}, false, "no dots per inch and twice as long"},
      {{0, 0, 0}, true, "an empty screen divides by nothing"},
  };
  for (auto& c : cases) EXPECT_EQ(DeviceTypeChecker::IsTablet(c.screen), c.tablet) << c.why;

  EXPECT_NEAR(DeviceTypeChecker::DiagonalSizeInInches({1080, 2400, 400}), 6.58f, 0.01f);
  EXPECT_NEAR(DeviceTypeChecker::DiagonalSizeInInches({1600, 2560, 240}), 12.58f, 0.01f);
  // Zero dots per inch makes the diagonal infinite, which passes the size test.
  EXPECT_TRUE(std::isinf(DeviceTypeChecker::DiagonalSizeInInches({1080, 1920, 0})));
}

class DeviceTypeCheckerTest : public testing_support::WorldTest {};

TEST_F(DeviceTypeCheckerTest, DecidesOnceOnTheFirstFrameFromTheEngineScreen) {
  engine::Screen::SetResolution(1600, 2560);
  engine::Screen::SetDpi(240);
  DeviceTypeChecker* checker = world.CreateObject("DeviceTypeChecker")->AddComponent<DeviceTypeChecker>();
  EXPECT_FALSE(checker->isDeviceTablet);
  Step();
  EXPECT_TRUE(checker->isDeviceTablet);
  EXPECT_NEAR(checker->DeviceDiagonalSizeInInches(), 12.58f, 0.01f);
  engine::Screen::SetResolution(1080, 2400);
  engine::Screen::SetDpi(400);
  Step(3);
  // The stored flag keeps the first answer after the screen changes, while IsDeviceTablet() works
  // it out again from the current screen.
  EXPECT_TRUE(checker->isDeviceTablet);
  EXPECT_FALSE(checker->IsDeviceTablet());
}

}  // namespace
